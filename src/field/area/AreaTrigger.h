#pragma once

#include "field/area/AreaEventEntry.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

#include <optional>

namespace engine {
class Collider;
}

namespace orvane {

// The event point of a field area: a trigger box sized from its entry that starts the entry's
// script for a character that the entry's conditions accept. So far it answers whether a collider
// could fire it (the contact classification asks); the box's per-frame state and the firing itself
// come with the field's event points.
class AreaTrigger : public engine::MonoBehaviour {
public:
    // The tags of the objects that may fire a point: the player's, and the body the player drives
    // through the soul.
    static constexpr const char* PlayerTag = CharacterBase::kPlayerSideTag;
    static constexpr const char* DrivenBodyTag = "DrivenBody";
    // The name conditions test while no body is in use.
    static constexpr const char* NoBodyName = "NoBody";
    static constexpr const char* MissingScriptLog = "AreaTrigger: the event point has no entry or script.";

    engine::Ref<engine::BoxCollider> Box;
    bool Consumed = false;
    std::optional<AreaEventEntry> Entry;

    // std::invalid_argument for null; otherwise keeps the entry and sizes the box from it.
    void SetEntry(const AreaEventEntry* entry);
    // No battle in progress, no scene switch or load, no script playing, the gameplay actions enabled.
    static bool IsInteractionAllowed();
    // False without an entry, else whether CanFire would accept, without CanFire's lock: the
    // contact classification asks this, and a query must not hold the querying character still.
    bool CanFireWith(const engine::Collider* other) const;
    // The full firing check for a collider inside the box; when it accepts, the character's
    // horizontal position is locked while its event starts.
    bool CanFire(const engine::Collider* other) const;

private:
    // The firing check; the accepted character, or null.
    CharacterBase* Accepted(const engine::Collider* other) const;

    static void DescribeFields(engine::Fields<AreaTrigger>& f) { f("Box", &AreaTrigger::Box); }
};

}  // namespace orvane
