// The stat comparison and the body status panel: when the compare window shows, both formulas of
// the differences (halves to even), the panel's lines, total bands, placement, charge gauge and
// device icon.
#include "src/ui/hud/prompts/PromptWorld.h"

#include "character/animation/CharacterAnimation.h"
#include "foundation/state/GameState.h"
#include "input/InputHub.h"
#include "ui/hud/prompts/BodyStatusPanel.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "src/presentation/AudioFixture.h"

#include "engine/animation/AnimatorControllerLoader.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "sound/SoundManager.h"

#include <vector>

namespace stat_comparison_test {

using namespace prompt_world;

// The player's partner S (compared from), and a listed body T in reach whose rates are 50 + 0.
struct Comparison : World {
    Figure partner{"Partner", Vector3(0, 0, 0), true, 1, 100};
    // The target's body id 200 is the one put into BodyIdListA below. The partner's id is 100 and
    // the tests' controlled character has 300, so neither of those matches the list.
    Figure target{"Target", Vector3(2, 0, 0), true, 2, 200};

    // The World base has already loaded the HUD and waited for the hub when this body runs, so the
    // model exists before there is a partner or target. Tests call Player::Step() after
    // construction to have the first comparison made.
    Comparison() {
        player->Partner = partner.character;
        // Halves everywhere: 101 -> 50.5, 103 -> 51.5, 5 -> 2.5, 7 -> 3.5.
        partner.SetStats(101, 200, 103.7f, 200.0f, 5, 7);
        // These ones appear in none of the expected numbers. The comparison scales the partner's
        // stats by the target's rates and does not read the target's own stats.
        target.SetStats(1, 1, 1.0f, 1.0f, 1, 1);
        // The record is set on the setup directly instead of through Figure::Status(), which would
        // register one under the character's id. With its four values at 50, each partner stat is
        // halved.
        target.setup->StatusRecord = std::make_shared<CharacterStatus>();
        target.setup->StatusRecord->IndividualValue1 = target.setup->StatusRecord->IndividualValue2 = 50;
        target.setup->StatusRecord->IndividualValue3 = target.setup->StatusRecord->IndividualValue4 = 50;
        target.setup->Profile.SwitchValue = 1.0f;
        target.character->SetSelectable(true);
        directory->Registry->RegisterCharacter(target.character, "target");
        GameState::BodyIdListA = {200};
    }
    StatCompareModel& Model() const { return *Hub()->StatModel; }
    // Stats 1 to 4 come first and the total last. The expected vectors below use the same order,
    // so one comparison covers the whole result.
    std::vector<int32_t> Values() const {
        const StatCompareModel& m = Model();
        return {m.Stat1.Value(), m.Stat2.Value(), m.Stat3.Value(), m.Stat4.Value(), m.Total.Value()};
    }
};

TEST(StatCompareModelTest, BothFormulasRoundHalvesToEven) {
    Comparison c;
    Player::Step();
    ASSERT_TRUE(c.Hub()->IsCompareWindowShown());
    EXPECT_EQ(c.Model().Target.Value(), c.target.character);
    // No controlled character: scaled minus current (stats 1, 2), scaled alone (3, 4).
    EXPECT_EQ(c.Values(), (std::vector<int32_t>{50 - 101, 52 - 103, 2, 4, -51 - 51 + 2 + 4}));

    // A controlled character M: against its life and stamina maxima and its stored strength and trunk.
    Figure controlled("Controlled", Vector3(-3, 0, 0), true, 3, 300);
    // The numbers keep current values and maxima apart: life is 10 of 40 and stamina 5 of 30.9.
    // Using the current life by mistake would give 50 - 10 = 40 for the first stat instead of 10.
    controlled.SetStats(10, 40, 5.0f, 30.9f, 1, 3);
    c.player->ControlledCharacter = controlled.character;
    Player::Step();
    // The halved partner stats are 50, 52, 2 and 4. Against 40, 30, 1 and 3 they leave 10, 22, 1
    // and 1, which add up to 34. The maximum 30.9 loses its fraction before the subtraction;
    // rounding it to 31 would give 21.
    EXPECT_EQ(c.Values(), (std::vector<int32_t>{10, 22, 1, 1, 34}));
    EXPECT_EQ(c.Model().Controlled, controlled.character);

    // The panel in the compare window got every value through the binder.
    const Ref<BodyStatusPanel> panel = c.Hub()->Windows[HudPromptHub::Compare]->GetComponent<BodyStatusPanel>();
    // The panel is dereferenced below, so a window without the component has to end the test here.
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->target, c.target.character);
    // This is the anchor that Figure placed 2 above the target's root and stored in the
    // character's bundle.
    EXPECT_EQ(panel->anchor, c.target.anchor);
}

