/*
 * Couples one boolean, ControlFlags, to a character's behaviour tree and navigation components.
 * Requests go through SetControlFlags, and the subscription made by Resubscribe carries changes to
 * ApplyActive, which starts the tree or stops both tree and character. That subscription exists
 * only once a tree has been loaded, and loading leaves the tree component disabled, so the flag
 * has to be switched on afterwards. Event playback switches the flag off when it starts and, if
 * several checks pass, on again when it ends. Hits that arrive through the hit log record the
 * attacker's name.
 */
#include "character/ai/AiNavigationController.h"

#include "boot/AssetAddress.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/ai/AiTaskUtil.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/objects/TransformUtil.h"

#include "addressables/Addressables.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

AiNavigationController::AiNavigationController() = default;

// The subscription's callback captures this object and the hit log holds a pointer to it, so both
// ties are cut before the members go away.
AiNavigationController::~AiNavigationController() {
    subscription_.Dispose();
    LeaveHitLog();
}

void AiNavigationController::SetControlFlags(bool value) {
    // The lock drops requests in both directions: a locked controller can be neither started nor
    // stopped through here.
    if (ControlLocked) return;
    if (value && ControlFlags.Value()) {
        // The value does not change, so nobody would be told: apply it directly.
        ApplyActive(true);
        return;
    }
    ControlFlags.SetValue(value);
}

engine::Ref<bt::BehaviorTree> AiNavigationController::TreeComponent() const { return GetComponent<bt::BehaviorTree>(); }

void AiNavigationController::StopMoving() const {
    if (Character) Character->ReceiveMoveInput(engine::Vector2(0.0f, 0.0f));
}

void AiNavigationController::ApplyActive(bool active) {
    const engine::Ref<bt::BehaviorTree> tree = TreeComponent();
    // During event playback a request to start ends in the stop branch below. ControlFlags can
    // therefore be true while the tree is off, and a later SetControlFlags(true) has to apply the
    // value directly to get the tree going.
    if (active && !EventPlayback::IsPlaying()) {
        if (tree) {
            // The load methods leave the component disabled, so it is enabled before its behaviour
            // is started.
            tree->set_enabled(true);
            tree->EnableBehavior();
        }
        return;
    }
    StopMoving();
    if (tree) tree->DisableBehavior();
}

void AiNavigationController::SwitchToObstacle() {
    // The agent goes off before the obstacle comes on, so the character never steers around the
    // hole its own obstacle carves.
    if (Agent) Agent->set_enabled(false);
    if (Obstacle) {
        Obstacle->set_enabled(true);
        Obstacle->set_shape(engine::NavMeshObstacleShape::Capsule);
        Obstacle->set_carving(true);
        Obstacle->set_radius(kObstacleRadius);
        // The hole is cut only while the obstacle rests, which spares the mesh from being recut as
        // it moves.
        Obstacle->set_carveOnlyStationary(true);
    }
    CurrentTargetName.clear();
    StopMoving();
}

// The reverse of SwitchToObstacle. The obstacle is switched off even when there is no agent to
// take over.
void AiNavigationController::SwitchToAgent() {
    if (Obstacle) Obstacle->set_enabled(false);
    if (!Agent) return;
    Agent->set_enabled(true);
    // The agent only plans: with both updates off it does not write the transform, and the
    // character is moved by its move input instead.
    Agent->set_updatePosition(false);
    Agent->set_updateRotation(false);
    // Puts the agent's object where this one stands, so that paths start from the character's real
    // position.
    TransformUtil::SetPosition(Agent->transform(), transform()->position());
    Agent->set_radius(kAgentRadius);
    Agent->set_stoppingDistance(kAgentStoppingDistance);
    Agent->set_avoidancePriority(0);
}

void AiNavigationController::EnableAgent() {
    if (Agent) Agent->set_enabled(true);
}

void AiNavigationController::Configure(const engine::Ref<bt::ExternalBehaviorTree>& defaultBehaviour,
                                       const engine::Ref<bt::ExternalBehaviorTree>& currentBehaviour) {
    DefaultBehaviour = defaultBehaviour;
    CurrentBehaviour = currentBehaviour;
    // Only stores the trees and parks the character; installing a tree and subscribing are left to
    // the load methods.
    SwitchToObstacle();
}

engine::Ref<bt::ExternalBehaviorTree> AiNavigationController::LoadTree(const std::string& address) {
    // Blocks the caller until the asset has loaded, so the tree can be bound on the next line of
    // the caller.
    return addressables::Addressables::LoadAssetAsync<bt::ExternalBehaviorTree>(address).WaitForCompletion();
}

void AiNavigationController::Resubscribe() {
    // One subscription at most: a second load would otherwise apply every change twice.
    subscription_.Dispose();
    subscription_ = ControlFlags.Subscribe([this](bool active) { ApplyActive(active); });
}

