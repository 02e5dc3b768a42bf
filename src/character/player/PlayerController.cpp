/*
 * Moves the player's control between the home body and one other character, and finds what the
 * interaction button acts on. A press of the switch button only marks a target and sends commands;
 * control itself changes hands in CompleteSwitch, which picks taking over, swapping bodies or
 * going back from TargetBody and ControlledCheck. The lock set by a press freezes target selection
 * until the release, which can still abort. On the interaction side, trigger handlers collect
 * contacts in pooled lists, and Update empties them into a view target and a script holder for
 * Interact. Changing bodies also moves the trigger subscriptions, so both halves depend on the
 * binding being written first.
 */
#include "character/player/PlayerController.h"

#include "boot/scenes/SceneDirector.h"
#include "character/animation/CharacterAnimation.h"
#include "character/player/TriggerPrompt.h"
#include "character/utilities/CharacterUtil.h"
#include "character/status/StatusSetup.h"
#include "character/ai/AiNavigationController.h"
#include "character/ai/AiTaskUtil.h"
#include "foundation/hooks/EventPlayback.h"
#include "character/hooks/FieldHooks.h"
#include "character/hooks/FieldObjectHooks.h"
#include "foundation/state/PersistentEventCharacterList.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/LinkGauge.h"
#include "input/InputHub.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "save/AchievementService.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace orvane {
namespace {

// Turns a missing unit into an exception at the point of use, so callers can work with the
// reference without a test of their own. Blocked asks AiTaskUtil directly instead, because there a
// missing unit is an ordinary answer.
StatusSetup& UnitOf(const CharacterBase& character) {
    StatusSetup* unit = AiTaskUtil::UnitOf(&character);
    if (!unit) throw engine::NullReferenceException();
    return *unit;
}

int64_t ControlledCharacterId(const CharacterBase& character) { return UnitOf(character).Calculator->CharacterId(); }

// A missing battle hub counts as no battle.
bool BattleRunning() {
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    return battle && battle->IsBusy();
}

// HasInstance is asked first, so Instance() is reached only when a director exists; without one no
// switch is running.
bool ScenesSwitching() { return SceneDirector::HasInstance() && SceneDirector::Instance()->IsSwitching(); }

// True only for a status that reports itself depleted. A character without a unit, or with a
// status that does not implement IRangeFlags, counts as not blocked.
bool Blocked(const CharacterBase& character) {
    const StatusSetup* unit = AiTaskUtil::UnitOf(&character);
    const auto* flags = unit ? dynamic_cast<const IRangeFlags*>(unit->Status.get()) : nullptr;
    return flags && flags->IsDepleted();
}

// The body's life ratio for the game state; a range without a maximum keeps the stored ratio (a
// division by zero would store infinity or NaN, and the save keeps it).
void StoreStatMultiplier(const CharacterBase& body) {
    const auto& life = UnitOf(body).Status;
    if (!life) throw engine::NullReferenceException();
    const int32_t maximum = life->Maximum();
    if (maximum == 0) return;
    // Both sides are converted before the division: 30 of 120 gives 0.25, where an integer
    // division would give 0.
    GameState::StatMultiplier = static_cast<float>(life->Value()) / static_cast<float>(maximum);
}

}  // namespace

bool PlayerController::SetHeldFlagA(bool held) {
    if (!HasBody()) return false;
    ControlledCharacter->SetCommandLatch(held);
    return true;
}

void PlayerController::SetHeldFlagB(bool held) {
    // ControlledBody decides here, not ControlledCharacter: during a pending take-over the
    // character is already set but the latch still belongs to the partner. Partner has to be set
    // when no body is bound.
    CharacterBase& character = HasBody() ? *ControlledCharacter : *Partner;
    character.SetFlag16(held);
}

// Casts a ray parallel to the line between the two transforms, raised by half a unit, and as long
// as the measured direction. For a target 3 across and 4 up the ray is 5 long; flattened it runs
// level and is 3 long. TargetBody must be set.
bool PlayerController::SightClear(const CharacterBase& from, bool flatten) const {
    const engine::Vector3 position = from.transform()->position();
    engine::Vector3 direction = TargetBody->position() - position;
    if (flatten) direction.y = 0.0f;
    const engine::Vector3 origin = position + engine::Vector3(0.0f, 1.0f, 0.0f) * 0.5f;
    const auto flags = static_cast<int32_t>(
        FieldHooks::RaycastFlags(from.gameObject().get(), origin, direction, direction.magnitude()));
    // The whole result is compared, not single bits: 4 passes, but 4 together with another bit,
    // such as 5, blocks the switch.
    return flags == ClearSight || flags == CharacterSight;
}

