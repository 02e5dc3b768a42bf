// The HUD's food panels: their registration in the HUD, the single-food placements, the buff
// panel's texts and place, and the combination panel with its two images.
#include "ui/hud/food/CombinationPanel.h"
#include "ui/hud/food/FoodBuffPanel.h"
#include "ui/hud/food/FoodEffectHudGroup.h"
#include "ui/hud/food/FoodEntryPanelA.h"
#include "ui/hud/food/FoodEntryPanelB.h"
#include "ui/hud/HudRoot.h"
#include "ui/info/widgets/HudPanelRegistrant.h"

#include "boot/AssetAddress.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/BuffSkill.h"
#include "masterdata/tables/Combination.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/WeaponData.h"
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/info/text/MenuTextKeys.h"

#include "src/masterdata/tables10/Fixture.h"
#include "src/ui/menu/MenuContentFixture.h"
#include "support/UiObjects.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "task/Task.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <string>

namespace food_panels_test {

using namespace engine;
using namespace orvane;

// A HUD with its food group; dish 4 joins foods 1 and 2 (with pictures) at 30, dish 5 a food
// without a row; weapon 30 has the buff "Blaze".
class FoodPanelsTest : public ::testing::Test {
protected:
    // Content comes first, then the HUD, then the body: panels look for the HUD's food group as
    // they wake, so it has to be in place before a test makes one.
    void SetUp() override {
        masterdata::FoodDataT rice, fish;
        rice.Id = 1, rice.ImageName = "Rice";
        fish.Id = 2, fish.ImageName = "Fish";
        content.Rows<FoodData>({rice, fish});
        masterdata::CombinationT dish, odd;
        dish.Id = 4, dish.FoodA = 1, dish.FoodB = 2, dish.Rate = 30;
        // Food 9 has no row, so this dish has a first picture but no second one. It has no name in
        // the table below either.
        odd.Id = 5, odd.FoodA = 1, odd.FoodB = 9, odd.Rate = 5;
        content.Rows<Combination>({dish, odd});
        masterdata::BuffSkillT buff;
        // The buff is found through the weapon, so a body holding any weapon but 30 has none.
        buff.Id = 1, buff.WeaponId = 30, buff.TextKey = "Blaze";
        content.Rows<BuffSkill>({buff});
        // Meal names are keyed by the dish id written as text.
        content.Table(std::string(MenuTextKeys::MealNameTable), {{"4", "Sushi"}});
        content.Table(std::string(CharacterTextKeys::SkillNameTable), {{"Blaze", "Blaze"}});
        content.Table(std::string(CharacterTextKeys::SkillDetailTable), {{"Blaze", "Burns"}});
        content.Table(std::string(CharacterTextKeys::UiLabelTable), {{std::string(CharacterTextKeys::PageLabelKeyC), "Buff"}});
        content.Sprite(AssetAddress::ItemImage("Rice"));
        content.Sprite(AssetAddress::ItemImage("Fish"));
        // Follows all rows, tables and sprites, so that they are there when the content starts.
        content.Start();

        hud = GameObject::Create("Hud")->AddComponent<HudRoot>();
        hud->foodEffectGroup = GameObject::Create("Food")->AddComponent<FoodEffectHudGroup>();

        registry = CharacterStatusRegistry::Instance();
        auto body = GameObject::Create("Body");
        auto status = body->AddComponent<CharacterComponent>();
        SetBody(status, 30);
        // The body and its component are separate fields; one test empties the component alone to
        // stand for having no body.
        registry->ActiveBody = body;
        registry->ActiveBodyComponent = status;
    }

    // Character 7 holding the weapon.
    static void SetBody(const Ref<CharacterComponent>& status, int32_t weaponId) {
        masterdata::BodyDataT row;
        row.Id = 7, row.WeaponId = weaponId;
        status->Calculator->Setup(t10::Rows<BodyData>({row}).front(), 0);
    }

    // Makes an entry panel of either kind at the given place. The object is inactive while the
    // component is added, so the panel wakes at the last SetActive, with its line and mark already
    // set, and joins the HUD then.
    template <class Panel>
    Ref<Panel> Entry(float x, float y) {
        auto object = testsupport::UiObject("Entry");
        object->SetActive(false);
        auto panel = object->AddComponent<Panel>();
        panel->Line = Ref<ui::RectTransform>(ui::EnsureRectTransform(object.get()));
        panel->Line->set_anchoredPosition({x, y});
        panel->attachMark = testsupport::UiObject("Mark");
        // Hidden at first, so that a visible mark proves that the buff panel was attached to this
        // entry.
        panel->attachMark->SetActive(false);
        object->SetActive(true);
        return panel;
    }

