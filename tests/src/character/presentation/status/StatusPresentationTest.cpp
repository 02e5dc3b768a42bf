/*
 * Drives the displays that follow the input device or the health of the active body, and checks
 * what they show. The fixture sets up a body with a life stat and a registered status record, a
 * player controlling that body, and a HUD; tests change these, step frames and read colours,
 * scales, digits or animator states. Health has two separate sources here, the life stat and the
 * record, and each component reads one of them. Scripts, a paused world or a missing body
 * interrupt the components in different ways.
 */
#include "gameplay/stats/CharacterStats.h"
#include "character/player/PlayerController.h"
#include "character/presentation/status/DeviceGlyphSwitcher.h"
#include "character/presentation/status/HealthPercentDisplay.h"
#include "character/presentation/status/HealthScaledParticle.h"
#include "character/presentation/status/LowHealthOverlay.h"
#include "character/presentation/status/LowHealthOverlayByStatus.h"
#include "event/player/EventScriptPlayer.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/battle/BattleOverrideFlags.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "input/InputHub.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Joystick.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "ui/Image.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/Expectations.h"

namespace orvane {
namespace {

using namespace engine;

// --- prompt sets by device ---------------------------------------------------------------------------

struct Switcher {
    Ref<DeviceGlyphSwitcher> component;
    Ref<GameObject> first, second, third;

    // The three targets are assigned before the first frame is stepped, so the component finds
    // them when it starts.
    Switcher() {
        component = GameObject::Create("Prompts")->AddComponent<DeviceGlyphSwitcher>();
        first = GameObject::Create("First");
        second = GameObject::Create("Second");
        third = GameObject::Create("Third");
        component->First = first->transform();
        component->Second = second->transform();
        component->Third = third->transform();
    }
    // Packs the three active flags into one string: "1-3" means first and third are on and second
    // is off.
    std::string Shown() const {
        return std::string(first->activeSelf() ? "1" : "-") + (second->activeSelf() ? "2" : "-") +
               (third->activeSelf() ? "3" : "-");
    }
};

TEST(DeviceGlyphSwitcherTest, EachDeviceClassShowsItsPromptSet) {
    using inputsys::InputSystem;
    auto* keyboard = InputSystem::AddDevice<inputsys::Keyboard>();
    auto* mouse = InputSystem::AddDevice<inputsys::Mouse>();
    auto* dualShock = InputSystem::AddDevice<inputsys::DualShockGamepad>();
    auto* switchPro = InputSystem::AddDevice<inputsys::SwitchProControllerHID>();
    auto* xinput = InputSystem::AddDevice<inputsys::XInputController>();
    auto* gamepad = InputSystem::AddDevice<inputsys::Gamepad>();
    auto* joystick = InputSystem::AddDevice<inputsys::Joystick>();
    // Set before the switcher exists and without raising the change event, so the set shown after
    // one step comes from reading the current device at start.
    InputHub::SetCurrentDevice(dualShock);
    Switcher s;
    Player::Step();
    EXPECT_EQ(s.Shown(), "1--") << "the current device is applied at start";

    // `before` is the state forced on the three objects ahead of the event, with '-' for inactive.
    // For the recognised devices it differs from `shown`, so doing nothing would fail. The
    // joystick and the null device must leave the state alone, and "1-3" is a mix that none of the
    // prompt sets produces.
    struct Case {
        inputsys::InputDevice* device;
        const char* before;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {keyboard, "123", "--3"}, {mouse, "123", "--3"},    {dualShock, "-23", "1--"}, {switchPro, "-23", "1--"},
        {xinput, "1-3", "-2-"},   {gamepad, "1-3", "-2-"},  {joystick, "1-3", "1-3"},  {nullptr, "-2-", "-2-"},
    };
    for (const Case& c : cases) {
        s.first->SetActive(c.before[0] != '-');
        s.second->SetActive(c.before[1] != '-');
        s.third->SetActive(c.before[2] != '-');
        InputHub::DeviceChanged().Invoke(c.device);
        EXPECT_EQ(s.Shown(), c.shown) << (c.device ? c.device->ToString() : std::string("no device"));
    }
    // The loop ends with "-2-" showing, so this first event really switches the set and the second
    // must keep it.
    InputHub::DeviceChanged().Invoke(switchPro);
    InputHub::DeviceChanged().Invoke(dualShock);
    EXPECT_EQ(s.Shown(), "1--") << "a second pad of the same class shows the same set";
}

TEST(DeviceGlyphSwitcherTest, ATornDownSwitcherLeavesTheDeviceEventEvenWithoutTheFocusService) {
    // Teardown has to work with no focus service present, so its absence is a precondition of the
    // test.
    ASSERT_FALSE(SelectableNavigation::HasInstance());
    // Compared as a difference, because other listeners may already be on this static event.
    const size_t before = InputHub::DeviceChanged().size();
    Switcher s;
    Player::Step();
    EXPECT_EQ(InputHub::DeviceChanged().size(), before + 1);
    // Destroys at once, so the unsubscription can be checked without stepping a frame.
    Object::DestroyImmediate(s.component.get());
    EXPECT_EQ(InputHub::DeviceChanged().size(), before);
}

// --- the active body, the player and the world ----------------------------------------------------------

constexpr int64_t kBodyId = 4101;

// Common scene for the tests of health displays. It starts at full health in both sources, with
// the body active, no script playing and one frame already run; each test then lowers one source
// or takes one part away.
class StatusPresentationTest : public ::testing::Test {
protected:
    Ref<GameObject> body;
    Ref<CharacterComponent> component;
    std::shared_ptr<LifeStat> life = std::make_shared<LifeStat>(0, 100, 100);
    std::shared_ptr<CharacterStatus> record = std::make_shared<CharacterStatus>();
    Ref<PlayerController> player;
    Ref<HudRoot> hud;