void PlayerController::OnSwitchPressed(rx::Subject<CharacterEvent>& commands) {
    // While the controlled body aims, the button cycles the battle target.
    if (HasBody() && ControlledCharacter->StanceMode()) {
        SelectNearestCandidate();
        return;
    }
    // One press gives at most one switch attempt. The lock is taken before the checks below, so a
    // press they refuse still blocks further presses until OnSwitchReleased.
    if (switchLocked_) return;
    switchLocked_ = true;
    if (!HasBody()) {
        if (!TargetBody) return;
        // A blocked line of sight uses the press up: the button has to be released first.
        if (!SightClear(*Partner, true)) return;
        // From here until CompleteSwitch, ControlledCharacter is set while ControlledBody stays
        // empty. That combination marks a pending take-over: OnSwitchReleased recognises it and
        // undoes it, and HasBody keeps answering for the partner.
        ControlledCharacter = TargetCharacter;
        ControlledCharacter->ReceiveCommand(TakeOverEvent);
        commands.OnNext(ToEvent(TakeOverEvent));
        Partner->SetFlag13(true);
        return;
    }
    // With a target in range the press would lead to another body. If the line to it is blocked,
    // the target is dropped and the return below still goes ahead, so CompleteSwitch finds no
    // TargetBody and goes back to the partner.
    if (TargetBody) {
        if (!ControlledCharacter->CanSwitchFromBody()) return;
        if (!SightClear(*ControlledCharacter, false)) ClearTargets();
    }
    commands.OnNext(ToEvent(ReturnEvent));
    Partner->SetFlag13(false);
}

void PlayerController::OnSwitchReleased(rx::Subject<CharacterEvent>& commands) {
    // Without an accepted press there is nothing to abort; this also keeps a release after a
    // target-cycling press from sending abort events.
    if (!switchLocked_) return;
    switchLocked_ = false;
    // Once the partner is in the return state the switch is past aborting, so its flag and the
    // targets are left as they are. The lock is already cleared by then, which lets the next press
    // through.
    if (Partner->CurrentStateId() == ReturnEvent) return;
    if (HasBody() && ControlledCharacter->StanceMode()) return;
    Partner->SetFlag13(false);
    if (!ControlledCharacter) return;
    const bool target = static_cast<bool>(TargetBody);
    // A take-over from the partner is still pending: the target is told to abort, and
    // ControlledCharacter is emptied to end the half-set state. Leaving it set would make
    // CurrentBodyObject go on naming a character that was never bound.
    if (!HasBody() && target) {
        ControlledCharacter->ReceiveCommand(AbortEvent);
        ControlledCharacter = {};
        commands.OnNext(ToEvent(DefaultEvent));
        return;
    }
    if (HasBody() && !target) {
        commands.OnNext(ToEvent(AbortEvent));
        return;
    }
    // With a body bound and a target stored, both sides get the abort: the target through its own
    // command, the player's side through the stream.
    if (HasBody() && target) {
        TargetCharacter->ReceiveCommand(AbortEvent);
        commands.OnNext(ToEvent(AbortEvent));
    }
}

// The three target fields are written together from one object, so they describe the same
// character. The object must not be empty.
void PlayerController::TakeTarget(const engine::Ref<engine::GameObject>& target) {
    TargetBody = target->transform();
    TargetCheck = target->GetComponent<ICharacterCheck>();
    TargetCharacter = target->GetComponent<CharacterBase>();
}

// While a press holds the lock the argument is ignored and the stored target is used, so one must
// exist by then. The target is flagged before the partner gets its command, and control does not
// move here: that waits for CompleteSwitch.
void PlayerController::BeginSwitch(const engine::Ref<engine::GameObject>& target, int32_t command) {
    if (!switchLocked_) TakeTarget(target);
    TargetCharacter->SetFlag13(true);
    Partner->ReceiveCommand(command);
}

void PlayerController::BeginSwitch58(const engine::Ref<engine::GameObject>& target) { BeginSwitch(target, ReturnEvent); }
void PlayerController::BeginSwitch60(const engine::Ref<engine::GameObject>& target) { BeginSwitch(target, TakeOverEvent); }

void PlayerController::CancelSwitch() {
    Partner->ReceiveCommand(ReturnEvent);
    Partner->SetFlag13(false);
}

void PlayerController::SetTarget(const engine::Ref<engine::GameObject>& target, bool force) {
    if (switchLocked_) return;
    if (!force) {
        const int32_t state = Partner->CurrentStateId();
        if (state == ReturnEvent || state == TakeOverEvent) return;
    }
    TakeTarget(target);
}

// SetTarget is not forced, so it can leave the stored target unchanged; CompleteSwitch then works
// with whatever is stored, and with nothing stored it returns to the partner. The targets are
// cleared only afterwards, because FinishTakeOver still reads TargetBody.
void PlayerController::ReleaseTo(const engine::Ref<engine::GameObject>& target) {
    SetTarget(target, false);
    CompleteSwitch();
    ClearTargets();
}

