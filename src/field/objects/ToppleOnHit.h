#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace orvane {

class AttackSpec;

// Tips its object over, away from the attacker, when an attacker whose ToppleFlag is set hits it
// while its main collider is on: both colliders go off, the object turns 90 degrees about x in
// 0.25 s, and the topple sound plays once it lies.
class ToppleOnHit : public engine::MonoBehaviour {
public:
    static constexpr float TiltDegrees = 90.0f;
    static constexpr float ToppleSeconds = 0.25f;

    engine::Ref<engine::Collider> MainCollider;
    engine::Ref<engine::Collider> SecondCollider;

    void OnHit(const std::shared_ptr<AttackSpec>& spec);

    static void DescribeFields(engine::Fields<ToppleOnHit>& f) {
        f("MainCollider", &ToppleOnHit::MainCollider)("SecondCollider", &ToppleOnHit::SecondCollider);
    }
};

}  // namespace orvane