    void SetUp() override {
        Player::SetFrameRate(60);
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        body = GameObject::Create("Body");
        component = body->AddComponent<CharacterComponent>();
        // The same id goes on the body's component and into the registry as the record's key,
        // which is what ties the record to the body.
        component->Calculator->SetCharacterId(kBodyId);
        component->Status = life;
        // SubParameter1 is the maximum and SubParameter3 the current value, so 200 of 200 is full
        // health. Tests lower SubParameter3: 99 gives 49.5 percent.
        record->SubParameter1 = 200.0f;
        record->SubParameter3 = 200.0f;
        CharacterStatusRegistry::Instance()->RegisterStatus(kBodyId, record);
        CharacterStatusRegistry::Instance()->ActiveBody = body;

        auto directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        player = GameObject::Create("PlayerController")->AddComponent<PlayerController>();
        // Registered under its name because the components under test are never handed the player
        // directly.
        directory->Registry->RegisterObject(player, PlayerController::ObjectName);
        player->ControlledBody = body->transform();
        GlobalGameState::GetWorldPause();

        hud = GameObject::Create("Hud")->AddComponent<HudRoot>();
        GlobalGameState::SetHud(hud);
        // Lets the scene objects start before a test adds its own component, so the frames a test
        // counts belong to that component.
        Player::Step();
    }

