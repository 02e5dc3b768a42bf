// The actor service's movement steps: walking to a point, stopping and warping.
#include "event/steps/EventActorService.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/commands/CharacterCommandSource.h"
#include "character/player/PlayerController.h"
#include "field/stage/PhysicsQuery.h"
#include "foundation/character/CharacterBase.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/KindACharacter.h"
#include "states/kindd/KindDCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {

namespace {

// What one walk keeps between polls.
struct Walk {
    engine::Ref<CharacterBase> Character;
    engine::Vector3 Destination;
    // The start point and TotalDistance let a poll tell that the walk has covered its full length,
    // even if it missed the destination.
    float StartX = 0.0f;
    float StartZ = 0.0f;
    float TotalDistance = 0.0f;
    // Position at the previous counted poll, compared with the current one to notice a character
    // that no longer gets ahead.
    float LastX = 0.0f;
    float LastZ = 0.0f;
    // Seconds spent without real progress; one large enough step sets it back to 0.
    float StuckTime = 0.0f;
    bool Run = false;
    // Its sign tells from which side of X the walk approaches, so a later change of sign means the
    // destination's X has been passed.
    float InitialDx = 0.0f;
    float Speed = 0.0f;
};

// Height is left out, so a slope or a step between two points does not count. Offsets of 3 in X
// and 4 in Z give 5.
float FlatDistance(float ax, float az, float bx, float bz) {
    const float dx = bx - ax, dz = bz - az;
    return engine::Mathf::Sqrt(dx * dx + dz * dz);
}

// The root-motion bridge of a character: its bundle's motor, else one on its object.
engine::Ref<RootMotionBridge> BridgeOf(const CharacterBase& character) {
    // The bundle's motor may be of another type. The cast then yields nothing and the lookup on
    // the object decides.
    if (character.Components && character.Components->Motor)
        if (auto bridge = character.Components->Motor.As<RootMotionBridge>()) return bridge;
    return character.GetComponent<RootMotionBridge>();
}

}  // namespace

void EventActorService::PlaceAt(const engine::Ref<engine::Transform>& transform, const engine::Vector3& position) {
    const engine::Vector3 ground = PhysicsQuery::SnapToGround(position);
    if (const engine::Ref<engine::Rigidbody> body = transform->gameObject()->GetComponent<engine::Rigidbody>()) {
        // The body sleeps while its position is replaced and is woken afterwards. Body and
        // transform both get the same ground point, so physics and scene agree without waiting for
        // a simulation step.
        body->Sleep();
        body->set_position(ground);
        body->WakeUp();
    }
    transform->set_position(ground);
}

EventActorService::Step EventActorService::WarpActor(const std::string& name, engine::Vector3 position) {
    if (const engine::Ref<CharacterBase> actor = FindActor(name)) {
        // The warp takes place within this call and the returned step is empty. Input is cleared
        // first so that the actor does not walk on from its new place.
        ZeroMoveInput(MoveInputOf(*actor));
        PlaceAt(actor->transform(), position);
    }
    return EmptyEventStep::Instance();
}

EventActorService::Step EventActorService::WarpPlayer(engine::Vector3 position) {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (!player) return EmptyEventStep::Instance();
    ZeroMoveInput(MoveInputOf(*player));
    if (const engine::Ref<CharacterBase> target = CurrentOrBody(*player, false)) PlaceAt(target->transform(), position);
    return EmptyEventStep::Instance();
}

EventActorService::Step EventActorService::MoveActor(const std::string& name, engine::Vector3 destination, float speed,
                                                     bool run, bool keepFacing) {
    const engine::Ref<CharacterBase> actor = FindActiveActor(name, false);
    if (!actor) return EmptyEventStep::Instance();
    // Drops input from before the walk, since the first poll may have to wait for a turnable state
    // before it steers.
    actor->ReceiveMoveInput(engine::Vector2(0.0f, 0.0f));
    return BuildMoveStep(actor, destination, speed, run, keepFacing);
}

