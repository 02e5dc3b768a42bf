// The UI input module drives the event system from its actions each frame: move with its repeat,
// cancel before submit, the pointer and its clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionReference.h"
#include "inputsys/InputSystemUIInputModule.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "ui/BaseRaycaster.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/EventSystemHandlers.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

using namespace inputsys;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using inputtest::InputTest;

namespace {

// The map and action names must match the "UI/..." lookups in the ModuleRig constructor, and each
// action has exactly one binding, so a test knows which control drives it.
const char* kUiJson = R"({"name": "UiControls", "maps": [{"name": "UI", "actions": [
  {"name": "Navigate", "type": "PassThrough", "expectedControlType": "Vector2"},
  {"name": "Submit", "type": "Button"}, {"name": "Cancel", "type": "Button"},
  {"name": "Point", "type": "PassThrough", "expectedControlType": "Vector2"},
  {"name": "Click", "type": "PassThrough", "expectedControlType": "Button"}],
 "bindings": [
  {"path": "<Gamepad>/leftStick", "action": "Navigate"}, {"path": "<Keyboard>/enter", "action": "Submit"},
  {"path": "<Keyboard>/escape", "action": "Cancel"}, {"path": "<Mouse>/position", "action": "Point"},
  {"path": "<Mouse>/leftButton", "action": "Click"}]}]})";

// Counts the cancel events it receives and uses them.
struct CancelCounter : engine::MonoBehaviour, ui::ICancelHandler {
  int cancels = 0;
  void OnCancel(ui::BaseEventData& data) override {
    ++cancels;
    // Marks the event as used, which is what makes the module hold back a submit arriving in the
    // same frame.
    data.Use();
  }
};

// A complete small UI scene: three devices, the action asset, a canvas with a column of buttons,
// and an event system driven by the module. The button listeners capture this, so a rig must stay
// where it was built and must not be copied or moved.
struct ModuleRig {
  Gamepad* pad = InputSystem::AddDevice<Gamepad>();
  Keyboard* keyboard = InputSystem::AddDevice<Keyboard>();
  Mouse* mouse = InputSystem::AddDevice<Mouse>();
  Ref<InputActionAsset> asset = InputActionAsset::FromJson(kUiJson);
  Ref<ui::Canvas> canvas;
  ui::EventSystem* events = nullptr;
  Ref<InputSystemUIInputModule> module;
  std::vector<Ref<ui::Button>> buttons;
  static constexpr int Count = 5;
  std::vector<int> clicks = std::vector<int>(Count, 0);

  ModuleRig() {
    // With 0.1 s per frame, the repeat times in the tests can be counted in whole frames.
    engine::Player::SetFrameStep(0.1);
    engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
    auto canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<ui::Canvas>();
    canvasObject->AddComponent<ui::GraphicRaycaster>();
    // Buttons stacked from the top, each leading down to the next.
    for (int i = 0; i < Count; ++i) {
      auto go = GameObject::Create("Button" + std::to_string(i));
      ui::RectTransform* rect = ui::EnsureRectTransform(go.get());
      rect->SetParent(canvas->transformPtr(), false);
      rect->set_sizeDelta({200, 50});
      // The offsets from the canvas centre are 100, 0, -100, -200 and -300, so the buttons, 50
      // high, never overlap.
      rect->set_anchoredPosition({0, 100.0f - 100.0f * static_cast<float>(i)});
      go->AddComponent<ui::Image>();
      buttons.push_back(go->AddComponent<ui::Button>());
      buttons.back()->onClick().AddListener([this, i] { ++clicks[i]; });
    }
    // A second loop, because a button's downward link names the next button, which does not exist
    // yet while the first loop runs.
    for (int i = 0; i < Count; ++i) {
      ui::Navigation nav;
      nav.mode = ui::Navigation::Mode::Explicit;
      // The first and last buttons get no link outward, so navigation does not wrap around.
      if (i + 1 < Count) nav.selectOnDown = buttons[i + 1];
      if (i > 0) nav.selectOnUp = buttons[i - 1];
      buttons[i]->set_navigation(nav);
    }
    auto eventObject = GameObject::Create("EventSystem");
    events = eventObject->AddComponent<ui::EventSystem>().get();
    module = eventObject->AddComponent<InputSystemUIInputModule>();
    module->set_actionsAsset(asset);
    module->set_move(InputActionReference::Create(asset->FindAction("UI/Navigate")));
    module->set_submit(InputActionReference::Create(asset->FindAction("UI/Submit")));
    module->set_cancel(InputActionReference::Create(asset->FindAction("UI/Cancel")));
    module->set_point(InputActionReference::Create(asset->FindAction("UI/Point")));
    module->set_leftClick(InputActionReference::Create(asset->FindAction("UI/Click")));
    asset->Enable();
    // Moves start from the selected object, so the tests begin with button 0 selected.
    events->SetSelectedGameObject(buttons[0]->gameObject());
  }

  // Gives the index of the selected button, or -1 when the selection is none of them.
  int Selected() const {
    for (int i = 0; i < Count; ++i)
      if (events->currentSelectedGameObject() == buttons[i]->gameObject()) return i;
    return -1;
  }
};

