#pragma once

#include "foundation/hits/AttackSpec.h"
#include "foundation/hits/IHitTarget.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace orvane {

// A hit target that passes the attacks it receives on through its Hit event. Its collider is solid
// and switched off from waking until SetColliderEnabled turns it on.
class HitRelay : public engine::MonoBehaviour, public IHitTarget {
public:
    // The object's own collider when not set.
    engine::Ref<engine::Collider> HitCollider;
    engine::Event<std::shared_ptr<AttackSpec>> Hit;

    // Raises Hit with the attack; the source is not used.
    void OnHit(const std::shared_ptr<AttackSpec>& attack, const engine::Ref<engine::GameObject>& source) override;
    engine::Ref<engine::GameObject> TargetObject() override { return gameObject(); }
    // A null access without a collider.
    void SetColliderEnabled(bool enabled) { HitCollider->set_enabled(enabled); }

    static void DescribeFields(engine::Fields<HitRelay>& f) { f("HitCollider", &HitRelay::HitCollider); }

protected:
    void Awake() override;
};

}  // namespace orvane