void PlayerController::ClearTargets() {
    TargetBody = {};
    TargetCheck = {};
    TargetCharacter = {};
}

// Undoes Bind. The partner link is released while ControlledCharacter still refers to the body,
// since both the unit and LinkedCharacter are reached through it. Afterwards HasBody is false and
// IsOnPartner true.
void PlayerController::Unbind() {
    ControlledBody = {};
    if (ControlledCharacter) {
        UnitOf(*ControlledCharacter).ReleasePartner();
        ControlledCharacter->LinkedCharacter = {};
    }
    ControlledCharacter = {};
    ControlledCheck = {};
}

// Sets the fields that HasBody and IsOnPartner read, so both change their answer here. The body
// must carry a CharacterBase, and Partner must be set, as its components are read and it becomes
// the linked character.
void PlayerController::Bind(const engine::Ref<engine::Transform>& body, const engine::Ref<ICharacterCheck>& check) {
    ControlledBody = body;
    ControlledCharacter = body->gameObject()->GetComponent<CharacterBase>();
    ControlledCharacter->SetFlag24(false);
    ControlledCheck = check;
    // During an active quest the units are not bound to each other. A partner without Components
    // passes an empty reference instead of failing.
    if (!GameState::IsQuestActive) UnitOf(*ControlledCharacter).BindPartner(Partner->Components ? Partner->Components->Component : engine::Ref<CharacterComponent>());
    // The partner holds the link gauge that the linked character fills and its command 29 needs full.
    LinkGauge::EnsureFor(Partner);
    ControlledCharacter->LinkedCharacter = Partner;
}

// ControlledCheck, not ControlledCharacter, tells whether a body is bound, because a press has
// already stored the target as ControlledCharacter. Target and check give a swap, target without
// check a take-over, check without target a return, and neither just drops the pending character.
void PlayerController::CompleteSwitch() {
    if (!TargetBody) {
        // On the partner a switch needs a target; one that went away ends the take-over untaken.
        if (ControlledCheck) ReleaseControl();
        else ControlledCharacter = {};
        return;
    }
    if (ControlledCheck)
        SwitchBodies();
    else
        TakeControl();
    FinishTakeOver();
}

// TakeControl passes true for both rules, SwitchBodies false. An id without a registry status
// still counts its possession, but gets no first-use counter, achievement or status update.
void PlayerController::RecordTakeOver(const CharacterBase& body, bool quietBody, bool questGuard) {
    const int64_t id = ControlledCharacterId(body);
    auto registry = CharacterStatusRegistry::Instance();
    std::shared_ptr<CharacterStatus> status;
    const bool found = registry->TryGetStatus(id, status);
    if (found && !status->HasBeenUsed) {
        GameState::IncrementCounter280();
        AchievementService::Instance()->UnlockMapped(id);
    }
    // Bodies bound while a scene switches add no possession. The silent body is left out only when
    // quietBody is set, so a swap into it does count.
    if (!ScenesSwitching() && !(quietBody && id == SilentBodyId)) GameState::CountPossession(id);
    if (!found) return;
    status->KeepsPosition = false;
    // questGuard holds back only this write to the registry; KeepsPosition has been cleared on the
    // status object either way.
    if (!(questGuard && GameState::IsQuestActive)) registry->ReplaceStatus(id, status);
}

// Takes over from the partner, so there is no previous body to tag, store or release. UnitOf comes
// before the first change: a target without a unit throws with nothing altered.
void PlayerController::TakeControl() {
    CharacterBase& target = *TargetCharacter;
    StatusSetup& unit = UnitOf(target);
    if (unit.Animation) unit.Animation->EnterControlledMode();
    const int64_t id = unit.Calculator->CharacterId();
    if (id != SilentBodyId) target.OnControlTaken();
    if (unit.TimedEffects) unit.TimedEffects->ClearAll();
    // A persistent entry keeps the place of a body the player left; one the player drives must not
    // have one, and SwitchBodies removes the target's for the same reason.
    PersistentEventCharacterList::Remove(id);
    TargetBody->gameObject()->set_tag(PlayerTag);
    // Published before Bind, so a subscriber that runs during the call finds ControlledBody still
    // empty and has to take the new body from CharacterData.
    ControlledChanged.OnNext(CharacterData{TargetBody, TargetCheck});
    Bind(TargetBody, TargetCheck);
    RecordTakeOver(*ControlledCharacter, true, true);
}

