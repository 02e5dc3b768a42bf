/*
 * Paces frames in one of two ways, chosen anew each frame by Loop. In a window without
 * AlwaysUseVSync it turns vertical sync off and waits for a deadline by sleeping and then
 * spinning; otherwise it sets a vertical sync divisor. Begin saves the engine's settings and
 * starts the loop, and End puts them back and stops it.
 */
#include "field/stage/FrameRateLimiter.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Thread.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace orvane {

// Picks how many display refreshes one frame lasts: 144 Hz with a target of 60 gives 2.4, rounded
// to 2 and so 72 frames a second, if MaxVSyncDivisor allows 2. A display no faster than the target
// gives 1.
int32_t FrameRateLimiter::VSyncDivisor(float refresh, float target) {
    if (!(refresh > target)) return 1;
    // A target of 0 or less limits nothing.
    if (!(target > 0.0f)) return 1;
    const float ratio = refresh / target;
    return engine::Mathf::RoundToInt(std::clamp(ratio, 1.0f, static_cast<float>(MaxVSyncDivisor)));
}

void FrameRateLimiter::Begin() {
    // A second Begin would save the limiter's own settings as the ones to restore.
    if (Running) return;
    Running = true;
    SavedVSyncCount = engine::QualitySettings::vSyncCount();
    SavedTargetFrameRate = engine::Application::targetFrameRate();
    engine::Application::set_targetFrameRate(-1);
    loop_ = StartCoroutine(Loop());
}

void FrameRateLimiter::End() {
    if (!HasInstance() || Instance().get() != this || !Running) return;
    Running = false;
    engine::QualitySettings::set_vSyncCount(SavedVSyncCount);
    engine::Application::set_targetFrameRate(SavedTargetFrameRate);
    if (loop_) StopCoroutine(loop_);
    loop_.reset();
}

void FrameRateLimiter::Start() {
    if (HasInstance() && Instance().get() == this) Begin();
}

engine::Coroutine FrameRateLimiter::Loop() {
    float lastRefresh = 0.0f;
    int32_t appliedVSync = engine::QualitySettings::vSyncCount();
    float nextFrameTime = 0.0f;
    float lastTarget = -1.0f;
    co_yield engine::WaitForEndOfFrame();
    while (true) {
        const float refresh = static_cast<float>(engine::Screen::currentResolution().refreshRateRatio.value());
        if (!engine::Screen::fullScreen() && !AlwaysUseVSync) {
            // Neither value can match in the other branch, so a return to full screen works out
            // the divisor and applies it again.
            lastRefresh = -1.0f;
            appliedVSync = 0;
            engine::QualitySettings::set_vSyncCount(0);
            // A display that reports no refresh rate leaves the frame rate unlimited, as a target of 0
            // does: a cap of 0 would wait forever.
            const float target = TargetFrameRate > 0.0f ? std::min(TargetFrameRate, refresh) : 0.0f;
            if (target > 0.0f) {
                const float now = engine::Time::realtimeSinceStartup();
                if (target != lastTarget) {
                    lastTarget = target;
                    // A new target starts its schedule at the present moment, so this frame does
                    // not wait.
                    nextFrameTime = now;
                } else {
                    // Counting from the last deadline, not from now, keeps small delays from
                    // adding up; at 60 the deadlines lie about 16.7 ms apart.
                    nextFrameTime += 1.0f / target;
                }
                // The sleep ends early by the margin, and the cast drops part milliseconds; the
                // spin below covers the rest precisely.
                const float sleepMilliseconds = (nextFrameTime - now - SpinMarginSeconds) * 1000.0f;
                if (sleepMilliseconds > 0.0f) engine::Thread::Sleep(static_cast<int32_t>(sleepMilliseconds));
                while (engine::Time::realtimeSinceStartup() < nextFrameTime) engine::Thread::SpinWait(SpinIterations);
            }
        } else {
            lastTarget = -1.0f;
            if (refresh != lastRefresh) {
                lastRefresh = refresh;
                const int32_t divisor = VSyncDivisor(refresh, TargetFrameRate);
                if (divisor != appliedVSync) {
                    appliedVSync = divisor;
                    engine::QualitySettings::set_vSyncCount(divisor);
                }
            }
        }
        co_yield engine::WaitForEndOfFrame();
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FrameRateLimiter, FrameRateLimiter)
