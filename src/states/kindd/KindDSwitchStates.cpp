/*
 * Moves the kind-D character into and out of the bodies the player takes over. The switch-in
 * shrinks it into the entry point of a waiting target; the transfer lets it appear in front of the
 * controlled host and then go on into a target, or settle in front of the host when the target
 * cannot be entered. Each state checks its conditions in OnEnter or OnUpdate and leaves the motion
 * to a coroutine that runs across frames, so the coroutines test destruction, cancellation and
 * target readiness again after waiting. Both finish by sending 0, completing the switch on the
 * controller and clearing its targets.
 */
#include "states/kindd/KindDSwitchStates.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/visuals/CharacterVisuals.h"
#include "character/ride/ConstraintCarrier.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "character/utilities/SwitchAnchor.h"
#include "character/ai/AiNavigationController.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/core/services/IBattleHub.h"
#include "character/hooks/FieldHooks.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/effects/EffectPool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "sound/SoundEvent.h"
#include "task/DestroyToken.h"
#include "task/ExternalCancellation.h"
#include "task/Waits.h"
#include "task/WhenAll.h"
#include "tween/ShortcutsRigidbody.h"
#include "tween/ShortcutsTransform.h"
#include "tween/TweenTask.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orvane {

namespace {

const engine::Vector3 Zero(0.0f, 0.0f, 0.0f);
const engine::Vector3 One(1.0f, 1.0f, 1.0f);
const engine::Vector3 ModelScale(0.8f, 0.8f, 0.8f);
const engine::Vector3 AppearOffset(0.0f, 0.25f, 0.0f);
// The path to a target may be crossed by characters: a result holding just this flag counts as
// clear, while any other flag blocks.
constexpr int32_t PathClear = static_cast<int32_t>(ContactFlags::Character);
constexpr int32_t FrontBlockers = static_cast<int32_t>(ContactFlags::Ground) | static_cast<int32_t>(ContactFlags::Exit) |
                                  static_cast<int32_t>(ContactFlags::Other);

// States in which a body may be entered. For kind C, 51 is the timed loop, 58 the wait for the
// switch target, 59 the unlinked pose and 60 the switch-in.
bool IsReadyState(int32_t id) { return id == 0 || id == 5 || id == 51 || id == 58 || id == 59 || id == 60; }

// The tween is killed when the owner is destroyed, so a wait can end before its tween is done; the
// sequences therefore test the token before touching the owner again.
task::Task<void> Await(const tween::TweenPtr& tween, const task::CancellationToken& destroyed) {
    return tween::ToTask(tween, tween::TweenCancelBehaviour::Kill, destroyed);
}

// The model must have at least one child, since the result is dereferenced unchecked.
engine::Transform& FirstChild(engine::Transform& model) { return *model.GetChild(0); }

// The kind-D character's visuals (the part with key 0 shows it outside a body); none is skipped.
void ShowOutside(KindDCharacter& owner) {
    owner.Carrier->SetCarrier(engine::Ref<engine::Transform>());
    const StatusSetup* parameters = owner.GetComponent<StatusSetup>().get();
    if (parameters && parameters->Visuals) parameters->Visuals->SetPartActive(0, true);
}

// Gives null for a character without a component bundle or whose component is of another type;
// callers test for it.
StatusSetup* ExtendedComponentOf(const CharacterBase& character) {
    if (!character.Components) return nullptr;
    return character.Components->Component.As<StatusSetup>().get();
}

void SpawnSwitchEffect(const CharacterBase& target) {
    EffectPool::Instance()->Spawn(KindDSwitchInState::SwitchEffectName, target.transform()->position(), Zero, One,
                                  engine::Ref<engine::GameObject>(), false);
}

void PlaySwitchSound(KindDCharacter& owner) {
    if (!AssetManager::HasInstance()) return;
    if (const AssetManager::SoundRef sound = AssetManager::Instance()->GetAssetSlot70()) sound->Play(owner.transformPtr());
}

}  // namespace