// The body supplies only the id; map, position and yaw come from the game state and the
// controller's own transform. The yaw is rounded to whole degrees, so 89.6 is stored as 90.
void PlayerController::AddPersistentEntry(const CharacterBase& body) const {
    PersistentEventCharacterT entry;
    entry.MapId = GlobalGameState::CurrentMapId();
    entry.CharaId = ControlledCharacterId(body);
    const engine::Vector3 position = transform()->position();
    entry.PositionX = position.x;
    entry.PositionY = position.y;
    entry.PositionZ = position.z;
    entry.YawDegrees = engine::Mathf::RoundToInt(transform()->eulerAngles().y);
    // The registry keeps a character's first entry: the body's latest place replaces it here.
    PersistentEventCharacterList::Remove(entry.CharaId);
    PersistentEventCharacterList::Add(entry);
}

// Both units are resolved before anything changes, so a missing one throws with the old binding
// intact. The work on the left body has to be finished before Bind, which overwrites
// ControlledCharacter, ControlledBody and ControlledCheck; the reference to the left body is not
// used after it.
void PlayerController::SwitchBodies() {
    CharacterBase& left = *ControlledCharacter;
    CharacterBase& target = *TargetCharacter;
    StatusSetup& leftUnit = UnitOf(left);
    StatusSetup& targetUnit = UnitOf(target);
    GameState::LastSwitchedBodyId = leftUnit.Calculator->CharacterId();
    ControlledBody->gameObject()->set_tag(ReleasedTag);
    if (leftUnit.Animation) leftUnit.Animation->LeaveControlledMode();
    if (targetUnit.Animation) targetUnit.Animation->EnterControlledMode();
    left.OnControlReleased();
    target.OnControlTaken();
    left.SetFlag16(false);
    AddPersistentEntry(left);
    PersistentEventCharacterList::Remove(targetUnit.Calculator->CharacterId());
    if (leftUnit.TimedEffects) leftUnit.TimedEffects->ClearAll();
    if (targetUnit.TimedEffects) targetUnit.TimedEffects->ClearAll();
    StoreStatMultiplier(left);
    TargetBody->gameObject()->set_tag(PlayerTag);
    // The old check goes out first, then the new body. Both calls come before Bind because
    // ControlledCheck would otherwise already name the target.
    ReleasedCheck.OnNext(ControlledCheck);
    ControlledChanged.OnNext(CharacterData{TargetBody, TargetCheck});
    Bind(TargetBody, TargetCheck);
    CharacterStatusRegistry::Instance()->DetachActiveBody(true);
    RecordTakeOver(*ControlledCharacter, false, false);
}

// Goes back to the partner. The steps that need ControlledBody, ControlledCheck or the body's unit
// come before Unbind, and the trigger source changes last, when no body is bound any more.
void PlayerController::ReleaseControl() {
    CharacterBase& body = *ControlledCharacter;
    StatusSetup& unit = UnitOf(body);
    // A depleted body leaves no persistent entry, nor does one whose SwitchValue is 0, which
    // CandidateBasics would refuse as a target anyway.
    if (!Blocked(body) && unit.Profile.SwitchValue != 0.0f) AddPersistentEntry(body);
    GameState::LastSwitchedBodyId = unit.Calculator->CharacterId();
    ControlledBody->gameObject()->set_tag(ReleasedTag);
    if (unit.Animation) unit.Animation->LeaveControlledMode();
    body.OnControlReleased();
    body.SetFlag16(false);
    StoreStatMultiplier(body);
    ReleasedCheck.OnNext(ControlledCheck);
    Unbind();
    CharacterStatusRegistry::Instance()->DetachActiveBody(true);
    if (interactionHolder_) FieldObjectHooks::ClearHolderScripts(*interactionHolder_);
    UsePartnerTriggers();
}

// Runs after TakeControl or SwitchBodies and needs both the new binding and a TargetBody that is
// still set.
void PlayerController::FinishTakeOver() {
    const engine::Ref<engine::Transform> parent = TargetBody->parent();
    // A body standing under a parent object is attached through that parent, so the whole group is
    // handed over; a body without one is attached itself.
    CharacterStatusRegistry::Instance()->AttachActiveBody(parent ? parent->gameObject() : TargetBody->gameObject());
    CharacterBase& body = *ControlledCharacter;
    StatusSetup& unit = UnitOf(body);
    if (unit.AiController) unit.AiController->SetControlFlags(false);
    if (auto collider = body.GetComponent<engine::Collider>()) collider->set_enabled(true);
    FieldHooks::SetNormalLayer(body.gameObject());
    GameState::AddBodyId(unit.Calculator->BodyId());
    if (interactionHolder_) FieldObjectHooks::ClearHolderScripts(*interactionHolder_);
    // The own and the view contacts both come from the new body's trigger component, but through
    // separate subscriptions and lists, because the view scan and the holder scan choose by
    // different rules.
    UseOwnTriggers();
    SubscribeView();
}

// The player begins on the partner, so contacts first come from PartnerTriggers; FinishTakeOver
// moves them to the body.
void PlayerController::Start() { UsePartnerTriggers(); }

