// The keyed text getters and their shared fallback, composed captions over the period numbers, the
// caption images, both caption styles and the width panel.
#include "support/UiObjects.h"
#include "ui/menu/captions/CaptionBlock.h"
#include "ui/menu/captions/CaptionTextKeys.h"
#include "ui/menu/captions/CaptionWidthPanel.h"
#include "ui/menu/captions/LocalizedUiAssets.h"
#include "ui/menu/catalogue/CommonText.h"

#include "foundation/state/GameState.h"

#include "src/ui/menu/MenuContentFixture.h"

#include "engine/Engine.h"
#include "ui/RectTransform.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace orvane {
namespace captions_test {

using engine::GameObject;
using engine::Ref;

using testsupport::UiObject;

// Checks the caption classes against small string and asset tables filled by hand. Tables and
// sprites are registered first, then Start is called, and only then are getters and widgets read,
// so a test that needs more content adds it before its own Start. The getters turn a key into a
// text or the shared fallback; CaptionBlock puts such texts into its widgets, while
// CaptionWidthPanel takes its size from global game state.
class CaptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Blank here and Empty below are entries without text, which lets the tests cover an empty
        // entry as well as a missing key.
        content.Table(std::string(CaptionTextKeys::ComposedTable), {{"Gate", "Gate opens"}, {"Blank", ""}});
        // Only periods 1 and 7 have a word, so a number between them shows what a missing word
        // does to the caption.
        content.Table(std::string(CaptionTextKeys::PeriodTable),
                      {{"Period1", "Day 1"}, {"Period7", "Day 7"}, {"HalfFirst", "morning"}, {"HalfSecond", "night"}});
        content.Table(std::string(CaptionTextKeys::TitleTable), {{"Tower", "The Tower"}});
        content.Table(std::string(CaptionTextKeys::HintTable), {{"Hint", "A hint"}, {"Detail", "Go north"}, {"Empty", ""}});
        content.Table(std::string(CommonText::TableA), {{"11", "Wolf"}});
        content.Table(std::string(CommonText::TableB), {{"2", "Beasts"}});
        content.Table(std::string(CommonText::Table), {{"Desc", "A grey wolf."}, {"Empty", ""}});
    }

    menu_content_fixture::MenuContent content;
};

