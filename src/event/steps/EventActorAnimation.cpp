// The actor service's animation steps: clips, the resting posture, hit reactions and control
// switches, all through the characters' own state machines.
#include "event/steps/EventActorService.h"

#include "presentation/animation/AnimStateInfoExt.h"
#include "character/animation/CharacterAnimation.h"
#include "character/commands/CharacterCommandSource.h"
#include "character/player/PlayerController.h"
#include "foundation/character/CharacterBase.h"
#include "gameplay/ActorView.h"
#include "rendering/highlight/HighlightEffect.h"
#include "states/kindd/KindDCharacter.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace orvane {

namespace {

// Indices into CharacterAnimation::StateNames(), which name animator states. They are a different
// numbering from the character state ids compared further down: entry 0 is a standing animation,
// while state id 0 is the character's default state.
constexpr int StandingA = 0, StandingB = 1;
constexpr int RestingA = 22, RestingB = 24, RestingC = 25, RestingD = 112;

// The character's own object wins over its children. The result may be empty, so callers test it
// before they reach for the animator.
engine::Ref<CharacterAnimation> AnimationOf(const CharacterBase& character) {
    if (auto animation = character.GetComponent<CharacterAnimation>()) return animation;
    return character.GetComponentInChildren<CharacterAnimation>();
}

bool Is(const engine::AnimatorStateInfo& info, int entry) {
    return info.IsName(CharacterAnimation::StateNames()[static_cast<std::size_t>(entry)]);
}

bool IsResting(const engine::AnimatorStateInfo& info) {
    return Is(info, RestingB) || Is(info, RestingC) || Is(info, RestingA) || Is(info, RestingD);
}

// Jumps the layer's current state to its end.
void JumpToEnd(engine::Animator& animator) {
    // Replays the state that layer 0 is already in, at normalized time 1, which is the end of its
    // first pass.
    animator.Play(animator.GetCurrentAnimatorStateInfo(0).shortNameHash(), 0, 1.0f);
}

// What one clip step keeps.
struct ClipRun {
    engine::Ref<CharacterBase> Character;
    engine::Ref<CharacterAnimation> Animation;
    // Set once the override clip has been handed to the animation; both conditions branch on it,
    // so whichever is polled first starts the clip and the other carries on from there.
    bool Started = false;
    engine::Ref<engine::AnimationClip> Clip;
    bool Loop = false;
    float Speed = 1.0f;
    float StartTime = -1.0f;
    // Seconds the clip takes at its playback rate; it bounds the wait and sizes the fast-forward.
    float Duration = 0.0f;
    ActorClipMode Mode = ActorClipMode::Keep;
    // Raised by the first skip poll on a usable character and never lowered. From then on the done
    // condition no longer waits for the clip to play out by itself.
    bool CompleteRequested = false;
    // The skip has found the clip state and may move on to the fast-forward, which FastForwarded
    // then limits to one time.
    bool Armed = false;
    bool FastForwarded = false;

    engine::Animator* Animator() const { return Animation ? Animation->TargetAnimator.get() : nullptr; }
    // The character, its object's activity and an enabled animator.
    bool Usable() const {
        if (!Character || !Character->gameObject() || !Character->gameObject()->activeInHierarchy()) return false;
        const engine::Animator* animator = Animator();
        return animator && animator->enabled();
    }
    // The override clip plays in one of two alternate slots, and the toggle tells which. It is
    // read afresh on each call and dereferences Animation, so Usable must have held first.
    int ExpectedEntry() const {
        return Animation->SlotToggle() ? CharacterAnimation::AlternateSlotStateA : CharacterAnimation::AlternateSlotStateB;
    }
    // Needs a usable run. The zero-length update makes the animator evaluate the new clip at once,
    // so state queries that follow do not read the old pose.
    void Start() {
        Started = true;
        Animation->PlayOverrideClip(Clip, Loop, Speed);
        Animator()->Update(0.0f);
    }
    // Advances the animator to just short of the clip's end. With a Duration of 2 s and a
    // normalized time of 0.25, it steps (1 - 0.25) * 2 - 0.01 = 1.49 s. Past the first pass it
    // steps one whole Duration instead.
    void FastForward(const engine::AnimatorStateInfo& info) {
        const float t = info.normalizedTime();
        Animator()->Update(t > 1.0f ? Duration : (1.0f - t) * Duration - 0.01f);
    }
    // Only Return sends the character back to its default state, and does so within this call;
    // with another mode the character is left as the clip left it.
    void Finish() {
        if (Mode == ActorClipMode::Return) {
            Character->ReceiveCommand(0);
            Character->UpdateNow();
            Animator()->Update(0.0f);
        }
    }
};

// State ids from which a clip may start. 5 is the clip state itself, so a new clip can replace a
// running one.
bool FreeForClip(std::int32_t state) { return state == 0 || state == 1 || state == 5 || state == 9 || state == 77; }

// A running control switch is told to end and the character sent back to its default state.
bool EndSwitch(CharacterBase& character) {
    // Acts on states 58 and 59 only. The flag is set before the command and the forced update, so
    // the update already sees the switch as ended.
    const std::int32_t state = character.CurrentStateId();
    if (state != 58 && state != 59) return false;
    character.ControlSwitchFlag = true;
    character.ReceiveCommand(0);
    character.UpdateNow();
    return true;
}

// States in which a character can take part in a control switch; one already in 58, 59 or 60
// counts as ready.
bool ReadyToSwitch(std::int32_t state) {
    return state == 0 || state == 5 || state == 51 || state == 58 || state == 59 || state == 60;
}

}  // namespace