void PlayerController::Update() {
    // Set again every frame from the current state, so the collider comes back by itself once the
    // battle, scene switch or script ends.
    if (OwnCollider) OwnCollider->set_enabled(!(BattleRunning() || ScenesSwitching() || EventPlayback::IsPlaying()));
    ScanInteractions();
}

// Subscriptions go first: their handlers hold this controller and would refill the lists released
// below.
void PlayerController::OnDestroy() {
    enterSubscription_.Dispose();
    exitSubscription_.Dispose();
    viewSubscription_.Dispose();
    // The latches are cleared under the same conditions as the ratio is stored. With ActiveBodyId
    // at -1 or KeepStatMultiplier at 0 the body is left untouched.
    if (HasBody() && ControlledCharacter && GameState::ActiveBodyId != -1 && KeepStatMultiplier != 0) {
        StoreStatMultiplier(*ControlledCharacter);
        ControlledCharacter->SetCommandLatch(false);
        ControlledCharacter->SetFlag16(false);
    }
    viewColliders_.Release();
    partnerColliders_.Release();
    ownColliders_.Release();
}

// Interaction: trigger contacts, the per-frame scan and the interaction button.

void PlayerController::ContactList::Add(engine::Collider* collider) {
    const std::lock_guard<std::mutex> guard(lock);
    // The list is fetched from the pool with the first contact after a Take, so frames without
    // contacts borrow none. The same collider may be added several times; the scans look only for
    // the nearest, so duplicates do not change the result.
    if (!list) list = Pool::Get();
    list->emplace_back(collider);
}

PlayerController::ContactList::Pool::Handle PlayerController::ContactList::Take() {
    const std::lock_guard<std::mutex> guard(lock);
    // The lock covers only the handover. Add relies on the field being empty afterwards: the next
    // contact then starts a new list while the scan reads the old one.
    return std::move(list);
}

rx::Disposable PlayerController::FollowContacts(const rx::ObservableTriggerTrigger& triggers,
                                                std::function<void(engine::Collider*)> handler) {
    // A contact comes every physics step it lasts (enter, then stay): the scan empties the lists
    // every frame, so the enter stream alone would show a contact for one frame only.
    rx::Disposable enter = triggers.OnTriggerEnterAsObservable().Subscribe([handler](engine::Collider* c) { handler(c); });
    rx::Disposable stay = triggers.OnTriggerStayAsObservable().Subscribe([handler](engine::Collider* c) { handler(c); });
    // Callers keep one Disposable for two subscriptions; disposing of it ends both.
    return rx::Disposable::Create([enter, stay]() mutable {
        enter.Dispose();
        stay.Dispose();
    });
}

bool PlayerController::IgnoringContacts() {
    // Contacts that arrive now are dropped, not queued. One that lasts comes back through the stay
    // stream once the condition has passed.
    if (BattleRunning() || ScenesSwitching() || EventPlayback::IsPlaying()) return true;
    const ITriggerPrompt* prompt = TriggerPrompt::Current();
    return prompt && prompt->IsShown();
}

bool PlayerController::Collectable(const engine::Collider* other, const CharacterBase* body) {
    // The parent is required because NearestHolder looks for the script holder there and not on
    // the collider's own object.
    if (!other || !other->transformPtr()->parentPtr()) return false;
    return !body || other != body->GetComponent<engine::Collider>().get();
}

float PlayerController::FacingSide() const {
    const engine::Transform& facing = HasBody() ? *ControlledBody : *transform();
    // As a factor this makes an x offset positive when it lies ahead, whichever way the character
    // faces.
    return CharacterUtil::IsFacingPositiveX(facing.eulerAngles().y) ? 1.0f : -1.0f;
}

void PlayerController::OnViewContact(engine::Collider* other) {
    if (IgnoringContacts() || !Collectable(other, ControlledCharacter.get())) return;
    viewColliders_.Add(other);
}

void PlayerController::OnPartnerContact(engine::Collider* other) {
    if (IgnoringContacts() || !Collectable(other, Partner.get())) return;
    partnerColliders_.Add(other);
}

void PlayerController::OnOwnContactEnter(engine::Collider* other) {
    if (IgnoringContacts() || !Collectable(other, ControlledCharacter.get())) return;
    const engine::Ref<CharacterBase> touched = other->gameObject()->GetComponentInParent<CharacterBase>();
    // Excluded before the side and state tests, so a character behind the body is excluded too.
    // The set is emptied only when the trigger source changes, not when the contact ends.
    if (touched) excluded_.insert(touched.get());
    const engine::Vector3 from = HasBody() ? ControlledBody->position() : transform()->position();
    // Keeps contacts ahead of the body. Facing -X at x 5, a collider at 2 gives (2 - 5) * -1 = 3
    // and stays; one at 7 gives -2 and is dropped, as is one at exactly 5.
    if ((other->transformPtr()->position().x - from.x) * FacingSide() <= 0.0f) return;
    if (touched) {
        const int32_t state = touched->CurrentStateId();
        if (Blocked(*touched) || state == 77 || state == 51) return;
    }
    ownColliders_.Add(other);
}

