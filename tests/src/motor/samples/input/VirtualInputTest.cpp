/*
 * Drives the input hub through its two backends and checks that reads and setters reach whichever
 * one is active. Desktop answers from the simulated devices and refuses setters; touch keeps its
 * own axis and button channels, which setters fill and reads return. The hub is static and shared,
 * so a test selects its backend before relying on it. Button edges are tied to frame numbers, so
 * the order of presses, reads and `Player::Step()` calls decides what each expectation sees.
 */
#include <gtest/gtest.h>

#include "src/motor/samples/SamplesFixture.h"

#include "motor/samples/input/DesktopInputBackend.h"
#include "motor/samples/input/TouchInputBackend.h"
#include "motor/samples/input/VirtualInputHub.h"

#include <functional>
#include <stdexcept>

using namespace samplestest;

TEST(VirtualInputHub, DesktopBackendIsActiveUntilSwitchedAndAnswersFromTheEngine) {
    Devices devices;
    EXPECT_EQ(&VirtualInputHub::ActiveBackend(), &VirtualInputHub::Desktop());
    // The switch takes a raw integer, so a value outside the known kinds can arrive; it must leave
    // the current backend in place.
    VirtualInputHub::SwitchActiveInputMethod(2);
    EXPECT_EQ(&VirtualInputHub::ActiveBackend(), &VirtualInputHub::Desktop()) << "an unknown kind changes nothing";

    devices.Press(Key::Space);
    devices.Press(Key::D);
    devices.mouse->WarpCursorPosition({320, 200});
    // All reads below follow this single step, so the press is still a fresh edge for
    // `GetButtonDown` and the smoothed axis has had one frame to move towards 1.
    Player::Step();
    EXPECT_TRUE(VirtualInputHub::GetButton("Jump"));
    EXPECT_TRUE(VirtualInputHub::GetButtonDown("Jump"));
    EXPECT_FLOAT_EQ(VirtualInputHub::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_LT(VirtualInputHub::GetAxis("Horizontal"), 1.0f) << "the smoothed axis eases in";
    EXPECT_EQ(VirtualInputHub::MousePosition(), Vector3(320, 200, 0));
    // Desktop passes the name on to the engine, which throws for an axis it does not know. The
    // touch backend answers 0 for this same name in the next test.
    EXPECT_THROW(VirtualInputHub::GetAxis("Steer"), std::invalid_argument);

    // Every setter refuses with the one text.
    const std::function<void()> setters[] = {
        [] { VirtualInputHub::SetButtonDown("Jump"); }, [] { VirtualInputHub::SetButtonUp("Jump"); },
        [] { VirtualInputHub::SetAxisPositive("Horizontal"); }, [] { VirtualInputHub::SetAxisNegative("Horizontal"); },
        [] { VirtualInputHub::SetAxisZero("Horizontal"); }, [] { VirtualInputHub::SetAxis("Horizontal", 0.5f); }};
    for (const auto& set : setters) {
        try {
            set();
            // Reached only when the setter returns normally. An exception of a type outside
            // `std::logic_error` would pass the handler and fail the test as well.
            ADD_FAILURE() << "a desktop setter did not refuse";
        } catch (const std::logic_error& e) {
            // The text has to be compared because `std::invalid_argument`, thrown for an unknown
            // axis, is also a `std::logic_error` and would land in this handler.
            EXPECT_STREQ(e.what(), DesktopInputBackend::kSetterRefusal);
        }
    }

    UseTouch();
    EXPECT_EQ(&VirtualInputHub::ActiveBackend(), &VirtualInputHub::Touch());
    EXPECT_FALSE(VirtualInputHub::GetButton("Jump")) << "the touch backend does not read the keyboard";
    // Space has been held since the start, so the desktop backend reports it at once, with no step
    // between the switch and the read.
    VirtualInputHub::SwitchActiveInputMethod(static_cast<int32_t>(InputMethodKind::Hardware));
    EXPECT_TRUE(VirtualInputHub::GetButton("Jump"));
}

TEST(VirtualInputHub, TouchBackendCreatesWhatItIsAskedForAndHoldsItsValues) {
    UseTouch();
    EXPECT_FALSE(VirtualInputHub::AxisExists("Steer"));
    // The read itself creates the axis, so the check that it is absent has to come before this
    // line.
    EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis("Steer"), 0.0f);
    ASSERT_TRUE(VirtualInputHub::AxisExists("Steer"));
    EXPECT_TRUE(VirtualInputHub::FindAxis("Steer")->FollowsEngineAxis());
    EXPECT_FALSE(VirtualInputHub::GetButtonUp("Boost"));
    ASSERT_TRUE(VirtualInputHub::ButtonExists("Boost"));
    // A button created by a read has no press recorded, which the sentinel frame keeps apart from
    // a real press.
    EXPECT_EQ(VirtualInputHub::Touch().FindButton("Boost")->LastPressedFrame(), ButtonChannel::kNeverFrame);
    EXPECT_TRUE(VirtualInputHub::Touch().AlwaysVirtual().empty());

    struct Case {
        std::function<void()> set;
        float value;
    };
    // The cases share one axis and run in order: zero comes last, so it has to replace 0.25 rather
    // than match a fresh axis. No step lies between set and read, because touch values apply
    // immediately and without easing.
    for (const Case& c : {Case{[] { VirtualInputHub::SetAxisPositive("Steer"); }, 1.0f},
                          Case{[] { VirtualInputHub::SetAxisNegative("Steer"); }, -1.0f},
                          Case{[] { VirtualInputHub::SetAxis("Steer", 0.25f); }, 0.25f},
                          Case{[] { VirtualInputHub::SetAxisZero("Steer"); }, 0.0f}}) {
        c.set();
        EXPECT_FLOAT_EQ(VirtualInputHub::GetAxis("Steer"), c.value);
        EXPECT_FLOAT_EQ(VirtualInputHub::GetAxisRaw("Steer"), c.value) << "raw is the same value";
    }
    VirtualInputHub::SetAxis("Throttle", 0.5f);
    EXPECT_FLOAT_EQ(VirtualInputHub::FindAxis("Throttle")->GetValue(), 0.5f) << "a setter creates the axis too";

    // The virtual pointer: each setter replaces one component.
    VirtualInputHub::SetVirtualMousePositionX(10);
    VirtualInputHub::SetVirtualMousePositionY(20);
    VirtualInputHub::SetVirtualMousePositionZ(30);
    // Setting X a second time shows that Y and Z survive: (10, 20, 30) becomes (11, 20, 30).
    VirtualInputHub::SetVirtualMousePositionX(11);
    EXPECT_EQ(VirtualInputHub::MousePosition(), Vector3(11, 20, 30));
}