    static void SetScriptPlaying(bool playing) { EventScriptPlayer::Instance()->SetPlaying(playing); }
};

// The colours of this file are compared at a looser tolerance than the support default.
void ExpectTweenedColor(const Color& actual, const Color& expected, const std::string& what) {
    support::ExpectColor(actual, expected, what, 1e-4f);
}

// Builds an overlay of type T, which must have FirstGraphic and SecondGraphic. Both images start
// fully transparent but with different reds, 1 and 0.5, so a check can tell them apart and see
// that a fade in raises alpha while keeping the image's own colour.
template <class T>
Ref<T> Overlay(Ref<ui::Image>& first, Ref<ui::Image>& second) {
    first = GameObject::Create("First")->AddComponent<ui::Image>();
    second = GameObject::Create("Second")->AddComponent<ui::Image>();
    first->set_color(Color(1, 0, 0, 0));
    second->set_color(Color(0.5f, 0, 0, 0));
    auto overlay = GameObject::Create("Overlay")->AddComponent<T>();
    overlay->FirstGraphic = first;
    overlay->SecondGraphic = second;
    return overlay;
}

TEST_F(StatusPresentationTest, OverlaysFadeInAtExactlyTheirThresholdsAndOutAbove) {
    Ref<ui::Image> first, second;
    auto overlay = Overlay<LowHealthOverlay>(first, second);
    // 31 of 100 is 0.31, just above the first threshold of 0.3.
    life->SetValue(31);
    // 70 frames are about 1.17 s, long enough for a colour tween to reach its end value before it
    // is compared.
    Player::Step(70);
    EXPECT_FALSE(overlay->FirstShown());
    ExpectTweenedColor(first->color(), Color(1, 0, 0, 0), "above both thresholds");

    life->SetValue(30);
    Player::Step(70);
    EXPECT_TRUE(overlay->FirstShown()) << "30 of 100 is at the threshold 0.3";
    EXPECT_FALSE(overlay->SecondShown());
    ExpectTweenedColor(first->color(), Color(1, 0, 0, 1), "faded in to its own colour");

    // 0.15 brings in the second image as well, which was still hidden at 0.3.
    life->SetValue(15);
    Player::Step(70);
    EXPECT_TRUE(overlay->SecondShown());
    ExpectTweenedColor(second->color(), Color(0.5f, 0, 0, 1), "second");

    life->SetValue(60);
    Player::Step(70);
    EXPECT_FALSE(overlay->FirstShown());
    EXPECT_FALSE(overlay->SecondShown());
    // Fading out ends at RestoreColor for both images, not at the colours they started with.
    ExpectTweenedColor(first->color(), overlay->RestoreColor, "first restored");
    ExpectTweenedColor(second->color(), overlay->RestoreColor, "second restored");
}

TEST_F(StatusPresentationTest, OverlaysParkDuringAScriptAndWithoutAnActiveBody) {
    Ref<ui::Image> first, second;
    auto overlay = Overlay<LowHealthOverlay>(first, second);
    life->SetValue(10);
    Player::Step(70);
    ASSERT_TRUE(overlay->FirstShown() && overlay->SecondShown());

    // Life stays at 10 from here on, so both images vanish because of the script and not because
    // health recovered.
    SetScriptPlaying(true);
    Player::Step(70);
    EXPECT_TRUE(overlay->Parked());
    EXPECT_FALSE(overlay->FirstShown() || overlay->SecondShown());
    ExpectTweenedColor(first->color(), overlay->RestoreColor, "parked");
    ExpectTweenedColor(second->color(), overlay->RestoreColor, "parked");

    SetScriptPlaying(false);
    Player::Step(70);
    EXPECT_FALSE(overlay->Parked());
    EXPECT_TRUE(overlay->FirstShown()) << "shown again once the script ends";

    // With no active body the overlay parks, just as it does during a script.
    CharacterStatusRegistry::Instance()->ActiveBody = {};
    Player::Step(70);
    EXPECT_TRUE(overlay->Parked());
    ExpectTweenedColor(first->color(), overlay->RestoreColor, "no active body");
}

// A body whose component carries no life (a body of a scene without its status set up) leaves the
// overlay as it is.
TEST_F(StatusPresentationTest, ABodyWithoutLifeLeavesTheOverlayAlone) {
    Ref<ui::Image> first, second;
    auto overlay = Overlay<LowHealthOverlay>(first, second);
    // Differs from having no active body: the overlay does not park, and the images keep even
    // their starting colours.
    component->Status = nullptr;
    Player::Step(70);
    EXPECT_FALSE(overlay->Parked());
    EXPECT_FALSE(overlay->FirstShown() || overlay->SecondShown());
    ExpectTweenedColor(first->color(), Color(1, 0, 0, 0), "untouched");
}

TEST_F(StatusPresentationTest, TheStatusOverlayReadsTheRecordWithItsOwnThresholds) {
    Ref<ui::Image> first, second;
    auto overlay = Overlay<LowHealthOverlayByStatus>(first, second);
    // The life stat is still full, so a shown image proves that the record is read. A ratio of 0.5
    // would be too high for the other overlay, whose first threshold is 0.3. One frame is enough
    // because the shown flags change at once, ahead of the colours.
    record->SubParameter3 = 100.0f;  // half of 200
    Player::Step();
    EXPECT_TRUE(overlay->FirstShown());
    EXPECT_FALSE(overlay->SecondShown());

    CharacterStatusRegistry::Instance()->Clear();
    // Drops earlier log entries, so the error found below was logged in the next frame.
    Debug::ClearCaptured();
    // Full health would hide the first image if the removed record were still being read.
    record->SubParameter3 = 200.0f;
    Player::Step();
    EXPECT_TRUE(Debug::Contains(LogType::Error, "no status record"));
    EXPECT_TRUE(overlay->FirstShown()) << "nothing changes without a record";
}

TEST_F(StatusPresentationTest, TheParticleScaleFollowsTheHealthRatio) {
    auto particles = GameObject::Create("Aura")->AddComponent<ParticleSystem>();
    // Stopped by hand, so that playing after the first frame is the component's doing.
    particles->Stop();
    auto scaled = GameObject::Create("Scaled")->AddComponent<HealthScaledParticle>();
    scaled->Particles = particles;
    // The scale is 1.2 times the ratio, but at least 0.5: 50 of 100 gives 0.6, while 10 of 100
    // would give 0.12 and is raised to 0.5.
    EXPECT_FLOAT_EQ(scaled->ScaleFor(100, 100), 1.2f) << "full health is the full scale";
    EXPECT_FLOAT_EQ(scaled->ScaleFor(50, 100), 0.6f);
    EXPECT_FLOAT_EQ(scaled->ScaleFor(10, 100), 0.5f) << "not below the minimum";

    Player::Step();
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_FLOAT_EQ(particles->transform()->localScale().x, 1.2f);
    // 150 of 200 is 0.75, and 0.75 * 1.2 = 0.9. The checks read a different axis each time, as the
    // scale is the same on all three.
    record->SubParameter3 = 150.0f;
    Player::Step();
    EXPECT_FLOAT_EQ(particles->transform()->localScale().y, 0.9f);

    SetScriptPlaying(true);
    record->SubParameter3 = 100.0f;
    Player::Step();
    EXPECT_FLOAT_EQ(particles->transform()->localScale().z, 0.9f) << "held during a script";
    // The script is still playing; this flag alone lets the update through, and the held 0.9
    // becomes 0.5 * 1.2 = 0.6.
    hud->sharedState->VisibleDuringEvents = true;
    Player::Step();
    EXPECT_FLOAT_EQ(particles->transform()->localScale().z, 0.6f) << "the HUD lets world effects run";

    player->ControlledBody = {};
    Player::Step();
    EXPECT_FALSE(particles->isPlaying()) << "stopped once the player has no body";
}

// --- the percentage display --------------------------------------------------------------------------------

struct Display {
    Ref<HealthPercentDisplay> component;
    std::shared_ptr<RuntimeAnimatorController> controller;
    std::vector<Ref<Sprite>> sprites;
    std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(8, 8);