TEST_F(CaptionsTest, KeyedGettersGiveTheSharedFallbackForMissingAndEmptyEntries) {
    content.Start();
    struct Case {
        const char* name;
        std::function<std::string(std::string_view)> get;
        const char* key;
        std::string text;  // empty: the fallback
    };
    // There are three ways to the fallback here: an entry with empty text (Empty), a key that is
    // not in the table (12), and a key that only another table has (Hint, asked through GetA).
    const Case cases[] = {
        {"CommonText::GetA", CommonText::GetA, "11", "Wolf"},
        {"CommonText::GetB", CommonText::GetB, "2", "Beasts"},
        {"CommonText::Get", CommonText::Get, "Desc", "A grey wolf."},
        {"CommonText::Get", CommonText::Get, "Empty", ""},
        {"CommonText::GetA", CommonText::GetA, "12", ""},
        {"CaptionTextKeys::GetA", CaptionTextKeys::GetA, "Tower", "The Tower"},
        {"CaptionTextKeys::GetA", CaptionTextKeys::GetA, "Hint", ""},  // another table's key
        {"CaptionTextKeys::GetB", CaptionTextKeys::GetB, "Hint", "A hint"},
        {"CaptionTextKeys::GetB", CaptionTextKeys::GetB, "Empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.key);
        EXPECT_EQ(c.get(c.key), c.text.empty() ? std::string(CommonText::Fallback) : c.text);
    }
    // The loop compares the CaptionTextKeys results with CommonText's constant, which is right
    // only while the two are equal.
    EXPECT_EQ(CaptionTextKeys::Fallback, CommonText::Fallback);
}

TEST_F(CaptionsTest, ComposedCaptionsFollowThePeriodNumber) {
    content.Start();
    // From 1 to 14 two numbers share a period, the odd one giving the morning and the even one the
    // night: 13 and 14 are both Day 7. 0 reads like 2, Day 1 night. 15 and 16 take the ending
    // suffix in place of both words. A number outside 0 to 16 leaves the text and one separator.
    struct Case {
        int n;
        std::string text;
    };
    // Periods 2 to 12 have no word in the table: an empty word.
    const Case cases[] = {
        {-1, "Gate opens "},
        {0, "Gate opens Day 1 night"},
        {1, "Gate opens Day 1 morning"},
        {2, "Gate opens Day 1 night"},
        {3, "Gate opens  morning"},
        {13, "Gate opens Day 7 morning"},
        {14, "Gate opens Day 7 night"},
        {15, "Gate opens " + std::string(CaptionTextKeys::EndingSuffix)},
        {16, "Gate opens " + std::string(CaptionTextKeys::EndingSuffix)},
        {17, "Gate opens "},
        {-2147483647 - 1, "Gate opens "},
    };
    // The last case is the smallest int, where negating the number or subtracting from it would
    // overflow. It is written as a difference because 2147483648 does not fit in an int.
    for (const Case& c : cases) EXPECT_EQ(CaptionTextKeys::GetComposed("Gate", c.n), c.text) << c.n;

    // Number 1 has both words available, so a bare fallback shows that a missing or empty main
    // text ends the composition before any period is added.
    for (const char* key : {"Missing", "Blank"}) {
        EXPECT_EQ(CaptionTextKeys::GetComposed(key, 1), CommonText::Fallback) << key << ": no separator, no period";
    }
}

TEST_F(CaptionsTest, ComposedCaptionsWithoutThePeriodTableKeepTheirSeparators) {
    // A separate content object, because the one from SetUp already holds the period table; that
    // one is not started in this test.
    menu_content_fixture::MenuContent bare;
    bare.Table(std::string(CaptionTextKeys::ComposedTable), {{"Gate", "Gate opens"}});
    bare.Start();
    // Both words for 5 would come from the absent table, so only the two separators follow the
    // text. A missing word gives an empty string here, not the fallback.
    EXPECT_EQ(CaptionTextKeys::GetComposed("Gate", 5), "Gate opens  ");
}

TEST_F(CaptionsTest, CaptionImagesComeFromTheAssetTables) {
    content.Sprite("ui/caption/3a");
    content.Sprite("ui/caption/3b");
    content.Sprite("ui/character/a");
    content.Sprite("ui/character/broken");
    content.AssetTable(std::string(CaptionTextKeys::ImageTable),
                       {{CaptionTextKeys::ImageKey(3, false), "ui/caption/3a"}, {CaptionTextKeys::ImageKey(3, true), "ui/caption/3b"}});
    // These getters use one string as both table name and entry name. The NameB table holds only
    // Other, so its lookup finds nothing.
    content.AssetTable(std::string(LocalizedUiAssets::NameA), {{std::string(LocalizedUiAssets::NameA), "ui/character/a"}});
    content.AssetTable(std::string(LocalizedUiAssets::NameB), {{"Other", "ui/character/a"}});
    content.AssetTable(std::string(LocalizedUiAssets::NameC), {{std::string(LocalizedUiAssets::NameC), "ui/character/broken"}});
    content.Start();
    // The sprite is registered and its table entry exists, so the null result below comes from the
    // load, not from the lookup.
    addressables::Addressables::SetFailingKey("ui/character/broken");

    // The table above is filled through ImageKey itself, so only this literal pins the format of
    // the key.
    EXPECT_EQ(CaptionTextKeys::ImageKey(3, false), "Caption3A");
    const Ref<engine::Sprite> first = CaptionTextKeys::GetIndexedCaption(3, false);
    const Ref<engine::Sprite> second = CaptionTextKeys::GetIndexedCaption(3, true);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->name(), "ui/caption/3a");
    EXPECT_EQ(second->name(), "ui/caption/3b");
    EXPECT_FALSE(CaptionTextKeys::GetIndexedCaption(4, false)) << "no entry";

    const Ref<engine::Sprite> a = LocalizedUiAssets::AssetA();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "ui/character/a");
    EXPECT_FALSE(LocalizedUiAssets::AssetB()) << "the table has no entry of its own name";
    EXPECT_FALSE(LocalizedUiAssets::AssetC()) << "the load fails";
    EXPECT_FALSE(LocalizedUiAssets::AssetD()) << "no table";
    // After this the getter must neither return a usable sprite nor quietly load another; what it
    // returns compares false.
    engine::Object::DestroyImmediate(a.get());
    EXPECT_FALSE(LocalizedUiAssets::AssetA()) << "destroyed";
}

TEST_F(CaptionsTest, EachCaptionStyleHidesTheOther) {
    content.Sprite("ui/chart/tower");
    content.Start();
    auto block = UiObject("Caption")->AddComponent<CaptionBlock>();
    block->Style1Root = UiObject("Style1");
    block->Style1Title = UiObject("Title1")->AddComponent<ui::TMP_Text>();
    block->Style1Detail = UiObject("Detail1")->AddComponent<ui::TMP_Text>();
    block->Style1Image = UiObject("Image1")->AddComponent<ui::Image>();
    block->Style2Root = UiObject("Style2");
    block->Style2Title = UiObject("Title2")->AddComponent<ui::TMP_Text>();
    block->Style2Detail = UiObject("Detail2")->AddComponent<ui::TMP_Text>();
    const auto picture = addressables::Addressables::LoadAssetAsync<engine::Sprite>("ui/chart/tower");
    picture.WaitForCompletion();

    block->ShowStyle1("Tower", "Gate", 14, picture.Result());
    EXPECT_TRUE(block->Style1Root->activeSelf());
    EXPECT_FALSE(block->Style2Root->activeSelf());
    EXPECT_EQ(block->Style1Title->text(), "The Tower");
    EXPECT_EQ(block->Style1Detail->text(), "Gate opens Day 7 night");
    EXPECT_EQ(block->Style1Image->sprite(), picture.Result());

    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    block->ShowStyle2("Hint", "Detail", red);
    EXPECT_FALSE(block->Style1Root->activeSelf());
    EXPECT_TRUE(block->Style2Root->activeSelf());
    EXPECT_EQ(block->Style2Title->text(), "A hint");
    EXPECT_EQ(block->Style2Detail->text(), "Go north");
    EXPECT_EQ(block->Style2Detail->color(), red);
    EXPECT_EQ(block->Style1Title->text(), "The Tower") << "the hidden style keeps its texts";

    block->ShowStyle2("Tower", "Missing", red);
    EXPECT_EQ(block->Style2Title->text(), CommonText::Fallback) << "style 2 reads the hint table only";
    EXPECT_EQ(block->Style2Detail->text(), CommonText::Fallback);
}

