#pragma once

#include "field/area/AreaEventEntry.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "rx/Disposable.h"

#include <optional>

namespace engine {
class Collider;
}

namespace orvane {

// The event point of a field area: a trigger box sized from its entry, on only while the entry's
// flag lists allow the event and nothing else goes on (no battle, scene switch, script or input
// lock), that starts the entry's script for a character staying inside whom the entry's conditions
// accept. A battle of a context that consumes event points switches the point off for good.
class AreaTrigger : public engine::MonoBehaviour {
public:
    // The tags of the objects that may fire a point: the player's, and the body the player drives
    // through the soul.
    static constexpr const char* PlayerTag = CharacterBase::kPlayerSideTag;
    static constexpr const char* DrivenBodyTag = "DrivenBody";
    // The name conditions test while no body is in use.
    static constexpr const char* NoBodyName = "NoBody";
    static constexpr const char* MissingScriptLog = "AreaTrigger: the event point has no entry or script.";
    static constexpr const char* StartLog = "AreaTrigger: {} starts, can be enabled: {}";

    // The trigger-stay subscription, ended with the component.
    rx::Disposable Subscription;
    engine::Ref<engine::BoxCollider> Box;
    bool Consumed = false;
    std::optional<AreaEventEntry> Entry;

    // std::invalid_argument for null; otherwise keeps the entry and sizes the box from it.
    void SetEntry(const AreaEventEntry* entry);
    // No battle in progress, no scene switch or load, no script playing, the gameplay actions enabled.
    static bool IsInteractionAllowed();
    // Disables the box and fires on every trigger stay from then on.
    void Start() override;
    // Decides whether the box is on this frame.
    void Update() override;
    // The entry's flag lists allow the box: false without an entry or once consumed; true with both
    // lists empty; false when a blocking key is counted; true when a required key is; else whether
    // there are no required keys. Every key is read.
    bool CanBeEnabled() const;
    // Consumed, or a battle in progress whose context consumes event points.
    bool IsConsumed() const;
    // False without an entry, else whether CanFire would accept, without CanFire's lock: the
    // contact classification asks this, and a query must not hold the querying character still.
    bool CanFireWith(const engine::Collider* other) const;
    // The full firing check for a collider inside the box; when it accepts, the character's
    // horizontal position is locked while its event starts.
    bool CanFire(const engine::Collider* other) const;
    // When CanFire accepts: plays the entry's script (not forced); whether it started or was queued.
    bool TryFire(const engine::Collider* other);

    // The box is the one serialized field: a cloned point keeps its own box.
    static void DescribeFields(engine::Fields<AreaTrigger>& f) { f("Box", &AreaTrigger::Box); }

private:
    // The firing check; the accepted character, or null.
    CharacterBase* Accepted(const engine::Collider* other) const;

};

}  // namespace orvane