void PlayerController::OnOwnContactExit(engine::Collider* other) {
    if (IgnoringContacts() || !Collectable(other, ControlledCharacter.get())) return;
    ownColliders_.Add(other);
}

// The old subscriptions end before new ones are made, so contacts of two sources never mix.
// Without a character or a trigger component the method still empties the old state and leaves the
// own side without contacts.
void PlayerController::UseOwnTriggers() {
    ownColliders_.Release();
    enterSubscription_.Dispose();
    exitSubscription_.Dispose();
    excluded_.clear();
    const engine::Ref<rx::ObservableTriggerTrigger> triggers =
        ControlledCharacter ? ControlledCharacter->GetComponent<rx::ObservableTriggerTrigger>() : engine::Ref<rx::ObservableTriggerTrigger>();
    if (!triggers) return;
    // The handlers capture this controller, so the subscriptions must not outlive it; OnDestroy
    // disposes of them.
    enterSubscription_ = FollowContacts(*triggers, [this](engine::Collider* c) { OnOwnContactEnter(c); });
    exitSubscription_ = triggers->OnTriggerExitAsObservable().Subscribe([this](engine::Collider* c) { OnOwnContactExit(c); });
}

void PlayerController::UsePartnerTriggers() {
    partnerColliders_.Release();
    enterSubscription_.Dispose();
    exitSubscription_.Dispose();
    excluded_.clear();
    if (!PartnerTriggers) return;
    enterSubscription_ = FollowContacts(*PartnerTriggers, [this](engine::Collider* c) { OnPartnerContact(c); });
    exitSubscription_ = PartnerTriggers->OnTriggerExitAsObservable().Subscribe([this](engine::Collider* c) { OnPartnerContact(c); });
}

// ControlledCharacter must be set, so this belongs after Bind. The field is reset first, because a
// body without a trigger component assigns no new subscription.
void PlayerController::SubscribeView() {
    viewSubscription_.Dispose();
    viewSubscription_ = {};
    const engine::Ref<rx::ObservableTriggerTrigger> triggers = ControlledCharacter->GetComponent<rx::ObservableTriggerTrigger>();
    if (triggers) viewSubscription_ = FollowContacts(*triggers, [this](engine::Collider* c) { OnViewContact(c); });
}

// A battle wipes the results and the collected contacts; a scene switch leaves both untouched
// until it ends. Own contacts are read after the partner's and win: if the partner list finds a
// holder and the own list has contacts but no holder, the holder is emptied and both flags end
// false.
void PlayerController::ScanInteractions() {
    if (BattleRunning()) {
        viewColliders_.Release();
        partnerColliders_.Release();
        ownColliders_.Release();
        viewTarget_ = {};
        interactionHolder_ = {};
        hasViewTarget_ = hasPartnerHolder_ = hasOwnHolder_ = false;
        return;
    }
    if (ScenesSwitching()) return;
    if (!HasBody() || ControlledCharacter->Components) FindViewTarget();
    bool found = false;
    if (NearestHolder(partnerColliders_, found)) {
        hasPartnerHolder_ = found;
        hasOwnHolder_ = false;
    } else {
        hasPartnerHolder_ = false;
    }
    if (NearestHolder(ownColliders_, found)) {
        hasOwnHolder_ = found;
        hasPartnerHolder_ = false;
    } else {
        hasOwnHolder_ = false;
    }
    // NearestHolder leaves the old holder in place when its list is empty, so without this line a
    // holder from an earlier frame would stay usable after its contacts have ended.
    if (!hasPartnerHolder_ && !hasOwnHolder_) interactionHolder_ = {};
}

void PlayerController::FindViewTarget() {
    ContactList::Pool::Handle contacts = viewColliders_.Take();
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 side(FacingSide(), 0.0f, 0.0f);
    engine::Ref<ViewTarget> best;
    float bestDistance = 0.0f;
    if (contacts) {
        for (const engine::Ref<engine::Collider>& collider : *contacts) {
            if (!collider) continue;
            const engine::Vector3 direction = collider->transformPtr()->position() - from;
            // Only what lies ahead in x counts. With side (-1, 0, 0) an offset of (-3, 1, 0) gives
            // 3 and is kept; one straight above, (0, 2, 0), gives 0 and is skipped.
            if (engine::Vector3::Dot(direction, side) <= 0.0f) continue;
            engine::Ref<ViewTarget> target = FieldObjectHooks::ViewTargetOn(*collider->gameObject());
            if (!target) continue;
            const float distance = direction.magnitude();
            if (!best || distance < bestDistance) {
                best = target;
                bestDistance = distance;
            }
        }
    }
    // Written even when nothing was found or no list existed, so the view target lasts only as
    // long as its contacts keep coming.
    viewTarget_ = best;
    hasViewTarget_ = static_cast<bool>(best);
    ContactList::Pool::Release(std::move(contacts));
}

