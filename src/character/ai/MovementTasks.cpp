/*
 * Moves characters for a behaviour tree. Tasks with an OnStart prepare a goal or route there; each
 * OnUpdate then checks whether its end condition is met, and otherwise steers and returns Running.
 * PublishMove carries the motion, except that MoveToPointTask shifts the transform itself when it
 * has no command source. The exit tasks share the ExitPointSet lookup and switch their object off
 * on arrival, while FollowUnitTargetTask lets a nav agent lead and hands back to obstacles when it
 * ends.
 */
#include "character/ai/MovementTasks.h"

#include "foundation/hooks/EventPlayback.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/objects/TransformUtil.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "rx/ObservableTriggers.h"

#include <cmath>

namespace orvane {

using bt::TaskStatus;
using engine::Vector2;
using engine::Vector3;

namespace {

// The exit point set of the task, found by type when missing or destroyed.
void FindExitPoints(engine::Ref<ExitPointSet>& set) {
    if (!set) set = engine::Object::FindObjectOfType<ExitPointSet>();
}

// The goal X on the side away from the reference: the farthest open exit point.
float ExitGoalX(const ExitPointSet& set, const Vector3& reference, const Vector3& own) {
    // The comparison is strict: with the reference at X 2 and the character at 5 the largest open
    // X is taken, and with both at the same X the smallest.
    return set.OpenExtremeX(reference.x < own.x);
}

}  // namespace

TaskStatus ApproachSharedTargetTask::OnUpdate() {
    const engine::Ref<engine::GameObject>& goal = target.Value();
    if (!goal) return TaskStatus::Failure;
    Vector3 goalScratch, ownScratch;
    const Vector3& to = AiTaskUtil::PositionOf(AiTaskUtil::TransformOf(*goal.raw()), goalScratch);
    CharacterBase& self = AiTaskUtil::Live(character);
    const Vector3& own = AiTaskUtil::PositionOf(ownTransform_.Of(character), ownScratch);
    const float dx = ignoreX.Value() ? 0.0f : to.x - own.x;
    const float dz = ignoreZ.Value() ? 0.0f : to.z - own.z;
    // Squared lengths are compared, and widen adds 1 to the squared radius, not to the radius: 4
    // becomes 5, so a reach of 2 becomes about 2.24. An ignored axis counts as already reached.
    if (dx * dx + dz * dz <= squaredRadius + (widen ? 1.0f : 0.0f)) return TaskStatus::Success;
    self.SetFlag16(runFlag);
    PublishMove(AiTaskUtil::Move(dx, dz, speed.Value()));
    return TaskStatus::Running;
}

void ApproachSharedTargetTask::DescribeFields(bt::TaskFields<ApproachSharedTargetTask>& f) {
    f("target", &ApproachSharedTargetTask::target)("speed", &ApproachSharedTargetTask::speed)(
        "ignoreZ", &ApproachSharedTargetTask::ignoreZ)("ignoreX", &ApproachSharedTargetTask::ignoreX)(
        "runFlag", &ApproachSharedTargetTask::runFlag)("stopRadius", &ApproachSharedTargetTask::stopRadius)(
        "widen", &ApproachSharedTargetTask::widen);
}

TaskStatus KeepAwayFromSharedTargetTask::OnUpdate() {
    if (!target.Value()) return TaskStatus::Failure;
    const Vector3 from = target.Value()->transform()->position();
    const Vector3 own = character->transform()->position();
    const float dx = ignoreX.Value() ? 0.0f : own.x - from.x;
    const float dz = ignoreZ.Value() ? 0.0f : own.z - from.z;
    if (squaredRadius <= dx * dx + dz * dz) return TaskStatus::Success;
    character->SetFlag16(runFlag);
    // The direction is normalized over both axes but only its X part is published: an offset of
    // (3, 4) at speed 2 gives 1.2 along X and 0 along Z.
    const float nx = Vector3(dx, 0.0f, dz).normalized().x;
    PublishMove(Vector2(nx * speed.Value(), 0.0f));
    return TaskStatus::Running;
}

void KeepAwayFromSharedTargetTask::DescribeFields(bt::TaskFields<KeepAwayFromSharedTargetTask>& f) {
    f("target", &KeepAwayFromSharedTargetTask::target)("speed", &KeepAwayFromSharedTargetTask::speed)(
        "ignoreZ", &KeepAwayFromSharedTargetTask::ignoreZ)("ignoreX", &KeepAwayFromSharedTargetTask::ignoreX)(
        "runFlag", &KeepAwayFromSharedTargetTask::runFlag)("radius", &KeepAwayFromSharedTargetTask::radius);
}

void FollowUnitTargetTask::SetTargetObstacle(bool enabled) const {
    if (!targetUnit || !targetUnit->AiController) return;
    if (const auto& obstacle = targetUnit->AiController->Obstacle) obstacle->set_enabled(enabled);
}

void FollowUnitTargetTask::OnStart() {
    StatusSetup* unit = AiTaskUtil::UnitOf(character.get());
    ownUnit = unit ? engine::Ref<StatusSetup>(unit->liveness(), unit) : engine::Ref<StatusSetup>();
    const engine::Ref<AiNavigationController> controller = ownUnit->AiController;
    agent = controller->Agent;
    ownBody = gameObject()->GetComponent<engine::Rigidbody>();
    controller->SwitchToAgent();
    target = controller->Target;
    targetUnit = target ? target->GetComponent<StatusSetup>() : engine::Ref<StatusSetup>();
    if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) {
        agent->set_speed(speedFactor * 2.5f);
        agent->set_destination(target ? target->position() : agent->destination());
    }
}

