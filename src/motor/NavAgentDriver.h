#pragma once

#include "motor/MoverCore.h"

#include "engine/ai/NavMeshAgent.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Click-to-move: a click on the ground sets the destination of the object's NavMeshAgent, which
// plans and steers; the driver turns the agent's desired velocity into the motor's input, slows
// down near the end and keeps the agent in step with the body. The agent never moves the object.
class NavAgentDriver : public MoverCore {
public:
    // Legacy input button that sets the destination while held (the left mouse button among others).
    static constexpr const char* kClickButton = "Fire1";
    static constexpr const char* kNoAgentMessage = "NavAgentDriver: no NavMeshAgent on ";
    static constexpr float kMinBrakingDistance = 0.0001f;
    static constexpr float kMinSpeedFactor = 0.1f;

    // Sets MoveInput from the agent's desired velocity, or resets the path at the stopping distance.
    virtual void UpdateAgentInput();
    // The braking factor: remaining distance / BrakingDistance within 0.1..1 while braking applies.
    float SpeedFactor() const;
    // Hands the agent the driver's speed, turn rate, acceleration, velocity and position.
    void SyncAgent();

    engine::Vector3 CalcDesiredVelocity(bool useRootMotion, bool animatorAppliesRootMotion) override;
    void FrameHook() override { SyncAgent(); }
    void ReadInput() override;
    void OnValidate() override;
    void Awake() override;

    bool AutoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool value);
    float BrakingDistance() const { return brakingDistance_; }
    void SetBrakingDistance(float value) { brakingDistance_ = value > kMinBrakingDistance ? value : kMinBrakingDistance; }
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float value);
    engine::LayerMask GroundMask() const { return groundMask_; }
    void SetGroundMask(engine::LayerMask value) { groundMask_ = value; }
    const engine::Ref<engine::NavMeshAgent>& Agent() const { return agent_; }
    void SetAgent(const engine::Ref<engine::NavMeshAgent>& value) { agent_ = value; }

    static void DescribeFields(engine::Fields<NavAgentDriver>& f) {
        f.Base<MoverCore>()("autoBraking", &NavAgentDriver::autoBraking_)(
            "brakingDistance", &NavAgentDriver::brakingDistance_)("stoppingDistance", &NavAgentDriver::stoppingDistance_)(
            "groundMask", &NavAgentDriver::groundMask_);
    }

private:
    bool autoBraking_ = true;
    float brakingDistance_ = 2.0f;
    float stoppingDistance_ = 1.0f;
    engine::LayerMask groundMask_{1};
    engine::Ref<engine::NavMeshAgent> agent_;
};

}  // namespace orvane
