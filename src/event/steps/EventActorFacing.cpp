// The actor service's facing steps: side turns by a nudge, front and back turns, facing another
// character.
#include "event/steps/EventActorService.h"

#include "character/commands/CharacterCommandSource.h"
#include "character/player/PlayerController.h"
#include "character/utilities/CharacterUtil.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/objects/TransformUtil.h"
#include "gameplay/ActorView.h"
#include "states/kindd/KindDCharacter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {

namespace {

// The nudge towards the target's side of X (none at the same X).
engine::Vector2 NudgeTowards(float fromX, float toX) {
    // Normalising leaves just the sign of the difference. From X 2 to X 5 the difference 3 becomes
    // 1 and the nudge is (NudgeLength, 0); from 5 to 2 it is (-NudgeLength, 0). The distance makes
    // no difference.
    const engine::Vector3 v = engine::Vector3(toX - fromX, 0.0f, 0.0f).normalized();
    return engine::Vector2(EventActorService::NudgeLength * v.x, EventActorService::NudgeLength * v.y);
}

// Pitch and roll are 0, so applying this rotation also stands a tilted character upright.
engine::Quaternion Yaw(float degrees) { return engine::Quaternion::Euler(0.0f, degrees, 0.0f); }

// The pivot that turns with the character on a completed side turn: its actor view's fixed child.
engine::Ref<engine::Transform> PivotOf(const CharacterBase& character) {
    const engine::Ref<ActorView> view = character.GetComponent<ActorView>();
    return view ? view->FixedChild : engine::Ref<engine::Transform>();
}

}  // namespace

// ---- Side turns ----

EventActorService::Step EventActorService::TurnActorSide(const std::string& name, bool negativeX) {
    // Without a matching actor the event gets an empty step and carries on. SpawnActor also uses
    // this turn as a child of its entrance.
    const engine::Ref<CharacterBase> actor = FindActiveActor(name, true);
    if (!actor) return EmptyEventStep::Instance();
    return BuildSideTurn(actor, name, negativeX, false);
}

EventActorService::Step EventActorService::TurnPlayerSide(bool negativeX) {
    const engine::Ref<PlayerController> player = FindPlayer();
    const engine::Ref<CharacterBase> character = player ? CurrentOrBody(*player, false) : engine::Ref<CharacterBase>();
    // Without a player character there is nothing to turn.
    if (!character) return EmptyEventStep::Instance();
    // Input left over from play is cleared before the turn starts sending its own nudges.
    character->ReceiveMoveInput(engine::Vector2(0.0f, 0.0f));
    // The name serves the log line for non-player actors alone, so the player's turn can pass an
    // empty one.
    return BuildSideTurn(character, std::string(), negativeX, true);
}

EventActorService::Step EventActorService::BuildSideTurn(const engine::Ref<CharacterBase>& character,
                                                         const std::string& name, bool negativeX, bool forPlayer) {
    // The two sides are fixed yaws. With negativeX the target is 270 degrees and the nudge
    // (-NudgeLength, 0); otherwise they are 90 degrees and (NudgeLength, 0).
    const float targetYaw = negativeX ? 270.0f : 90.0f;
    const engine::Vector2 nudge(negativeX ? -NudgeLength : NudgeLength, 0.0f);
    auto step = std::make_shared<StepHandle<>>();
    // The turn comes from the character's own response to move input, so the nudge is sent again
    // on each poll until the yaw reads as the wanted side.
    step->DoneCondition = [this, character, name, negativeX, forPlayer, targetYaw, nudge] {
        if (!character) return true;
        const std::int32_t state = character->CurrentStateId();
        // A reaction ends the step unturned so that the event is not held up by it. A state that
        // is merely not turnable makes the step wait.
        if (IsReaction(state)) return true;
        if (!IsTurnable(state)) return false;
        // In state 5 an actor other than the player gets no nudge: its rigidbody is given the
        // target yaw directly, keeping its pitch and roll. The player is nudged in this state too.
        if (state == 5 && !forPlayer) {
            engine::Debug::Log(std::string(LogPrefix) + TypeName + BodyTurnText + name);
            const engine::Ref<engine::Rigidbody>& body = character->GetCachedComponent();
            if (body) {
                const engine::Vector3 euler = body->rotation().eulerAngles();
                body->set_rotation(engine::Quaternion::Euler(euler.x, targetYaw, euler.z));
            }
        } else {
            character->ReceiveMoveInput(nudge);
        }
        // The end test asks which side the yaw belongs to instead of comparing it with targetYaw,
        // so the character need not stand at exactly 90 or 270 degrees.
        const float yaw = character->transform()->eulerAngles().y;
        return negativeX ? CharacterUtil::IsFacingNegativeX(yaw) : CharacterUtil::IsFacingPositiveX(yaw);
    };
    // A skip does not look at the character's state. It writes the target yaw to the transform and
    // to the actor view's pivot, so both agree without the nudged turn having played, and it
    // finishes in one call.
    step->SkipCondition = [character, targetYaw] {
        if (!character) return true;
        character->transform()->set_rotation(Yaw(targetYaw));
        if (const engine::Ref<engine::Transform> pivot = PivotOf(*character)) pivot->set_rotation(Yaw(targetYaw));
        return true;
    };
    // Takes back the last nudge, which would otherwise remain as the character's move input after
    // the turn.
    step->OnCleanup = [character] {
        if (character) character->ReceiveMoveInput(engine::Vector2(0.0f, 0.0f));
    };
    return step;
}