// Shared by both switch states. A target under an inactive parent is not ready either, as
// activeInHierarchy covers the parents too.
bool IsSwitchTargetReady(const PlayerController& controller) {
    const engine::Ref<CharacterBase>& target = controller.TargetCharacter;
    if (!target) return false;
    const engine::Ref<engine::GameObject> object = target->gameObject();
    if (!object || !object->activeInHierarchy()) return false;
    return IsReadyState(target->CurrentStateId());
}

// --- Switch-in ------------------------------------------------------------------------------------

bool KindDSwitchInState::IsTargetReady() const { return IsSwitchTargetReady(*Owner().Controller); }

void KindDSwitchInState::OnEnter() {
    KindDCharacter& owner = Owner();
    started_ = false;
    // A cancelled source stays cancelled, so every entry needs a new one.
    cancel_ = std::make_shared<task::CancellationTokenSource>();
    owner.SetVelocity(Zero);
    // Kept apart from the controller's reference, so that the commands and the end of the sequence
    // concern the target this state was entered with.
    target_ = owner.Controller->TargetCharacter;
}

void KindDSwitchInState::OnUpdate() {
    KindDCharacter& owner = Owner();
    PlayerController& controller = *owner.Controller;
    if (IsTargetReady()) {
        // A ready target is waited for until its switch flag is set; started_ then keeps later
        // updates from launching a second sequence.
        if (!controller.TargetCharacter->Flag13() || started_) return;
        // The entry stays (0, 0, 0) in world space when there is no target body or it carries no
        // SwitchAnchor.
        engine::Vector3 entry = Zero;
        if (controller.TargetBody)
            if (const engine::Ref<SwitchAnchor> anchor = controller.TargetBody->GetComponent<SwitchAnchor>())
                entry = anchor->Point->transform()->position();
        StartSwitchInSequence(entry).Forget();
        started_ = true;
        return;
    }
    // Cancelling stops a sequence under way at its next check and also lets this branch run just
    // once per entry.
    if (!cancel_->IsCancellationRequested()) {
        engine::Debug::Log("KindDSwitchInState: the target is not ready, giving up");
        owner.ReceiveCommand(0);
        cancel_->Cancel();
    }
}

void KindDSwitchInState::HandleCommand(int32_t command) {
    // While the target's flag is set commands are dropped, so the entry is not interrupted; the
    // sequence lowers the flag at its end.
    if (target_ && target_->Flag13()) return;
    Send(command);
}

task::Task<void> KindDSwitchInState::StartSwitchInSequence(const engine::Vector3& entryPosition) {
    return SwitchInSequence(entryPosition, cancel_, task::GetCancellationTokenOnDestroy(&Owner()));
}

// The parameters are taken by value because the coroutine outlives the call that started it. Its
// own share of the token source also keeps it tied to the entry that began it, even after a new
// entry has replaced cancel_.
task::Task<void> KindDSwitchInState::SwitchInSequence(engine::Vector3 entryPosition,
                                                      std::shared_ptr<task::CancellationTokenSource> cancel,
                                                      task::CancellationToken destroyed) {
    co_await task::DelayFrame(StartDelayFrames, task::PlayerLoopTiming::Update, cancel->Token());
    if (cancel->IsCancellationRequested() || destroyed.IsCancellationRequested()) co_return;
    KindDCharacter& owner = Owner();
    const float duration = owner.SwitchInDuration();
    engine::Transform& model = owner.Model();
    // The cancel token ends only the wait; the tweens themselves follow the destroyed token. Root,
    // model and the model's first child shrink together while the root moves to the entry point in
    // world space.
    co_await task::AttachExternalCancellation(
        task::WhenAll(Await(tween::DOScale(owner.VisualRoot.get(), Zero, duration), destroyed),
                      Await(tween::DOScale(&model, Zero, duration), destroyed),
                      Await(tween::DOScale(&FirstChild(model), Zero, duration), destroyed),
                      Await(tween::DOMove(owner.VisualRoot.get(), entryPosition, duration), destroyed)),
        cancel->Token());
    if (cancel->IsCancellationRequested() || destroyed.IsCancellationRequested()) co_return;
    Send(0);
    PlayerController& controller = *owner.Controller;
    // The target gets command 0 before its flag is lowered, and only a sequence that ran to its
    // end comes this far.
    if (target_) {
        target_->ReceiveCommand(0);
        target_->SetFlag13(false);
        SpawnSwitchEffect(*target_);
    }
    // CompleteSwitch comes first so that it runs before this sequence clears the targets.
    controller.CompleteSwitch();
    controller.ClearTargets();
}

