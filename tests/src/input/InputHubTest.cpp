/*
 * Drives InputHub through its static calls and checks the action maps, the current device, the
 * cursor and the raised events after each step. Lock flags are merged into one word whose highest
 * flag picks the map, while button presses, clicks and device changes pick the current device. The
 * hub is static, so each test starts from the fixture's reset and then calls Initialize itself,
 * after adding the devices it wants in the first choice. Input is queued on fake devices and takes
 * effect once a frame is stepped.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "boot/platform/PlatformServices.h"
#include "input/GameInputActions.h"
#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputActionMap.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "inputsys/Joystick.h"
#include "inputsys/Touchscreen.h"
#include "src/input/InputHubFixture.h"
#include "support/WorkerWaits.h"

namespace {

using engine::Cursor;
using engine::LogType;
using inputsys::InputDevice;
using inputsys::InputSystem;
using orvane::InputHub;
using orvane::InputLock;

class InputHubTest : public inputtest::InputLayerTest {
protected:
  // The handlers are attached before any test calls Initialize, so an event raised from inside
  // Initialize would be recorded as well. Tests that expect an empty list after Initialize depend
  // on this order.
  void SetUp() override {
    InputLayerTest::SetUp();
    InputHub::DeviceChanged() += [this](InputDevice* d) { changed.push_back(d); };
    InputHub::DeviceLost() += [this](InputDevice* d) { lost.push_back(d); };
  }

  // Call this and UiOn after Initialize only: Actions() is null until then, and both go straight
  // through it.
  static bool GameplayOn() { return InputHub::Actions()->Gameplay().enabled(); }
  static bool UiOn() { return InputHub::Actions()->UI().enabled(); }

  // Devices in the order the events arrived. A null entry is a real event, raised when the choice
  // found no device.
  std::vector<InputDevice*> changed;
  std::vector<InputDevice*> lost;
};

// Each step works on the flags the earlier ones left, so the order of the table matters. For
// example, after Gameplay, Ui and Block are all added, removing Block uncovers Ui, and removing
// Block and Gameplay together still leaves Ui on. Gameplay's map runs only while no higher flag is
// set.
TEST_F(InputHubTest, LocksSwitchTheMapsByTheirHighestFlag) {
  InputHub::Initialize("");
  EXPECT_EQ(InputHub::Mode(), InputLock::None);
  EXPECT_FALSE(GameplayOn());
  EXPECT_FALSE(UiOn());
  struct Step {
    bool add;
    InputLock flags;
    bool gameplay, ui;
    InputLock mode;
  };
  const Step steps[] = {
      {true, InputLock::Gameplay, true, false, InputLock::Gameplay},
      {true, InputLock::Ui, false, true, InputLock::Ui},
      {true, InputLock::Block, false, false, InputLock::Block},
      {false, InputLock::Block, false, true, InputLock::Ui},
      {false, InputLock::Block | InputLock::Gameplay, false, true, InputLock::Ui},
      {false, InputLock::Ui, false, false, InputLock::None},
      {false, InputLock::Ui, false, false, InputLock::None},  // not set: applied again all the same
      {true, InputLock::Block | InputLock::Gameplay, false, false, InputLock::Block},
      {false, InputLock::Block, true, false, InputLock::Gameplay},
  };
  for (const Step& s : steps) {
    // Counted per step, because every call must log exactly once, including the removal of a flag
    // that is not set.
    const size_t logsBefore = engine::Debug::CountOf(LogType::Log);
    s.add ? InputHub::AddLock(s.flags) : InputHub::RemoveLock(s.flags);
    SCOPED_TRACE(orvane::ToString(s.flags) + (s.add ? " added" : " removed"));
    EXPECT_EQ(GameplayOn(), s.gameplay);
    EXPECT_EQ(UiOn(), s.ui);
    EXPECT_EQ(InputHub::Mode(), s.mode);
    EXPECT_EQ(engine::Debug::CountOf(LogType::Log), logsBefore + 1);
  }
  // The table ends with Gameplay alone in the word. HasLock is true when at least one of the asked
  // flags is set, so Ui with Gameplay passes and Ui with Block does not.
  EXPECT_TRUE(InputHub::HasLock(InputLock::Ui | InputLock::Gameplay));
  EXPECT_FALSE(InputHub::HasLock(InputLock::Ui | InputLock::Block));
  // No lock in the table turns on the debug map or these two extra actions.
  EXPECT_FALSE(InputHub::Actions()->Debug().enabled());
  EXPECT_FALSE(InputHub::Actions()->ExtraAction3()->enabled());
  EXPECT_FALSE(InputHub::Actions()->ExtraAction2()->enabled());
}

// Names are joined from the lowest flag up, whatever order they were combined in. The bit of value
// 1 has no name, and a word containing it prints as a plain number: 5 is 4 + 1 and comes out as
// "5".
TEST_F(InputHubTest, LockWordsReadAsFlags) {
  EXPECT_EQ(orvane::ToString(InputLock::None), "None");
  EXPECT_EQ(orvane::ToString(InputLock::Ui | InputLock::Gameplay), "Gameplay, Ui");
  EXPECT_EQ(orvane::ToString(InputLock::Block | InputLock::Gameplay), "Gameplay, Block");
  EXPECT_EQ(orvane::ToString(static_cast<InputLock>(1)), "1");
  EXPECT_EQ(orvane::ToString(static_cast<InputLock>(5)), "5");
}

TEST_F(InputHubTest, BeforeInitializeLocksOnlyRecordTheFlagsAndTheMode) {
  InputHub::AddLock(InputLock::Ui);
  EXPECT_EQ(InputHub::Actions(), nullptr);
  EXPECT_EQ(InputHub::Mode(), InputLock::Ui);
  InputHub::Initialize("");
  EXPECT_TRUE(UiOn());  // the lock word decides once there are maps
}

// The pointers are kept from the first call to show that the throw comes before the actions or the
// rumble service are replaced.
TEST_F(InputHubTest, ASecondInitializeThrowsAndChangesNothing) {
  InputHub::Initialize("");
  auto* actions = InputHub::Actions();
  auto* rumble = InputHub::Rumble();
  ASSERT_NE(rumble, nullptr);
  EXPECT_TRUE(rumble->Enabled());
  EXPECT_THROW(InputHub::Initialize(""), std::logic_error);
  EXPECT_EQ(InputHub::Actions(), actions);
  EXPECT_EQ(InputHub::Rumble(), rumble);
}

// The override is made on a scratch set that is destroyed before Initialize runs, so the JSON text
// is the one way it can reach the hub's own actions.
TEST_F(InputHubTest, SavedOverridesAreLoadedIntoTheActions) {
  std::string saved;
  {
    orvane::GameInputActions scratch;
    auto* jump = scratch.Gameplay().Action08();
    jump->ApplyBindingOverride(jump->GetBindingIndex("KeyboardMouse"), "<Keyboard>/k");
    saved = inputsys::SaveBindingOverridesAsJson(scratch);
  }
  InputHub::Initialize(saved);
  auto* jump = InputHub::Actions()->Gameplay().Action08();
  EXPECT_EQ(jump->bindings()[jump->GetBindingIndex("KeyboardMouse")].effectivePath(), "<Keyboard>/k");
}

// Override text from the system save that could not be read used to throw out of Initialize, so the
// boot never ended. It is logged now, and the default bindings stay.
class UnreadableOverrides : public InputHubTest, public ::testing::WithParamInterface<const char*> {};

// Besides the error log, this checks that Initialize ran on to its end: the rumble service exists
// and a lock still switches the maps.
TEST_P(UnreadableOverrides, AreLoggedAndTheDefaultBindingsStay) {
  EXPECT_NO_THROW(InputHub::Initialize(GetParam()));
  EXPECT_TRUE(engine::Debug::Contains(LogType::Error, InputHub::OverridesUnreadableLog));
  ASSERT_NE(InputHub::Actions(), nullptr);
  for (const auto& binding : dynamic_cast<orvane::GameInputActions*>(InputHub::Actions())->bindings())
    EXPECT_FALSE(binding.hasOverrides()) << binding.id;
  EXPECT_NE(InputHub::Rumble(), nullptr);
  InputHub::AddLock(InputLock::Gameplay);
  EXPECT_TRUE(GameplayOn());
}

// Each text fails at a different depth: no JSON at all, an array as the root, a number in place of
// the binding list, a number as a path, and a number too large for a double.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableOverrides,
                         ::testing::Values("not json", "[]", R"({"bindings": 5})",
                                           R"({"bindings": [{"id": "6d7a0002-0000-4000-8000-000000000001", "path": 7}]})",
                                           R"({"bindings": [{"id": 1e999}]})"));

// Opening the overlay overrides the lock word without clearing it. A lock taken meanwhile is
// remembered, so closing leaves Gameplay and Ui set and Ui wins, not the Gameplay mode from
// before. The cursor hides again because the gamepad is still the current device.
TEST_F(InputHubTest, TheOverlayTurnsInputOffAndShowsTheCursorOverAGamepad) {
  orvane::PlatformServices::Initialize();
  auto* pad = InputSystem::AddDevice<inputsys::Gamepad>();
  InputHub::Initialize("");
  InputHub::AddLock(InputLock::Gameplay);
  Tap(pad->buttonSouth());
  ASSERT_EQ(InputHub::GetCurrentDevice(), pad);
  EXPECT_FALSE(Cursor::visible());

  steam::StoreClient::RaiseOverlayChange(true);
  Frame();
  EXPECT_TRUE(InputHub::OverlayActive());
  EXPECT_EQ(InputHub::Mode(), InputLock::Block);
  EXPECT_FALSE(GameplayOn());
  EXPECT_FALSE(UiOn());
  EXPECT_TRUE(Cursor::visible());
  InputHub::AddLock(InputLock::Ui);  // the overlay wins over any lock
  EXPECT_FALSE(UiOn());

  steam::StoreClient::RaiseOverlayChange(false);
  Frame();
  EXPECT_EQ(InputHub::Mode(), InputLock::Ui);
  EXPECT_TRUE(UiOn());
  EXPECT_FALSE(Cursor::visible());
}

// Mouse activity is credited to the keyboard, so the pair acts as one device. The first choice
// inside Initialize raises no event, and the second click raises none either, since the keyboard
// is already current.
TEST_F(InputHubTest, AClickCountsAsTheKeyboardAndAPlainMouseMoveAsNothing) {
  auto* pad = InputSystem::AddDevice<inputsys::Gamepad>();
  InputHub::Initialize("");
  EXPECT_EQ(InputHub::GetCurrentDevice(), keyboard);  // the keyboard comes first
  EXPECT_TRUE(changed.empty());
  InputHub::AddLock(InputLock::Ui);

  Tap(pad->buttonSouth());
  EXPECT_EQ(changed, (std::vector<InputDevice*>{pad}));
  EXPECT_FALSE(Cursor::visible());

  mouse->position().QueueValue({120.0f, 80.0f});
  Frame();
  EXPECT_EQ(InputHub::GetCurrentDevice(), pad);

  Tap(mouse->leftButton());
  EXPECT_EQ(changed, (std::vector<InputDevice*>{pad, keyboard}));
  EXPECT_TRUE(Cursor::visible());
  Tap(mouse->leftButton());
  EXPECT_EQ(changed.size(), 2u);

  // Setting the device directly raises nothing.
  InputHub::SetCurrentDevice(pad);
  EXPECT_EQ(changed.size(), 2u);
}

// A press made while tracking is suspended is dropped, not held back: the pad becomes current only
// with a new press after tracking resumes.
TEST_F(InputHubTest, TouchAndSuspendedTrackingLeaveTheCurrentDevice) {
  auto* touch = InputSystem::AddDevice<inputsys::Touchscreen>();
  auto* pad = InputSystem::AddDevice<inputsys::Gamepad>();
  InputHub::Initialize("");
  InputHub::AddLock(InputLock::Ui);
  touch->SetTouch(0, true, {10.0f, 10.0f});
  Frame();
  touch->SetTouch(0, false, {10.0f, 10.0f});
  Frame();
  EXPECT_EQ(InputHub::GetCurrentDevice(), keyboard);
  InputHub::SetSuspendDeviceTracking(true);
  Tap(pad->buttonSouth());
  EXPECT_EQ(InputHub::GetCurrentDevice(), keyboard);
  EXPECT_TRUE(changed.empty());
  InputHub::SetSuspendDeviceTracking(false);
  Tap(pad->buttonSouth());
  EXPECT_EQ(InputHub::GetCurrentDevice(), pad);
}

// Only the loss of the current device counts, so disconnecting the other pad raises nothing.
// Losing the current one clears it without choosing a successor; the next device to arrive
// triggers that choice.
TEST_F(InputHubTest, LosingTheCurrentDeviceRaisesLostAndAnAddedDeviceRunsTheFirstChoice) {
  auto* pad = InputSystem::AddDevice<inputsys::Gamepad>();
  auto* other = InputSystem::AddDevice<inputsys::Gamepad>();
  InputHub::Initialize("");
  InputHub::AddLock(InputLock::Gameplay);
  Tap(pad->buttonSouth());
  // Drops the entry the tap just made, so the later checks see only what losing and adding devices
  // raise.
  changed.clear();

  InputSystem::DisconnectDevice(other);
  EXPECT_TRUE(lost.empty());
  InputSystem::RemoveDevice(pad);
  EXPECT_EQ(lost, (std::vector<InputDevice*>{pad}));
  EXPECT_EQ(InputHub::GetCurrentDevice(), nullptr);
  EXPECT_FALSE(Cursor::visible());  // unchanged
  EXPECT_TRUE(changed.empty());

  // The reconnected pad merely triggers the choice; the keyboard wins it.
  InputSystem::ReconnectDevice(other);  // keyboard first
  EXPECT_EQ(changed, (std::vector<InputDevice*>{keyboard}));
  EXPECT_TRUE(Cursor::visible());
}

// A touchscreen is not a candidate, so the choice comes up empty, which raises a null device and
// logs a warning. The current device is then still null, so adding the joystick runs the choice
// again.
TEST_F(InputHubTest, ADeviceAddedWithNoneCurrentRaisesTheChoiceEvenWhenItIsEmpty) {
  InputSystem::RemoveDevice(keyboard);
  InputSystem::RemoveDevice(mouse);
  auto* pad = InputSystem::AddDevice<inputsys::Gamepad>();
  InputHub::Initialize("");
  EXPECT_EQ(InputHub::GetCurrentDevice(), pad);
  InputSystem::RemoveDevice(pad);
  InputSystem::AddDevice<inputsys::Touchscreen>();
  EXPECT_EQ(changed, (std::vector<InputDevice*>{nullptr}));
  EXPECT_TRUE(engine::Debug::Contains(LogType::Warning, InputHub::NoDeviceLog));
  auto* stick = InputSystem::AddDevice<inputsys::Joystick>();
  EXPECT_EQ(changed, (std::vector<InputDevice*>{nullptr, stick}));
  EXPECT_FALSE(Cursor::visible());
}

// On the main thread a lock switches the maps within the call. From a worker it is left pending,
// and Mode keeps its old value along with the maps until the next frame applies both.
TEST_F(InputHubTest, AnApplicationAskedForOnAWorkerIsCarriedOutNextFrame) {
  InputHub::Initialize("");
  ASSERT_TRUE(support::RunOnWorkers({[] { InputHub::AddLock(InputLock::Gameplay); }}, "the worker's lock"));
  EXPECT_TRUE(InputHub::MapStatesPending());
  EXPECT_FALSE(GameplayOn());
  EXPECT_EQ(InputHub::Mode(), InputLock::None);
  Frame();
  EXPECT_FALSE(InputHub::MapStatesPending());
  EXPECT_TRUE(GameplayOn());
  EXPECT_EQ(InputHub::Mode(), InputLock::Gameplay);
}

// After Quit the hub keeps its last current device but no longer reacts: neither the pad's press
// nor the keyboard's removal reaches it. Shutdown can still be called afterwards and returns true.
TEST_F(InputHubTest, TheQuitHookLetsGoOfTheInputSystemAndTheOverlay) {
  orvane::PlatformServices::Initialize();
  auto* pad = InputSystem::AddDevice<inputsys::Gamepad>();
  InputHub::Initialize("");
  InputHub::AddLock(InputLock::Gameplay);
  engine::Application::Quit();
  EXPECT_TRUE(engine::Application::isQuitting());
  Tap(pad->buttonSouth());
  EXPECT_EQ(InputHub::GetCurrentDevice(), keyboard);
  InputSystem::RemoveDevice(keyboard);
  EXPECT_TRUE(lost.empty());
  EXPECT_TRUE(InputHub::Shutdown());
}

}  // namespace
