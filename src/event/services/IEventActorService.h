#pragma once

#include "event/EmptyEventStep.h"
#include "event/IEventStep.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

class CharacterBase;
class EventScriptAsset;

// The event scripts' service for the characters of a scene: spawning, facing and body tests. Its
// operations join as the commands that call them are built; one left out by an implementation
// answers false.
class IEventActorService {
public:
    virtual ~IEventActorService() = default;

    // ---- Effect kinds ----
    // The controlled character carries an effect of the kind.
    virtual bool ControlledHasEffectKind(std::int32_t /*kind*/) { return false; }

    // Spawning, facing and marks.
    // Reuses or spawns the character of the body id at the position under the name and hands it the
    // script (none: no script); the step runs while it appears.
    virtual std::shared_ptr<IEventStep> SpawnActor(std::int64_t /*bodyId*/, engine::Vector3 /*position*/, bool /*flag*/,
                                                   const std::string& /*name*/, std::int32_t /*yaw*/,
                                                   const engine::Ref<EventScriptAsset>& /*script*/, bool /*instant*/) {
        return EmptyEventStep::Instance();
    }
    // Turns the named character towards the other one, or towards the controlled character.
    virtual std::shared_ptr<IEventStep> FaceActorToActor(const std::string& /*name*/, const std::string& /*targetName*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> FaceActorToPlayer(const std::string& /*name*/) {
        return EmptyEventStep::Instance();
    }
    // Marks the named character's status for the day.
    virtual void MarkActorToday(const std::string& /*name*/) {}

    // ---- The player ----
    // The character the player controls, else the player's own body; none without a player.
    virtual engine::Ref<CharacterBase> GetPlayerCharacter() { return {}; }
};

}  // namespace orvane
