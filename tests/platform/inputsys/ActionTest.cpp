/*
 * Drives input actions end to end: a test adds a device, binds an action to a control path,
 * enables it, queues control values and steps a frame, then checks the callbacks and the state the
 * action reports. Queued input reaches an action only with the frame step, so checks on input
 * follow Frame(). Log turns callbacks into ordered "event:control" strings, which lets one
 * comparison check both order and count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputAction.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

using namespace inputsys;
using engine::Vector2;
using inputtest::InputTest;

namespace {

// Records callbacks in the order they arrive. The handlers capture this, so a Log has to stay at
// the same address while an action it is attached to can still raise events.
struct Log {
  std::vector<std::string> entries;
  void Attach(InputAction& a) {
    a.started += [this](const InputAction::CallbackContext& c) { Add("started", c); };
    a.performed += [this](const InputAction::CallbackContext& c) { Add("performed", c); };
    a.canceled += [this](const InputAction::CallbackContext& c) { Add("canceled", c); };
  }
  void Add(const char* what, const InputAction::CallbackContext& c) {
    entries.push_back(std::string(what) + ":" + (c.control() ? c.control()->name() : "-"));
  }
};

}  // namespace

using ActionTest = InputTest;

TEST_F(ActionTest, ButtonPressGivesStartedPerformedThenCanceledOnRelease) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  InputAction jump("Jump", InputActionType::Button, "<Keyboard>/space");
  Log log;
  log.Attach(jump);
  std::vector<InputActionPhase> phasesInCallbacks;
  // A second handler reads the phase from inside the callback, since after the frame only the
  // final phase can be seen.
  jump.performed += [&](const InputAction::CallbackContext& c) {
    phasesInCallbacks.push_back(jump.phase());
    EXPECT_TRUE(c.ReadValueAsButton());
    EXPECT_EQ(c.control()->device(), kb);
  };
  jump.Enable();
  EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);

  kb->spaceKey().Press();
  Frame();
  EXPECT_EQ(log.entries, (std::vector<std::string>{"started:space", "performed:space"}));
  EXPECT_EQ(jump.phase(), InputActionPhase::Performed);
  EXPECT_TRUE(jump.triggered());
  EXPECT_TRUE(jump.IsPressed());
  EXPECT_TRUE(jump.WasPressedThisFrame());
  EXPECT_EQ(jump.activeControl(), &kb->spaceKey());
  EXPECT_FLOAT_EQ(jump.ReadValue<float>(), 1.0f);

  Frame();
  EXPECT_FALSE(jump.triggered()) << "performed once per press";
  EXPECT_EQ(log.entries.size(), 2u);

  kb->spaceKey().Release();
  Frame();
  EXPECT_EQ(log.entries.back(), "canceled:space");
  EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);
  EXPECT_TRUE(jump.WasReleasedThisFrame());
  EXPECT_EQ(jump.activeControl(), nullptr);
  EXPECT_EQ(phasesInCallbacks, std::vector<InputActionPhase>{InputActionPhase::Performed});
}

TEST_F(ActionTest, ValueActionPerformsOnEveryChangeAndCancelsAtRest) {
  auto* pad = InputSystem::AddDevice<Gamepad>();
  InputAction move("Move", InputActionType::Value, "<Gamepad>/leftStick");
  Log log;
  log.Attach(move);
  move.Enable();
  pad->leftStick().QueueValue({0.5f, 0.0f});
  Frame();
  pad->leftStick().QueueValue({0.5f, 0.5f});
  Frame();
  Frame();  // no change, no callback
  // A Value action goes back to Started after performing and stays there while the stick is off
  // centre, whereas a held button action rests in Performed.
  EXPECT_EQ(move.phase(), InputActionPhase::Started);
  EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0.5f, 0.5f));
  EXPECT_THROW(move.ReadValue<float>(), std::logic_error);
  pad->leftStick().QueueValue({0, 0});
  Frame();
  // The first change raises started and performed together; the second adds one performed, and the
  // return to zero adds canceled without another performed.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"started:leftStick", "performed:leftStick", "performed:leftStick",
                                                   "canceled:leftStick"}));
  EXPECT_EQ(move.ReadValue<Vector2>(), Vector2::zero());
}

TEST_F(ActionTest, MostActuatedControlDrivesAndCompositeCombinesParts) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  InputAction move("Move", InputActionType::Value);
  move.AddCompositeBinding("2DVector").With("Up", "<Keyboard>/w").With("Down", "<Keyboard>/s").With("Left", "<Keyboard>/a").With("Right", "<Keyboard>/d");
  move.AddBinding("<Gamepad>/leftStick");
  // One composite entry, its four parts and the stick binding make six; the parts directly follow
  // their composite.
  EXPECT_EQ(move.bindings().size(), 6u);
  EXPECT_TRUE(move.bindings()[0].isComposite);
  EXPECT_TRUE(move.bindings()[1].isPartOfComposite);
  move.Enable();
  kb->spaceKey().Press();  // not bound
  (*kb)[Key::W].Press();
  (*kb)[Key::D].Press();
  Frame();
  const Vector2 v = move.ReadValue<Vector2>();
  // W and D give (1, 1), which the composite scales to unit length: 1 / sqrt(2) = 0.7071 on both
  // axes.
  EXPECT_NEAR(v.x, 0.7071f, 1e-4f);
  EXPECT_NEAR(v.y, 0.7071f, 1e-4f);

  auto* pad = InputSystem::AddDevice<Gamepad>();  // bound controls follow the devices
  // The stick's length is sqrt(1 + 0.25), about 1.118, against 1 for the keys that are still held,
  // so the stick takes over.
  pad->leftStick().QueueValue({-1.0f, 0.5f});
  Frame();
  EXPECT_EQ(move.activeControl(), &pad->leftStick()) << "the stick is actuated more than the keys";
  EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(-1.0f, 0.5f));
}

TEST_F(ActionTest, ProcessorsAndOneDimensionalAxis) {
  auto* pad = InputSystem::AddDevice<Gamepad>();
  auto* kb = InputSystem::AddDevice<Keyboard>();
  InputAction look("Look", InputActionType::Value);
  // Only y is inverted, since invertX is switched off: (0.25, 0.5) becomes (0.25, -0.5), and
  // scaling by 2 gives (0.5, -1).
  look.AddBinding("<Gamepad>/rightStick", {}, "invertVector2(invertX=false),scaleVector2(x=2,y=2)");
  InputAction zoom("Zoom", InputActionType::Value);
  zoom.AddCompositeBinding("1DAxis").With("Negative", "<Keyboard>/q").With("Positive", "<Keyboard>/e");
  // The dead zone rescales the span between its limits to 0..1: 0.5 becomes (0.5 - 0.2) / (0.8 -
  // 0.2) = 0.5, while 0.1 lies below min and counts as 0.
  InputAction trigger("Trigger", InputActionType::Value, "<Gamepad>/leftTrigger", {}, "axisDeadzone(min=0.2,max=0.8)");
  look.Enable();
  zoom.Enable();
  trigger.Enable();
  pad->rightStick().QueueValue({0.25f, 0.5f});
  pad->leftTrigger().QueueValue({0.5f, 0});
  (*kb)[Key::Q].Press();
  Frame();
  EXPECT_EQ(look.ReadValue<Vector2>(), Vector2(0.5f, -1.0f));
  EXPECT_FLOAT_EQ(zoom.ReadValue<float>(), -1.0f);
  EXPECT_FLOAT_EQ(trigger.ReadValue<float>(), 0.5f);
  (*kb)[Key::E].Press();
  pad->leftTrigger().QueueValue({0.1f, 0});
  Frame();
  EXPECT_FLOAT_EQ(zoom.ReadValue<float>(), 0.0f) << "both sides pressed: neither wins";
  EXPECT_EQ(trigger.phase(), InputActionPhase::Waiting) << "inside the dead zone counts as rest";
}

TEST_F(ActionTest, ButtonHeldWhenEnabledDoesNotTriggerAndDisableCancels) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  // The key goes down a frame before the action exists, so enabling finds it already held; a
  // release and a new press are needed before the action starts.
  kb->enterKey().Press();
  Frame();
  InputAction submit("Submit", InputActionType::Button, "<Keyboard>/enter");
  Log log;
  log.Attach(submit);
  submit.Enable();
  Frame();
  EXPECT_TRUE(log.entries.empty());
  kb->enterKey().Release();
  Frame();
  kb->enterKey().Press();
  Frame();
  EXPECT_EQ(log.entries, (std::vector<std::string>{"started:enter", "performed:enter"}));
  // Disabling an action in progress raises canceled inside the call; no frame step is needed.
  submit.Disable();
  EXPECT_EQ(log.entries.back(), "canceled:enter");
  EXPECT_EQ(submit.phase(), InputActionPhase::Disabled);
  EXPECT_FALSE(submit.IsPressed());
}

TEST_F(ActionTest, ActionChangeCallbackSeesTheActiveControlAndCodes) {
  auto* mouse = InputSystem::AddDevice<Mouse>();
  InputAction click("Click", InputActionType::Button, "<Mouse>/leftButton");
  std::vector<std::pair<int, InputControl*>> seen;
  InputSystem::onActionChange() += [&](const InputActionChangeObject& obj, InputActionChange change) {
    // The change object is a variant; get_if gives null when it holds something other than an
    // action, and the entry then records no control.
    InputAction* const* a = std::get_if<InputAction*>(&obj);
    seen.emplace_back(static_cast<int>(change), a ? (*a)->activeControl() : nullptr);
  };
  click.Enable();
  mouse->leftButton().Press();
  Frame();
  mouse->leftButton().Release();
  Frame();
  InputControl* b = &mouse->leftButton();
  // In order: enabled, with no control yet, then started, performed and canceled. The button is
  // still the active control during the canceled notification.
  EXPECT_EQ(seen, (std::vector<std::pair<int, InputControl*>>{{0, nullptr}, {4, b}, {5, b}, {6, b}}));
}

TEST_F(ActionTest, HandlerExceptionIsLoggedAndLaterUpdatesGoOn) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  InputAction a("A", InputActionType::Button, "<Keyboard>/a");
  // Being registered first, this handler throws before the counting one has run, so a count of 1
  // shows that the exception did not end the event.
  a.performed += [](const InputAction::CallbackContext&) { throw std::runtime_error("handler fault"); };
  int performed = 0;
  a.performed += [&](const InputAction::CallbackContext&) { ++performed; };
  int canceled = 0;
  a.canceled += [&](const InputAction::CallbackContext&) { ++canceled; };
  a.Enable();
  const auto before = engine::Player::exceptionsCaught();
  (*kb)[Key::A].Press();
  Frame();
  (*kb)[Key::A].Release();
  Frame();
  EXPECT_EQ(engine::Player::exceptionsCaught(), before + 1);
  EXPECT_EQ(performed, 1) << "the next callback of the same event still runs";
  EXPECT_EQ(canceled, 1);
}