// --- Transfer -------------------------------------------------------------------------------------

bool KindDSwitchTransferState::IsAborted() const {
    return aborted_ || task::GetCancellationTokenOnDestroy(&Owner()).IsCancellationRequested();
}

// Asked afresh at each stage of a transfer because the target can change state or vanish during
// the tweens, so two calls may give different answers. Each call writes a log line.
bool KindDSwitchTransferState::CanEnterTarget() const {
    const PlayerController& controller = *Owner().Controller;
    const engine::Ref<CharacterBase>& target = controller.TargetCharacter;
    std::string line = "KindDSwitchTransferState: target ";
    if (target) {
        line += target->gameObject() ? target->gameObject()->name() : std::string("(no object)");
        line += ", state " + std::to_string(target->CurrentStateId());
    } else {
        line += "none";
    }
    engine::Debug::Log(line);
    return IsSwitchTargetReady(controller);
}

void KindDSwitchTransferState::OnEnter() {
    engine::Debug::Log("KindDSwitchTransferState: enter");
    Owner().SetVelocity(Zero);
    aborted_ = false;
    if (CanEnterTarget()) BeginEnterTarget();
    else BeginReturnToFront();
}

// While the battle hub is busy, the controlled host must stay in states 72 to 77: id 72 lets the
// transfer go on, id 58 or 78 marks it as aborted. Only the flag is set here; the sequence acts on
// it at its next check, so a tween under way is not cut off.
void KindDSwitchTransferState::OnUpdate() {
    if (task::GetCancellationTokenOnDestroy(&Owner()).IsCancellationRequested()) return;
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    const engine::Ref<CharacterBase>& host = Owner().Controller->ControlledCharacter;
    // The interaction lock is the battle-active flag.
    if (!battle || !battle->IsBusy() || !host) return;
    const int32_t id = host->CurrentStateId();
    if (id < 72 || id > 77) aborted_ = true;
}

// Every way out clears the targets, which is why the sequence works with its own copies.
void KindDSwitchTransferState::OnExit() { Owner().Controller->ClearTargets(); }

void KindDSwitchTransferState::HandleCommand(int32_t command) {
    // The abort hands itself 71 while a host is controlled: back to the idle.
    if (command == PlayerController::AbortEvent) Send(0);
}