// Two different rules are checked. State 60 makes the model leave the window and its values as
// they are, whichever way the window stands, while an active quest hides the window on every
// frame.
TEST(StatCompareModelTest, QuestAndStateSixtyFreezeOrHideTheWindow) {
    Comparison c;
    Figure controlled("Controlled", Vector3(-3, 0, 0), true, 3, 300);
    controlled.SetStats(10, 40, 5.0f, 30.9f, 1, 3);
    c.player->ControlledCharacter = controlled.character;
    Player::Step();
    ASSERT_TRUE(c.Hub()->IsCompareWindowShown());
    // This is the reference for the frozen frames: with the controlled character set, the values
    // are 10, 22, 1, 1 and 34.
    const std::vector<int32_t> shown = c.Values();

    // One row is one freezing condition: set(true) enters it, set(false) leaves it, and what names
    // it in failure messages. A further condition needs just another row.
    struct Freeze {
        const char* what;
        std::function<void(bool)> set;
    };
    const std::vector<Freeze> freezes{
        {"state 60", [&](bool on) { controlled.character->state = on ? 60 : -1; }},
    };
    for (const Freeze& f : freezes) {
        f.set(true);
        // The target is still in reach, so a model that was not frozen would show the window again
        // on the next step.
        c.Hub()->SetCompareWindowShown(false);
        // A life of 150 would halve to 75 and change the first stat from 10 to 75 - 40 = 35, so
        // unchanged values prove that nothing was recomputed.
        c.partner.component->Status->SetValue(150);
        Player::Step(2);
        EXPECT_FALSE(c.Hub()->IsCompareWindowShown()) << f.what << ": neither shown";
        EXPECT_EQ(c.Values(), shown) << f.what << ": nor recomputed";
        // Now the opposite direction: the window is forced open, and the frozen model must not
        // close it either.
        c.Hub()->SetCompareWindowShown(true);
        Player::Step();
        EXPECT_TRUE(c.Hub()->IsCompareWindowShown()) << f.what << ": nor hidden";
        f.set(false);
        // Life goes back to 101 so that the quest part below starts from the same figures as
        // before the freeze.
        c.partner.component->Status->SetValue(101);
    }

    GameState::IsQuestActive = true;
    for (int frame = 0; frame < 3; ++frame) {
        // The window is forced open again before each step. Without this, the later rounds would
        // pass on the first hide alone and would not show that the hiding is repeated.
        c.Hub()->SetCompareWindowShown(true);
        Player::Step();
        EXPECT_FALSE(c.Hub()->IsCompareWindowShown()) << "hidden every frame during a quest";
    }
    GameState::IsQuestActive = false;
    // Nothing here calls SetCompareWindowShown, so it is the model that brings the window back
    // once the quest flag is off, after a single step.
    Player::Step();
    EXPECT_TRUE(c.Hub()->IsCompareWindowShown());

    // A labelled event point in reach hides it.
    Point labelled(Vector3(1, 0, 0), true);
    for (int frame = 0; frame < 2; ++frame) {
        // A view contact lasts one frame, so it has to be reported again before each step for the
        // point to stay in reach.
        c.player->OnViewContact(labelled.sphere.get());
        Player::Step();
    }
    EXPECT_FALSE(c.Hub()->IsCompareWindowShown());
}