// A block missing some of its widgets fills the ones it has.
TEST_F(CaptionsTest, ACaptionWithMissingWidgetsFillsTheOthers) {
    content.Start();
    auto block = UiObject("Caption")->AddComponent<CaptionBlock>();
    block->Style1Title = UiObject("Title1")->AddComponent<ui::TMP_Text>();
    // Style1Root and Style1Image stay unset, yet ShowStyle1 must still write its title and hide
    // style 2.
    block->Style2Root = UiObject("Style2");
    block->Style2Detail = UiObject("Detail2")->AddComponent<ui::TMP_Text>();
    block->ShowStyle1("Tower", "Gate", 14, {});
    EXPECT_EQ(block->Style1Title->text(), "The Tower");
    EXPECT_FALSE(block->Style2Root->activeSelf());
    block->ShowStyle2("Hint", "Detail", engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(block->Style2Root->activeSelf());
    EXPECT_EQ(block->Style2Detail->text(), "Go north");
}

TEST_F(CaptionsTest, TheWidthPanelIsWideDuringAQuestOrOnceItsFlagIsCounted) {
    content.Start();
    auto panel = UiObject("WidthPanel")->AddComponent<CaptionWidthPanel>();
    panel->Content = UiObject("Content");
    panel->Panel = Ref<ui::RectTransform>(ui::EnsureRectTransform(UiObject("Panel").get()));
    // 400 is neither of the panel's two widths, so a Refresh that writes nothing is caught; 120 is
    // there to show that the height is kept.
    panel->Panel->set_sizeDelta({400.0f, 120.0f});
    const auto width = [&] { return panel->Panel->sizeDelta().x; };

    struct Case {
        bool quest;
        bool flagged;
        bool wide;
    };
    // The second case follows a wide one, so it also shows that the panel narrows again once the
    // quest is over.
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}, Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.quest) + std::to_string(c.flagged));
        GameState::IsQuestActive = c.quest;
        // The totals are never cleared: the flagged cases come last. A total of 0 still counts.
        if (c.flagged) GameState::Flags.SetTotal(CaptionWidthPanel::OpenFlag, 0);
        EXPECT_EQ(CaptionWidthPanel::HasFlag(CaptionWidthPanel::OpenFlag), c.flagged);
        panel->Refresh();
        EXPECT_EQ(width(), c.wide ? CaptionWidthPanel::ExpandedWidth : CaptionWidthPanel::CollapsedWidth);
        EXPECT_EQ(panel->Content->activeSelf(), c.wide);
        EXPECT_EQ(panel->Panel->sizeDelta().y, 120.0f) << "the height stays";
    }

    // The loop compares with the panel's own constants; these literals pin them to 640 and 199.
    // The quest is still active and the flag counted, so the narrow result also shows that
    // SetExpanded does not consult the game state.
    panel->SetExpanded(true);
    EXPECT_EQ(width(), 640.0f);
    EXPECT_TRUE(panel->Content->activeSelf());
    panel->SetExpanded(false);
    EXPECT_EQ(width(), 199.0f);
    EXPECT_FALSE(panel->Content->activeSelf());
}

// A scene that leaves one of the two unset: the other still follows, nothing breaks.
TEST_F(CaptionsTest, TheWidthPanelWithAPartLeftUnsetSetsTheOther) {
    content.Start();
    auto narrowOnly = UiObject("NoContent")->AddComponent<CaptionWidthPanel>();
    narrowOnly->Panel = Ref<ui::RectTransform>(ui::EnsureRectTransform(UiObject("Panel").get()));
    narrowOnly->Refresh();
    // Holds only while no quest is active and OpenFlag has no total, as in the second case of the
    // test above.
    EXPECT_EQ(narrowOnly->Panel->sizeDelta().x, CaptionWidthPanel::CollapsedWidth);
    auto contentOnly = UiObject("NoPanel")->AddComponent<CaptionWidthPanel>();
    contentOnly->Content = UiObject("Content");
    contentOnly->SetExpanded(false);
    EXPECT_FALSE(contentOnly->Content->activeSelf());
}

}  // namespace captions_test
}  // namespace orvane
