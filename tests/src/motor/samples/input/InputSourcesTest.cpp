/*
 * Feeds touches and accelerometer readings to simulated devices and checks what the drag pad and
 * the tilt source make of them in VirtualInputHub. A reading set on a device reaches the hub when
 * Player::Step updates the component, so each change is followed by a step before the axes are
 * read. Components are mostly configured on an inactive object, because enabling is the moment
 * they register their axes. The last test covers a switch that shows or hides content by group and
 * needs no device.
 */
#include <gtest/gtest.h>

#include "src/motor/samples/SamplesFixture.h"

#include "motor/samples/input/PlatformContentSwitch.h"
#include "motor/samples/input/TiltAxisSource.h"
#include "motor/samples/input/TouchDragPad.h"
#include "motor/samples/input/VirtualInputHub.h"

#include "engine/physics/BoxCollider.h"
#include "ui/Image.h"

#include <cmath>

using namespace samplestest;

namespace {

// Under the touch backend reading an axis that does not exist creates it, so a call to this or to
// Vertical can change what a later AxisExists reports.
float Horizontal() { return VirtualInputHub::GetAxis(MoverCore::kHorizontalAxis); }
float Vertical() { return VirtualInputHub::GetAxis(MoverCore::kVerticalAxis); }

// A drag pad whose image sits at the centre given.
Ref<TouchDragPad> MakePad(const Vector3& centre, TouchPadStyle style = TouchPadStyle::FixedCentre) {
    auto go = GameObject::Create("Pad");
    // Kept inactive until the position and the style are set, so the pad is enabled with both in
    // place.
    go->SetActive(false);
    go->AddComponent<ui::Image>();
    go->transform()->set_position(centre);
    auto pad = go->AddComponent<TouchDragPad>();
    pad->SetControlStyle(style);
    go->SetActive(true);
    Player::Step();  // start: the centre is taken
    return pad;
}

// Serves presses and releases alike. The pointer id matters most: the pad uses it to pick the
// touch it follows.
ui::PointerEventData Press(int pointerId, const Vector2& at) {
    ui::PointerEventData data;
    data.pointerId = pointerId;
    data.position = at;
    return data;
}

// The accelerometer's reading for a tilt of the given degrees about the roll axis.
Vector3 Rolled(float degrees) {
    // Zero degrees gives (0, -1, 0), the device held upright, and 25 degrees gives about (0.42,
    // -0.91, 0). The length stays 1, as for gravity alone.
    const float r = degrees * Mathf::Deg2Rad;
    return Vector3(std::sin(r), -std::cos(r), 0.0f);
}

}  // namespace

TEST(TouchDragPad, TheFingersDirectionFromTheCentreFeedsTheAxesWhateverItsDistance) {
    Devices devices;
    UseTouch();
    auto pad = MakePad(Vector3(100, 100, 0));
    EXPECT_EQ(pad->Centre(), Vector3(100, 100, 0));
    auto down = Press(0, {110, 100});
    pad->OnPointerDown(down);
    EXPECT_EQ(pad->Centre(), Vector3(100, 100, 0)) << "a fixed centre stays";
    // The offset is normalised: (5, 0.2) gives about (0.999, 0.04) and (300, 0.2) almost exactly
    // (1, 0), so near and far touches steer equally hard.
    for (float dx : {5.0f, 300.0f}) {
        devices.touches->SetTouch(0, true, {100 + dx, 100.2f});
        Player::Step();
        EXPECT_GT(Horizontal(), 0.99f) << dx;
        EXPECT_LT(Vertical(), 0.05f);
    }
    devices.touches->SetTouch(0, true, {100, 40});
    Player::Step();
    EXPECT_NEAR(Horizontal(), 0.0f, 1e-6f);
    EXPECT_NEAR(Vertical(), -1.0f, 1e-6f);
    // The release writes zero to both axes at once, without a step, and the pointer id goes back
    // to -1, which stands for no pointer.
    auto up = Press(0, {100, 40});
    pad->OnPointerUp(up);
    EXPECT_EQ(Horizontal(), 0.0f);
    EXPECT_EQ(Vertical(), 0.0f);
    EXPECT_FALSE(pad->Dragging());
    EXPECT_EQ(pad->PointerId(), -1);
}