TaskStatus FollowUnitTargetTask::OnUpdate() {
    if (!agent || (!agent->isActiveAndEnabled() && agent->isOnNavMesh()) || !target ||
        target->gameObject() == gameObject())
        return TaskStatus::Failure;
    const Vector3 own = character->transform()->position();
    // A squared speed of 1e-10 is a speed of 1e-5, so only a moving body within 0.6 of the target
    // turns the target's obstacle off. This task turns it on again at arrival or in OnEnd.
    if (ownBody && ownBody->velocity().sqrMagnitude() >= 1e-10f &&
        Vector3::Distance(transform()->position(), target->position()) < 0.6f)
        SetTargetObstacle(false);
    const Vector3 next = agent->nextPosition();
    const float dx = next.x - own.x;
    const float dz = next.z - own.z;
    // The agent leads and the character follows its next position. Gaps of up to 0.5 on both axes
    // publish nothing new, so small lags don't cause steering.
    if (std::fabs(dx) > 0.5f || std::fabs(dz) > 0.5f) PublishMove(AiTaskUtil::Move(dx, dz, speedFactor));
    // Arrival needs four things: the agent on the mesh, no path pending, the remaining distance
    // within the stopping distance, and the character closer than 0.3 to the agent's next
    // position. The pending test comes before the remaining distance, so a path still being
    // computed can't count as finished.
    if (!agent->isOnNavMesh() || agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance() ||
        !(Vector3::Distance(next, own) < 0.3f))
        return TaskStatus::Running;
    SetTargetObstacle(true);
    ownUnit->AiController->SwitchToObstacle();
    StopCharacter();
    return TaskStatus::Success;
}

void FollowUnitTargetTask::OnEnd() {
    // Covers runs that fail or are cut short, which could otherwise leave the target's obstacle
    // off and this unit in agent mode. After a success it repeats what OnUpdate already did.
    SetTargetObstacle(true);
    if (ownUnit && ownUnit->AiController) ownUnit->AiController->SwitchToObstacle();
}

void FollowUnitTargetTask::DescribeFields(bt::TaskFields<FollowUnitTargetTask>& f) {
    f("speedFactor", &FollowUnitTargetTask::speedFactor);
}

