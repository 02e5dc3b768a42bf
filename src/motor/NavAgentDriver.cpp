#include "motor/NavAgentDriver.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"

namespace orvane {

using engine::Vector3;

void NavAgentDriver::Awake() {
    MoverCore::Awake();
    agent_ = GetComponent<engine::NavMeshAgent>();
    if (!agent_) {
        engine::Debug::LogError(std::string(kNoAgentMessage) + gameObjectPtr()->name(), this);
        return;
    }
    agent_->set_autoBraking(autoBraking_);
    agent_->set_stoppingDistance(stoppingDistance_);
    // The agent only plans; the motor moves the body.
    agent_->set_updatePosition(false);
    agent_->set_updateRotation(false);
    agent_->set_updateUpAxis(false);
}

void NavAgentDriver::ReadInput() {
    if (engine::Input::GetKeyDown(kPauseKey)) SetPauseRequested(!PauseRequested());
    SetCrouchInput(engine::Input::GetKey(kCrouchKey));
    if (!engine::Input::GetButton(kClickButton) || !agent_) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit,
                                 engine::Mathf::Infinity, groundMask_))
        agent_->SetDestination(hit.point());
}

// Without an agent (logged on wake) the driver stands: no agent to hand values to, no input.
void NavAgentDriver::SyncAgent() {
    if (!agent_) return;
    engine::NavMeshAgent& agent = *agent_;
    agent.set_speed(MaxSpeed());
    agent.set_angularSpeed(RotationRate());
    agent.set_acceleration(Acceleration());
    agent.set_velocity(Motor()->RelativeVelocity());
    agent.set_nextPosition(transformPtr()->position());
}

// The agent's desired velocity is in units per second up to its speed, which is MaxSpeed; it is
// scaled back to the unit range of MoveInput, which the desired-velocity step multiplies by MaxSpeed.
void NavAgentDriver::UpdateAgentInput() {
    SetMoveInput(Vector3::zero());
    if (!agent_ || !agent_->hasPath()) return;
    if (agent_->remainingDistance() > stoppingDistance_) {
        if (MaxSpeed() <= 0.0f) return;
        SetMoveInput(Vector3::ProjectOnPlane(agent_->desiredVelocity(), transformPtr()->up()) / MaxSpeed());
    } else {
        agent_->ResetPath();
    }
}

Vector3 NavAgentDriver::CalcDesiredVelocity(bool useRootMotion, bool animatorAppliesRootMotion) {
    UpdateAgentInput();
    return MoverCore::CalcDesiredVelocity(useRootMotion, animatorAppliesRootMotion) * SpeedFactor();
}

float NavAgentDriver::SpeedFactor() const {
    if (!autoBraking_ || !agent_ || !agent_->hasPath()) return 1.0f;
    return engine::Mathf::Clamp(agent_->remainingDistance() / brakingDistance_, kMinSpeedFactor, 1.0f);
}

void NavAgentDriver::SetAutoBraking(bool value) {
    autoBraking_ = value;
    if (agent_) agent_->set_autoBraking(value);
}

void NavAgentDriver::SetStoppingDistance(float value) {
    stoppingDistance_ = value > 0.0f ? value : 0.0f;
    if (agent_) agent_->set_stoppingDistance(stoppingDistance_);
}

void NavAgentDriver::OnValidate() {
    MoverCore::OnValidate();
    if (agent_) agent_->set_autoBraking(autoBraking_);
    SetBrakingDistance(brakingDistance_);
    SetStoppingDistance(stoppingDistance_);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::NavAgentDriver, NavAgentDriver)