// Recompute is called directly and no frame is stepped in between, so the target search cannot
// replace the arguments or refresh the values behind the test's back.
TEST(StatCompareModelTest, ATargetWithoutScaleRatesOrAPlayerWithoutPartnerIsSkipped) {
    Comparison c;
    Player::Step();
    // These are -51, -51, 2, 4 and -96. None is zero, so a skipped recompute can be told from one
    // that clears the values.
    const std::vector<int32_t> before = c.Values();
    // Passing false for body gives it a plain CharacterComponent and no StatusSetup, which leaves
    // no rates to scale by. Its body id 200 is a listed one, so the id is not what makes the model
    // skip it.
    Figure plain("Plain", Vector3(2, 0, 0), false, 9, 200);
    EXPECT_NO_THROW(c.Model().Recompute(*plain.character));
    EXPECT_EQ(c.Values(), before);
    // The target is a valid one again. This time the missing side is the partner whose stats would
    // be scaled.
    c.player->Partner = {};
    EXPECT_NO_THROW(c.Model().Recompute(*c.target.character));
    EXPECT_EQ(c.Values(), before);
}

// A panel with every part it shows, on the compare window's place.
struct Panel : World {
    Ref<BodyStatusPanel> panel;
    std::vector<Ref<Sprite>> sprites;
    // Three separate materials let the tests tell by identity which style a text was given.
    Ref<Material> zero = Object::New<Material>(), positive = Object::New<Material>(), negative = Object::New<Material>();
    // The panel receives a Ref built from the raw pointer, so the fixture holds the shared_ptr for
    // as long as the panel may use the controller. The same goes for bigDown.
    std::shared_ptr<RuntimeAnimatorController> bigUp = AnimatorControllerLoader::Load(nlohmann::json::parse(
        R"({"name": "BigUp", "layers": [{"name": "Base Layer", "defaultState": "A", "states": [{"name": "A", "clip": {"length": 1.0}}]}]})"));
    std::shared_ptr<RuntimeAnimatorController> bigDown = AnimatorControllerLoader::Load(nlohmann::json::parse(
        R"({"name": "BigDown", "layers": [{"name": "Base Layer", "defaultState": "A", "states": [{"name": "A", "clip": {"length": 1.0}}]}]})"));

    // The name is what the tests compare to find out which sprite the panel chose, so each one
    // must be different.
    Ref<Sprite> NewSprite(const char* name) {
        auto sprite = Object::New<Sprite>();
        sprite->set_name(name);
        sprites.push_back(sprite);
        return sprite;
    }
    // Makes a child of the panel with a RectTransform and the requested component, and returns the
    // component. Pass object when the panel needs the GameObject itself, as for the two frames.
    // The panel field must be set before the first call.
    template <class T>
    Ref<T> Part(const char* name, Ref<GameObject>* object = nullptr) {
        auto made = GameObject::Create(name);
        ui::EnsureRectTransform(made.get());
        made->transform()->SetParent(panel->transformPtr(), false);
        if (object) *object = made;
        return made->AddComponent<T>();
    }

