// The skill information panel: the meal-modifier rows and their neutral rates, the current dish,
// the buff skill of the body's weapon, and what it shows without a meal, a body or a player.
#include "ui/info/widgets/SkillInfoPanel.h"
#include "ui/info/widgets/TwoStateButton.h"

#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/BuffSkill.h"
#include "masterdata/tables/Combination.h"
#include "masterdata/tables/WeaponData.h"
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/info/text/MenuTextKeys.h"

#include "src/foundation/CharacterFixture.h"
#include "src/masterdata/tables10/Fixture.h"
#include "src/ui/menu/MenuContentFixture.h"
#include "support/UiObjects.h"

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <string>

namespace skill_info_panel_test {

using namespace engine;
using namespace orvane;

// A panel of labels each under its own row; dish 3 rates 150, weapon 30 has buff "Blaze".
class SkillInfoPanelTest : public ::testing::Test {
protected:
    // The two tables and two rows are registered before content.Start(), and the ids chain
    // together: body 77 carries weapon 30, buff 1 belongs to weapon 30, and its TextKey "Blaze" is
    // the key for both its name and its detail text. Changing one of these ids breaks the chain
    // the buff test follows.
    void SetUp() override {
        masterdata::CombinationT dish;
        dish.Id = 3, dish.Rate = 150;
        content.Rows<Combination>({dish});
        masterdata::BuffSkillT buff;
        buff.Id = 1, buff.WeaponId = 30, buff.TextKey = "Blaze";
        content.Rows<BuffSkill>({buff});
        // One table serves two kinds of name. Dishes are keyed by their id as text, so dish 3
        // reads "3" and gives "Stew", while buffs are keyed by their TextKey, so "Blaze" gives
        // "Blaze name".
        content.Table(std::string(MenuTextKeys::MealNameTable), {{"3", "Stew"}, {"Blaze", "Blaze name"}});
        content.Table(std::string(CharacterTextKeys::SkillDetailTable), {{"Blaze", "Burns"}});
        content.Start();

        auto object = testsupport::UiObject("Panel");
        // The panel is wired while inactive, because activating it runs a refresh and the labels
        // are not assigned yet. Most tests leave it inactive and call Refresh() themselves; only
        // the test without a body relies on activation.
        object->SetActive(false);
        panel = object->AddComponent<SkillInfoPanel>();
        // Labels are matched to kinds by index, so there must be exactly one per entry of
        // LabelKinds, in the same order. KindLabel depends on this.
        for (size_t i = 0; i < SkillInfoPanel::LabelKinds.size(); ++i) panel->rateLabels.push_back(Label("Kind"));
        panel->mealRateLabel = Label("Meal");
        panel->buffDetailLabel = Label("Buff");
        panel->mealNameLabel = Label("MealName");
        panel->buffNameLabel = Label("BuffName");
        panel->controlIndicator = testsupport::UiObject("Control");

        registry = CharacterStatusRegistry::Instance();
        body = GameObject::Create("Body");
        effects = body->AddComponent<TimedEffectRegistry>();
        auto setup = body->AddComponent<StatusSetup>();
        // The setup and the fixture hold the same effects object, so an entry a test adds through
        // effects is the one found through the active body.
        setup->TimedEffects = effects;
        masterdata::BodyDataT row;
        row.Id = 77, row.WeaponId = 30;
        setup->Calculator->Setup(t10::Rows<BodyData>({row}).front(), 0);
        registry->ActiveBody = body;
        registry->ActiveBodyComponent = setup;
    }

