/*
 * Drives the on-screen input controls by calling their pointer handlers directly, as an event
 * system would, and reads the outcome through VirtualInputHub, where axes and buttons are shared
 * by name. Tests that read the hub first choose the touch backend with UseTouch. A component is
 * enabled as soon as it is added to an active object, while its start needs a Player::Step, so the
 * order of adding, configuring and stepping decides what each check sees. The last tests leave the
 * hub aside and look at the scene itself: event systems, a rig's children and a scene reload.
 */
#include <gtest/gtest.h>

#include "SamplesFixture.h"

#include "motor/samples/input/AxisPressButton.h"
#include "motor/samples/input/ControlRigSwitch.h"
#include "motor/samples/input/EventSystemGuard.h"
#include "motor/samples/input/NamedButtonRelay.h"
#include "motor/samples/input/OnScreenStick.h"
#include "motor/samples/utilities/SceneResetOnButton.h"
#include "motor/samples/input/SliderAxisInput.h"
#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/SceneManager.h"
#include "ui/EventSystem.h"
#include "ui/StandaloneInputModule.h"

#include <cmath>

using namespace samplestest;

namespace {

ui::PointerEventData PointerAt(float x, float y) {
    ui::PointerEventData data;
    data.position = Vector2(x, y);
    return data;
}

// The position is set before the component is added, because adding it to an active object enables
// it at once and it must already stand in its place by then.
template <class C>
Ref<C> Make(const std::string& name, const Vector3& at = Vector3::zero()) {
    auto go = GameObject::Create(name);
    go->transform()->set_position(at);
    return go->AddComponent<C>();
}

}  // namespace

TEST(AxisPressButton, ButtonsOnOneAxisFindEachOtherAndMoveTheSharedAxisAtTheirSpeed) {
    UseFixedSteps();
    UseTouch();
    auto left = Make<AxisPressButton>("Left");
    auto right = Make<AxisPressButton>("Right");
    auto other = Make<AxisPressButton>("Other");
    // The search runs on enabling: left is there when right arrives, but nothing was there for
    // left to find, and finding a pair does not tell the other button.
    EXPECT_EQ(right->Pair(), left);
    EXPECT_FALSE(left->Pair()) << "alone when it was enabled";
    EXPECT_EQ(left->Axis(), right->Axis()) << "one axis under the name";

    left->SetAxisValue(-1);
    Player::Step();
    auto data = PointerAt(0, 0);
    left->OnPointerDown(data);
    EXPECT_TRUE(left->Pair()) << "found on the press";
    // The last one found other than itself is the pair.
    Ref<AxisPressButton> lastFound;
    // Each match overwrites the one before, so the loop ends on the last in enumeration order.
    // Right and other both qualify here, and other wins.
    for (const auto& b : Object::FindObjectsOfType<AxisPressButton>())
        if (b.get() != left.get()) lastFound = b;
    EXPECT_EQ(left->Pair(), lastFound);
    EXPECT_EQ(lastFound, other);
    left->OnPointerDown(data);
    // This is left's second press: the axis goes from 0 to -0.06 and then to -0.12, towards left's
    // value of -1. The release of right then moves the same entry back by one step of 0.06.
    EXPECT_NEAR(VirtualInputHub::GetAxis(MoverCore::kHorizontalAxis), -0.12f, 1e-6f) << "3 × 0.02 per press";
    right->OnPointerUp(data);
    EXPECT_NEAR(VirtualInputHub::GetAxis(MoverCore::kHorizontalAxis), -0.06f, 1e-6f);

    // Left and other are still enabled on this axis, yet its entry goes: removal does not count
    // the buttons that still use it.
    right->gameObject()->SetActive(false);
    EXPECT_FALSE(VirtualInputHub::AxisExists(MoverCore::kHorizontalAxis)) << "disabling removes the axis by name";
}

