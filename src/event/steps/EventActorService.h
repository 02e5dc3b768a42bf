#pragma once

#include "foundation/scripting/EventServiceBase.h"
#include "foundation/scripting/StepHandle.h"
#include "event/services/IEventActorService.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace orvane {

class CharacterBase;
class CharacterCommandSource;
class CharacterStatus;
class PlayerController;

// The event scripts' actor service: actors are the characters of the attached scene registry,
// found by name on every call; the player is the PlayerController registered under its object
// name. Each operation acts at once and answers the empty step, or answers a step that drives the
// character through its own state machine until it is done.
class EventActorService : public EventServiceBase, public IEventActorService {
public:
    // Parts of the warnings: prefix, this type's name, then the text and the actor name.
    static constexpr const char* LogPrefix = "[Event] ";
    static constexpr const char* TypeName = "EventActorService";
    static constexpr const char* NotFoundText = ": no actor named ";
    static constexpr const char* InactiveText = ": the actor is inactive: ";
    static constexpr const char* NoHolderText = ": no script holder on the actor ";
    static constexpr const char* NoRegistryText = ": no scene registry to spawn the actor ";
    static constexpr const char* NoTablesText = ": no battle tables to spawn the actor ";
    static constexpr const char* NoEntranceText = ": the entrance did not spawn the actor ";
    static constexpr const char* NotTrackedText = ": a tracked name has no actor: ";
    static constexpr const char* NoIdShowText = ": the name to show is no character id: ";
    static constexpr const char* NoIdHideText = ": the name to hide is no character id: ";
    static constexpr const char* NoPlayerText = ": no player character";
    static constexpr const char* TargetNotFoundText = ": no target named ";
    static constexpr const char* TargetInactiveText = ": the target is inactive: ";
    static constexpr const char* NoMoveInputText = ": no move input, turning by look rotation";
    static constexpr const char* BodyTurnText = ": turning the body in the clip state: ";
    static constexpr const char* NoPostureInputText = ": no character or move input for the posture";
    static constexpr const char* AlreadyRestingText = ": the character rests already";
    static constexpr const char* NotRestingText = ": the character does not rest";
    static constexpr const char* ClipStateMissedText = ": the clip's state did not start on ";
    static constexpr const char* ClipTimeOutPattern = "{}{}: the clip ran out of time on {} (time {}, mode {}, state {})";
    static constexpr const char* NoBridgeText = ": no root-motion bridge, placed directly: ";

    // The entrance that spawned actors come out of.
    static constexpr const char* EntrancePrefabKey = "EventActorEntrance";
    static constexpr const char* EntranceParentName = "EventActors";
    static constexpr const char* EntranceObjectName = "EventActorEntrance";

    // The nudge that turns a character towards a side.
    static constexpr float NudgeLength = 0.01f;
    // Walking ends this close to the destination (squared XZ distance), after this long without
    // moving further than StuckStep per poll.
    static constexpr float ArrivedSquared = 0.001f;
    static constexpr float StuckStep = 0.01f;
    static constexpr float StuckSeconds = 2.0f;
    // A clip times out at this share of its expected length.
    static constexpr float ClipTimeOutShare = 1.1f;

    // Actor name to whether the actor should be active; none until a script starts or a registry
    // is attached.
    std::optional<std::unordered_map<std::string, bool>> TrackedActors;
    engine::Ref<SceneDirectoryBase> RegistryHolder;