    Display() {
        auto object = GameObject::Create("Percent");
        component = object->AddComponent<HealthPercentDisplay>();
        component->UnitsDigit = GameObject::Create("Units")->AddComponent<ui::Image>();
        component->TensDigit = GameObject::Create("Tens")->AddComponent<ui::Image>();
        component->HundredsDigit = GameObject::Create("Hundreds")->AddComponent<ui::Image>();
        // Three states with clips of 0.1 s, which is 6 frames at 60 per second. They do not loop,
        // so a run through change and show is over well within the 30 frames the tests step.
        nlohmann::json states = nlohmann::json::array();
        for (auto name : {HealthPercentDisplay::IdleState, HealthPercentDisplay::ChangeState, HealthPercentDisplay::ShowState})
            states.push_back({{"name", std::string(name)}, {"clip", {{"length", 0.1}, {"loop", false}}}});
        controller = AnimatorControllerLoader::Load(nlohmann::json{
            {"name", "Percent"},
            {"layers", {{{"name", "Base Layer"}, {"defaultState", std::string(HealthPercentDisplay::IdleState)}, {"states", states}}}}});
        component->Animator = object->AddComponent<Animator>();
        component->Animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
        // The sprites look the same but are separate objects, and the position in this list is the
        // digit each one stands for.
        for (int i = 0; i < 10; ++i) sprites.push_back(Sprite::Create(texture.get(), Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f)));
        component->DigitSprites = sprites;
    }