TEST(TouchDragPad, AMissingTouchLeavesTheAxesAsTheyWere) {
    Devices devices;
    UseTouch();
    auto pad = MakePad(Vector3::zero());
    devices.touches->SetTouch(0, true, {10, 10});
    devices.touches->SetTouch(1, true, {-50, 0});
    auto first = Press(1, {-50, 0});
    // Pointer 1 selects the second touch. Its offset (-50, 0) gives -1, the value that must
    // survive the two presses below.
    pad->OnPointerDown(first);
    Player::Step();
    ASSERT_NEAR(Horizontal(), -1.0f, 1e-6f);
    // The press of pointer 3 while only two touches are down: nothing is read.
    auto other = Press(3, {0, 80});
    pad->OnPointerDown(other);
    Player::Step(2);
    EXPECT_NEAR(Horizontal(), -1.0f, 1e-6f);
    EXPECT_NEAR(Vertical(), 0.0f, 1e-6f);
    // A mouse pointer (negative id) names no touch either.
    auto mouse = Press(-1, {0, 80});
    pad->OnPointerDown(mouse);
    // Using the negative id as a touch index would throw during the update, and the player would
    // catch and count it, so the count has to stay the same.
    const auto exceptions = Player::exceptionsCaught();
    Player::Step();
    EXPECT_EQ(Player::exceptionsCaught(), exceptions);
    EXPECT_NEAR(Horizontal(), -1.0f, 1e-6f);
}

TEST(TouchDragPad, PressPointAndTrailingStylesMoveTheCentre) {
    Devices devices;
    UseTouch();
    auto pressPoint = MakePad(Vector3::zero(), TouchPadStyle::PressPoint);
    auto down = Press(0, {200, 200});
    pressPoint->OnPointerDown(down);
    EXPECT_EQ(pressPoint->Centre(), Vector3(200, 200, 0));
    devices.touches->SetTouch(0, true, {200, 260});
    // From the press point the offset is (0, 60), giving a vertical value of 1. Measured from the
    // pad's own position it would be (200, 260), giving only about 0.79.
    Player::Step();
    EXPECT_NEAR(Vertical(), 1.0f, 1e-6f);
    // Both pads use the same axis names, so the first one is switched off before the second
    // registers.
    pressPoint->gameObject()->SetActive(false);

    auto trailing = MakePad(Vector3::zero(), TouchPadStyle::Trailing);
    trailing->OnPointerDown(down);
    devices.touches->SetTouch(0, true, {210, 260});
    Player::Step();  // the centre is where the touch was last frame (nothing yet: zero)
    devices.touches->SetTouch(0, true, {150, 260});
    Player::Step();
    // The centre is now the previous frame's touch, so the offset is (150, 260) - (210, 260) =
    // (-60, 0), whatever the distance to the press point.
    EXPECT_EQ(trailing->Centre(), Vector3(210, 260, 0));
    EXPECT_NEAR(Horizontal(), -1.0f, 1e-6f) << "moving left of last frame's position";
}

// Axes the touch backend made on a query before the pad was enabled are the ones the pad writes.
TEST(TouchDragPad, WritesTheAxisEntriesAReaderAlreadyCreated) {
    Devices devices;
    UseTouch();
    EXPECT_EQ(Horizontal(), 0.0f);
    EXPECT_EQ(Vertical(), 0.0f);
    auto pad = MakePad(Vector3::zero());
    auto down = Press(0, {0, 0});
    pad->OnPointerDown(down);
    devices.touches->SetTouch(0, true, {30, 40});
    Player::Step();
    // The offset (30, 40) has length 50, which gives 30 / 50 and 40 / 50.
    EXPECT_NEAR(Horizontal(), 0.6f, 1e-6f);
    EXPECT_NEAR(Vertical(), 0.8f, 1e-6f);
    pad->gameObject()->SetActive(false);
    EXPECT_FALSE(VirtualInputHub::AxisExists(MoverCore::kHorizontalAxis)) << "disabling unregisters both names";
    EXPECT_FALSE(VirtualInputHub::AxisExists(MoverCore::kVerticalAxis));
}