void AiNavigationController::LoadBehaviour(const std::string& name) {
    CurrentBehaviour = LoadTree(AssetAddress::BehaviourTree(name));
    behaviourInstaller_.Bind(gameObject(), CurrentBehaviour);
    // Keeps the newly bound tree from running before ApplyActive(true) enables it.
    if (const auto tree = TreeComponent()) tree->set_enabled(false);
    Resubscribe();
    // Neither navigation role is chosen yet; SwitchToAgent or SwitchToObstacle picks one later.
    // LoadDefaultBehaviour leaves both components as they are.
    if (Agent) Agent->set_enabled(false);
    if (Obstacle) Obstacle->set_enabled(false);
}

void AiNavigationController::LoadDefaultBehaviour(const std::string& name) {
    // An empty name keeps the tree already held in DefaultBehaviour and just binds it again, which
    // is what ReloadBehaviour relies on.
    if (!name.empty()) DefaultBehaviour = LoadTree(AssetAddress::AiBehaviourTree(name));
    defaultInstaller_.Bind(gameObject(), DefaultBehaviour);
    if (const auto tree = TreeComponent()) tree->set_enabled(false);
    Resubscribe();
}

void AiNavigationController::ReloadBehaviour(bool useDefault) {
    // Off first, so that the final switch to true is a real change and reaches the new
    // subscription.
    SetControlFlags(false);
    if (useDefault) {
        LoadDefaultBehaviour({});
    } else {
        if (!CurrentBehaviour) CurrentBehaviour = LoadTree(AssetAddress::BehaviourTree(kFallbackTreeName));
        // A tree that cannot be had is a null access here, as the load by its own name needs it.
        LoadBehaviour(CurrentBehaviour.operator->()->name());
    }
    SetControlFlags(true);
}

void AiNavigationController::SetRoutePoints(const std::vector<engine::Vector3>& points) {
    RoutePoints.assign(points.begin(), points.end());
}

void AiNavigationController::OnAttacked(const std::shared_ptr<AttackSpec>& attack) {
    if (!gameObject()->activeInHierarchy() && !enabled()) return;
    WasAttacked = true;
    // A hit of the environment has no attacker: it names nobody, and the log's other listeners
    // still hear of it.
    AttackerName = attack->Attacker ? AiTaskUtil::RegisteredNameOf(*attack->Attacker) : std::string();
}

void AiNavigationController::OnEventStarted() { SetControlFlags(false); }

void AiNavigationController::OnEventFinished() {
    // The handler may still be called for an object that has been destroyed, so this comes before
    // any use of it.
    if (!alive()) return;
    if (gameObject()->CompareTag(kStayOffTag)) return;
    if (!gameObject()->activeInHierarchy()) return;
    if (const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub()) {
        const auto& units = battle->GetUnits();
        // A unit of a busy battle stays off here.
        if (battle->IsBusy() && std::find(units.begin(), units.end(), Character) != units.end()) return;
    }
    if (!Character) return;
    const int32_t state = Character->CurrentStateId();
    // In either of these states the character is left off when the script ends.
    if (state == 77 || state == 59) return;
    SetControlFlags(true);
}

void AiNavigationController::OnDisabled() {
    // The object's own active flag is still set when only this component or a parent was switched
    // off; the character is then neither stopped nor parked.
    if (gameObject()->activeSelf()) return;
    SetControlFlags(false);
    SwitchToObstacle();
}

void AiNavigationController::JoinHitLog() {
    if (!HitLog) HitLog = GetComponent<HitTargetLog>();
    if (HitLog) {
        HitLog->AddListener(this);
        inHitLog_ = true;
    }
}

void AiNavigationController::LeaveHitLog() {
    if (inHitLog_ && HitLog) HitLog->RemoveListener(this);
    // Clearing the flag makes repeated calls harmless, as OnDisable, OnDestroy and the destructor
    // may each get here.
    inHitLog_ = false;
}

void AiNavigationController::Awake() { JoinHitLog(); }

void AiNavigationController::OnEnable() {
    JoinHitLog();
    // The handler ids are kept for removal, and the flag prevents a second pair from overwriting
    // them.
    if (eventsSubscribed_) return;
    startedHandler_ = EventPlayback::Started().Add([this] { OnEventStarted(); }, this);
    finishedHandler_ = EventPlayback::Finished().Add([this] { OnEventFinished(); }, this);
    eventsSubscribed_ = true;
}

void AiNavigationController::OnDisable() {
    LeaveHitLog();
    if (eventsSubscribed_) {
        EventPlayback::Started().Remove(startedHandler_);
        EventPlayback::Finished().Remove(finishedHandler_);
        eventsSubscribed_ = false;
    }
    // The ControlFlags subscription is still in place here, so switching the flag off reaches
    // ApplyActive and stops the tree. OnDestroy is what ends it.
    OnDisabled();
}

void AiNavigationController::OnDestroy() {
    subscription_.Dispose();
    LeaveHitLog();
    if (eventsSubscribed_) {
        EventPlayback::Started().Remove(startedHandler_);
        EventPlayback::Finished().Remove(finishedHandler_);
        eventsSubscribed_ = false;
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AiNavigationController, AiNavigationController)