EventActorService::Step EventActorService::MovePlayer(engine::Vector3 destination, float speed, bool run,
                                                      bool keepFacing) {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (!player) return EmptyEventStep::Instance();
    const engine::Ref<CharacterBase> walker = CurrentOrBody(*player, true);
    ZeroMoveInput(MoveInputOf(*player));
    return BuildMoveStep(walker, destination, speed, run, keepFacing);
}

EventActorService::Step EventActorService::BuildMoveStep(const engine::Ref<CharacterBase>& character,
                                                         const engine::Vector3& destination, float speed, bool run,
                                                         bool keepFacing) {
    if (!character) return EmptyEventStep::Instance();
    auto walk = std::make_shared<Walk>();
    // Start, total distance and X direction are fixed here, when the step is built. The finishing
    // tests in the poll measure against them.
    const engine::Vector3 start = character->transform()->position();
    walk->Character = character;
    walk->Destination = destination;
    walk->StartX = walk->LastX = start.x;
    walk->StartZ = walk->LastZ = start.z;
    walk->TotalDistance = FlatDistance(start.x, start.z, destination.x, destination.z);
    walk->Run = run;
    walk->InitialDx = destination.x - start.x;
    walk->Speed = speed;
    // Set when the step is built and released in OnCleanup, so a step that never reaches its
    // cleanup would leave the turn lock as set here.
    character->SetIsTurnLocked(keepFacing);

    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [walk] {
        CharacterBase& c = *walk->Character;
        const std::int32_t state = c.CurrentStateId();
        if (IsReaction(state)) return true;
        // Waiting here comes before the stuck test, so time spent in a state that can't walk does
        // not add to StuckTime.
        if (!IsTurnable(state)) return false;
        const engine::Vector3 position = c.transform()->position();
        const float dx = walk->Destination.x - position.x, dz = walk->Destination.z - position.z;
        // Compares squares and so needs no root. Height is ignored here too.
        if (dx * dx + dz * dz < ArrivedSquared) return true;
        // Catches a walk that was pushed off its line. From (0, 0) to (3, 4) the total is 5, so a
        // character that ends up at (5, 0) is 5 from the start and stops, although it isn't at the
        // destination; the cleanup puts it there.
        if (FlatDistance(walk->StartX, walk->StartZ, position.x, position.z) >= walk->TotalDistance) return true;
        // A step of at most StuckStep since the last poll adds the frame time. A character blocked
        // by a wall thus ends its walk after StuckSeconds instead of holding the event.
        if (FlatDistance(walk->LastX, walk->LastZ, position.x, position.z) <= StuckStep) {
            walk->StuckTime += engine::Time::deltaTime();
            if (walk->StuckTime >= StuckSeconds) return true;
        } else {
            walk->StuckTime = 0.0f;
        }
        walk->LastX = position.x;
        walk->LastZ = position.z;
        c.RunFlag = walk->Run;
        // Past the destination's X no new input is sent, as it would turn the character round.
        // Walking from X 0 to 10, InitialDx is 10; at 10.5 dx is -0.5, so the poll just waits for
        // one of the tests above to end the walk.
        if ((walk->InitialDx > 0.0f && dx < 0.0f) || (walk->InitialDx < 0.0f && dx > 0.0f)) return false;
        // Z of the world becomes Y of the input. Offsets of 3 and 4 with a speed of 1 give (0.6,
        // 0.8).
        const engine::Vector2 direction = engine::Vector2(dx, dz).normalized();
        c.ReceiveMoveInput(engine::Vector2(walk->Speed * direction.x, walk->Speed * direction.y));
        return false;
    };
    // Puts the character at the destination directly, whatever state it is in.
    step->SkipCondition = [walk] {
        PlaceAt(walk->Character->transform(), walk->Destination);
        walk->Character->ReceiveMoveInput(engine::Vector2(0.0f, 0.0f));
        return true;
    };
    // Places the character at the destination in each of its branches, so a walk cut short by a
    // reaction or an obstacle still ends at the point the event asked for. Run flag and turn lock
    // are reset before that.
    step->OnCleanup = [this, walk] {
        CharacterBase& c = *walk->Character;
        c.ReceiveCommand(0);
        c.ReceiveMoveInput(engine::Vector2(0.0f, 0.0f));
        c.RunFlag = false;
        c.SetIsTurnLocked(false);
        if (walk->Character.As<KindDCharacter>()) {
            PlaceAt(c.transform(), walk->Destination);
            return;
        }
        const engine::Ref<RootMotionBridge> bridge = BridgeOf(c);
        if (!bridge) {
            // Without a bridge there is nothing to unlock: the character is placed as it stands.
            Warn(NoBridgeText, c.name());
            PlaceAt(c.transform(), walk->Destination);
            return;
        }
        // Leftover velocity is cleared before the horizontal position is unlocked, so the body
        // can't drift while it is free.
        if (const engine::Ref<engine::Rigidbody> body = bridge->Body()) body->set_velocity(engine::Vector3(0.0f, 0.0f, 0.0f));
        bridge->UnlockHorizontalPosition();
        // Placing sits between unlock and lock, so the move is made while the horizontal position
        // is free and the lock is then taken at the destination.
        PlaceAt(c.transform(), walk->Destination);
        bridge->LockHorizontalPosition();
    };
    return step;
}