TEST(VirtualInputHub, APressIsRecordedOnceAndReportedDownInTheNextFrameOnly) {
    UseTouch();
    Player::Step();
    // Call this frame N. The press is made in N, down is reported in N+1 only, the release is made
    // in N+2 and up is reported in N+3.
    const int pressFrame = Time::frameCount();
    VirtualInputHub::SetButtonDown("Fire1");
    VirtualInputHub::SetButtonDown("Fire1");
    EXPECT_TRUE(VirtualInputHub::GetButton("Fire1"));
    EXPECT_FALSE(VirtualInputHub::GetButtonDown("Fire1")) << "not in the frame of the press";
    Player::Step();
    EXPECT_TRUE(VirtualInputHub::GetButtonDown("Fire1"));
    VirtualInputHub::SetButtonDown("Fire1");  // still held: the first press frame stays
    // Had the repeated press overwritten the frame with N+1, down would be reported again in N+2,
    // where it is expected to be false.
    EXPECT_EQ(VirtualInputHub::Touch().FindButton("Fire1")->LastPressedFrame(), pressFrame);
    Player::Step();
    EXPECT_FALSE(VirtualInputHub::GetButtonDown("Fire1"));
    EXPECT_TRUE(VirtualInputHub::GetButton("Fire1"));
    VirtualInputHub::SetButtonUp("Fire1");
    EXPECT_FALSE(VirtualInputHub::GetButtonUp("Fire1"));
    Player::Step();
    EXPECT_TRUE(VirtualInputHub::GetButtonUp("Fire1"));
    EXPECT_FALSE(VirtualInputHub::GetButton("Fire1"));
}

