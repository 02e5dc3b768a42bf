#pragma once

#include "foundation/scripting/IEventMessageService.h"
#include "foundation/scripting/IEventValueService.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Hands the scene's message service and value service to the event-script player at start,
// while Anchor is set and alive; a service left unset keeps the player's.
class EventServiceBinder : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Object> Anchor;
    engine::Ref<IEventMessageService> MessageService;
    engine::Ref<IEventValueService> ValueService;

    void Start() override;

    static void DescribeFields(engine::Fields<EventServiceBinder>& f) {
        f("Anchor", &EventServiceBinder::Anchor)("MessageService", &EventServiceBinder::MessageService)(
            "ValueService", &EventServiceBinder::ValueService);
    }
};

}  // namespace orvane
