// The single-action rebind widget on a player input of the game's action asset: the shown device
// group, rebinding by the device that pressed submit (one rebinding at a time), the same overrides
// in the player input, the input hub and the settings, the reset, and saved text it cannot read.
#include "ui/menu/options/RebindActionWidget.h"

#include "input/GameInputActions.h"
#include "input/IGameInputActions.h"

#include "src/ui/menu/OptionsFixture.h"

#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "inputsys/Keyboard.h"
#include "inputsys/PlayerInput.h"
#include "inputsys/RebindingOperation.h"

#include <gtest/gtest.h>

#include <string>

namespace rebind_widget_test {

using namespace optionstest;
using inputsys::Key;
using orvane::RebindActionWidget;

// Adds a keyboard to the options fixture and makes the gamepad the current device, which is why
// the widget starts by showing the gamepad group.
class RebindWidgetTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        keys = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
        orvane::InputHub::SetCurrentDevice(pad);
    }
    // The wait has to come before the base teardown, or a save could still be running while the
    // fixture is taken apart.
    void TearDown() override {
        // The rebinding's commit runs on a worker, unawaited.
        task::ThreadPool::WaitIdle(std::chrono::seconds(10));
        Player::Step();
        OptionsTest::TearDown();
    }

    // The widget on a player input of its own copy of the game's actions; it starts in the next frame.
    void Make() {
        auto player = GameObject::Create("Player");
        // The player input must not be enabled before it has its actions and default map, so the
        // object stays inactive until both are set.
        player->SetActive(false);
        input = player->AddComponent<inputsys::PlayerInput>();
        // Parsed separately from the hub's asset, so the two share no bindings. An override seen
        // in both was therefore applied to both.
        input->set_actions(inputsys::InputActionAsset::FromJson(orvane::GameInputActions::AssetText()));
        input->set_defaultActionMap(std::string(RebindActionWidget::RestoredMap));
        player->SetActive(true);
        auto object = GameObject::Create("Rebind");
        // Inactive for the same reason: the widget must find its player input, objects and labels
        // already set when it is enabled.
        object->SetActive(false);
        widget = object->AddComponent<RebindActionWidget>();
        widget->PlayerInput = input;
        widget->WaitingObject = GameObject::Create("Waiting");
        widget->NormalObject = GameObject::Create("Normal");
        // The first label shows the binding, and its text "Interact" is what it falls back to. The
        // second must keep "Hint" throughout.
        for (const char* text : {"Interact", "Hint"}) {
            widget->Labels.push_back(GameObject::Create(text)->AddComponent<ui::TMP_Text>());
            widget->Labels.back()->set_text(text);
        }
        object->SetActive(true);
        Player::Step();
    }

    // Press and release each get a frame of their own, so the input system sees both changes.
    void Tap(inputsys::ButtonControl& button) {
        button.Press();
        Player::Step();
        button.Release();
        Player::Step();
    }
    // Presses a key until the running rebinding has taken it.
    void Rebind(inputsys::ButtonControl& button) {
        // The button is held while frames run, until the widget has dropped its operation or 120
        // frames have passed. Releasing it earlier could end the press before the rebinding has
        // accepted it.
        button.Press();
        ASSERT_TRUE(Player::RunUntil([this] { return !widget->Rebinding; }, 120));
        button.Release();
        Player::Step();
    }
    std::string Label() const { return widget->Labels[0]->text(); }
    // Reads the widget's action in the player input's copy. The effective path is the override if
    // there is one, otherwise the default binding.
    std::string PlayerPath(int binding) const { return widget->Action->bindings()[binding].effectivePath(); }
    // Reads the same binding in the hub's own asset, the one gameplay uses; Action10 is the hub's
    // counterpart of the widget's action.
    static std::string HubPath(int binding) {
        return orvane::InputHub::Actions()->Gameplay().Action10()->bindings()[binding].effectivePath();
    }
    static std::string Saved() { return Model()->KeyBindingOverrides->Value(); }
    // Both objects have to agree: the waiting one shown and the normal one hidden.
    bool Waiting() const { return widget->WaitingObject->activeSelf() && !widget->NormalObject->activeSelf(); }

    // Interact's bindings: 0 the keyboard's F, 1 the gamepad's right trigger.
    static constexpr int KeyboardBinding = 0;
    static constexpr int GamepadBinding = 1;

    inputsys::Keyboard* keys = nullptr;
    Ref<inputsys::PlayerInput> input;
    Ref<RebindActionWidget> widget;
};