// ---- Clips ----

EventActorService::Step EventActorService::PlayActorClip(const std::string& name,
                                                         const engine::Ref<engine::AnimationClip>& clip, bool loop,
                                                         float speed, ActorClipMode mode) {
    const engine::Ref<CharacterBase> actor = FindActiveActor(name, false);
    if (!actor) return EmptyEventStep::Instance();
    return BuildClipStep(actor, clip, loop, speed, mode);
}

EventActorService::Step EventActorService::PlayPlayerClip(const engine::Ref<engine::AnimationClip>& clip, bool loop,
                                                          float speed, ActorClipMode mode) {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (!player || !player->ControlledCharacter) return EmptyEventStep::Instance();
    return BuildClipStep(player->ControlledCharacter, clip, loop, speed, mode);
}

// Both conditions share one ClipRun through a shared pointer, so a skip can take over at whatever
// point normal polling has reached. The done condition also captures this, so the service has to
// outlive the step.
EventActorService::Step EventActorService::BuildClipStep(const engine::Ref<CharacterBase>& character,
                                                         const engine::Ref<engine::AnimationClip>& clip, bool loop,
                                                         float speed, ActorClipMode mode) {
    if (!clip) return EmptyEventStep::Instance();
    auto run = std::make_shared<ClipRun>();
    run->Character = character;
    run->Animation = AnimationOf(*character);
    run->Clip = clip;
    run->Loop = loop;
    run->Speed = speed;
    run->Mode = mode;
    // A speed of 0 would never time out; the clip's own length bounds the wait then.
    const engine::Animator* animator = run->Animator();
    // The rate combines the requested speed with the animator's own: a 3 s clip at speed 1.5 on an
    // animator at 2 gives 3 and a Duration of 1 s. It is taken once here, so a later change of
    // animator speed does not move the time-out. A negative rate, or one so small that the
    // division overflows, falls back to the plain clip length.
    const float rate = speed * (animator ? animator->speed() : 1.0f);
    run->Duration = rate > 0.0f && std::isfinite(clip->length() / rate) ? clip->length() / rate : clip->length();

    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [this, run] {
        // A character that is gone, inactive or without an enabled animator ends the step at once,
        // and Finish is not run for it.
        if (!run->Usable()) return true;
        CharacterBase& c = *run->Character;
        if (!run->Started) {
            const std::int32_t state = c.CurrentStateId();
            // Until the state is free the step keeps waiting, and the time-out does not count yet
            // because StartTime is set only at the start. A control switch in progress is told to
            // end; other states are left to run out.
            if (FreeForClip(state)) {
                run->Start();
                c.ReceiveCommand(5);
                c.UpdateNow();
                run->StartTime = engine::Time::time();
                // A clip that loops by itself has no end to wait for, so the step is done in the
                // poll that starts it and the clip plays on.
                return run->Clip->isLooping();
            }
            EndSwitch(c);
            return false;
        }
        engine::Animator& animator = *run->Animator();
        engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        const engine::AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(0);
        // While the animator is still blending into the clip, the current state is the outgoing
        // one. Taking the next state instead keeps the check below from reporting the clip as
        // missed.
        if (Is(next, run->ExpectedEntry())) info = next;
        // Tested before everything else, so even a requested skip cannot keep the step alive past
        // this limit. It warns and still falls through to Finish.
        if (engine::Time::time() - run->StartTime >= run->Duration * ClipTimeOutShare) {
            engine::Debug::LogWarningFormat(ClipTimeOutPattern, LogPrefix, TypeName, c.name(), info.normalizedTime(),
                                            static_cast<std::int32_t>(run->Mode), c.CurrentStateId());
        } else if (run->CompleteRequested) {
            // Once a skip was asked for, this branch never completes the step; the skip condition,
            // the time-out or an unusable character does.
            run->FastForward(info);
            return false;
        } else if (!Is(info, run->ExpectedEntry())) {
            Warn(ClipStateMissedText, c.name());
        } else if (!AnimStateInfoExt::IsFinished(info) && !info.loop()) {
            // Keeps waiting only while the state is neither finished nor looping. A looping
            // animator state therefore ends the step here even when the clip asset itself does not
            // loop.
            return false;
        }
        run->Finish();
        return true;
    };
    // Works over several polls, each doing one stage and answering false: wait for a free state,
    // start the clip, arm, fast-forward, then complete. The stages are split so that the character
    // and animator can settle between them.
    step->SkipCondition = [run] {
        if (!run->Usable()) return true;
        CharacterBase& c = *run->Character;
        engine::Animator& animator = *run->Animator();
        run->CompleteRequested = true;
        const std::int32_t state = c.CurrentStateId();
        if (!run->Started) {
            if (!FreeForClip(state)) {
                EndSwitch(c);
                return false;
            }
            if (state == 5) {
                // Another clip may still be playing in state 5. It is allowed to finish first,
                // unless one of its clips loops, since waiting for that would never end.
                bool anyLoops = false;
                for (const auto& playing : animator.GetCurrentAnimatorClipInfo(0))
                    if (playing.clip() && playing.clip()->isLooping()) anyLoops = true;
                if (!anyLoops && !AnimStateInfoExt::IsFinished(animator.GetCurrentAnimatorStateInfo(0))) return false;
            }
            run->Start();
            run->StartTime = engine::Time::time();
            c.ReceiveCommand(5);
            c.UpdateNow();
            return false;
        }
        if (!run->Armed) {
            // The character has left the clip state since the start, so it is sent back before
            // anything is fast-forwarded.
            if (state != 5) {
                c.ReceiveCommand(5);
                c.UpdateNow();
                return false;
            }
            if (run->Clip->isLooping()) return true;
            // Jumping to the end is enough for a clip that only poses the character. With root
            // motion a jump would drop the movement, so the code below advances the animator
            // through the remaining time instead.
            if (!run->Clip->hasRootMotion()) {
                run->Armed = true;
                JumpToEnd(animator);
                return false;
            }
            const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
            if (!Is(info, run->ExpectedEntry())) return false;
            run->Armed = true;
            // Still within the first pass: the next poll makes the fast-forward. Beyond it, one
            // full Duration is stepped right here and the next poll completes the step.
            if (info.normalizedTime() <= 1.0f) return false;
            run->FastForwarded = true;
            animator.Update(run->Duration);
            return false;
        }
        if (!run->FastForwarded) {
            run->FastForwarded = true;
            run->FastForward(animator.GetCurrentAnimatorStateInfo(0));
            return false;
        }
        if (run->Mode == ActorClipMode::Return) c.ReceiveCommand(0);
        return true;
    };
    return step;
}

