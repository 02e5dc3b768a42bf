#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <optional>

namespace orvane {

// Hides its target while an event script plays. It starts following the event player once the boot
// has finished; a script that started before that leaves the target shown.
class EventHiddenObject : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> Target;

    void Hide();
    void Show();

    static void DescribeFields(engine::Fields<EventHiddenObject>& f) { f("Target", &EventHiddenObject::Target); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Coroutine FollowEvents();

    std::optional<engine::Event<>::HandlerId> started_;
    std::optional<engine::Event<>::HandlerId> finished_;
};

}  // namespace orvane