TEST(TiltAxisSource, FlatGivesZeroAndTheFullTiltAngleGivesOne) {
    Devices devices;
    UseTouch();
    EXPECT_EQ(VirtualInputHub::GetAxis("Tilt"), 0.0f);  // a reader first: the source writes its entry
    auto go = GameObject::Create("Tilt");
    go->SetActive(false);
    auto tilt = go->AddComponent<TiltAxisSource>();
    // The mapping holds the axis name that enabling registers, so it is set while the object is
    // inactive.
    tilt->SetMapping({TiltTarget::Axis, "Tilt"});
    go->SetActive(true);
    struct Case {
        Vector3 acceleration;
        float value;
    };
    // The full tilt angle is 25 degrees by default: -12.5 gives -0.5, while 40 and -90 are clamped
    // to 1 and -1. An all-zero reading has no direction and counts as no tilt.
    for (const Case& c : {Case{Vector3(0, 0, -1), 0.0f}, Case{Rolled(25), 1.0f}, Case{Rolled(40), 1.0f},
                          Case{Rolled(-12.5f), -0.5f}, Case{Rolled(-90), -1.0f}, Case{Vector3::zero(), 0.0f}}) {
        devices.accelerometer->acceleration().Queue(c.acceleration);
        Player::Step();
        EXPECT_NEAR(VirtualInputHub::GetAxis("Tilt"), c.value, 1e-5f) << c.acceleration.ToString();
    }
    tilt->SetTiltAroundAxis(TiltPlane::Pitch);
    devices.accelerometer->acceleration().Queue(Vector3(0.5f, -std::cos(25 * Mathf::Deg2Rad), std::sin(25 * Mathf::Deg2Rad)));
    Player::Step();
    EXPECT_NEAR(VirtualInputHub::GetAxis("Tilt"), 1.0f, 1e-5f) << "pitch reads z, not x";
    // The offset is added to the angle before scaling, so the same reading now gives 25 - 25 = 0.
    // No new reading is queued: the device keeps its last one.
    tilt->SetCentreAngleOffset(-25);
    Player::Step();
    EXPECT_NEAR(VirtualInputHub::GetAxis("Tilt"), 0.0f, 1e-5f);
    go->SetActive(false);
    EXPECT_FALSE(VirtualInputHub::AxisExists("Tilt"));
}

TEST(TiltAxisSource, APointerTargetWritesTheVirtualPointerInScreenWidths) {
    Devices devices;
    UseTouch();
    auto go = GameObject::Create("Tilt");
    go->SetActive(false);
    auto tilt = go->AddComponent<TiltAxisSource>();
    tilt->SetMapping({TiltTarget::PointerY, ""});
    go->SetActive(true);
    // A marker value: the Y target must leave the pointer's other coordinate as it is.
    VirtualInputHub::SetVirtualMousePositionX(7);
    devices.accelerometer->acceleration().Queue(Rolled(12.5f));
    Player::Step();
    // 12.5 of 25 degrees is half tilt, and the vertical position is scaled by the screen's width
    // too.
    EXPECT_NEAR(VirtualInputHub::MousePosition().y, 0.5f * Screen::width(), 1e-2f);
    EXPECT_FLOAT_EQ(VirtualInputHub::MousePosition().x, 7.0f);
    // A pointer target writes the virtual mouse position, so no named axis is registered for it.
    EXPECT_FALSE(tilt->Axis());
}

TEST(PlatformContentSwitch, GroupOneHidesItsContentAndOtherGroupsShowIt) {
    auto shown = GameObject::Create("Prompt");
    auto box = GameObject::Create("Box")->AddComponent<BoxCollider>();
    auto behaviour = GameObject::Create("Pad")->AddComponent<TiltAxisSource>();
    auto holder = GameObject::Create("Switch");
    holder->SetActive(false);
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(holder->transform());
    auto sw = holder->AddComponent<PlatformContentSwitch>();
    sw->Objects() = {shown, Ref<GameObject>()};  // a missing entry is skipped
    sw->Behaviours() = {behaviour};
    sw->SetIncludeChildren(true);
    sw->SetGroup(1);
    // The switch is applied during enabling, so the checks need no step. Objects and children
    // change their active flag, behaviours their enabled flag.
    holder->SetActive(true);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_FALSE(child->activeSelf());
    EXPECT_FALSE(behaviour->enabled());
    EXPECT_TRUE(box->gameObject()->activeSelf()) << "only its own content";

    // Changing the group does not switch anything by itself. Disabling and enabling again makes
    // the new group count.
    holder->SetActive(false);
    sw->SetGroup(0);
    holder->SetActive(true);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_TRUE(behaviour->enabled());
    // Set while enabled, so this group is first applied by the start in the step below. Like group
    // 0, it shows the content.
    sw->SetGroup(2);
    Player::Step();  // start switches again
    EXPECT_TRUE(shown->activeSelf());
}
