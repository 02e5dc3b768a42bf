#pragma once

#include "foundation/hits/AttackSpec.h"
#include "foundation/hits/HitTargetLog.h"
#include "foundation/hits/IHitTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "rx/Disposable.h"

#include <memory>
#include <vector>

namespace orvane {

// A short-lived trigger box that delivers one attack to what it touches. Contacts queue their
// targets; the box's update hands them the attack, after the side filter, and remembers the logs
// it has touched. A box that is its own hit source can forget its hits after a re-hit delay.
class HitBox : public engine::MonoBehaviour {
public:
    using LogList = std::vector<engine::Ref<HitTargetLog>>;

    // The name of the boxes' objects.
    static constexpr const char* ObjectName = "HitBox";
    // Whether a collider can stand for its holder's body: a solid one, or a trigger on the hitbox layer (the
    // bodies' own boxes). Other triggers (a character's highlight volume) are no body to hit.
    static bool IsBodyCollider(const engine::Collider& collider);

    engine::Ref<engine::BoxCollider> Collider;
    std::vector<engine::Ref<IHitTarget>> PendingTargets;
    std::shared_ptr<AttackSpec> Spec;
    // Without duplicates; shared, so that the module that made the box still reaches them once
    // the box is gone.
    std::shared_ptr<LogList> TouchedLogs = std::make_shared<LogList>();
    bool HitboxIsSource = false;
    bool NoDelivery = false;
    rx::Disposable RehitTimer;
    rx::Disposable DisarmTimer;

    void SetNoDelivery(bool value) { NoDelivery = value; }

    // With rehitDelay > 0 the touched logs forget this box once, that many seconds later.
    void Activate(std::shared_ptr<AttackSpec> spec, bool hitboxIsSource, float rehitDelay);
    // With seconds > 0 the box disarms that many seconds later: from then on it takes no contact and
    // delivers nothing, until it is destroyed. 0 (or less) leaves it armed.
    void DisarmAfter(float seconds);
    bool IsArmed() const { return armed_; }
    void SetShape(const engine::Vector3& rotationDegrees, const engine::Vector3& size,
                  const engine::Vector3& localPosition);
    void DestroySelf();
    void DestroyAfter(float seconds);
    // Every touched log forgets the hits recorded under this box's object.
    void ClearTouchedLogs();

    void OnContact(engine::Collider* other);
    void ProcessPending();
    void ProcessTarget(const engine::Ref<IHitTarget>& target);

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override { OnContact(other); }
    void OnTriggerStay(engine::Collider* other) override { OnContact(other); }
    void Update() override { ProcessPending(); }
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> Source() const;

    bool armed_ = true;
};

}  // namespace orvane