void RunToExitPointTask::OnStart() {
    // Cleared first, so that an early return below makes OnUpdate fail instead of running to the
    // goal of an earlier run.
    hasGoal_ = false;
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    if (!battle) return;
    FindExitPoints(exitPoints);
    // A battle without units has no side to run from: it counts as no battle.
    if (battle->GetUnits().empty() || !battle->GetUnits()[0] || !exitPoints) return;
    const Vector3 reference = battle->GetUnits()[0]->transform()->position();
    const Vector3 own = character->transform()->position();
    // Only X is a real goal; Y and Z are the character's own. It is fixed here and doesn't follow
    // the units afterwards.
    goal = Vector3(ExitGoalX(*exitPoints, reference, own), own.y, own.z);
    hasGoal_ = true;
    character->ReceiveCommand(3);
}

TaskStatus RunToExitPointTask::OnUpdate() {
    if (!GlobalGameState::BattleHub() || !exitPoints || !hasGoal_) return TaskStatus::Failure;
    const float a = goal.x - character->transform()->position().x;
    if (std::fabs(a) <= arriveTolerance) {
        gameObject()->SetActive(false);
        return TaskStatus::Success;
    }
    PublishMove(AiTaskUtil::Move(a, 0.0f, speed));
    return TaskStatus::Running;
}

void RunToExitPointTask::DescribeFields(bt::TaskFields<RunToExitPointTask>& f) {
    f("speed", &RunToExitPointTask::speed)("arriveTolerance", &RunToExitPointTask::arriveTolerance);
}

void RunToExitPointUnstuckTask::OnStart() {
    hasGoal_ = false;
    if (!GlobalGameState::BattleHub()) return;
    FindExitPoints(exitPoints);
    const engine::Ref<engine::Transform> body = AiTaskUtil::PlayerBody();
    // The player's body is the reference here, not the first battle unit, and the origin stands in
    // without one: a character at X 4 then runs to the largest open X.
    const Vector3 reference = body ? body->position() : Vector3(0.0f, 0.0f, 0.0f);
    const Vector3 own = character->transform()->position();
    if (exitPoints) goal = Vector3(ExitGoalX(*exitPoints, reference, own), own.y, own.z);
    hasGoal_ = exitPoints.alive();
    lastPosition = own;
    stuckTimer = 0.0f;
    character->ReceiveCommand(3);
}

TaskStatus RunToExitPointUnstuckTask::OnUpdate() {
    if (!GlobalGameState::BattleHub() || !exitPoints || !hasGoal_) return TaskStatus::Failure;
    const Vector3 own = character->transform()->position();
    const float a = goal.x - own.x;
    if (std::fabs(a) <= arriveTolerance) {
        gameObject()->SetActive(false);
        return TaskStatus::Success;
    }
    const float d = Vector3::Distance(lastPosition, own);
    // Only consecutive slow updates add up, since one with enough travel resets the timer. With
    // stuckTime 1 and a frame time of 0.25, the fourth slow update in a row steers with -1 along
    // Z, and the count starts over.
    if (d < stuckDistance) {
        stuckTimer += engine::Time::deltaTime();
        if (stuckTimer >= stuckTime) {
            stuckTimer = 0.0f;
            PublishMove(AiTaskUtil::Move(a, -1.0f, speed));
            return TaskStatus::Running;
        }
    } else {
        stuckTimer = 0.0f;
    }
    lastPosition = own;
    PublishMove(AiTaskUtil::Move(a, 0.0f, speed));
    return TaskStatus::Running;
}

void RunToExitPointUnstuckTask::DescribeFields(bt::TaskFields<RunToExitPointUnstuckTask>& f) {
    f("speed", &RunToExitPointUnstuckTask::speed)("arriveTolerance", &RunToExitPointUnstuckTask::arriveTolerance)(
        "stuckTime", &RunToExitPointUnstuckTask::stuckTime)(
        "stuckDistance", &RunToExitPointUnstuckTask::stuckDistance);
}

