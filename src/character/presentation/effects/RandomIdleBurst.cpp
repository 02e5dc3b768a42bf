/*
 * Runs a timer that renews itself: Schedule waits a random delay, then OnTimer plays the burst if
 * the animator state has finished and schedules again either way. PlayOnce and Schedule both check
 * CanRun, so a delay that ends while the component is disabled breaks the chain until Schedule is
 * called again.
 */
#include "character/presentation/effects/RandomIdleBurst.h"

#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "rx/ObservableSources.h"

#include <chrono>

namespace orvane {

bool RandomIdleBurst::CanRun() const { return engine::Application::isPlaying() && isActiveAndEnabled(); }

void RandomIdleBurst::PlayOnce() {
    if (!CanRun()) return;
    if (Animator) Animator->Play(StateName, 0, 0.0f);
    const float x = engine::Random::Range(OffsetRange.x, OffsetRange.z);
    const float z = engine::Random::Range(OffsetRange.y, OffsetRange.w);
    // Offsets from BasePosition, not from the current position, so the object does not drift over
    // repeated bursts.
    transform()->set_localPosition(BasePosition + engine::Vector3(x, 0.0f, z));
    Particles->Play(true);
}

void RandomIdleBurst::Schedule() {
    if (!CanRun()) return;
    Busy = true;
    const int32_t delay = engine::Random::Range(MinimumDelay, MaximumDelay);
    // The tick itself is ignored; OnTimer hangs on the timer's completion.
    rx::Timer(std::chrono::milliseconds(delay))
        .Subscribe([](const int64_t&) {}, [self = engine::Ref<RandomIdleBurst>(this)] { self->OnTimer(); })
        .AddTo(this);
}

void RandomIdleBurst::OnTimer() {
    if (!Animator || Animator->GetCurrentAnimatorStateInfo(0).normalizedTime() >= 1.0f) {
        Busy = false;
        PlayOnce();
    }
    Schedule();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::RandomIdleBurst, RandomIdleBurst)