using UIInputModuleTest = InputTest;

TEST_F(UIInputModuleTest, MoveNavigatesAtOnceThenAfterTheDelayThenAtTheRepeatRate) {
  ModuleRig rig;
  rig.module->set_moveRepeatDelay(0.5f);
  rig.module->set_moveRepeatRate(0.25f);
  // The stick is held down from here on; the later moves to buttons 2 and 3 come from the repeat
  // alone.
  rig.pad->leftStick().QueueValue({0, -1});
  Frame();
  EXPECT_EQ(rig.Selected(), 1) << "at once when pressed";
  engine::Player::Step(4);  // 0.4 s held: under the delay
  EXPECT_EQ(rig.Selected(), 1);
  engine::Player::Step(2);  // past 0.5 s
  EXPECT_EQ(rig.Selected(), 2);
  engine::Player::Step(2);  // 0.2 s later: under the rate
  EXPECT_EQ(rig.Selected(), 2);
  Frame();  // past 0.25 s
  EXPECT_EQ(rig.Selected(), 3);
  // Reversing needs no return to the centre: the selection goes from 3 to 2 at once, and the
  // longer first delay starts over, so four more frames change nothing.
  rig.pad->leftStick().QueueValue({0, 1});  // turned: at once again
  Frame();
  EXPECT_EQ(rig.Selected(), 2);
  engine::Player::Step(4);
  EXPECT_EQ(rig.Selected(), 2);
  engine::Player::Step(2);  // past the delay
  EXPECT_EQ(rig.Selected(), 1);
  // The frame at rest ends the held move, so the next push counts as new and moves at once.
  rig.pad->leftStick().QueueValue({0, 0});
  Frame();
  // The vertical part, 0.9 in size, beats the 0.2 sideways, so the move goes down from button 1 to
  // 2.
  rig.pad->leftStick().QueueValue({0.2f, -0.9f});  // the larger axis decides
  Frame();
  EXPECT_EQ(rig.Selected(), 2);
}

TEST_F(UIInputModuleTest, SubmitAndCancelGoToTheSelectedObjectWhenPressed) {
  ModuleRig rig;
  // The counter sits on the same object as button 1, so submits show up in clicks[1] and cancels
  // in the counter.
  auto counter = rig.buttons[1]->gameObject()->AddComponent<CancelCounter>();
  rig.events->SetSelectedGameObject(rig.buttons[1]->gameObject());
  rig.keyboard->enterKey().Press();
  Frame();
  engine::Player::Step(3);  // held: one press, one submit
  EXPECT_EQ(rig.clicks, (std::vector<int>{0, 1, 0, 0, 0}));
  rig.keyboard->enterKey().Release();
  rig.keyboard->escapeKey().Press();
  Frame();
  EXPECT_EQ(counter->cancels, 1);
  // Both in one frame: the cancel handler used the event, so the submit is not sent.
  rig.keyboard->escapeKey().Release();
  // Without a frame between release and the next press, escape would not be seen as pressed anew.
  Frame();
  rig.keyboard->escapeKey().Press();
  rig.keyboard->enterKey().Press();
  Frame();
  EXPECT_EQ(counter->cancels, 2);
  // The count for button 1 is still the single click from the first enter press, so the second
  // enter was held back.
  EXPECT_EQ(rig.clicks, (std::vector<int>{0, 1, 0, 0, 0}));
}

TEST_F(UIInputModuleTest, ThePointerFollowsPointAndClicksWithTheButton) {
  ModuleRig rig;
  // The screen centre is (960, 540), and the third button lies 100 below it, hence y = 440.
  rig.mouse->position().QueueValue({960, 440});  // over the third button (100 below the centre)
  Frame();
  EXPECT_EQ(rig.events->GetPointerData().position, Vector2(960, 440));
  rig.mouse->leftButton().Press();
  Frame();
  EXPECT_EQ(rig.Selected(), 2) << "pressing selects";
  rig.mouse->leftButton().Release();
  Frame();
  // The click arrives on release over the same button; pressing alone only moved the selection.
  EXPECT_EQ(rig.clicks, (std::vector<int>{0, 0, 1, 0, 0}));
}

TEST_F(UIInputModuleTest, NothingIsDrivenWhileTheActionsAreOffOrTheEventSystemIsNotCurrent) {
  ModuleRig rig;
  // First half: the event system runs but the actions are off, so neither the stick nor enter may
  // have an effect.
  rig.asset->Disable();
  rig.pad->leftStick().QueueValue({0, -1});
  rig.keyboard->enterKey().Press();
  Frame();
  EXPECT_EQ(rig.Selected(), 0);
  EXPECT_EQ(rig.clicks, (std::vector<int>(ModuleRig::Count, 0)));
  rig.asset->Enable();
  // Second half: the actions are on again but the event system is disabled. Enter is released and
  // pressed afresh, so a missing click cannot be blamed on a key that was simply still held.
  rig.events->set_enabled(false);
  rig.keyboard->enterKey().Release();
  Frame();
  rig.keyboard->enterKey().Press();
  Frame();
  EXPECT_EQ(rig.clicks, (std::vector<int>(ModuleRig::Count, 0)));
}

}  // namespace
