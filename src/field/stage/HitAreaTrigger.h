#pragma once

#include "foundation/hits/AttackSpec.h"
#include "foundation/hits/IHitTarget.h"

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/serialization/Fields.h"

#include <memory>
#include <vector>

namespace orvane {

// A trigger collider that hits every hit target entering it with one fixed attack. A target touched
// through a mesh collider is hit in the same physics step; the others are queued and hit at the next
// frame's update, once per entry, and are then free to be hit by the area again.
class HitAreaTrigger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Collider> Area;
    // Counts as the attacker of every hit: the attack's character when it is one, and the source
    // of the queued hits.
    engine::Ref<engine::Component> Attacker;
    std::vector<engine::Ref<IHitTarget>> Pending;

    // The fixed attack of the area.
    std::shared_ptr<AttackSpec> MakeAttack() const;

    void DisableArea() { SetAreaEnabled(false); }
    void SetAreaEnabled(bool enabled) { Area->set_enabled(enabled); }
    // Hits the queued targets in order and empties the queue; targets destroyed since are skipped.
    void FlushPending();

    static void DescribeFields(engine::Fields<HitAreaTrigger>& f) {
        f("Area", &HitAreaTrigger::Area)("Attacker", &HitAreaTrigger::Attacker);
    }
    static void RegisterMessages(engine::MessageTable<HitAreaTrigger>& m);

protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void Update() override { FlushPending(); }
};

}  // namespace orvane
