#pragma once

#include "foundation/core/services/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// Limits the frame rate while it runs: in full screen (or always, when asked) through the vSync
// divisor nearest to refresh rate / target, between 1 and 4; windowed by sleeping, at the end of each
// frame, until the next frame is due at the target rate (capped by the refresh rate). Restores the
// engine's vSync count and target frame rate when it ends.
class FrameRateLimiter : public Singleton<FrameRateLimiter> {
public:
    // The margin left to the spin after the sleep.
    static constexpr float SpinMarginSeconds = 0.01f;
    static constexpr int32_t MaxVSyncDivisor = 4;
    // Spin iterations between two looks at the clock.
    static constexpr int32_t SpinIterations = 100;

    float TargetFrameRate = 120.0f;
    bool AlwaysUseVSync = false;
    int32_t SavedVSyncCount = 0;
    int32_t SavedTargetFrameRate = 0;
    bool Running = false;

    // Nothing while running; else remembers the engine's settings, lifts the frame-rate cap and
    // starts the loop.
    void Begin();
    // For the registered instance while running: restores the settings and stops the loop.
    void End();

    // The vSync divisor for a refresh rate and a target frame rate.
    static int32_t VSyncDivisor(float refresh, float target);

    static void DescribeFields(engine::Fields<FrameRateLimiter>& f) {
        f("TargetFrameRate", &FrameRateLimiter::TargetFrameRate)("AlwaysUseVSync", &FrameRateLimiter::AlwaysUseVSync);
    }

protected:
    void OnInitialize() override {}
    // A released instance gives the settings back too.
    void OnRelease() override { End(); }
    void OnEnable() override { Begin(); }
    void Start() override;
    void OnDisable() override { End(); }

private:
    engine::Coroutine Loop();
    engine::StartedCoroutine loop_;
};

}  // namespace orvane
