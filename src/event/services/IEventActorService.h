#pragma once

#include "foundation/scripting/IEventServiceDisposal.h"

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"
#include "event/services/ActorScriptEnums.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class AnimationClip;
}

namespace orvane {

class CharacterBase;
class EventScriptAsset;
class SceneDirectoryBase;

// The event scripts' service for the characters of a scene: actors found by name in the scene's
// registry, and the character the player controls. Every operation has a do-nothing default: a
// step operation answers the empty step, a query false, anything else does nothing.
class IEventActorService : public IEventServiceDisposal {
public:
    using Step = std::shared_ptr<IEventStep>;

    virtual ~IEventActorService() = default;

    // The scene's object directory, whose registry holds the actors (none: every lookup finds nothing).
    virtual void AttachRegistry(const engine::Ref<SceneDirectoryBase>& /*holder*/) {}

    // ---- Appearance ----
    // Reuses or spawns the character of the body id at the position under the name and hands it the
    // script (none: no script); the step runs while it appears.
    virtual Step SpawnActor(std::int64_t /*bodyId*/, engine::Vector3 /*position*/, bool /*flag*/,
                            const std::string& /*name*/, std::int32_t /*yaw*/,
                            const engine::Ref<EventScriptAsset>& /*script*/, bool /*instant*/) {
        return EmptyEventStep::Instance();
    }
    // Adds the character id to the flag store and hides the actor unless keepVisible.
    virtual Step RecordActorId(const std::string& /*name*/, bool /*keepVisible*/) { return EmptyEventStep::Instance(); }
    virtual Step HideAllCharacters() { return EmptyEventStep::Instance(); }
    virtual Step ShowActor(const std::string& /*name*/, float /*fadeSeconds*/) { return EmptyEventStep::Instance(); }
    virtual Step HideActor(const std::string& /*name*/, bool /*keepHidden*/, float /*fadeSeconds*/) {
        return EmptyEventStep::Instance();
    }
    virtual Step HideTrackedActors(bool /*keepHidden*/) { return EmptyEventStep::Instance(); }
    virtual Step ShowTrackedActors() { return EmptyEventStep::Instance(); }
    virtual Step ShowPlayer(float /*fadeSeconds*/) { return EmptyEventStep::Instance(); }
    virtual Step HidePlayer(float /*fadeSeconds*/) { return EmptyEventStep::Instance(); }

    // ---- Movement ----
    virtual Step WarpActor(const std::string& /*name*/, engine::Vector3 /*position*/) { return EmptyEventStep::Instance(); }
    virtual Step WarpPlayer(engine::Vector3 /*position*/) { return EmptyEventStep::Instance(); }
    virtual Step MoveActor(const std::string& /*name*/, engine::Vector3 /*destination*/, float /*speed*/, bool /*run*/,
                           bool /*keepFacing*/) {
        return EmptyEventStep::Instance();
    }
    virtual Step MovePlayer(engine::Vector3 /*destination*/, float /*speed*/, bool /*run*/, bool /*keepFacing*/) {
        return EmptyEventStep::Instance();
    }
    virtual Step StopActor(const std::string& /*name*/, bool /*flag*/) { return EmptyEventStep::Instance(); }
    virtual Step StopPlayer() { return EmptyEventStep::Instance(); }

    // ---- Facing ----
    virtual Step TurnActorSide(const std::string& /*name*/, bool /*negativeX*/) { return EmptyEventStep::Instance(); }
    virtual Step TurnActorFront(const std::string& /*name*/, bool /*back*/) { return EmptyEventStep::Instance(); }
    // Turns the named character towards the other one, or towards the controlled character.
    virtual Step FaceActorToActor(const std::string& /*name*/, const std::string& /*targetName*/) {
        return EmptyEventStep::Instance();
    }
    virtual Step FaceActorToPlayer(const std::string& /*name*/) { return EmptyEventStep::Instance(); }
    virtual Step TurnPlayerSide(bool /*negativeX*/) { return EmptyEventStep::Instance(); }
    virtual Step TurnPlayerFront(bool /*back*/) { return EmptyEventStep::Instance(); }
    virtual Step FacePlayerToActor(const std::string& /*targetName*/) { return EmptyEventStep::Instance(); }

    // ---- Animation and control ----
    virtual Step SitActor(const std::string& /*name*/) { return EmptyEventStep::Instance(); }
    virtual Step StandActor(const std::string& /*name*/) { return EmptyEventStep::Instance(); }
    virtual Step SitPlayer() { return EmptyEventStep::Instance(); }
    virtual Step StandPlayer() { return EmptyEventStep::Instance(); }
    virtual Step PlayActorClip(const std::string& /*name*/, const engine::Ref<engine::AnimationClip>& /*clip*/,
                               bool /*loop*/, float /*speed*/, ActorClipMode /*mode*/) {
        return EmptyEventStep::Instance();
    }
    virtual Step PlayPlayerClip(const engine::Ref<engine::AnimationClip>& /*clip*/, bool /*loop*/, float /*speed*/,
                                ActorClipMode /*mode*/) {
        return EmptyEventStep::Instance();
    }
    virtual Step HitReactActor(const std::string& /*name*/, bool /*front*/) { return EmptyEventStep::Instance(); }
    virtual Step HitReactPlayer(bool /*front*/) { return EmptyEventStep::Instance(); }
    virtual Step SwitchControlToActor(const std::string& /*name*/) { return EmptyEventStep::Instance(); }
    virtual Step ReturnControl() { return EmptyEventStep::Instance(); }

    // ---- At once ----
    virtual void SpawnDecal(engine::Vector3 /*position*/) {}
    virtual void SendPartnerEvent5() {}
    virtual void SendPartnerEvent39() {}
    virtual void RestoreActiveBodyHp() {}
    // The marks of the named character's status record.
    virtual void MarkActor(const std::string& /*name*/) {}
    virtual void MarkActorToday(const std::string& /*name*/) {}
    virtual void UnmarkActorToday(const std::string& /*name*/) {}
    virtual void UnmarkActor(const std::string& /*name*/) {}
    virtual void SetPlayerHighlight(HighlightKind /*kind*/) {}
    virtual void SetActorHighlight(const std::string& /*name*/, HighlightKind /*kind*/) {}
    virtual void ClearPlayerHighlight() {}
    virtual void ClearActorHighlight(const std::string& /*name*/) {}

    // ---- Queries on the controlled character ----
    virtual bool HasControlledCharacter() { return false; }
    virtual bool ControlledNumberIs(std::int32_t /*value*/) { return false; }
    virtual bool ControlledIdIs(std::int64_t /*id*/) { return false; }
    virtual bool ControlledEntityKindIs(std::int32_t /*value*/) { return false; }
    // The controlled character carries an effect of the kind.
    virtual bool ControlledHasEffectKind(std::int32_t /*kind*/) { return false; }
    // The controlled character, else the player's own body; none without a player.
    virtual engine::Ref<CharacterBase> GetPlayerCharacter() { return {}; }
};

}  // namespace orvane