TEST(NamedButtonRelay, RelaysPressesAndAxisPushesToTheNamedEntry) {
    UseTouch();
    auto relay = Make<NamedButtonRelay>("Relay");
    relay->SetButtonName("Jump");
    relay->Press();
    // A press reads as "down" in the frame after it, so the step must come between Press and the
    // query. The release below follows the same rule, while the axis pushes take effect without a
    // step.
    Player::Step();
    EXPECT_TRUE(VirtualInputHub::GetButtonDown("Jump"));
    relay->Release();
    Player::Step();
    EXPECT_TRUE(VirtualInputHub::GetButtonUp("Jump"));
    relay->PushNegative();
    EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis("Jump"), -1.0f);
    relay->PushPositive();
    EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis("Jump"), 1.0f);
    relay->PushZero();
    EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis("Jump"), 0.0f);
}

TEST(OnScreenStick, DragsAreTruncatedAndKeptWithinTheRange) {
    UseTouch();
    auto stick = Make<OnScreenStick>("Stick", Vector3(500, 300, 0));
    Player::Step();
    // Offsets in pixels from the stick's start, and the axis values expected for them. With a
    // range of 100, 250 is clamped to 100 and gives 1, 99.9 is cut to 99 and gives 0.99, and -40.5
    // is cut towards zero to -40 and gives -0.4.
    struct Case {
        float dx, dy;
        float h, v;
    };
    for (const Case c : {Case{250, 0, 1, 0}, Case{99.9f, 0, 0.99f, 0}, Case{-40.5f, 120, -0.4f, 1},
                         Case{0, -99.99f, 0, -0.99f}}) {
        // Drags are measured from where the stick started, not from where the last drag left it,
        // so the cases do not add up.
        auto data = PointerAt(500 + c.dx, 300 + c.dy);
        stick->OnDrag(data);
        EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis(MoverCore::kHorizontalAxis), c.h) << c.dx;
        EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis(MoverCore::kVerticalAxis), c.v) << c.dy;
        EXPECT_FLOAT_EQ(stick->transform()->position().x, 500 + c.h * 100) << "the stick follows, clamped";
    }
    auto up = PointerAt(0, 0);
    stick->OnPointerUp(up);
    EXPECT_EQ(stick->transform()->position(), Vector3(500, 300, 0));
    EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis(MoverCore::kHorizontalAxis), 0.0f);
    EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis(MoverCore::kVerticalAxis), 0.0f);
}

TEST(OnScreenStick, AnXOnlyStickRegistersAndTouchesNoVerticalAxis) {
    UseTouch();
    auto go = GameObject::Create("Stick");
    // The axes are registered on enabling, so the choice of X only has to be made while the object
    // is inactive.
    go->SetActive(false);
    auto stick = go->AddComponent<OnScreenStick>();
    stick->SetAxesToUse(StickAxes::StickXOnly);
    go->SetActive(true);
    Player::Step();
    auto data = PointerAt(30, 80);
    stick->OnDrag(data);
    // Asked before any GetAxis on the vertical axis, since under the touch backend such a read
    // would itself create the entry.
    EXPECT_FALSE(VirtualInputHub::AxisExists(MoverCore::kVerticalAxis));
    EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis(MoverCore::kHorizontalAxis), 0.3f);
    EXPECT_FLOAT_EQ(stick->transform()->position().y, 0.0f);
}

// A range of 0 would divide by zero: such a stick stays put and its axes read 0.
TEST(OnScreenStick, AStickWithoutRangeStaysAndReadsZero) {
    UseTouch();
    auto stick = Make<OnScreenStick>("Stick");
    stick->SetMovementRange(0);
    Player::Step();
    auto data = PointerAt(50, -20);
    stick->OnDrag(data);
    EXPECT_EQ(VirtualInputHub::GetAxis(MoverCore::kHorizontalAxis), 0.0f);
    EXPECT_EQ(VirtualInputHub::GetAxis(MoverCore::kVerticalAxis), 0.0f);
    EXPECT_EQ(stick->transform()->position(), Vector3::zero());
}

// An axis the touch backend made on a query before the stick was enabled is the one the stick
// writes: its drags reach the readers.
TEST(OnScreenStick, WritesTheAxisEntryAReaderAlreadyCreated) {
    UseTouch();
    EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis(MoverCore::kHorizontalAxis), 0.0f);
    // Drops what was logged so far, so that the error count below covers only the stick's enabling
    // and drag.
    Debug::ClearCaptured();
    auto stick = Make<OnScreenStick>("Stick");
    Player::Step();
    auto data = PointerAt(60, 0);
    stick->OnDrag(data);
    EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis(MoverCore::kHorizontalAxis), 0.6f);
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u) << "no duplicate registration";
}

