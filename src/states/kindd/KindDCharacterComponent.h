#pragma once

#include "states/kindd/ParameterHolder.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace engine {
class Transform;
}

namespace orvane {

class CharacterAnimation;
class CharacterColliderSwitch;
class ConstraintCarrier;
class PlayerController;

// The kind-D character's own component, prepared in the scene: its animation, parameter block
// (a KindDParams), carrier, player controller, attack collider switch and model.
class KindDCharacterComponent : public ParameterHolder {
public:
    engine::Ref<CharacterAnimation> Animation;
    engine::Ref<ConstraintCarrier> Carrier;
    engine::Ref<PlayerController> Controller;
    engine::Ref<CharacterColliderSwitch> AttackCollider;
    // The model part; its transform and its first child's are scaled by the switch.
    engine::Ref<engine::Transform> Model;

    static void DescribeFields(engine::Fields<KindDCharacterComponent>& f);
};

}  // namespace orvane