// ---- The resting posture ----

EventActorService::Step EventActorService::SitActor(const std::string& name) {
    const engine::Ref<CharacterBase> actor = FindActiveActor(name, false);
    if (!actor) return EmptyEventStep::Instance();
    // The move input is looked for from the input root when the actor has one, otherwise from the
    // actor itself.
    const engine::Ref<engine::Component> source = actor->InputRoot ? actor->InputRoot : engine::Ref<engine::Component>(actor);
    return BuildPostureStep(actor, MoveInputOf(*source), true);
}

EventActorService::Step EventActorService::StandActor(const std::string& name) {
    const engine::Ref<CharacterBase> actor = FindActiveActor(name, false);
    if (!actor) return EmptyEventStep::Instance();
    const engine::Ref<engine::Component> source = actor->InputRoot ? actor->InputRoot : engine::Ref<engine::Component>(actor);
    return BuildPostureStep(actor, MoveInputOf(*source), false);
}

EventActorService::Step EventActorService::SitPlayer() {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (!player || !player->ControlledCharacter) return EmptyEventStep::Instance();
    return BuildPostureStep(player->ControlledCharacter, MoveInputOf(*player), true);
}

EventActorService::Step EventActorService::StandPlayer() {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (!player || !player->ControlledCharacter) return EmptyEventStep::Instance();
    return BuildPostureStep(player->ControlledCharacter, MoveInputOf(*player), false);
}