TEST_F(RebindWidgetTest, TheGamepadBindingShowsUntilTheGamepadIsGone) {
    Make();
    ASSERT_EQ(widget->Action->name(), RebindActionWidget::ActionName);
    EXPECT_EQ(widget->DeviceGroup, "Gamepad");
    EXPECT_EQ(Label(), "Right Trigger");
    EXPECT_EQ(widget->Labels[1]->text(), "Hint");

    // The call alone does not switch the group; the widget checks for itself whether a gamepad is
    // left.
    widget->OnNoGamepad();
    EXPECT_EQ(Label(), "Right Trigger") << "a gamepad is still connected";
    inputsys::InputSystem::RemoveDevice(pad);
    // The inherited pointer is cleared along with the device, so nothing later uses a removed
    // gamepad.
    pad = nullptr;
    widget->OnNoGamepad();
    EXPECT_EQ(widget->DeviceGroup, "Keyboard");
    EXPECT_EQ(Label(), "F");
}

TEST_F(RebindWidgetTest, AKeyboardSubmitRebindsTheKeyboardBindingEverywhere) {
    Make();
    // The widget is showing the gamepad group at this point, yet the device that pressed submit
    // decides which binding is rebound.
    Tap((*keys)[Key::Enter]);
    ASSERT_TRUE(widget->Rebinding) << "the keyboard pressed submit";
    EXPECT_TRUE(Waiting());
    // The player input sits in another map while the widget waits and returns to RestoredMap
    // afterwards.
    EXPECT_EQ(input->currentActionMap()->name(), RebindActionWidget::RebindingMap);
    // Kept because the widget drops its own reference at the end; the copy allows the identity
    // check below and the look at completed().
    const auto running = widget->Rebinding;

    // Submit again while it runs: no second rebinding starts over it.
    Tap((*keys)[Key::Enter]);
    EXPECT_EQ(widget->Rebinding, running);
    Rebind((*keys)[Key::G]);
    EXPECT_TRUE(running->completed());
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(input->currentActionMap()->name(), RebindActionWidget::RestoredMap);
    EXPECT_EQ(Label(), "Right Trigger") << "the label still shows the gamepad group";
    EXPECT_EQ(PlayerPath(KeyboardBinding), "<Keyboard>/g");
    // Only the submitting device's binding may change.
    EXPECT_EQ(PlayerPath(GamepadBinding), "<Gamepad>/rightTrigger");
    EXPECT_EQ(HubPath(KeyboardBinding), "<Keyboard>/g") << "gameplay takes the new key at once";
    // The setting must equal the overrides of the player input's asset and also those of the hub's
    // asset; a difference would let the three drift apart.
    EXPECT_EQ(Saved(), inputsys::SaveBindingOverridesAsJson(*input->actions()));
    EXPECT_EQ(Saved(), inputsys::SaveBindingOverridesAsJson(*orvane::InputHub::Actions()->Asset()));
    // The setting changes at once but the save is written by a worker, so the test polls for up to
    // 120 frames. A save not yet readable, or one without overrides, counts as not done.
    ASSERT_TRUE(StepWithWorkersUntil([] {
        std::shared_ptr<orvane::SystemSaveData> save;
        return orvane::SaveManager::TryLoadSystem(save) && save->KeyBindingOverrides.value_or("") == Saved();
    }, 120))
        << "committed on a worker";
}