TEST(SliderAxisInput, MapsTheSliderRangeOntoMinusOneToOne) {
    UseTouch();
    auto slider = Make<SliderAxisInput>("Slider");
    slider->SetAxisName("Throttle");
    // The mapping is value × 2 - 1: 0.75 gives 0.5 and the middle of the slider gives 0.
    for (const auto& [in, out] : {std::pair{0.5f, 0.0f}, std::pair{0.0f, -1.0f}, std::pair{1.0f, 1.0f},
                                  std::pair{0.75f, 0.5f}}) {
        slider->Apply(in);
        EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis("Throttle"), out) << in;
    }
}

TEST(EventSystemGuard, AddsAnEventSystemWithAnActivePointerModuleOnlyWhereNoneExists) {
    // No step follows: the guard adds the event system while it is being enabled.
    Make<EventSystemGuard>("Guard");
    auto systems = Object::FindObjectsOfType<ui::EventSystem>();
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0]->gameObject()->name(), EventSystemGuard::kEventSystemName);
    auto module = systems[0]->GetComponent<ui::StandaloneInputModule>();
    ASSERT_TRUE(module);
    EXPECT_TRUE(module->forceModuleActive());

    Make<EventSystemGuard>("Second guard");
    Make<ControlRigSwitch>("Rig");
    // The rig looks for an event system only in its start, so without this step the count would
    // not test the rig at all.
    Player::Step();
    EXPECT_EQ(Object::FindObjectsOfType<ui::EventSystem>().size(), 1u) << "neither guard adds a second";
}

TEST(ControlRigSwitch, SwitchesItsChildrenOffAndMakesSureOfAnEventSystem) {
    auto rig = GameObject::Create("Rig");
    rig->SetActive(false);
    auto stick = GameObject::Create("Stick");
    auto pad = GameObject::Create("Pad");
    auto grandchild = GameObject::Create("Knob");
    stick->transform()->SetParent(rig->transform());
    pad->transform()->SetParent(rig->transform());
    grandchild->transform()->SetParent(stick->transform());
    auto control = rig->AddComponent<ControlRigSwitch>();
    // Enabling applies the switch, so the children must be parented and the component added before
    // this.
    rig->SetActive(true);
    EXPECT_FALSE(stick->activeSelf());
    EXPECT_FALSE(pad->activeSelf());
    EXPECT_TRUE(grandchild->activeSelf()) << "direct children only";
    control->SetChildrenActive(true);
    EXPECT_TRUE(pad->activeSelf());
    // Undoes the manual switch above: the check makes the same choice as enabling did and turns
    // the children off again.
    control->CheckControlRig();
    EXPECT_FALSE(pad->activeSelf());

    EXPECT_FALSE(Object::FindObjectOfType<ui::EventSystem>());
    Player::Step();
    auto system = Object::FindObjectOfType<ui::EventSystem>();
    ASSERT_TRUE(system);
    EXPECT_FALSE(system->GetComponent<ui::StandaloneInputModule>()->forceModuleActive())
        << "the rig leaves the module's setting alone";
}

TEST(SceneResetOnButton, TheResetButtonReloadsTheFirstSceneAlone) {
    Devices devices;
    int loads = 0;
    UseSandboxScene(loads);
    SceneManager::LoadScene("Sandbox");
    Make<SceneResetOnButton>("Reset");
    // Two frames without a key show that nothing reloads by itself; the count of 1 is the explicit
    // load above.
    Player::Step(2);
    EXPECT_EQ(loads, 1);
    devices.Press(Key::Enter);
    Player::Step();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "Sandbox");
    EXPECT_FALSE(GameObject::Find("Reset")) << "the old scene's objects are gone";
    // Every object has one Transform, so this counts objects: an additive load would have left the
    // old crate and the reset object beside the new crate.
    EXPECT_EQ(Object::FindObjectsOfType<Transform>().size(), 1u) << "one crate, made by the reload";
}