    Panel() {
        auto object = GameObject::Create("BodyStatusPanel");
        ui::EnsureRectTransform(object.get());
        object->transform()->SetParent(hud->manager->canvas->transformPtr(), false);
        // The component is added first because Part hangs its children under it. The single step
        // at the end of the constructor comes after the last part is assigned, so that frame finds
        // the panel complete.
        panel = object->AddComponent<BodyStatusPanel>();
        for (int i = 0; i < 4; ++i) {
            panel->statTexts[i] = Part<ui::TextMeshProUGUI>("Text");
            panel->statIcons[i] = Part<ui::Image>("Icon");
        }
        panel->zeroStyle = zero;
        panel->positiveStyle = positive;
        panel->negativeStyle = negative;
        panel->upSprite = NewSprite("lineUp");
        panel->downSprite = NewSprite("lineDown");
        Part<ui::Image>("UpFrame", &panel->upFrame);
        Part<ui::Image>("DownFrame", &panel->downFrame);
        panel->bigUpSprite = NewSprite("bigUp");
        panel->totalUpSprite = NewSprite("up");
        panel->bigDownSprite = NewSprite("bigDown");
        panel->totalDownSprite = NewSprite("down");
        panel->totalIcon = Part<ui::Image>("Total");
        // The cast succeeds because Part called EnsureRectTransform on the object; a plain
        // Transform would give null here.
        panel->totalIconRect = Ref<ui::RectTransform>(dynamic_cast<ui::RectTransform*>(panel->totalIcon->transformPtr()));
        panel->totalAnimator = panel->totalIcon->gameObject()->AddComponent<Animator>();
        panel->bigUpController = Ref<RuntimeAnimatorController>(bigUp.get());
        panel->bigDownController = Ref<RuntimeAnimatorController>(bigDown.get());
        panel->gamepadFamily1Sprite = NewSprite("xinput");
        panel->gamepadFamily2Sprite = NewSprite("dualshock");
        panel->keyboardMouseSprite = NewSprite("keyboard");
        panel->otherGamepadSprite = NewSprite("gamepad");
        panel->holdIcon = Part<ui::Image>("Hold");
        // The fill has to start at 0, because the charge sound starts when a charge begins from an
        // empty icon.
        panel->holdIcon->set_fillAmount(0.0f);
        panel->gaugeRect = Ref<ui::RectTransform>(dynamic_cast<ui::RectTransform*>(Part<ui::Image>("Gauge")->transformPtr()));
        panel->referenceRect = Ref<ui::RectTransform>(dynamic_cast<ui::RectTransform*>(Part<ui::Image>("Reference")->transformPtr()));
        // The gauge takes its place and width from this rectangle during a charge. The charge test
        // expects the width of 80 and this position on the gauge.
        panel->referenceRect->set_sizeDelta(Vector2(80, 12));
        panel->referenceRect->set_localPosition(Vector3(5, -40, 0));
        Player::Step();
    }
};

TEST(BodyStatusPanelTest, TotalsFallInTheirBands) {
    Panel p;
    struct Band {
        int32_t total;
        bool upFrame, iconShown;
        const char* sprite;
        Vector2 size;
        bool animated;
        const RuntimeAnimatorController* controller;
    };
    // The bands are not symmetrical: a total of 10 still gets the small up icon, but -10 already
    // gets the big down one. Zero has no icon, yet it shows the down frame.
    const std::vector<Band> bands{
        {11, true, true, "bigUp", {32, 64}, true, p.bigUp.get()},
        {10, true, true, "up", {33, 36}, false, nullptr},
        {1, true, true, "up", {33, 36}, false, nullptr},
        {0, false, false, nullptr, {}, false, nullptr},
        {-1, false, true, "down", {33, 36}, false, nullptr},
        {-9, false, true, "down", {33, 36}, false, nullptr},
        {-10, false, true, "bigDown", {32, 64}, true, p.bigDown.get()},
    };
    // One panel goes through the rows in order, so each row also checks that the previous one is
    // undone. Going from 11 to 10, for example, must switch the animator off again.
    for (const Band& b : bands) {
        p.panel->SetTotal(b.total);
        EXPECT_EQ(p.panel->upFrame->activeSelf(), b.upFrame) << b.total;
        EXPECT_EQ(p.panel->downFrame->activeSelf(), !b.upFrame) << b.total;
        EXPECT_EQ(p.panel->totalIcon->gameObject()->activeSelf(), b.iconShown) << b.total;
        EXPECT_EQ(p.panel->totalAnimator->enabled(), b.animated) << b.total;
        // The zero row has a null sprite name and no size, so the checks below must not run for
        // it. Its frames, hidden icon and disabled animator have been checked by now.
        if (!b.iconShown) continue;
        EXPECT_EQ(p.panel->totalIcon->sprite()->name(), b.sprite) << b.total;
        EXPECT_EQ(p.panel->totalIconRect->sizeDelta(), b.size) << b.total;
        if (b.controller) {
            EXPECT_EQ(p.panel->totalAnimator->runtimeAnimatorController().get(), b.controller) << b.total;
        }
    }
}