// Needs both a target and a controlled host. It checks the way, works out where the transfer ends,
// takes control from the target's AI and starts the sequence.
void KindDSwitchTransferState::BeginEnterTarget() {
    engine::Debug::Log("KindDSwitchTransferState: entering the target");
    KindDCharacter& owner = Owner();
    PlayerController& controller = *owner.Controller;
    CharacterBase& target = *controller.TargetCharacter;
    anchor_ = target.GetComponent<SwitchAnchor>();
    ShowOutside(owner);
    CharacterBase& host = *controller.ControlledCharacter;
    const engine::Vector3 point = anchor_->Point->transform()->position();
    const engine::Vector3 hostPosition = host.transform()->position();
    // Only the distance along x is tested, one unit above the host's position and at most one unit
    // far. With the host at x 2, an entry point at x 5 gives a ray of length 1 to the right, and
    // one at x 1.6 a ray of 0.4 to the left.
    const float dx = point.x - hostPosition.x;
    const int32_t flags = static_cast<int32_t>(
        FieldHooks::RaycastFlags(controller.gameObject().get(), hostPosition + engine::Vector3(0.0f, 1.0f, 0.0f),
                                   engine::Vector3(dx, 0.0f, 0.0f), std::min(1.0f, std::fabs(dx))));
    if ((flags & ~PathClear) != 0) {
        Abort();
        return;
    }
    const engine::Ref<engine::Transform> parent = owner.transform()->parent();
    // The motion is split: the rigidbody travels over the ground in world space while the visual
    // root takes the height in local space, so the height is converted through the parent. Without
    // a parent, a point (5, 1.2, 3) gives the offset (0, 1.2, 0) and the destination (5, 0, 3).
    const float y = parent ? parent->InverseTransformPoint(point).y : point.y;
    entryOffset_ = engine::Vector3(0.0f, y, 0.0f);
    destination_ = engine::Vector3(point.x, 0.0f, point.z);
    if (StatusSetup* component = ExtendedComponentOf(target))
        if (component->AiController) {
            // The former setting is read before control is switched off, so that Abort can hand
            // control back to an AI that had it.
            restoreAi_ = component->AiController->GetControlFlags();
            component->AiController->SetControlFlags(false);
        }
    StartTransferSequence(entryOffset_, destination_).Forget();
}

void KindDSwitchTransferState::BeginReturnToFront() {
    engine::Debug::Log("KindDSwitchTransferState: returning in front of the host");
    KindDCharacter& owner = Owner();
    CharacterBase& host = *owner.Controller->ControlledCharacter;
    ShowOutside(owner);
    const engine::Vector3 position = host.transform()->position();
    const engine::Vector3 forward = host.transform()->forward();
    const int32_t flags = static_cast<int32_t>(FieldHooks::RaycastFlags(
        host.gameObject().get(), position + engine::Vector3(0.0f, 1.0f, 0.0f), forward, 1.0f));
    // A host at (4, 0, 2) facing (1, 0, 0) gives (5, 0, 2) before the snap to the ground when the
    // way is free, and its own place (4, 0, 2) when blocked. Only the x part of the facing counts;
    // z stays the host's.
    const float dx = (flags & FrontBlockers) != 0 ? 0.0f : forward.x;
    entryOffset_ = engine::Vector3(0.0f, 1.0f, 0.0f);
    destination_ = FieldHooks::SnapToGround(engine::Vector3(position.x + dx, 0.0f, position.z));
    StartTransferSequence(entryOffset_, destination_).Forget();
}

task::Task<void> KindDSwitchTransferState::StartTransferSequence(const engine::Vector3& entryOffset,
                                                                 const engine::Vector3& destination) {
    return TransferSequence(entryOffset, destination, task::GetCancellationTokenOnDestroy(&Owner()));
}