    // Lifecycle: the initialisation forgets the holder; a start makes the tracked table when there
    // is none.
    void Initialize() override;
    void OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) override;

    void AttachRegistry(const engine::Ref<SceneDirectoryBase>& holder) override;

    // ---- Appearance ----
    Step SpawnActor(std::int64_t bodyId, engine::Vector3 position, bool flag, const std::string& name, std::int32_t yaw,
                    const engine::Ref<EventScriptAsset>& script, bool instant) override;
    Step RecordActorId(const std::string& name, bool keepVisible) override;
    Step HideAllCharacters() override;
    Step ShowActor(const std::string& name, float fadeSeconds) override;
    Step HideActor(const std::string& name, bool keepHidden, float fadeSeconds) override;
    Step HideTrackedActors(bool keepHidden) override;
    Step ShowTrackedActors() override;
    Step ShowPlayer(float fadeSeconds) override;
    Step HidePlayer(float fadeSeconds) override;

    // ---- Movement ----
    // Snaps the position to the ground and places the transform there (a rigid body asleep meanwhile).
    static void PlaceAt(const engine::Ref<engine::Transform>& transform, const engine::Vector3& position);
    Step WarpActor(const std::string& name, engine::Vector3 position) override;
    Step WarpPlayer(engine::Vector3 position) override;
    Step MoveActor(const std::string& name, engine::Vector3 destination, float speed, bool run, bool keepFacing) override;
    Step MovePlayer(engine::Vector3 destination, float speed, bool run, bool keepFacing) override;
    Step StopActor(const std::string& name, bool flag) override;
    Step StopPlayer() override;

    // ---- Facing ----
    Step TurnActorSide(const std::string& name, bool negativeX) override;
    Step TurnActorFront(const std::string& name, bool back) override;
    Step FaceActorToActor(const std::string& name, const std::string& targetName) override;
    Step FaceActorToPlayer(const std::string& name) override;
    Step TurnPlayerSide(bool negativeX) override;
    Step TurnPlayerFront(bool back) override;
    Step FacePlayerToActor(const std::string& targetName) override;

    // ---- Animation and control ----
    Step SitActor(const std::string& name) override;
    Step StandActor(const std::string& name) override;
    Step SitPlayer() override;
    Step StandPlayer() override;
    Step PlayActorClip(const std::string& name, const engine::Ref<engine::AnimationClip>& clip, bool loop, float speed,
                       ActorClipMode mode) override;
    Step PlayPlayerClip(const engine::Ref<engine::AnimationClip>& clip, bool loop, float speed,
                        ActorClipMode mode) override;
    Step HitReactActor(const std::string& name, bool front) override;
    Step HitReactPlayer(bool front) override;
    Step SwitchControlToActor(const std::string& name) override;
    Step ReturnControl() override;

    // ---- At once ----
    void SpawnDecal(engine::Vector3 position) override;
    void SendPartnerEvent5() override;
    void SendPartnerEvent39() override;
    void RestoreActiveBodyHp() override;
    void MarkActor(const std::string& name) override;
    void MarkActorToday(const std::string& name) override;
    void UnmarkActorToday(const std::string& name) override;
    void UnmarkActor(const std::string& name) override;
    void SetPlayerHighlight(HighlightKind kind) override;
    void SetActorHighlight(const std::string& name, HighlightKind kind) override;
    void ClearPlayerHighlight() override;
    void ClearActorHighlight(const std::string& name) override;

    // ---- Queries ----
    bool HasControlledCharacter() override;
    bool ControlledNumberIs(std::int32_t value) override;
    bool ControlledIdIs(std::int64_t id) override;
    bool ControlledEntityKindIs(std::int32_t value) override;
    bool ControlledHasEffectKind(std::int32_t kind) override;
    engine::Ref<CharacterBase> GetPlayerCharacter() override;

    // Shared by the steps.
    SceneNamedObjectRegistry* Registry() const;
    engine::Ref<CharacterBase> FindActor(const std::string& name) const;
    // The registered object under the player's name when it is exactly a PlayerController.
    engine::Ref<PlayerController> FindPlayer() const;
    // The actor when it, its object and the object's activity in the hierarchy are there; else a
    // warning (unless silent) and none.
    engine::Ref<CharacterBase> FindActiveActor(const std::string& name, bool silent) const;
    // The player's current character, else the player's own body (KindDCharacter) on the player
    // object (inChildren: in its children, active ones only).
    static engine::Ref<CharacterBase> CurrentOrBody(const PlayerController& player, bool inChildren);
    static engine::Ref<CharacterCommandSource> MoveInputOf(const engine::Component& component);
    static void ZeroMoveInput(const engine::Ref<CharacterCommandSource>& input);
    static bool IsTurnable(std::int32_t state);
    static bool IsReaction(std::int32_t state);
    void Warn(const std::string& text) const;
    void Warn(const char* text, const std::string& name) const;

private:
    // The status record of a name that is a character id; none otherwise.
    static std::shared_ptr<CharacterStatus> StatusOf(const std::string& name, std::int64_t& id);
    static void StoreStatus(std::int64_t id, const std::shared_ptr<CharacterStatus>& status);
    void SetMark(const std::string& name, bool today, bool value);
    void SetTracked(const std::string& name, bool active);
    // The name HideTrackedActors and ShowTrackedActors leave alone.
    std::string ExcludedTrackedName();
    static Step FadeStep(const engine::Ref<engine::Component>& target, float from, float to, float seconds,
                         std::function<void()> end);
    Step BuildMoveStep(const engine::Ref<CharacterBase>& character, const engine::Vector3& destination, float speed,
                       bool run, bool keepFacing);
    Step BuildStopStep(const engine::Ref<CharacterBase>& character, bool flag);
    Step BuildSideTurn(const engine::Ref<CharacterBase>& character, const std::string& name, bool negativeX,
                       bool forPlayer);
    Step BuildFrontTurn(const engine::Ref<CharacterBase>& character, bool back, bool forPlayer);
    Step BuildFaceStep(const engine::Ref<CharacterBase>& actor, const engine::Ref<engine::Transform>& target);
    Step BuildClipStep(const engine::Ref<CharacterBase>& character, const engine::Ref<engine::AnimationClip>& clip,
                       bool loop, float speed, ActorClipMode mode);
    Step BuildPostureStep(const engine::Ref<CharacterBase>& character,
                          const engine::Ref<CharacterCommandSource>& input, bool toRest);
    Step BuildHitStep(const engine::Ref<CharacterBase>& character, bool front, bool forPlayer);
};

}  // namespace orvane