TEST(BodyStatusPanelTest, AZeroLineHidesOnlyItsIconAndTurnsItsTextWhite) {
    Panel p;
    // The text is made red first, so that the white expected below must come from the zero line
    // and not from a default colour.
    p.panel->statTexts[1]->set_color(Color(1, 0, 0, 1));
    p.panel->SetStatLine(1, 5);
    p.panel->SetStatLine(2, 0);
    p.panel->SetStatLine(3, -7);
    p.panel->SetStatLine(4, 3);
    EXPECT_EQ(p.panel->statTexts[0]->text(), "5");
    EXPECT_EQ(p.panel->statTexts[0]->fontSharedMaterial(), p.positive);
    EXPECT_EQ(p.panel->statIcons[0]->sprite(), p.panel->upSprite);
    EXPECT_EQ(p.panel->statTexts[1]->text(), "0");
    EXPECT_EQ(p.panel->statTexts[1]->fontSharedMaterial(), p.zero);
    EXPECT_EQ(p.panel->statTexts[1]->color(), Color(1, 1, 1, 1));
    EXPECT_FALSE(p.panel->statIcons[1]->gameObject()->activeSelf());
    EXPECT_EQ(p.panel->statTexts[2]->text(), "7") << "the absolute value";
    EXPECT_EQ(p.panel->statTexts[2]->fontSharedMaterial(), p.negative);
    EXPECT_EQ(p.panel->statIcons[2]->sprite(), p.panel->downSprite);
    for (int i : {0, 2, 3}) EXPECT_TRUE(p.panel->statIcons[i]->gameObject()->activeSelf()) << i;
    // The line that was zero is set again to check that its hidden icon is not left inactive.
    p.panel->SetStatLine(2, 4);
    EXPECT_TRUE(p.panel->statIcons[1]->gameObject()->activeSelf()) << "a non-zero value shows it again";
}

TEST(BodyStatusPanelTest, ThePanelSitsAboveTheAnchorOrBelowItWhileLowered) {
    Panel p;
    Figure body("Body", Vector3(1, 0, 0), true, 42, 200);
    p.panel->SetTarget(body.character);
    // The figure stands at (1, 0, 0) and its anchor is 2 above it, so the projected world point is
    // (1, 2, 0). The offsets below are measured from this screen point.
    const std::optional<Vector2> point = HudPartLookup::Project(body.anchor->position());
    ASSERT_TRUE(point);
    // No frame has been stepped since SetTarget, so that call places the panel itself instead of
    // waiting for the next update.
    EXPECT_FLOAT_EQ(p.panel->transform()->localPosition().y, point->y + 30.0f) << "no status: 30 px up";
    // Status() creates and registers the record for id 42 when there is none. The panel picks up
    // the flag on the next step without another SetTarget.
    body.Status()->MarkerLowered = true;
    Player::Step();
    EXPECT_FLOAT_EQ(p.panel->transform()->localPosition().y, point->y - 70.0f);
    EXPECT_FLOAT_EQ(p.panel->transform()->localPosition().x, point->x);
    p.panel->SetTarget({});
    EXPECT_EQ(p.panel->target, body.character) << "none is ignored";
}

