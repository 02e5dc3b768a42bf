#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The component on an actor's root object that names where the actor's model goes: models are
// spawned under the spawn parent holder's object.
class ActorRoot : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Component> SpawnParent;

    static void DescribeFields(engine::Fields<ActorRoot>& f) { f("SpawnParent", &ActorRoot::SpawnParent); }
};

}  // namespace orvane