// Sitting and standing share one command, 9: sent from state 0 it sits the character down, sent
// from the posture states 9 and 10 it stands it up. The input only has to exist; the step itself
// works through the character's commands. A request for the posture already held warns and answers
// the empty step.
EventActorService::Step EventActorService::BuildPostureStep(const engine::Ref<CharacterBase>& character,
                                                            const engine::Ref<CharacterCommandSource>& input,
                                                            bool toRest) {
    if (!character || !input) {
        Warn(NoPostureInputText);
        return EmptyEventStep::Instance();
    }
    if (toRest && character->Resting) {
        Warn(AlreadyRestingText);
        return EmptyEventStep::Instance();
    }
    if (!toRest && !character->Resting) {
        Warn(NotRestingText);
        return EmptyEventStep::Instance();
    }
    const engine::Ref<CharacterAnimation> animation = AnimationOf(*character);
    const engine::Ref<engine::Animator> animator = animation ? animation->TargetAnimator : engine::Ref<engine::Animator>();
    // The clip state is left first: back to the default state, its animation jumped to its end.
    auto leaveClip = [character, animator] {
        character->ReceiveCommand(0);
        character->UpdateNow();
        if (animator) JumpToEnd(*animator);
    };
    auto current = [animator] {
        return animator ? animator->GetCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo();
    };
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [character, toRest, leaveClip, current] {
        const std::int32_t state = character->CurrentStateId();
        // A hit reaction overrides the posture, so the step gives way instead of waiting for a
        // pose that may not come.
        if (IsReaction(state)) return true;
        if (state == 5) {
            leaveClip();
            return false;
        }
        const bool posture = state == 9 || state == 10;
        if (toRest) {
            // The state id changes before the pose is reached, so the step also waits until the
            // animator shows one of the resting states.
            if (posture) return IsResting(current());
            // The command goes out only from the default state; in other states the step waits for
            // the character to get there.
            if (state == 0) {
                character->ReceiveCommand(9);
                character->UpdateNow();
            }
            return false;
        }
        if (state == 0) {
            const engine::AnimatorStateInfo info = current();
            return Is(info, StandingA) || Is(info, StandingB);
        }
        if (posture) {
            character->ReceiveCommand(9);
            character->UpdateNow();
        }
        return false;
    };
    step->SkipCondition = [character, animator, toRest, leaveClip, current] {
        const std::int32_t state = character->CurrentStateId();
        if (state == 5) {
            leaveClip();
            return false;
        }
        const bool posture = state == 9 || state == 10;
        // True when the character is already on the wanted side: sitting while in 9 or 10, or
        // standing while in neither. What is left is the transition animation, which is cut to its
        // end.
        if (toRest == posture) {
            if (animator && !AnimStateInfoExt::IsFinished(current())) JumpToEnd(*animator);
            // Read again after the jump. If the animator does not show the pose yet, the step
            // answers false and the next poll checks once more.
            const engine::AnimatorStateInfo info = current();
            return toRest ? IsResting(info) : Is(info, StandingA) || Is(info, StandingB) || Is(info, RestingD);
        }
        // On the wrong side, so the command toggles the posture; the zero-length update lets the
        // next poll read the new animator state.
        character->ReceiveCommand(9);
        character->UpdateNow();
        if (animator) animator->Update(0.0f);
        return false;
    };
    step->OnComplete = [character] {
        if (!character) return;
        const engine::Ref<ActorView> view = character->GetComponent<ActorView>();
        if (view && view->Highlight) view->Highlight->Refresh(true);
    };
    return step;
}

// ---- Hit reactions ----

