#pragma once

#include "character/status/StatusSetup.h"
#include "character/ai/CharacterActionTask.h"
#include "character/ai/ExitPointSet.h"

#include "bt/SharedVariable.h"
#include "bt/TaskRegistry.h"
#include "engine/ai/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "rx/Disposable.h"

namespace orvane {

// Moves towards the shared target until within the stop radius (plus 1 when widened).
class ApproachSharedTargetTask : public CharacterActionTask {
public:
    // What a frame reads comes first, so that it spans few cache lines; the stop radius is read at start.
    bt::SharedGameObject target;
    bt::SharedBool ignoreX{false};
    bt::SharedBool ignoreZ{false};
    bt::SharedFloat speed{1.0f};
    bool runFlag = false;
    bool widen = true;
    float squaredRadius = 0.0f;

    void OnStart() override { squaredRadius = stopRadius.Value() * stopRadius.Value(); }
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<ApproachSharedTargetTask>& f);

private:
    TransformLookup ownTransform_;

public:
    bt::SharedFloat stopRadius{0.0f};
};

// Moves away from the shared target along X until the keep-away radius is reached.
class KeepAwayFromSharedTargetTask : public CharacterActionTask {
public:
    bt::SharedGameObject target;
    bt::SharedFloat speed{1.0f};
    bt::SharedBool ignoreZ{false};
    bt::SharedBool ignoreX{false};
    bool runFlag = false;
    bt::SharedFloat radius{0.0f};
    float squaredRadius = 0.0f;

    void OnStart() override { squaredRadius = radius.Value() * radius.Value(); }
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<KeepAwayFromSharedTargetTask>& f);
};

// Follows the navigation-mesh path to the controller's target as an agent; parks on arrival or end.
class FollowUnitTargetTask : public CharacterActionTask {
public:
    float speedFactor = 1.0f;
    engine::Ref<engine::Transform> target;
    engine::Ref<StatusSetup> targetUnit;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<StatusSetup> ownUnit;
    engine::Ref<engine::Rigidbody> ownBody;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
    static void DescribeFields(bt::TaskFields<FollowUnitTargetTask>& f);

private:
    void SetTargetObstacle(bool enabled) const;
};

// Runs to the exit point on the far side from a reference and leaves the field there.
class RunToExitPointTask : public CharacterViewTask {
public:
    float speed = 1.0f;
    float arriveTolerance = 3.0f;
    engine::Ref<ExitPointSet> exitPoints;
    engine::Vector3 goal;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    void OnEnd() override { Publish(0); }
    static void DescribeFields(bt::TaskFields<RunToExitPointTask>& f);

private:
    bool hasGoal_ = false;
};

// The same, away from the player's body, stepping aside along -Z when stuck; like it, it needs a
// battle context (nothing on start, failure on update without one).
class RunToExitPointUnstuckTask : public CharacterActionTask {
public:
    float speed = 1.0f;
    float arriveTolerance = 3.0f;
    engine::Ref<ExitPointSet> exitPoints;
    engine::Vector3 goal;
    engine::Vector3 lastPosition;
    float stuckTimer = 0.0f;
    float stuckTime = 1.0f;
    float stuckDistance = 0.1f;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    void OnEnd() override { Publish(0); }
    static void DescribeFields(bt::TaskFields<RunToExitPointUnstuckTask>& f);

private:
    bool hasGoal_ = false;
};

// Walks back and forth on a line around its start until it bumps into a patrol target.
class PatrolTask : public CharacterActionTask {
public:
    // What the patrol looks for.
    static constexpr const char* kTargetTag = "Player";

    bt::SharedFloat speed{1.0f};
    float rightBound = 0.0f;
    float leftBound = 0.0f;
    float lineZ = 0.0f;
    float halfWidth = 8.0f;
    bool movingRight = true;
    bool found = false;
    rx::Disposable collisionSubscription;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
    ~PatrolTask() override { collisionSubscription.Dispose(); }
    static void DescribeFields(bt::TaskFields<PatrolTask>& f);

private:
    void Turn(int32_t direction) const { PublishMove(AiTaskUtil::TurnMove(direction)); }
};

// Moves to a point (mode 0) or by an offset (mode 1).
class MoveToPointTask : public CharacterActionTask {
public:
    int32_t mode = 0;
    bt::SharedVector3 point;
    bt::SharedFloat speed{1.0f};
    bt::SharedBool ignoreZ{false};
    bt::SharedBool ignoreX{false};
    bool runFlag = false;
    engine::Vector3 startPosition;
    engine::Vector3 goal;
    float pathLength = 0.0f;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
    static void DescribeFields(bt::TaskFields<MoveToPointTask>& f);
};

// Moves along X to the point behind the target, at the given distance.
class ApproachBehindTargetTask : public CharacterActionTask {
public:
    bt::SharedGameObject target;
    bt::SharedFloat speed{1.0f};
    bt::SharedBool ignoreZ{false};
    bt::SharedBool ignoreX{false};
    bool runFlag = false;
    bt::SharedFloat distance{0.0f};

    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<ApproachBehindTargetTask>& f);
};

// Moves to a point beside the target along X, at a fixed or random offset.
class MoveBesideTargetTask : public CharacterActionTask {
public:
    bt::SharedGameObject target;
    bt::SharedFloat speed{1.0f};
    float goalX = 0.0f;
    float goalZ = 0.0f;
    bool randomOffset = false;
    float fixedOffset = 0.0f;
    float minimumOffset = 1.0f;
    float maximumOffset = 5.0f;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<MoveBesideTargetTask>& f);
};

}  // namespace orvane