TEST(ButtonChannel, PressAndReleaseInOneFrameGiveDownAndUpInTheNextWithNothingHeld) {
    ButtonChannel button("Fire2");
    EXPECT_FALSE(button.IsDown());
    EXPECT_FALSE(button.IsUp()) << "the start frames keep down and up false";
    // Moves past the start frames, so that the down and up seen below can come only from the press
    // and release that follow.
    Player::Step(3);
    button.Press();
    button.Release();
    Player::Step();
    // Press and release frames are kept separately, so a tap shorter than one frame still yields
    // both edges, although nothing is held any more.
    EXPECT_TRUE(button.IsDown());
    EXPECT_TRUE(button.IsUp());
    EXPECT_FALSE(button.Held());
    Player::Step();
    EXPECT_FALSE(button.IsDown());
    EXPECT_FALSE(button.IsUp());
}

TEST(InputBackend, ADuplicateRegistrationIsLoggedAndTheFirstEntryKept) {
    Debug::ClearCaptured();
    // A backend of its own, apart from the hub, so channels registered here do not reach the other
    // tests.
    TouchInputBackend backend;
    auto first = std::make_shared<AxisChannel>("Steer", false);
    // The value 0.3 marks the first channel, so the read by name further down shows which of the
    // two entries was kept.
    first->Update(0.3f);
    backend.RegisterAxis(first);
    backend.RegisterAxis(std::make_shared<AxisChannel>("Steer"));
    EXPECT_EQ(backend.FindAxis("Steer"), first);
    EXPECT_TRUE(Debug::Contains(LogType::Error, std::string(InputBackend::kDuplicateAxisText) + "Steer" +
                                                    InputBackend::kDuplicateSuffix));
    EXPECT_FLOAT_EQ(backend.GetAxis("Steer", false), 0.3f);

    auto button = std::make_shared<ButtonChannel>("Boost", false);
    backend.RegisterButton(button);
    backend.RegisterButton(std::make_shared<ButtonChannel>("Boost"));
    EXPECT_EQ(backend.FindButton("Boost"), button);
    EXPECT_TRUE(Debug::Contains(LogType::Error, std::string(InputBackend::kDuplicateButtonText) + "Boost"));
    // One error for the second axis and one for the second button; the two accepted registrations
    // log nothing. The count relies on the log being cleared at the start.
    EXPECT_EQ(Debug::CountOf(LogType::Error), 2u);
    EXPECT_EQ(backend.AlwaysVirtual(), (std::vector<std::string>{"Steer", "Boost"}))
        << "only the entries registered are listed, once";

    // Unregistering removes the entry only (the always-virtual list stays); an unknown name does nothing.
    backend.UnregisterAxis("Missing");
    backend.UnregisterAxis("Steer");
    EXPECT_FALSE(backend.AxisExists("Steer"));
    EXPECT_EQ(backend.AlwaysVirtual().size(), 2u);
    // A null channel is rejected with an exception instead of being stored.
    EXPECT_THROW(backend.RegisterAxis(nullptr), NullReferenceException);
}

TEST(AxisChannel, RemoveAndButtonRemoveUnregisterFromTheActiveBackend) {
    // `Remove()` goes to the active backend, so the touch backend must be selected before the
    // channels are registered and stay selected until they are removed.
    UseTouch();
    auto axis = std::make_shared<AxisChannel>("Steer");
    VirtualInputHub::RegisterAxis(axis);
    EXPECT_EQ(VirtualInputHub::AcquireAxis("Steer"), axis) << "a registered axis is handed out again";
    axis->Remove();
    EXPECT_FALSE(VirtualInputHub::AxisExists("Steer"));
    EXPECT_FALSE(VirtualInputHub::Desktop().AxisExists("Steer"));
    auto button = std::make_shared<ButtonChannel>("Boost");
    VirtualInputHub::RegisterButton(button);
    button->Remove();
    EXPECT_FALSE(VirtualInputHub::ButtonExists("Boost"));
    button->Remove();  // no longer there: nothing
}