void PatrolTask::OnStart() {
    const Vector3 position = transform()->position();
    // The beat is centred on the start position: X -3 with halfWidth 2 gives -5 to -1.
    rightBound = position.x + halfWidth;
    leftBound = position.x - halfWidth;
    lineZ = position.z;
    found = false;
    // Right of the origin the patrol begins leftwards; elsewhere the direction stays as set or as
    // the last run left it.
    if (position.x > 0.0f) movingRight = false;
    // One subscription per run: the previous run's is gone by now (OnEnd), but a start without an
    // end in between must not leave two.
    collisionSubscription.Dispose();
    // The callback holds the raw task pointer, so the subscription must not outlive the task;
    // OnEnd disposes it.
    collisionSubscription = rx::OnCollisionEnterAsObservable(transform().get()).Subscribe([this](const engine::Collision* c) {
        if (!c || !c->collider()) return;
        const engine::Ref<engine::GameObject> other = c->collider()->gameObject();
        if (!other->CompareTag(kTargetTag)) return;
        found = true;
        if (commandSource) AiTaskUtil::SetSwitchTarget(*commandSource, other);
        // The first tagged hit ends the watch, so a later one can't replace the switch target.
        // found makes the next OnUpdate succeed.
        collisionSubscription.Dispose();
    });
}

TaskStatus PatrolTask::OnUpdate() {
    if (found || EventPlayback::IsPlaying()) return TaskStatus::Success;
    const float x = transform()->position().x;
    float a = 0.0f;
    if (movingRight) {
        // Past the bound this offset already points back, in the same update as the turn: X 5.2
        // with bound 5 gives -0.2.
        a = rightBound - x;
        if (x > rightBound) {
            Turn(0);
            movingRight = false;
        }
    } else {
        a = leftBound - x;
        if (x < leftBound) {
            Turn(1);
            movingRight = true;
        }
    }
    PublishMove(AiTaskUtil::Move(a, 0.0f, speed.Value()));
    return TaskStatus::Running;
}

void PatrolTask::OnEnd() {
    PublishMove(Vector2(0.0f, 0.0f));
    collisionSubscription.Dispose();
}

void PatrolTask::DescribeFields(bt::TaskFields<PatrolTask>& f) {
    f("speed", &PatrolTask::speed)("halfWidth", &PatrolTask::halfWidth)("movingRight", &PatrolTask::movingRight);
}

void MoveToPointTask::OnStart() {
    startPosition = transform()->position();
    // Mode 0 takes point as a position, mode 1 as an offset: from (1, 0, 0), an offset of (3, 0,
    // 4) leads to (4, 0, 4) with a path length of 5.
    if (mode == 0) {
        goal = point.Value();
        pathLength = Vector3::Distance(startPosition, goal);
    } else if (mode == 1) {
        goal = startPosition + point.Value();
        pathLength = point.Value().magnitude();
    }
}

TaskStatus MoveToPointTask::OnUpdate() {
    const Vector3 own = character->transform()->position();
    const float dx = ignoreX.Value() ? 0.0f : goal.x - own.x;
    const float dz = ignoreZ.Value() ? 0.0f : goal.z - own.z;
    // The second test catches an overshoot: a step from 4.8 to 5.2 skips the 0.1 circle round a
    // goal 5 away, but the distance from the start, 5.2, has passed the path length.
    if (dx * dx + dz * dz <= 0.01f || Vector3::Distance(startPosition, transform()->position()) >= pathLength)
        return TaskStatus::Success;
    if (commandSource) {
        character->SetFlag16(runFlag);
        PublishMove(AiTaskUtil::Move(dx, dz, speed.Value()));
        return TaskStatus::Running;
    }
    // Speed is a length per update on this path, with no frame time in it.
    TransformUtil::SetPosition(transform(), transform()->position() + Vector3(dx, 0.0f, dz).normalized() * speed.Value());
    return TaskStatus::Running;
}