// The nearest contact is chosen before its parent is asked for a holder. With a plain collider at
// distance 1 and a holder's at 2, found is false, although the method returns true because there
// were contacts. FindViewTarget differs: it skips colliders without a target and goes on to
// farther ones.
bool PlayerController::NearestHolder(ContactList& contacts, bool& found) {
    ContactList::Pool::Handle list = contacts.Take();
    if (!list || list->empty()) {
        ContactList::Pool::Release(std::move(list));
        return false;
    }
    const engine::Vector3 from = transform()->position();
    const engine::Collider* best = nullptr;
    float bestDistance = 0.0f;
    for (const engine::Ref<engine::Collider>& collider : *list) {
        if (!collider) continue;
        const float distance = engine::Vector3::Distance(from, collider->transformPtr()->position());
        if (!best || distance < bestDistance) {
            best = collider.get();
            bestDistance = distance;
        }
    }
    interactionHolder_ = {};
    if (best)
        if (const engine::Transform* parent = best->transformPtr()->parentPtr())
            interactionHolder_ = FieldObjectHooks::ScriptHolderOn(*parent->gameObjectPtr());
    found = static_cast<bool>(interactionHolder_);
    ContactList::Pool::Release(std::move(list));
    return true;
}

// interactionHolder_ must be set. At equal x the holder's facing decides: with both at 3, a holder
// facing +X gives false and one facing -X gives true, so a side is defined even when they overlap.
bool PlayerController::IsHolderAhead() const {
    const engine::Ref<engine::Transform> holderTransform = FieldObjectHooks::HolderTransform(*interactionHolder_);
    const engine::Ref<engine::Transform> parent = holderTransform->parent();
    const engine::Transform& holder = parent ? *parent : *holderTransform;
    const float x = holder.position().x;
    const float own = transform()->position().x;
    if (CharacterUtil::IsFacingPositiveX(holder.eulerAngles().y)) return x < own;
    return x <= own;
}

void PlayerController::Interact() {
    const auto standing = [this] {
        const int32_t state = ControlledCharacter->CurrentStateId();
        return state == 0 || state == 1 || state == 61;
    };
    // standing() comes last because it reads ControlledCharacter, which HasBody vouches for. A
    // holder found while no body is bound is therefore not played.
    if (!BattleRunning() && !ScenesSwitching() && interactionHolder_ && HasBody() && standing()) {
        const bool ahead = IsHolderAhead();
        // The input points the body towards the holder: with the holder at 2 and the controller at
        // 5, ahead is true and the input is -1.
        ControlledCharacter->ReceiveMoveInput(engine::Vector2(ahead ? -1.0f : 1.0f, 0.0f));
        // A holder found near the partner is played with the body's number and name; one found
        // by the body's own triggers with neither.
        if (hasPartnerHolder_)
            FieldObjectHooks::PlayHolder(*interactionHolder_, UnitOf(*ControlledCharacter).Calculator->BodyId(),
                                         ControlledCharacter->gameObject()->name(), ahead);
        else
            FieldObjectHooks::PlayHolder(*interactionHolder_, 0, {}, ahead);
        return;
    }
    if (viewTarget_ && hasViewTarget_ && HasBody() && standing()) FieldObjectHooks::UseViewTarget(*viewTarget_);
}

engine::Vector3 PlayerController::ReferencePoint() const {
    // Without a body the search starts where the partner is: the player object does not walk with it.
    if (!HasBody()) return Partner ? Partner->transform()->position() : transform()->position();
    // The centre lies one full range ahead, so the search covers the space in front of the body.
    // With a range of 5, candidates straight ahead count from 0 to 10 units away, while one
    // directly behind is already too far from the centre.
    return ControlledBody->position() + ControlledBody->forward() * SearchRange;
}

bool PlayerController::CandidateBasics(const CharacterBase& candidate, const CharacterBase* controlled) {
    if (&candidate == controlled || !candidate.Components) return false;
    const CharacterComponent* component = candidate.Components->Component.get();
    if (!component) return false;
    // The exact type first: the HUD runs this for every registry character each frame.
    const auto* unit = typeid(*component) == typeid(StatusSetup)
                           ? static_cast<const StatusSetup*>(component)
                           : dynamic_cast<const StatusSetup*>(component);
    if (!unit || unit->Profile.SwitchValue == 0.0f) return false;
    // GameState::HasBodyIdA, inline: the list is short and cannot change during a query.
    const std::vector<int32_t>& accepted = GameState::BodyIdListA;
    // An empty list accepts no body, so there are no candidates until an id has been added.
    return std::find(accepted.begin(), accepted.end(), unit->Calculator->BodyId()) != accepted.end();
}