TEST(BodyStatusPanelTest, AChargeFillsTheHoldIconWithOneSoundAndResetsWhenItEnds) {
    orvane::testing::AudioContent audio;
    GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
    const Ref<AssetManager> sounds = orvane::testing::AudioContent::MakeReadyManager(orvane::testing::AudioContent::BundledCatalog());
    ASSERT_TRUE(sounds->GetAssetSlot66());
    Panel p;
    Figure body("Body", Vector3(1, 0, 0), true, 42, 200);
    // The state name comes from CharacterAnimation's own table, so the controller built below has
    // a state under the name that class uses for entry 126.
    const std::string charge = CharacterAnimation::StateNames()[126];
    const auto controller = AnimatorControllerLoader::Load(nlohmann::json::parse(
        R"({"name": "Body", "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": {"length": 1.0, "loop": true}},
            {"name": ")" + charge + R"(", "clip": {"length": 1.0}}]}]})"));
    auto animator = body.root->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
    // The animation and its animator are connected before SetTarget, so the body is complete when
    // the panel takes it.
    body.setup->Animation = body.root->AddComponent<CharacterAnimation>();
    body.setup->Animation->TargetAnimator = animator;
    p.panel->SetTarget(body.character);
    Player::Step(2);
    // Calls recorded during the set-up and the two idle frames are dropped, so the counts below
    // start from zero.
    sound::SoundManager::ClearRecorded();
    // Counts the recorded calls with the given operation for the event in slot 66; calls for other
    // events are left out.
    const auto count = [&](const char* operation) {
        size_t n = 0;
        for (const auto& call : sound::SoundManager::Recorded())
            n += call.operation == operation && call.eventName == sounds->GetAssetSlot66()->GetName();
        return n;
    };

    animator->Play(charge, 0, 0.0f);
    // Ten frames at 60 per second are about 0.17 s of a clip of 1 s, so the fill is above 0 but
    // the charge is still running.
    Player::Step(10);
    EXPECT_EQ(count("Play2D"), 1u) << "once, when the fill was 0";
    EXPECT_GT(p.panel->holdIcon->fillAmount(), 0.0f);
    EXPECT_EQ(p.panel->gaugeRect->localPosition(), p.panel->referenceRect->localPosition());
    EXPECT_FLOAT_EQ(p.panel->gaugeRect->sizeDelta().x, 80.0f);

    // Leaving the charge state must empty the icon and stop the sound. The empty icon is also what
    // allows the second charge below to play its sound.
    animator->Play("Idle", 0, 0.0f);
    Player::Step(2);
    EXPECT_EQ(p.panel->holdIcon->fillAmount(), 0.0f);
    EXPECT_EQ(count("Stop2D"), 1u);
    animator->Play(charge, 0, 0.0f);
    Player::Step(2);
    EXPECT_EQ(count("Play2D"), 2u) << "a new charge starts its sound again";
}

TEST(BodyStatusPanelTest, TheHoldIconFollowsTheDeviceUntilThePanelIsDestroyed) {
    Panel p;
    auto* keyboard = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
    auto* xinput = inputsys::InputSystem::AddDevice<inputsys::XInputController>();
    auto* dualshock = inputsys::InputSystem::AddDevice<inputsys::DualShockGamepad>();
    auto* other = inputsys::InputSystem::AddDevice<inputsys::SwitchProControllerHID>();
    // The Switch controller is neither an XInput nor a DualShock device, so it stands for any
    // other gamepad and gets the general sprite.
    const std::vector<std::pair<inputsys::InputDevice*, const char*>> devices{
        {keyboard, "keyboard"}, {xinput, "xinput"}, {dualshock, "dualshock"}, {other, "gamepad"}};
    for (const auto& [device, sprite] : devices) {
        // The event is raised by hand, so the sprite is checked without real input and without
        // stepping a frame.
        InputHub::DeviceChanged().Invoke(device);
        EXPECT_EQ(p.panel->holdIcon->sprite()->name(), sprite);
    }
    InputHub::DeviceChanged().Invoke(nullptr);
    EXPECT_EQ(p.panel->holdIcon->sprite()->name(), "gamepad") << "no device changes nothing";
    // The event belongs to InputHub and outlives the panel, so the panel must have unsubscribed by
    // the time it is destroyed. Otherwise the next call would reach a dead object.
    Object::DestroyImmediate(p.panel->gameObject().get());
    EXPECT_NO_THROW(InputHub::DeviceChanged().Invoke(keyboard));
}

}  // namespace stat_comparison_test