EventActorService::Step EventActorService::StopActor(const std::string& name, bool flag) {
    const engine::Ref<CharacterBase> actor = FindActor(name);
    if (!actor) return EmptyEventStep::Instance();
    return BuildStopStep(actor, flag);
}

EventActorService::Step EventActorService::StopPlayer() { return BuildStopStep(GetPlayerCharacter(), false); }

EventActorService::Step EventActorService::BuildStopStep(const engine::Ref<CharacterBase>& character, bool flag) {
    if (!character) return EmptyEventStep::Instance();
    // The input root's command source is used when the character has a root, else the one of the
    // character itself.
    const engine::Ref<CharacterCommandSource> input =
        character->InputRoot ? MoveInputOf(*character->InputRoot) : MoveInputOf(*character);
    if (!input) return EmptyEventStep::Instance();
    if (!character->gameObject()->activeInHierarchy()) return EmptyEventStep::Instance();
    // An inactive or reacting character is left as it is. These checks stand before the first
    // change, so an early return leaves no flag half set.
    if (IsReaction(character->CurrentStateId())) return EmptyEventStep::Instance();
    ZeroMoveInput(input);
    character->LocomotionFlag = false;
    character->RunFlag = false;
    const engine::Ref<KindACharacter> kindA = character.As<KindACharacter>();
    // With flag set, ActiveFlag is off while the step runs and the cleanup turns it on again.
    // StopPlayer passes false, which keeps it on.
    if (kindA) kindA->ActiveFlag = !flag;
    const std::int32_t state = character->CurrentStateId();
    // In states 58 and 59 the switch flag is raised before command 0 is sent, so it is already set
    // when the command arrives.
    if (state == 58 || state == 59) character->ControlSwitchFlag = true;
    character->ReceiveCommand(0);

    auto step = std::make_shared<StepHandle<>>();
    // Command 0 is sent again on each poll until the character is in state 0, 9 or 10, so a
    // command that had no effect in one state gets another chance in the next.
    step->DoneCondition = [character] {
        const std::int32_t now = character->CurrentStateId();
        if (now == 0 || now == 9 || now == 10) return true;
        character->ReceiveCommand(0);
        return false;
    };
    // Updates the character on the spot after the command and ends without checking which state it
    // has reached.
    step->SkipCondition = [character] {
        character->ReceiveCommand(0);
        character->UpdateNow();
        return true;
    };
    step->OnCleanup = [kindA] {
        if (kindA) kindA->ActiveFlag = true;
    };
    return step;
}

}  // namespace orvane