    // Gives the label a parent row of its own, since the panel hides rows rather than labels and
    // RowShown looks at the parent.
    Ref<ui::TMP_Text> Label(const std::string& name) {
        auto row = testsupport::UiObject(name + "Row");
        auto label = testsupport::UiObject(name);
        label->transformPtr()->SetParent(row->transformPtr(), false);
        return label->AddComponent<ui::TextMeshProUGUI>();
    }
    // Reads the row's own active flag, not the label's. A hidden row can still hold text, which is
    // why the tests check visibility and text separately.
    static bool RowShown(const Ref<ui::TMP_Text>& label) {
        return label->transformPtr()->parent()->gameObject()->activeSelf();
    }
    // Takes a kind, not an index: it searches LabelKinds for the value and returns the label at
    // the same position. An unlisted kind gives an empty reference, which the callers dereference
    // unchecked, so test cases may use listed kinds only.
    Ref<ui::TMP_Text> KindLabel(int32_t kind) const {
        for (size_t i = 0; i < SkillInfoPanel::LabelKinds.size(); ++i)
            if (SkillInfoPanel::LabelKinds[i] == kind) return panel->rateLabels[i];
        return {};
    }
    // Writes straight into the registry's modifier and leaves the panel alone; the new rate shows
    // after the next Refresh().
    void SetRate(int32_t kind, float rate) { registry->MealModifier(kind).Rate = rate; }
    // Appends an entry for body 77, the id set up in the fixture, instead of replacing one. After
    // a single call on an empty list, front() is that entry.
    void Eat(int32_t dishId) { registry->FoodEntries.push_back({77, std::nullopt, dishId}); }

