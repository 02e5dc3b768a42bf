#pragma once

#include "foundation/hits/AttackSpec.h"
#include "foundation/hits/HitTargetLog.h"
#include "foundation/hits/IHitTarget.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "rx/Disposable.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvane {

// The trigger that carries one attack: decides which touching targets it hits (never the attacker,
// and no friendly fire in stance mode), hands them the attack, and remembers the logs it touched.
// Contacts arrive in the fixed steps; the targets they collect are hit in the frame's Update.
class AttackHitCollider : public engine::MonoBehaviour {
public:
    // The tag of the objects whose contact ends a destroy-on-hit collider.
    static constexpr const char* kContactTag = "Obstacle";

    std::function<void(const engine::Vector3&)> OnEnded;
    std::function<void(const engine::Vector3&, const std::shared_ptr<AttackSpec>&)> OnTagContact;

    // Stores the attack; with a re-hit delay above 0 (the attack's DefinitionFloat4), forgets the
    // touched targets after it.
    void Activate(std::shared_ptr<AttackSpec> attack);
    void SetDestroyOnHit(bool value) { DestroyOnHit = value; }
    void SetDestroyOnPlayerSide(bool value) { DestroyOnPlayerSide = value; }
    void SetTagContactOnly(bool value) { TagContactOnly = value; }

    void OnTriggerContact(engine::Collider* other);
    void ProcessPending();
    void End();
    void ClearTouchedLogs();

    std::shared_ptr<AttackSpec> Attack;
    std::vector<engine::Ref<IHitTarget>> PendingTargets;
    std::vector<engine::Ref<HitTargetLog>> TouchedLogs;
    rx::Disposable Lifetime;
    bool DestroyOnHit = false;
    bool DestroyOnPlayerSide = false;
    bool TagContactOnly = false;

protected:
    // Every fixed step of a contact: a target's log keeps it from being hit twice until cleared.
    void OnTriggerEnter(engine::Collider* other) override { OnTriggerContact(other); }
    void OnTriggerStay(engine::Collider* other) override { OnTriggerContact(other); }
    void Update() override { ProcessPending(); }
    void OnDestroy() override { End(); }

private:
    void ApplyHit(const engine::Ref<IHitTarget>& target);
};

}  // namespace orvane