TEST_F(RebindWidgetTest, AGamepadSubmitRebindsTheGamepadBindingAndResetStoresNoOverrides) {
    Make();
    Submit();  // the gamepad's south button
    ASSERT_TRUE(widget->Rebinding);
    Rebind(pad->buttonNorth());
    EXPECT_EQ(PlayerPath(GamepadBinding), "<Gamepad>/buttonNorth");
    EXPECT_EQ(HubPath(GamepadBinding), "<Gamepad>/buttonNorth");
    EXPECT_EQ(Label(), "Button North");

    widget->ResetAll();
    EXPECT_EQ(PlayerPath(GamepadBinding), "<Gamepad>/rightTrigger");
    EXPECT_EQ(HubPath(GamepadBinding), "<Gamepad>/rightTrigger");
    EXPECT_EQ(Label(), "Right Trigger");
    // The expected text comes from a fresh asset without overrides, so the test does not depend on
    // how the serializer writes an empty set.
    const auto none = inputsys::InputActionAsset::FromJson(orvane::GameInputActions::AssetText());
    EXPECT_EQ(Saved(), inputsys::SaveBindingOverridesAsJson(*none)) << "the text of an empty override set";
}

TEST_F(RebindWidgetTest, SavedOverridesCarryOverAndUnreadableOnesChangeNothing) {
    // Overrides saved by the key rebinding screen: the widget's own save keeps them.
    orvane::IGameInputActions* hub = orvane::InputHub::Actions();
    // The hub serves only to produce the text: one override is applied, serialized and removed
    // again.
    hub->Gameplay().Action08()->ApplyBindingOverride(0, "<Keyboard>/j");
    const std::string saved = inputsys::SaveBindingOverridesAsJson(*hub->Asset());
    // Without this the hub would still hold the override, and the check after Make would pass even
    // if the widget never applied the saved text.
    inputsys::RemoveAllBindingOverrides(*hub->Asset());
    Model()->KeyBindingOverrides->SetValue(saved);
    Make();
    EXPECT_EQ(hub->Gameplay().Action08()->bindings()[0].effectivePath(), "<Keyboard>/j");
    // Rebinding a different action rewrites the whole saved text, so the earlier override survives
    // only if the widget had loaded it first.
    Submit();
    Rebind(pad->buttonNorth());
    EXPECT_NE(Saved().find("<Keyboard>/j"), std::string::npos);
    EXPECT_NE(Saved().find("<Gamepad>/buttonNorth"), std::string::npos);
    EXPECT_EQ(hub->Gameplay().Action08()->bindings()[0].effectivePath(), "<Keyboard>/j");

    // The first text is no JSON at all; the second parses, but has a number where the list of
    // bindings belongs. Both must be refused before anything is applied.
    for (const char* text : {"{not json", R"({"bindings": 3})"}) {
        RebindActionWidget::ApplyOverrides(text);
        EXPECT_EQ(Logged(engine::LogType::Error, std::string(RebindActionWidget::OverridesUnreadableLog)), 1u) << text;
        EXPECT_EQ(HubPath(GamepadBinding), "<Gamepad>/buttonNorth") << "nothing changed";
        // Cleared after each text, so the count of exactly one error holds for the second as well.
        engine::Debug::ClearCaptured();
    }
}

TEST_F(RebindWidgetTest, UnreadableSavedTextAndAGroupWithoutBindingLeaveTheWidgetWorking) {
    // Set before Make, so the widget meets the broken text while starting and still has to show
    // its default binding.
    Model()->KeyBindingOverrides->SetValue("{not json");
    Make();
    EXPECT_GE(Logged(engine::LogType::Error, std::string(RebindActionWidget::OverridesUnreadableLog)), 1u);
    EXPECT_EQ(Label(), "Right Trigger");
    widget->DeviceGroup = "Joystick";
    // Emptied first, so that "Interact" can only come from Refresh restoring the text the label
    // had at the start.
    widget->Labels[0]->set_text("");
    widget->Refresh();
    EXPECT_EQ(Label(), "Interact") << "no binding for the group: the label keeps its own text";
}

}  // namespace rebind_widget_test