void MoveToPointTask::OnEnd() {
    PublishMove(Vector2(0.0f, 0.0f));
    character->SetFlag16(false);
}

void MoveToPointTask::DescribeFields(bt::TaskFields<MoveToPointTask>& f) {
    f("mode", &MoveToPointTask::mode)("point", &MoveToPointTask::point)("speed", &MoveToPointTask::speed)(
        "ignoreZ", &MoveToPointTask::ignoreZ)("ignoreX", &MoveToPointTask::ignoreX)("runFlag", &MoveToPointTask::runFlag);
}

TaskStatus ApproachBehindTargetTask::OnUpdate() {
    if (!target.Value()) return TaskStatus::Failure;
    const engine::Ref<engine::Transform> t = target.Value()->transform();
    const Vector3 back = -AiTaskUtil::Facing(*t);
    // The goal lies behind the target: for a target at X 10 facing +X, distance 2 puts it at X 8.
    const Vector3 goalPoint = t->position() + back * distance.Value();
    const Vector3 o = goalPoint - character->transform()->position();
    const Vector3 n = o.normalized();
    const float m = n.x * back.z - n.z * back.x;
    // m was taken from the full offset; the ignored axes are dropped only now, for the distance
    // and angle tests and for steering.
    Vector3 p(o.x, 0.0f, o.z);
    if (ignoreX.Value()) p.x = 0.0f;
    if (ignoreZ.Value()) p.z = 0.0f;
    if (p.magnitude() <= distance.Value() && (m >= 0.0f ? 1.0f : -1.0f) * Vector3::Angle(p.normalized(), back) <= 30.0f)
        return TaskStatus::Success;
    character->SetFlag16(runFlag);
    PublishMove(Vector2(p.normalized().x * speed.Value(), 0.0f));
    return TaskStatus::Running;
}

void ApproachBehindTargetTask::DescribeFields(bt::TaskFields<ApproachBehindTargetTask>& f) {
    f("target", &ApproachBehindTargetTask::target)("speed", &ApproachBehindTargetTask::speed)(
        "ignoreZ", &ApproachBehindTargetTask::ignoreZ)("ignoreX", &ApproachBehindTargetTask::ignoreX)(
        "runFlag", &ApproachBehindTargetTask::runFlag)("distance", &ApproachBehindTargetTask::distance);
}

void MoveBesideTargetTask::OnStart() {
    if (!target.Value()) return;
    const float offset = randomOffset ? bt::Random::Range(minimumOffset, maximumOffset + 1.0f) : fixedOffset;
    const Vector3 to = target.Value()->transform()->position();
    // Keeps to the side where the character stands: with the target at 10 and offset 2, the goal
    // is 8 from X 4 and 12 from X 15. It is set once per start, so a target that moves later isn't
    // followed.
    goalX = to.x > character->transform()->position().x ? to.x - offset : to.x + offset;
    goalZ = to.z;
}

TaskStatus MoveBesideTargetTask::OnUpdate() {
    // The target must still exist, although its position is no longer read after OnStart.
    if (!target.Value()) return TaskStatus::Failure;
    // Steers by the offset to the goal and arrives within 0.1 of it.
    const Vector3 own = character->transform()->position();
    const float dx = goalX - own.x;
    const float dz = goalZ - own.z;
    if (dx * dx + dz * dz <= 0.01f) return TaskStatus::Success;
    PublishMove(AiTaskUtil::Move(dx, dz, speed.Value()));
    return TaskStatus::Running;
}

void MoveBesideTargetTask::DescribeFields(bt::TaskFields<MoveBesideTargetTask>& f) {
    f("target", &MoveBesideTargetTask::target)("speed", &MoveBesideTargetTask::speed)(
        "randomOffset", &MoveBesideTargetTask::randomOffset)("fixedOffset", &MoveBesideTargetTask::fixedOffset)(
        "minimumOffset", &MoveBesideTargetTask::minimumOffset)("maximumOffset", &MoveBesideTargetTask::maximumOffset);
}

}  // namespace orvane