    // This object is active from the start, so the panel joins the HUD as the component is added
    // and gets its fields afterwards. The height of -300 matches no computed place, which makes an
    // untouched panel easy to tell from a moved one.
    Ref<FoodBuffPanel> Buff() {
        auto object = testsupport::UiObject("Buff");
        auto panel = object->AddComponent<FoodBuffPanel>();
        panel->rect = Ref<ui::RectTransform>(ui::EnsureRectTransform(object.get()));
        panel->rect->set_anchoredPosition({7.0f, -300.0f});
        panel->nameText = testsupport::UiObject("Name")->AddComponent<ui::TextMeshProUGUI>();
        panel->descriptionText = testsupport::UiObject("Detail")->AddComponent<ui::TextMeshProUGUI>();
        return panel;
    }

    // Replaces the whole list with one entry for character 7, the body's character. A dish id of 4
    // or 5 stands for a combination, -1 for a single food.
    void Eat(int32_t dishId) { registry->FoodEntries = {{7, std::nullopt, dishId}}; }

    menu_content_fixture::MenuContent content;
    Ref<HudRoot> hud;
    Ref<CharacterStatusRegistry> registry;
};

TEST_F(FoodPanelsTest, PanelsJoinTheHudWhenTheyWake) {
    auto a = Entry<FoodEntryPanelA>(0, 0);
    auto b = Entry<FoodEntryPanelB>(0, 0);
    auto buff = Buff();
    auto combination = GameObject::Create("Combination")->AddComponent<CombinationPanel>();
    auto registrant = GameObject::Create("Panel")->AddComponent<HudPanelRegistrant>();
    // A reference to the group inside the HUD, so it must not be used once the HUD is destroyed
    // below.
    const auto& group = hud->foodEffectGroup;
    EXPECT_EQ(group->entriesA, std::vector<Ref<FoodEntryPanelA>>{a});
    EXPECT_EQ(group->entriesB, std::vector<Ref<FoodEntryPanelB>>{b});
    EXPECT_EQ(group->buffPanel, buff);
    EXPECT_EQ(group->combinationPanel, combination);
    EXPECT_EQ(hud->panelRegistrantSlot, registrant);

    // Without a HUD nothing registers and nothing fails.
    Object::DestroyImmediate(hud->gameObject().get());
    EXPECT_NO_THROW(Entry<FoodEntryPanelA>(0, 0));
    EXPECT_NO_THROW(GameObject::Create("Panel")->AddComponent<HudPanelRegistrant>());
}

TEST_F(FoodPanelsTest, SingleFoodPanelsStackBySlot) {
    auto a = Entry<FoodEntryPanelA>(12.0f, 0.0f);
    auto b = Entry<FoodEntryPanelB>(12.0f, 0.0f);
    // Slots lie 52 apart: kind A starts at -45, so slot 2 is at -45 - 2 * 52 = -149, and kind B
    // starts at -132, so slot 2 is at -236. The x of 12 has to survive each call.
    const float expectedA[] = {-45.0f, -97.0f, -149.0f};
    const float expectedB[] = {-132.0f, -184.0f, -236.0f};
    for (int32_t slot = 0; slot < 3; ++slot) {
        a->Show(slot, "FoodEffectAttack", {1, 1.2f});
        b->Show(slot, "FoodEffectAttack", {2, 1.2f});
        EXPECT_EQ(a->Line->anchoredPosition(), Vector2(12.0f, expectedA[slot])) << slot;
        EXPECT_EQ(b->Line->anchoredPosition(), Vector2(12.0f, expectedB[slot])) << slot;
    }
}

TEST_F(FoodPanelsTest, TheBuffPanelHangsBelowTheFirstPanelOfTheMealsKind) {
    auto buff = Buff();
    // A single food looks for a kind A panel. With none registered the buff panel takes a fixed
    // height of 25 and keeps its x.
    Eat(-1);
    buff->PlaceBelowFoodEntry();  // no single-food panel
    EXPECT_EQ(buff->rect->anchoredPosition(), Vector2(7.0f, 25.0f));
    Eat(4);
    // Put back, since the call above moved it. A combination without a kind B panel differs from
    // the single food: the panel stays where it is.
    buff->rect->set_anchoredPosition({7.0f, -300.0f});
    buff->PlaceBelowFoodEntry();  // no combination panel below which to hang
    EXPECT_EQ(buff->rect->anchoredPosition(), Vector2(7.0f, -300.0f));

    // Both kinds are present from here on, so the dish id alone decides which one the buff panel
    // follows.
    auto b = Entry<FoodEntryPanelB>(20.0f, -132.0f);
    auto a = Entry<FoodEntryPanelA>(30.0f, -45.0f);
    task::Task<void> refresh = buff->RefreshAsync();
    // The refresh has to finish within the call, because no step is run before the results are
    // read.
    EXPECT_TRUE(refresh.IsCompleted());
    // The panel takes the entry's x and hangs 40 below it: -132 - 40 = -172.
    EXPECT_EQ(buff->rect->anchoredPosition(), Vector2(20.0f, -172.0f));
    EXPECT_TRUE(b->attachMark->activeSelf());
    EXPECT_FALSE(a->attachMark->activeSelf());
    EXPECT_EQ(buff->nameText->text(), "Buff: Blaze");
    EXPECT_EQ(buff->descriptionText->text(), "Burns");

    // Back to a single food, and the panel moves over to kind A: x 30 and -45 - 40 = -85.
    Eat(-1);
    buff->PlaceBelowFoodEntry();
    EXPECT_EQ(buff->rect->anchoredPosition(), Vector2(30.0f, -85.0f));
    EXPECT_TRUE(a->attachMark->activeSelf());

    // No meal entry: it stays.
    registry->FoodEntries.clear();
    buff->rect->set_anchoredPosition({1.0f, 1.0f});
    buff->PlaceBelowFoodEntry();
    EXPECT_EQ(buff->rect->anchoredPosition(), Vector2(1.0f, 1.0f));
}

TEST_F(FoodPanelsTest, BuffTextsKeepWithoutABuffAndClearWithoutABody) {
    auto buff = Buff();
    buff->RefreshTexts();
    // Weapon 31 has no buff row. The refresh then leaves the old texts standing, whereas a missing
    // body component empties them.
    SetBody(registry->ActiveBodyComponent, 31);
    buff->RefreshTexts();
    EXPECT_EQ(buff->nameText->text(), "Buff: Blaze");
    registry->ActiveBodyComponent = {};
    buff->RefreshTexts();
    EXPECT_EQ(buff->nameText->text(), "");
    EXPECT_EQ(buff->descriptionText->text(), "");
}

TEST_F(FoodPanelsTest, TheCombinationPanelShowsItsFoodsAndReleasesTheirImages) {
    auto combination = GameObject::Create("Combination")->AddComponent<CombinationPanel>();
    combination->nameText = testsupport::UiObject("Name")->AddComponent<ui::TextMeshProUGUI>();
    combination->valueText = testsupport::UiObject("Value")->AddComponent<ui::TextMeshProUGUI>();
    combination->ingredientImageA = testsupport::UiObject("A")->AddComponent<ui::Image>();
    combination->ingredientImageB = testsupport::UiObject("B")->AddComponent<ui::Image>();
    combination->valueRect = Ref<ui::RectTransform>(ui::EnsureRectTransform(testsupport::UiObject("Block").get()));
    const std::string rice = AssetAddress::ItemImage("Rice");
    const std::string fish = AssetAddress::ItemImage("Fish");

    // Dish 4 brings its name by its id, its rate as a percentage and the pictures of foods 1 and
    // 2.
    Eat(4);
    combination->Refresh();
    EXPECT_EQ(combination->nameText->text(), "Sushi");
    EXPECT_EQ(combination->valueText->text(), "30%");
    ASSERT_TRUE(combination->ingredientImageA->sprite());
    EXPECT_EQ(addressables::Addressables::KeyOf(*combination->ingredientImageB->sprite()), fish);
    EXPECT_EQ(combination->valueRect->anchoredPosition(), Vector2(3.0f, -65.0f));
    // A second refresh for the same dish must give back the reference it held; otherwise the count
    // would read 2.
    combination->Refresh();
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(rice), 1);

    // A food without a row shows no image; no combination shows neither and loads nothing.
    Eat(5);
    // Food 1 is in both dishes and keeps its picture, while the second image is emptied and the
    // fish sprite goes back to no references.
    combination->Refresh();
    EXPECT_TRUE(combination->ingredientImageA->sprite());
    EXPECT_FALSE(combination->ingredientImageB->sprite());
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(fish), 0);
    // Cleared just before the refresh without a dish, so that the empty log at the end speaks for
    // that refresh alone.
    Debug::ClearCaptured();
    Eat(-1);
    combination->Refresh();
    EXPECT_FALSE(combination->ingredientImageA->sprite());
    EXPECT_EQ(combination->nameText->text(), "");
    EXPECT_EQ(combination->valueText->text(), "0%");
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(rice), 0);
    EXPECT_TRUE(Debug::Captured().empty());

    // Loads the pictures again, because the count was already 0 and the destruction would have
    // nothing to release.
    Eat(4);
    combination->Refresh();
    Object::DestroyImmediate(combination->gameObject().get());
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(rice), 0);
}

}  // namespace food_panels_test