// ---- Front and back ----

EventActorService::Step EventActorService::TurnActorFront(const std::string& name, bool back) {
    const engine::Ref<CharacterBase> actor = FindActiveActor(name, true);
    if (!actor) return EmptyEventStep::Instance();
    return BuildFrontTurn(actor, back, false);
}

EventActorService::Step EventActorService::TurnPlayerFront(bool back) {
    const engine::Ref<PlayerController> player = FindPlayer();
    const engine::Ref<CharacterBase> character = player ? CurrentOrBody(*player, false) : engine::Ref<CharacterBase>();
    if (!character) return EmptyEventStep::Instance();
    return BuildFrontTurn(character, back, true);
}

EventActorService::Step EventActorService::BuildFrontTurn(const engine::Ref<CharacterBase>& character, bool back,
                                                          bool forPlayer) {
    // Back is a yaw of 180 degrees and front a yaw of 0.
    const engine::Quaternion rotation = Yaw(back ? 180.0f : 0.0f);
    // Unlike the side turn, this sets the rotation outright and is done in the first poll that
    // finds a turnable state. A reaction ends it with the rotation unchanged.
    auto turn = [character, rotation] {
        if (!character) return true;
        const std::int32_t state = character->CurrentStateId();
        if (IsReaction(state)) return true;
        if (!IsTurnable(state)) return false;
        TransformUtil::SetRotation(character->transform(), rotation, true);
        return true;
    };
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = turn;
    // The player's skip ignores the state and finishes at once. An actor's skip reuses the normal
    // turn, so it still returns false while the state is not turnable and leaves a reacting actor
    // as it is.
    if (forPlayer)
        step->SkipCondition = [character, rotation] {
            if (character) TransformUtil::SetRotation(character->transform(), rotation, true);
            return true;
        };
    else
        step->SkipCondition = turn;
    // The turn sends no input of its own; this clears whatever the character still held, so it
    // does not move off in the new direction.
    step->OnCleanup = [character] {
        if (character) character->ReceiveMoveInput(engine::Vector2(0.0f, 0.0f));
    };
    return step;
}

// ---- Facing another character ----

EventActorService::Step EventActorService::FaceActorToActor(const std::string& name, const std::string& targetName) {
    // An actor has no direction to itself, so the request is dropped without a warning.
    if (name == targetName) return EmptyEventStep::Instance();
    const engine::Ref<CharacterBase> actor = FindActor(name);
    // Both characters have to exist and be active when the step is built, and each failure has its
    // own warning. FacePlayerToActor checks its target later, while the step is polled.
    if (!actor || !actor->gameObject()) {
        Warn(NotFoundText, name);
        return EmptyEventStep::Instance();
    }
    if (!actor->gameObject()->activeInHierarchy()) {
        Warn(InactiveText, name);
        return EmptyEventStep::Instance();
    }
    const engine::Ref<CharacterBase> target = FindActor(targetName);
    if (!target || !target->gameObject()) {
        Warn(TargetNotFoundText, targetName);
        return EmptyEventStep::Instance();
    }
    if (!target->gameObject()->activeInHierarchy()) {
        Warn(TargetInactiveText, targetName);
        return EmptyEventStep::Instance();
    }
    // The target's transform is passed, not its position, so the step faces the place where the
    // target stands when the turn happens.
    return BuildFaceStep(actor, target->transform());
}

