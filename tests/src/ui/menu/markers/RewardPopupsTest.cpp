// The item popup with its fallback item, and the quest popup with the first of its events.
#include "support/UiObjects.h"
#include "presentation/popups/ItemRewardPopup.h"
#include "presentation/popups/QuestRewardPopup.h"

#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ResidualThoughtsQuestEventlist.h"

#include "src/masterdata/tables10/Fixture.h"
#include "src/ui/menu/MenuContentFixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace reward_popups_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// The row holds only the id and the icon key. The name comes from the item name table under the id
// as text: id 7 reads "7" and gives "Herb".
masterdata::ItemDataT Item(int32_t id, const std::string& icon) {
    masterdata::ItemDataT row;
    row.Id = id, row.IconName = icon;
    return row;
}
// The item popup takes a quest row and uses its Id as the item id, so Reward(7) stands for item 7.
masterdata::QuestDataT Reward(int32_t id) {
    masterdata::QuestDataT row;
    row.Id = id;
    return row;
}
// QuestId ties the event to its quest, and FlagName is the key of its text: "RingA" leads to "Find
// the ring".
masterdata::ResidualThoughtsQuestEventlistT Event(int32_t id, int32_t quest, const std::string& key) {
    masterdata::ResidualThoughtsQuestEventlistT row;
    row.Id = id, row.QuestId = quest, row.FlagName = key;
    return row;
}
// The image key is built from the id, so Quest(3) asks for "quest3", the one quest image the
// fixture registers, while Quest(4) asks for one that does not exist.
masterdata::ResidualThoughtsQuestDataT Quest(int32_t id) {
    masterdata::ResidualThoughtsQuestDataT row;
    row.Id = id, row.CharacterKey = "Elder", row.ImageKey = "quest" + std::to_string(id);
    return row;
}

using testsupport::UiObject;

// Fills the text tables, sprites and rows that both popups read. The gaps in them matter as much
// as the entries, since the fallback cases rest on them.
class RewardPopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.Table(std::string(RewardIconProvider::ItemNameTable),
                      {{"7", "Herb"}, {"8", "Salve"}, {"10", "Charm"}, {std::string(ItemRewardPopup::FallbackNameKey), "Keepsake"}});
        content.Table(std::string(RewardIconProvider::QuestTextTable), {{"3", "The Lost Ring"}});
        content.Table(std::string(RewardIconProvider::QuestEventTextTable), {{"RingA", "Find the ring"}, {"RingB", "Return it"}});
        content.Table(std::string(RewardIconProvider::CharacterNameTable), {{"Elder", "Old Jo"}});
        // The icon key "missing" of item 8 gets no sprite, which is what makes its load fail.
        for (const char* icon : {"herb", "keepsake"}) content.Sprite(RewardIconProvider::IconAddress(icon));
        content.Sprite(RewardIconProvider::FittedIconAddress("quest3"));
        // Item 9 has neither a row here nor a name above; the fallback item has a row, a name and
        // a sprite.
        content.Rows<ItemData>({Item(7, "herb"), Item(8, "missing"), Item(10, ""), Item(ItemRewardPopup::FallbackItemId, "keepsake")});
        // The first row belongs to quest 2, so simply taking the first row of the table would give
        // the wrong event. For quest 3 the rows with ids 2 and 3 remain, and "RingA" comes first.
        content.Rows<ResidualThoughtsQuestEventlist>({Event(1, 2, "Other"), Event(2, 3, "RingA"), Event(3, 3, "RingB")});
        content.Start();
    }

    menu_content_fixture::MenuContent content;
};

TEST_F(RewardPopupsTest, TheItemPopupFallsBackToTheFixedItem) {
    struct Case {
        int32_t reward;
        const char* name;
        // Null means that the popup must show no picture.
        const char* icon;
    };
    // 8's icon does not load and 10 has no icon key: each shows its own name with no picture. Only 9, which
    // has no item row, shows the fixed item.
    for (const Case& c : {Case{7, "Herb", "herb"}, Case{8, "Salve", nullptr}, Case{10, "Charm", nullptr},
                          Case{9, "Keepsake", "keepsake"}}) {
        SCOPED_TRACE(c.reward);
        // Each case gets a new popup, so a name or sprite left by the case before cannot satisfy
        // the checks.
        auto popup = UiObject("ItemPopup")->AddComponent<ItemRewardPopup>();
        popup->NameText = UiObject("Name")->AddComponent<ui::TMP_Text>();
        popup->Icon = UiObject("Icon")->AddComponent<ui::Image>();
        // Hidden beforehand to prove that Show activates the icon object, even in the cases where
        // no sprite is set on it.
        popup->Icon->gameObject()->SetActive(false);
        popup->Show(t10::Rows<QuestData>({Reward(c.reward)}).front());
        EXPECT_TRUE(popup->Icon->gameObject()->activeSelf());
        EXPECT_EQ(popup->NameText->text(), c.name);
        if (!c.icon) {
            EXPECT_FALSE(popup->Icon->sprite());
            // This branch leaves the loop body early, so it has to destroy its popup itself.
            engine::Object::DestroyImmediate(popup->gameObjectPtr());
            continue;
        }
        ASSERT_TRUE(popup->Icon->sprite());
        EXPECT_EQ(popup->Icon->sprite()->name(), RewardIconProvider::IconAddress(c.icon));
        engine::Object::DestroyImmediate(popup->gameObjectPtr());
        // The popup holds the loaded icon's reference and must give it back when destroyed; a
        // count above 0 would mean that the sprite stays loaded.
        EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(RewardIconProvider::IconAddress(c.icon)), 0)
            << "released with the popup";
    }
}

TEST_F(RewardPopupsTest, TheQuestPopupShowsTheFirstOfItsEvents) {
    auto popup = UiObject("QuestPopup")->AddComponent<QuestRewardPopup>();
    popup->TitleText = UiObject("Title")->AddComponent<ui::TMP_Text>();
    popup->EventText = UiObject("Event")->AddComponent<ui::TMP_Text>();
    popup->CharacterText = UiObject("Character")->AddComponent<ui::TMP_Text>();
    popup->Icon = UiObject("Icon")->AddComponent<ui::Image>();
    popup->Show(t10::Rows<ResidualThoughtsQuestData>({Quest(3)}).front());
    EXPECT_EQ(popup->TitleText->text(), "The Lost Ring");
    EXPECT_EQ(popup->EventText->text(), "Find the ring");
    EXPECT_EQ(popup->CharacterText->text(), "Old Jo");
    ASSERT_TRUE(popup->Icon->sprite()) << "the quest's localized image, there at once";

    // The same popup is shown again, so the texts of quest 3 have to be replaced. Quest 4 has no
    // event row and no title entry, and each gap has its own substitute text.
    popup->Show(t10::Rows<ResidualThoughtsQuestData>({Quest(4)}).front());
    EXPECT_EQ(popup->EventText->text(), QuestRewardPopup::NoEventText) << "a quest without events";
    EXPECT_EQ(popup->TitleText->text(), RewardIconProvider::MissingText);
}

}  // namespace reward_popups_test
}  // namespace orvane