EventActorService::Step EventActorService::HitReactActor(const std::string& name, bool front) {
    const engine::Ref<CharacterBase> actor = FindActiveActor(name, true);
    if (!actor) return EmptyEventStep::Instance();
    return BuildHitStep(actor, front, false);
}

EventActorService::Step EventActorService::HitReactPlayer(bool front) {
    const engine::Ref<CharacterBase> character = GetPlayerCharacter();
    if (!character) return EmptyEventStep::Instance();
    return BuildHitStep(character, front, true);
}

// The command is sent once when the step is built and again on each poll until the character is in
// a reaction. The step thus ends when the reaction begins, not when it is over.
EventActorService::Step EventActorService::BuildHitStep(const engine::Ref<CharacterBase>& character, bool front,
                                                        bool forPlayer) {
    const std::int32_t command = front ? 73 : 75;
    character->ReceiveCommand(command);
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [character, command] {
        if (!character || IsReaction(character->CurrentStateId())) return true;
        character->ReceiveCommand(command);
        return false;
    };
    if (forPlayer)
        step->SkipCondition = [character, command] {
            // The player's skip holds out for state 77 specifically. State 72 is moved on by
            // returning the animation to its loop state, and from other states the hit command is
            // sent again.
            if (!character) return true;
            const std::int32_t state = character->CurrentStateId();
            if (state == 77) return true;
            if (state == 72) {
                if (const engine::Ref<CharacterAnimation> animation = AnimationOf(*character))
                    animation->ReturnToLoopState();
                return false;
            }
            character->ReceiveCommand(command);
            return false;
        };
    else
        step->SkipCondition = [character, command] {
            if (!character || IsReaction(character->CurrentStateId())) return true;
            character->ReceiveCommand(command);
            // The forced update lets the command take effect within this poll, so the next one can
            // already find the reaction.
            character->UpdateNow();
            return false;
        };
    return step;
}

// ---- Control ----

EventActorService::Step EventActorService::SwitchControlToActor(const std::string& name) {
    const engine::Ref<CharacterBase> actor = FindActiveActor(name, false);
    if (!actor) return EmptyEventStep::Instance();
    const engine::Ref<PlayerController> player = FindPlayer();
    // Without a partner nobody can hand control over.
    if (!player || !player->Partner) return EmptyEventStep::Instance();
    // An actor in an unsuitable state is sent to its default state before the step is built, so it
    // can receive control.
    if (!ReadyToSwitch(actor->CurrentStateId())) {
        actor->ReceiveCommand(0);
        actor->UpdateNow();
    }
    // The poll is copied into both conditions, so the flag lives behind a shared pointer; the
    // switch is then begun once, whichever of them gets there first.
    auto done = std::make_shared<bool>(false);
    auto poll = [done, player, actor] {
        if (!player) return true;
        if (!*done && player->Partner && ReadyToSwitch(player->Partner->CurrentStateId()) && actor) {
            *done = true;
            // With a character under control the switch goes through 58, otherwise through 60. The
            // false answer gives the switch at least one more poll before the step can end.
            if (player->ControlledCharacter) player->BeginSwitch58(actor->gameObject());
            else player->BeginSwitch60(actor->gameObject());
            return false;
        }
        // A busy partner while a character is controlled ends the step without a switch.
        return static_cast<bool>(player->ControlledCharacter);
    };
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = poll;
    step->SkipCondition = poll;
    return step;
}

// The switch is cancelled when the step is built, not when it is polled. If no character was
// controlled, body stays empty and the step is done on its first poll; otherwise it waits for the
// player's own body to reach its default state.
EventActorService::Step EventActorService::ReturnControl() {
    const engine::Ref<PlayerController> player = FindPlayer();
    engine::Ref<KindDCharacter> body;
    if (player && player->ControlledCharacter) {
        body = player->GetComponent<KindDCharacter>();
        player->CancelSwitch();
    }
    auto firstCall = std::make_shared<bool>(true);
    auto step = std::make_shared<StepHandle<>>();
    step->DoneCondition = [player, body] { return !player || !body || body->CurrentStateId() == 0; };
    // The first skip poll is refused so that the cancelled switch gets another poll to settle; the
    // second completes the step whatever state the body is in.
    step->SkipCondition = [firstCall] {
        if (*firstCall) {
            *firstCall = false;
            return false;
        }
        return true;
    };
    return step;
}

}  // namespace orvane
