/*
 * Takes an animator out of the engine's automatic updates and drives it from one merged stream of
 * timer ticks and layer state changes. Start evaluates the animator once and then calls Setup,
 * which replaces any earlier stream and ties the new one to the game object.
 */
#include "foundation/character/AnimatorUpdateThrottle.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

#include "rx/Observable.h"
#include "rx/ObservableSources.h"
#include "rx/Unit.h"

#include <vector>

namespace orvane {

engine::Ref<engine::Animator> AnimatorUpdateThrottle::Animator() {
    if (!CachedAnimator) CachedAnimator = GetComponent<engine::Animator>();
    return CachedAnimator;
}

void AnimatorUpdateThrottle::Start() {
    Animator()->Update(0.0f);
    Setup();
}

void AnimatorUpdateThrottle::Setup() {
    const engine::Ref<engine::Animator> animator = Animator();
    engine::Debug::LogFormat("AnimatorUpdateThrottle: {} updates its animator at {} frames per second",
                             gameObject()->name(), FramesPerSecond);
    // Disabled so that the engine does not advance it as well; from here on the stream below moves
    // it.
    animator->set_enabled(false);
    // Setup may run again, and an old stream left alive would go on updating the animator beside
    // the new one.
    Subscription.Dispose();

    std::vector<rx::Observable<rx::Unit>> signals;
    if (FramesPerSecond > 0) {
        // At 20 frames per second the period is 0.05 s, and the first tick falls somewhere within
        // the first 0.05 s.
        const float period = 1.0f / static_cast<float>(FramesPerSecond);
        const float firstDelay = engine::Random::Range(0.0f, period);
        signals.push_back(rx::TimerSeconds(firstDelay, period).AsUnitObservable());
    }
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
        // The layer is captured by value because the selector runs long after the loop has ended.
        auto stateHash = [animator, layer] { return animator->GetCurrentAnimatorStateInfo(layer).shortNameHash(); };
        signals.push_back(rx::ObserveEveryValueChanged<int>(stateHash, animator.get()).AsUnitObservable());
    }
    // The interval is measured across the merged stream: a state change 0.02 s after a tick
    // advances the animator by 0.02 s, not by a whole period.
    auto advance = [animator](const rx::TimeInterval<rx::Unit>& signal) {
        if (animator) animator->Update(static_cast<float>(signal.Interval.count()));
    };
    Subscription = rx::Merge(std::move(signals)).TimeInterval().Subscribe(advance);
    Subscription.AddTo(gameObject().get());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatorUpdateThrottle, AnimatorUpdateThrottle)