// Runs in up to three stages: grow in front of the host, shrink into the target if it can be
// entered, and otherwise settle at the destination. Offset and destination were chosen on entry
// and are not worked out again if the target is lost on the way.
task::Task<void> KindDSwitchTransferState::TransferSequence(engine::Vector3 entryOffset, engine::Vector3 destination,
                                                            task::CancellationToken destroyed) {
    engine::Debug::Log("KindDSwitchTransferState: transfer");
    KindDCharacter& owner = Owner();
    PlayerController& controller = *owner.Controller;
    engine::Transform& root = *owner.VisualRoot;
    engine::Transform& model = owner.Model();
    engine::Transform& child = FirstChild(model);
    engine::Rigidbody* body = owner.GetCachedComponent().get();
    const float duration = owner.TransferDuration();
    root.set_localScale(Zero);
    model.set_localScale(Zero);
    child.set_localScale(Zero);
    // Copies, because the controller's targets are cleared below before the target gets its last
    // command.
    engine::Ref<CharacterBase> target = controller.TargetCharacter;
    const engine::Ref<CharacterBase> host = controller.ControlledCharacter;

    // The sound and its short delay belong to a return without a target and are left out during
    // event playback.
    if (!CanEnterTarget() && !EventPlayback::IsPlaying()) {
        PlaySwitchSound(owner);
        co_await task::DelayFrame(SoundDelayFrames, task::PlayerLoopTiming::Update);
        if (destroyed.IsCancellationRequested()) co_return;
    }
    if (IsAborted()) {
        Abort();
        co_return;
    }
    const engine::Vector3 front = host->transform()->position() + host->transform()->forward();
    // The scales differ in length from the moves by ScalePad, and WhenAll goes on when the longest
    // tween has ended.
    co_await task::WhenAll(Await(tween::DOScale(&root, One, ScalePad + duration), destroyed),
                           Await(tween::DOScale(&model, ModelScale, ScalePad + duration), destroyed),
                           Await(tween::DOScale(&child, One, ScalePad + duration), destroyed),
                           Await(tween::DOLocalMove(&root, AppearOffset, duration), destroyed),
                           Await(tween::DOMove(body, front, duration), destroyed));
    // This test must come before IsAborted, which also counts destruction and would lead into
    // Abort, and that uses the owner.
    if (destroyed.IsCancellationRequested()) co_return;
    if (IsAborted()) {
        Abort();
        co_return;
    }
    if (CanEnterTarget()) {
        co_await task::WhenAll(Await(tween::DOScale(&root, Zero, duration), destroyed),
                               Await(tween::DOScale(&model, Zero, duration), destroyed),
                               Await(tween::DOScale(&child, Zero, duration), destroyed),
                               Await(tween::DOLocalMove(&root, entryOffset, duration), destroyed),
                               Await(tween::DOMove(body, destination, duration), destroyed));
        if (destroyed.IsCancellationRequested()) co_return;
    }
    // A fresh question and not an else branch: it also catches a target lost during the shrinking
    // above. The character is then put back at full size in front of where the host now stands.
    if (!CanEnterTarget()) {
        root.set_localScale(One);
        model.set_localScale(ModelScale);
        child.set_localScale(One);
        root.set_localPosition(AppearOffset);
        body->set_position(host->transform()->position() + host->transform()->forward());
        // With the copy emptied, the end of the sequence leaves the lost target alone.
        target = {};
        controller.ClearTargets();
        co_await task::WhenAll(Await(tween::DOLocalMove(&root, entryOffset, duration), destroyed),
                               Await(tween::DOMove(body, destination, duration), destroyed));
        if (destroyed.IsCancellationRequested()) co_return;
    }
    if (IsAborted()) {
        Abort();
        co_return;
    }
    // The host that was left takes command 59, which for kind C is the unlinked pose.
    host->ReceiveCommand(59);
    // The idle puts the visual root back to its rest position when it is entered from this state.
    Send(0);
    controller.CompleteSwitch();
    controller.ClearTargets();
    if (target) {
        target->ReceiveCommand(0);
        target->SetFlag13(false);
        SpawnSwitchEffect(*target);
    }
}

// Both references are copied before the targets are cleared, since the target must still be told
// and may need its AI control back. A controlled host makes the character send itself the abort
// command, which HandleCommand turns into 0; without a host, 0 is sent directly.
void KindDSwitchTransferState::Abort() {
    engine::Debug::Log("KindDSwitchTransferState: abort");
    KindDCharacter& owner = Owner();
    PlayerController& controller = *owner.Controller;
    const engine::Ref<CharacterBase> host = controller.ControlledCharacter;
    const engine::Ref<CharacterBase> target = controller.TargetCharacter;
    controller.ClearTargets();
    if (target) {
        target->ReceiveCommand(PlayerController::AbortEvent);
        if (restoreAi_)
            if (StatusSetup* component = ExtendedComponentOf(*target))
                if (component->AiController) component->AiController->SetControlFlags(true);
    }
    if (!host) Send(0);
    else owner.ReceiveCommand(PlayerController::AbortEvent);
}

}  // namespace orvane
