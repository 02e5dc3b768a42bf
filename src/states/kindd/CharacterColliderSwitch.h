#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Switches the trigger collider of a character's attack part on and off.
class CharacterColliderSwitch : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Collider> AttackCollider;

    // Nothing without a collider.
    void SetEnabled(bool enabled) {
        if (AttackCollider) AttackCollider->set_enabled(enabled);
    }

    static void DescribeFields(engine::Fields<CharacterColliderSwitch>& f) {
        f("AttackCollider", &CharacterColliderSwitch::AttackCollider);
    }
};

}  // namespace orvane
