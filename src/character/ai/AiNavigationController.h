#pragma once

#include "foundation/hits/IHitListener.h"
#include "foundation/character/BehaviourTreeBinderA.h"
#include "foundation/character/CharacterBase.h"

#include "bt/BehaviorTree.h"
#include "bt/ExternalBehaviorTree.h"
#include "engine/ai/NavMeshAgent.h"
#include "engine/ai/NavMeshObstacle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class CharacterBase;
class HitTargetLog;

// The AI of a computer-controlled character: parks it as a navigation obstacle or lets it steer as
// an agent (never both), installs and switches its behaviour tree, runs the tree while ControlFlags
// is on and no event script plays, and keeps the state the game's tree tasks share about it.
class AiNavigationController : public engine::MonoBehaviour, public IHitListener {
public:
    // Objects with this tag stay off after an event script.
    static constexpr const char* kStayOffTag = "AiStayOff";
    // The tree a reload falls back to when no current tree was ever loaded.
    static constexpr const char* kFallbackTreeName = "Idle";
    // Obstacle and agent shapes.
    static constexpr float kObstacleRadius = 0.3f;
    static constexpr float kAgentRadius = 0.1f;
    static constexpr float kAgentStoppingDistance = 0.5f;

    AiNavigationController();
    ~AiNavigationController() override;

    // The AI-active value.
    rx::ReactiveProperty<bool> ControlFlags{false};
    engine::Ref<bt::ExternalBehaviorTree> DefaultBehaviour;
    engine::Ref<bt::ExternalBehaviorTree> CurrentBehaviour;
    engine::Ref<engine::NavMeshAgent> Agent;
    engine::Ref<engine::NavMeshObstacle> Obstacle;
    engine::Ref<engine::Transform> Target;
    std::vector<engine::Vector3> RoutePoints;
    int64_t TargetCharacterId = 0;
    std::string CurrentTargetName;
    std::string AttackerName;
    bool WasAttacked = false;
    engine::Ref<CharacterBase> Character;
    // 1-based indices into the area volume list that restrict random area targets.
    std::vector<int32_t> AreaIndices;
    bool BehaviourFlag = true;
    bool ControlLocked = false;
    std::vector<bool> OnceGates;
    engine::Ref<HitTargetLog> HitLog;

    bool GetControlFlags() const { return ControlFlags.Value(); }
    void SetControlFlags(bool value);
    void ApplyActive(bool active);
    void SwitchToObstacle();
    void Park() { SwitchToObstacle(); }
    void SwitchToAgent();
    void EnableAgent();
    void Configure(const engine::Ref<bt::ExternalBehaviorTree>& defaultBehaviour,
                   const engine::Ref<bt::ExternalBehaviorTree>& currentBehaviour);
    void LoadBehaviour(const std::string& name);
    void LoadDefaultBehaviour(const std::string& name);
    void ReloadBehaviour(bool useDefault);
    void SetRoutePoints(const std::vector<engine::Vector3>& points);
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { OnAttacked(attack); }
    void OnAttacked(const std::shared_ptr<AttackSpec>& attack);
    void OnEventStarted();
    void OnEventFinished();
    void OnDisabled();

    // Whether ApplyActive is subscribed to ControlFlags (one subscription at most).
    bool IsSubscribed() const { return !subscription_.IsDisposed(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<AiNavigationController>& f) {
        f("DefaultBehaviour", &AiNavigationController::DefaultBehaviour)(
            "CurrentBehaviour", &AiNavigationController::CurrentBehaviour)("Agent", &AiNavigationController::Agent)(
            "Obstacle", &AiNavigationController::Obstacle)("Character", &AiNavigationController::Character)(
            "BehaviourFlag", &AiNavigationController::BehaviourFlag)(
            "ControlLocked", &AiNavigationController::ControlLocked);
    }

private:
    static engine::Ref<bt::ExternalBehaviorTree> LoadTree(const std::string& address);
    engine::Ref<bt::BehaviorTree> TreeComponent() const;
    void StopMoving() const;
    void Resubscribe();
    void JoinHitLog();
    void LeaveHitLog();

    BehaviourTreeBinderA defaultInstaller_;
    BehaviourTreeBinderA behaviourInstaller_;
    rx::Disposable subscription_;
    uint64_t startedHandler_ = 0;
    uint64_t finishedHandler_ = 0;
    bool eventsSubscribed_ = false;
    bool inHitLog_ = false;
};

}  // namespace orvane