EventActorService::Step EventActorService::FaceActorToPlayer(const std::string& name) {
    // The player is the target here and is looked up first, since without one there is nothing to
    // face.
    const engine::Ref<CharacterBase> player = GetPlayerCharacter();
    if (!player) {
        Warn(NoPlayerText);
        return EmptyEventStep::Instance();
    }
    const engine::Ref<CharacterBase> actor = FindActor(name);
    if (!actor || !actor->gameObject()) {
        Warn(TargetNotFoundText, name);
        return EmptyEventStep::Instance();
    }
    if (!player->gameObject()->activeInHierarchy()) {
        Warn(TargetInactiveText, name);
        return EmptyEventStep::Instance();
    }
    return BuildFaceStep(actor, player->transform());
}

EventActorService::Step EventActorService::BuildFaceStep(const engine::Ref<CharacterBase>& actor,
                                                         const engine::Ref<engine::Transform>& target) {
    // Looked up once for all three callbacks. An actor without move input can still be turned,
    // through LookAt below.
    const engine::Ref<CharacterCommandSource> input = MoveInputOf(*actor);
    const engine::Ref<engine::Transform> self = actor->transform();
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [this, actor, input, target, self] {
        if (!actor) return true;
        const std::int32_t state = actor->CurrentStateId();
        if (IsReaction(state)) return true;
        if (!IsTurnable(state)) return false;
        // Either object may be gone by the time the state allows the turn; the step then ends
        // without turning.
        if (!target || !self) return true;
        // One nudge is sent and the step reports done without checking the yaw, where
        // BuildSideTurn goes on until the side is right. If both stand at the same X the nudge is
        // zero and sends the actor to neither side.
        if (input) {
            input->MoveInput.OnNext(NudgeTowards(self->position().x, target->position().x));
            return true;
        }
        Warn(NoMoveInputText);
        // Turns the actor straight at the target's position, where the nudge would only choose a
        // side of X.
        self->LookAt(target.get(), engine::Vector3::up());
        return true;
    };
    // The input is zeroed first so that no movement competes with the direct turn. The state is
    // not checked, so a skip finishes in one call.
    step->SkipCondition = [input, target, self] {
        ZeroMoveInput(input);
        if (self && target) self->LookAt(target.get(), engine::Vector3::up());
        return true;
    };
    step->OnCleanup = [input] { ZeroMoveInput(input); };
    return step;
}

EventActorService::Step EventActorService::FacePlayerToActor(const std::string& targetName) {
    const engine::Ref<PlayerController> player = FindPlayer();
    // Without a player character there is nothing to turn.
    if (!player) return EmptyEventStep::Instance();
    const engine::Ref<CharacterBase> character = CurrentOrBody(*player, false);
    if (!character) return EmptyEventStep::Instance();
    // The input is taken from the player controller, while the state checked in the poll is that
    // of the character it controls.
    const engine::Ref<CharacterCommandSource> input = MoveInputOf(*player);
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [this, player, character, targetName, input] {
        if (!player || !character) return true;
        const std::int32_t state = character->CurrentStateId();
        if (IsReaction(state)) return true;
        // Waits until the character is in one of these five states. State 5, which has its own
        // branch in BuildSideTurn, makes this step wait.
        if (state != 0 && state != 1 && state != 4 && state != 9 && state != 61) return false;
        // Looked up by name during the poll, so a target that appears after the step was built is
        // still found. A missing or inactive one gives a warning and ends the step, so the event
        // can't hang on it.
        const engine::Ref<CharacterBase> target = FindActor(targetName);
        if (!target || !target->gameObject()) {
            Warn(TargetNotFoundText, targetName);
            return true;
        }
        if (!target->gameObject()->activeInHierarchy()) {
            Warn(TargetInactiveText, targetName);
            return true;
        }
        if (input) {
            // The side is measured from the controller's transform, which is also the one that
            // LookAt turns in the fallback and in the skip.
            input->MoveInput.OnNext(NudgeTowards(player->transform()->position().x, target->transform()->position().x));
            return true;
        }
        Warn(NoMoveInputText);
        player->transform()->LookAt(target->transform().get(), engine::Vector3::up());
        return true;
    };
    step->SkipCondition = [this, player, targetName, input] {
        const engine::Ref<CharacterBase> target = FindActor(targetName);
        // Comes before the target check, so the player's input is stopped even when there is no
        // target to look at.
        ZeroMoveInput(input);
        if (!target || !player) return true;
        player->transform()->LookAt(target->transform().get(), engine::Vector3::up());
        return true;
    };
    step->OnCleanup = [input] { ZeroMoveInput(input); };
    return step;
}

}  // namespace orvane