engine::Ref<CharacterBase> PlayerController::FindSwitchTarget() {
    // A stored target is kept while a script plays or a switch is under way. Choosing again at
    // this point could make CompleteSwitch bind a different character from the one that got the
    // command.
    if (TargetBody && TargetCharacter) {
        if (EventPlayback::IsPlaying() || TargetCharacter->CurrentStateId() == TakeOverEvent) return TargetCharacter;
        const int32_t partnerState = Partner->CurrentStateId();
        if (partnerState == TakeOverEvent || partnerState == ReturnEvent) return TargetCharacter;
    }
    // Comes before the lock test, so blocked input drops the target even while the button is held.
    if (InputHub::Locks() == InputLock::Block) {
        ClearTargets();
        return {};
    }
    if (switchLocked_) return TargetCharacter ? TargetCharacter : engine::Ref<CharacterBase>();
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();
    if (!registry || registry->CharacterList.empty()) {
        ClearTargets();
        return {};
    }
    const engine::Vector3 from = ReferencePoint();
    const CharacterBase* controlled = ControlledCharacter.get();
    CharacterBase* best = nullptr;
    float bestDistance = 0.0f;
    for (const engine::Ref<CharacterBase>& candidate : registry->CharacterList) {
        CharacterBase* c = candidate.get();
        if (!c) continue;
        const engine::Transform& t = AiTaskUtil::TransformOf(*c);
        const float distance = engine::Vector3::Distance(from, t.position());
        // A candidate at exactly the range still counts. At equal distance the one earlier in the
        // registry list wins, because only a strictly smaller distance replaces it.
        if (distance > SearchRange || !c->Selectable() || !c->gameObjectPtr()->activeSelf()) continue;
        const engine::Transform* parent = t.parentPtr();
        if (parent && !parent->gameObjectPtr()->activeSelf()) continue;
        if (!CandidateBasics(*c, controlled)) continue;
        if (!best || distance < bestDistance) {
            best = c;
            bestDistance = distance;
        }
    }
    if (!best) {
        ClearTargets();
        return {};
    }
    SetTarget(best->gameObject(), false);
    return engine::Ref<CharacterBase>(best);
}

// Unlike FindSwitchTarget this ignores the switch lock and the partner's state, and never clears
// the stored target. It also leaves out characters in stance mode and requires the whole parent
// chain to be active, not just the object and its direct parent.
engine::Ref<CharacterBase> PlayerController::FindNearestCandidate() {
    if (TargetBody && TargetCharacter &&
        (EventPlayback::IsPlaying() || TargetCharacter->CurrentStateId() == TakeOverEvent))
        return TargetCharacter;
    if (InputHub::Locks() == InputLock::Block) return {};
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();
    if (!registry || registry->CharacterList.empty()) return {};
    const engine::Vector3 from = ReferencePoint();
    const CharacterBase* controlled = ControlledCharacter.get();
    engine::Ref<CharacterBase> best;
    float bestDistance = 0.0f;
    for (const engine::Ref<CharacterBase>& candidate : registry->CharacterList) {
        CharacterBase* c = candidate.get();
        if (!c || !c->gameObjectPtr()->activeInHierarchy() || c->StanceMode() || !CandidateBasics(*c, controlled)) continue;
        const float distance = engine::Vector3::Distance(from, AiTaskUtil::TransformOf(*c).position());
        if (distance > SearchRange) continue;
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

void PlayerController::SelectNearestCandidate() {
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    if (!battle || !battle->IsBusy() || !HasBody()) return;
    const auto& units = battle->GetUnits();
    // A lone unit is set without the tests below, even if it is depleted or already the target.
    if (units.size() == 1) {
        GameState::TargetHolder.SetValue(units.front());
        return;
    }
    const engine::Ref<CharacterBase> current = GameState::TargetHolder.Value();
    const engine::Vector3 from = ControlledBody->position();
    engine::Ref<CharacterBase> best;
    float bestDistance = 0.0f;
    for (const engine::Ref<CharacterBase>& unit : units) {
        // Leaving out the current target makes a repeated press move on. With units at 2, 3 and 8
        // and nobody moving, the choice alternates between the first two; the third is reached
        // once one of them is depleted.
        if (!unit || unit == current || Blocked(*unit)) continue;
        const float distance = engine::Vector3::Distance(from, unit->transform()->position());
        if (!best || distance < bestDistance) {
            best = unit;
            bestDistance = distance;
        }
    }
    // With no other unit left to choose, the current target stays.
    if (best) GameState::TargetHolder.SetValue(best);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PlayerController, PlayerController)