    menu_content_fixture::MenuContent content;
    Ref<SkillInfoPanel> panel;
    Ref<CharacterStatusRegistry> registry;
    Ref<GameObject> body;
    Ref<TimedEffectRegistry> effects;
};

// The neutral rate depends on the kind: 1.0 hides kinds 8 and 13, while 0.0 hides kind 5. The text
// is written even when the row is hidden, as a fraction turned into a percentage, so 1.25 gives
// "125%" and a hidden 1.0 still gives "100%".
TEST_F(SkillInfoPanelTest, RowsShowRatesAwayFromTheirNeutralValue) {
    struct Case {
        int32_t kind;
        float rate;
        bool shown;
        const char* text;
    };
    const Case cases[] = {{8, 1.0f, false, "100%"},  {13, 1.0f, false, "100%"}, {8, 1.25f, true, "125%"},
                          {13, 1.25f, true, "125%"}, {4, 0.1f, true, "10%"},    {5, 0.0f, false, "0%"}};
    // Rates set by earlier cases stay in the registry, which does no harm because a case looks
    // only at the row of its own kind.
    for (const Case& c : cases) {
        SetRate(c.kind, c.rate);
        panel->Refresh();
        EXPECT_EQ(RowShown(KindLabel(c.kind)), c.shown) << c.kind << " at " << c.rate;
        EXPECT_EQ(KindLabel(c.kind)->text(), c.text) << c.kind << " at " << c.rate;
    }
}

// Three situations in sequence: a known dish, an entry without a dish, and no entry. The dish's
// rate is already a whole percentage, so 150 becomes "150%", unlike the modifier rates, which are
// fractions.
TEST_F(SkillInfoPanelTest, TheDishShowsItsRateAndName) {
    Eat(3);
    panel->Refresh();
    EXPECT_TRUE(RowShown(panel->mealRateLabel));
    EXPECT_EQ(panel->mealRateLabel->text(), "150%");
    EXPECT_EQ(panel->mealNameLabel->text(), "Stew");

    // The entry stays but names no dish. The panel then overwrites both texts, with "0%" and an
    // empty name, besides hiding the row.
    registry->FoodEntries.front().DishId = -1;
    panel->Refresh();
    EXPECT_FALSE(RowShown(panel->mealRateLabel));
    EXPECT_EQ(panel->mealRateLabel->text(), "0%");
    EXPECT_EQ(panel->mealNameLabel->text(), "");

    // No meal entry: hidden, texts kept.
    panel->mealNameLabel->set_text("kept");
    // With the list empty the labels are not written at all. The "0%" expected below is left over
    // from the refresh before, so this step has to follow the one with dish -1.
    registry->FoodEntries.clear();
    panel->Refresh();
    EXPECT_FALSE(RowShown(panel->mealRateLabel));
    EXPECT_EQ(panel->mealNameLabel->text(), "kept");
    EXPECT_EQ(panel->mealRateLabel->text(), "0%");
}

// Texts and visibility have separate sources: the weapon's buff fills the labels even while the
// row is hidden, and the timed effects decide whether the row is shown.
TEST_F(SkillInfoPanelTest, TheBuffRowFollowsTheTimedEffectsAndTheWeapon) {
    panel->Refresh();
    EXPECT_FALSE(RowShown(panel->buffDetailLabel));
    EXPECT_EQ(panel->buffNameLabel->text(), "Blaze name");
    EXPECT_EQ(panel->buffDetailLabel->text(), "Burns");

    // The subscript alone does the work here: it creates a default entry under key -1, and the
    // presence of that entry is enough to show the row.
    effects->SingleEffects[-1];
    panel->Refresh();
    EXPECT_TRUE(RowShown(panel->buffDetailLabel));
    Ref<StatusSetup> found;
    // A static call with no panel involved; it reaches the character through the registry and
    // hands it back in the argument.
    EXPECT_TRUE(SkillInfoPanel::TryGetActiveExtendedCharacter(found));
    EXPECT_EQ(found, registry->ActiveBodyComponent);
}

TEST_F(SkillInfoPanelTest, WithoutABodyOrAPlayerThePanelStillRefreshes) {
    registry->ActiveBody = {};
    registry->ActiveBodyComponent = {};
    // The old text and the lit indicator are planted so that the checks below can pass only if the
    // refresh really clears them.
    panel->buffNameLabel->set_text("old");
    panel->controlIndicator->SetActive(true);
    panel->gameObject()->SetActive(true);  // refreshes on enable; no player registered
    EXPECT_FALSE(panel->controlIndicator->activeSelf());
    EXPECT_FALSE(RowShown(panel->buffDetailLabel));
    EXPECT_EQ(panel->buffNameLabel->text(), "");
    EXPECT_EQ(panel->buffDetailLabel->text(), "");

    // A registered player controlling a character shows the indicator.
    auto directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    auto player = GameObject::Create("Player")->AddComponent<PlayerController>();
    // The panel holds no reference to the player. Registering it under ObjectName is what lets the
    // refresh find it.
    directory->Registry->RegisterObject(player, PlayerController::ObjectName);
    // The registry's active body is still empty at this point, so the indicator depends on the
    // player's controlled character and not on the body whose buff is displayed.
    player->ControlledCharacter = body->AddComponent<chartest::TestCharacter>();
    panel->Refresh();
    EXPECT_TRUE(panel->controlIndicator->activeSelf());
}

TEST(TwoStateButtonTest, TheStatePicksTheGraphic) {
    auto object = testsupport::UiObject("Toggle");
    auto toggle = object->AddComponent<TwoStateButton>();
    toggle->button = object->AddComponent<ui::Button>();
    toggle->label = testsupport::UiObject("Label")->AddComponent<ui::TextMeshProUGUI>();
    // The two graphics sit on objects of their own, so hiding one does not deactivate the object
    // that carries the button.
    toggle->onGraphic = testsupport::UiObject("On")->AddComponent<ui::Image>();
    toggle->offGraphic = testsupport::UiObject("Off")->AddComponent<ui::Image>();
    int clicks = 0;
    toggle->Setup(false, true, [&clicks] { ++clicks; });
    EXPECT_EQ(toggle->label->text(), TwoStateButton::TwoStateLabelB);
    EXPECT_EQ(toggle->button->targetGraphic(), toggle->onGraphic);
    EXPECT_FALSE(toggle->offGraphic->gameObject()->activeSelf());
    // Changing the state moves two things together: the button's target graphic and which of the
    // two graphic objects is active.
    toggle->SetState(false);
    EXPECT_EQ(toggle->button->targetGraphic(), toggle->offGraphic);
    EXPECT_TRUE(toggle->offGraphic->gameObject()->activeSelf());
    EXPECT_FALSE(toggle->onGraphic->gameObject()->activeSelf());
    // The click comes after the state change, which shows that the action given to Setup survives
    // SetState and still runs once per click.
    toggle->button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

}  // namespace skill_info_panel_test
