/*
 * Checks how the frame rate limiter paces frames, by changing the display, the target and the
 * window mode and stepping the player. In full screen it sets a vertical sync divisor; in a window
 * it leaves the divisor at 0 and stretches each frame in real time. It overwrites global quality
 * and application settings while it runs, so the last test follows them through ending, disabling
 * and releasing it.
 */
#include "field/stage/FrameRateLimiter.h"

#include "engine/Engine.h"
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

namespace orvane {
namespace frame_rate_limiter_test {

using engine::Player;
using engine::QualitySettings;
using engine::Screen;

// The refresh rate is a fraction, here hertz over 1.
void Display(unsigned hertz) { Screen::SetDisplay({1920, 1080, {hertz, 1}}, {}); }

struct LimiterScene : ::testing::Test {
    void SetUp() override {
        Player::SetFrameRate(240);
        // This count and the target rate of 30 below are what the limiter finds and has to give
        // back when it ends.
        QualitySettings::set_vSyncCount(3);
        engine::Application::set_targetFrameRate(30);
    }
};

TEST_F(LimiterScene, FullScreenTheVSyncDivisorIsTheNearestWholeRatioUpToFour) {
    Screen::set_fullScreen(true);
    auto limiter = FrameRateLimiter::Instance();
    ASSERT_TRUE(limiter->Running);
    const struct {
        unsigned hertz;
        float target;
        int divisor;
    } cases[] = {
        {144, 120, 1},  // 1.2
        {240, 120, 2},
        {60, 120, 1},   // not above the target
        {250, 100, 2},  // 2.5: halves go to the even neighbour
        {350, 100, 4},  // 3.5
        {1000, 100, 4},
    };
    // Neighbouring cases differ in refresh rate, because an unchanged rate would keep the old
    // divisor. For 60 Hz and a target of 120 the ratio is 0.5, and the divisor stays at its lower
    // bound of 1; for 1000 and 100 it is 10, cut to 4.
    for (const auto& c : cases) {
        limiter->TargetFrameRate = c.target;
        Display(c.hertz);
        Player::Step();
        EXPECT_EQ(QualitySettings::vSyncCount(), c.divisor) << c.hertz << " Hz for " << c.target;
    }
    // The divisor is only worked out again when the refresh rate changes.
    limiter->TargetFrameRate = 500;  // 1000 / 500 would be 2
    Player::Step();
    EXPECT_EQ(QualitySettings::vSyncCount(), 4);
}

TEST_F(LimiterScene, WindowedAt60HzTheFramesComeAtTheRefreshRateOfRealTime) {
    Screen::set_fullScreen(false);
    Display(60);
    auto limiter = FrameRateLimiter::Instance();
    EXPECT_EQ(limiter->TargetFrameRate, 120.0f);
    Player::Step(10);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    const double before = engine::Time::realtimeSinceStartupAsDouble();
    Player::Step(60);
    // Unlimited, 60 frames at the player's 240 a second would take only 0.25 s.
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - before, 1.0, 0.002) << "60 frames of 1/60 s";

    // A target of 0 limits nothing: frames take their own 1/240 s.
    limiter->TargetFrameRate = 0;
    // One frame runs before the clock is read, so that the new target is already in force.
    Player::Step();
    const double unlimited = engine::Time::realtimeSinceStartupAsDouble();
    Player::Step(24);
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - unlimited, 0.1, 1e-6);
}

TEST_F(LimiterScene, EndRestoresTheSettingsTheLimiterFoundAndStopsTheLoop) {
    Screen::set_fullScreen(true);
    Display(240);
    auto limiter = FrameRateLimiter::Instance();
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
    Player::Step();
    EXPECT_EQ(QualitySettings::vSyncCount(), 2);
    limiter->End();
    EXPECT_FALSE(limiter->Running);
    EXPECT_EQ(QualitySettings::vSyncCount(), 3);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    Display(144);
    // A loop still running would see the new rate and write a divisor of 1, from 144 / 120 = 1.2.
    Player::Step(2);
    EXPECT_EQ(QualitySettings::vSyncCount(), 3) << "the loop has stopped";

    // Beginning again works the divisor out afresh, although the display has not changed since the
    // limiter ended.
    limiter->Begin();
    Player::Step();
    EXPECT_EQ(QualitySettings::vSyncCount(), 1);
    limiter->gameObject()->SetActive(false);  // disabling ends it
    EXPECT_EQ(QualitySettings::vSyncCount(), 3);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);

    limiter->gameObject()->SetActive(true);  // enabling begins again
    Player::Step();
    EXPECT_EQ(QualitySettings::vSyncCount(), 1);
    FrameRateLimiter::DestroyInstance();
    EXPECT_EQ(QualitySettings::vSyncCount(), 3) << "a released limiter gives the settings back";
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

}  // namespace frame_rate_limiter_test
}  // namespace orvane