    // The digits shown, hundreds first; '-' for a hidden place.
    std::string Digits() const {
        std::string shown;
        for (const auto& image : {component->HundredsDigit, component->TensDigit, component->UnitsDigit}) {
            if (!image->gameObject()->activeSelf()) {
                shown += '-';
                continue;
            }
            // Looks the sprite up in this struct's own full list, so shortening the component's
            // list does not shift the digits; a sprite that is not found reads as '?'.
            const auto at = std::find(sprites.begin(), sprites.end(), image->sprite());
            shown += at == sprites.end() ? '?' : static_cast<char>('0' + (at - sprites.begin()));
        }
        return shown;
    }
    // Compares name hashes on layer 0, since the state info carries a hash and not the name.
    bool InState(std::string_view name) const {
        return component->Animator->GetCurrentAnimatorStateInfo(0).shortNameHash() == Animator::StringToHash(name);
    }
};

TEST_F(StatusPresentationTest, DigitsShowTheWholePercentWithoutLeadingZeros) {
    Display d;
    struct Case {
        float value;
        const char* digits;
    };
    // Fractions are cut off, so 9.9 shows 9, but a positive value below one shows 1, so that 0 is
    // kept for no health at all. Negative values show 0. The single digits after 100 also check
    // that the higher places are hidden again.
    for (const Case& c : {Case{0.4f, "--1"}, Case{9.9f, "--9"}, Case{100.0f, "100"}, Case{0.0f, "--0"}, Case{42.7f, "-42"},
                          Case{-3.0f, "--0"}}) {
        d.component->ShowDigits(c.value);
        EXPECT_EQ(d.Digits(), c.digits) << c.value;
    }
    // Digit 7 now lies beyond the five sprites left, and must clear the image, not read past the
    // list.
    d.component->DigitSprites.resize(5);
    d.component->ShowDigits(7.0f);
    EXPECT_FALSE(d.component->UnitsDigit->sprite()) << "a digit without a sprite shows none";
}

TEST_F(StatusPresentationTest, AChangedPercentPlaysTheSequenceAndShowsTheNewDigits) {
    Display d;
    record->SubParameter3 = 99.0f;
    Player::Step();
    // The stored percent keeps its fraction, 99 / 200 * 100 = 49.5, while the digits below show
    // 49.
    EXPECT_FLOAT_EQ(*d.component->LastPercent(), 49.5f);
    Player::Step(30);
    EXPECT_TRUE(d.InState(HealthPercentDisplay::IdleState)) << "change, show, then idle";
    EXPECT_EQ(d.Digits(), "-49");

    Player::Step(30);
    EXPECT_TRUE(d.InState(HealthPercentDisplay::IdleState)) << "an unchanged percent plays nothing";
}

TEST_F(StatusPresentationTest, AZeroMaximumShowsZeroOnceInsteadOfReplayingEveryFrame) {
    Display d;
    // 0 / 0 would be NaN, which is unequal even to itself, so a stored NaN would look like a
    // change in each frame and restart the sequence. With 0 stored, 40 frames are enough to get
    // back to idle.
    record->SubParameter1 = 0.0f;
    record->SubParameter3 = 0.0f;
    Player::Step(40);
    ASSERT_TRUE(d.component->LastPercent());
    EXPECT_EQ(*d.component->LastPercent(), 0.0f);
    EXPECT_TRUE(d.InState(HealthPercentDisplay::IdleState));
    EXPECT_EQ(d.Digits(), "--0");
}

TEST_F(StatusPresentationTest, OverridesQuestsAndSwitchingOffHideTheDisplayAndItsPanel) {
    Display d;
    auto sequencer = GameObject::Create("Sequencer")->AddComponent<HudPopupSequencer>();
    hud->manager = sequencer;
    sequencer->PanelObject = GameObject::Create("Panel");
    Player::Step(30);
    // A visible starting point is required, or the hidden cases below would prove nothing.
    ASSERT_EQ(d.Digits(), "100");

    auto overrides = std::make_shared<BattleOverrideFlags>();
    GlobalGameState::SetBattleOverrides(overrides);
    // Each of the first three flags hides the display on its own; the fourth does not. As that
    // case runs last, it also shows that the display comes back after being hidden.
    struct Case {
        bool first, second, third, fourth;
        bool hidden;
    };
    for (const Case& c : {Case{true, false, false, false, true}, Case{false, true, false, false, true},
                          Case{false, false, true, false, true}, Case{false, false, false, true, false}}) {
        overrides->Set(c.first, c.second, c.third, c.fourth);
        Player::Step(30);
        EXPECT_EQ(!sequencer->PanelObject->activeSelf(), c.hidden);
        EXPECT_EQ(d.Digits() == "---", c.hidden);
    }
    // All flags are cleared, so the quest is the one remaining reason to hide.
    overrides->Set(false, false, false, false);
    GameState::IsQuestActive = true;
    Player::Step();
    EXPECT_FALSE(sequencer->PanelObject->activeSelf()) << "hidden while a quest is active";
    // This is static state, so it has to be put back for the next check and for later tests.
    GameState::IsQuestActive = false;
    d.component->SetDisplayEnabled(false);
    Player::Step();
    EXPECT_EQ(d.Digits(), "---");
    d.component->SetDisplayEnabled(true);
    // Health has stayed at 100 percent throughout, so the digits return because the display is
    // shown again and not because the value changed.
    Player::Step(30);
    EXPECT_TRUE(sequencer->PanelObject->activeSelf());
    EXPECT_EQ(d.Digits(), "100") << "drawn again once shown";
}

TEST_F(StatusPresentationTest, TheDisplayWaitsForTheWorldTheBodyAndTheScript) {
    Display d;
    GlobalGameState::WorldPause()->Pause();
    Player::Step();
    // LastPercent is empty until the first update gets through, which makes it the sign that
    // nothing has run.
    EXPECT_FALSE(d.component->LastPercent()) << "nothing while the world is paused";
    // The world runs again before the script begins, so the next check tests the script alone.
    GlobalGameState::WorldPause()->Resume();
    SetScriptPlaying(true);
    Player::Step();
    EXPECT_FALSE(d.component->LastPercent()) << "nothing during a script";
    // The script keeps playing; the HUD flag lifts the hold, as it does for the particle scale.
    hud->sharedState->VisibleDuringEvents = true;
    Player::Step();
    EXPECT_TRUE(d.component->LastPercent());
}

}  // namespace
}  // namespace orvane
