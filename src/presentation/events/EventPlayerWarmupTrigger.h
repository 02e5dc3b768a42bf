#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"

#include <string_view>

namespace engine {
class Collider;
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// At the first trigger event of its object, makes sure the event-script player exists and is
// initialised, then switches off its collider and itself.
class EventPlayerWarmupTrigger : public engine::MonoBehaviour {
public:
    static constexpr std::string_view NoColliderLog = "EventPlayerWarmupTrigger: no collider on the object.";
    static constexpr std::string_view NoReferenceLog = "EventPlayerWarmupTrigger: the required reference is not set.";

    // Set in the scene; only its presence is checked.
    engine::Ref<engine::Object> Required;

    void Start() override;
    void OnTrigger();
    void ClearSubscription() { subscription_ = rx::Disposable(); }
    const engine::Ref<engine::Collider>& TriggerCollider() const { return collider_; }

    static void DescribeFields(engine::Fields<EventPlayerWarmupTrigger>& f);

private:
    engine::Coroutine Warmup();
    void SwitchOff();

    engine::Ref<engine::Collider> collider_;
    rx::Disposable subscription_;
};

}  // namespace orvane
