/*
 * Each update places Target from the route and the progress made so far, then advances that
 * progress if the object has passed its progress point. Continuous style reads the route at three
 * distances, for position, facing and progress, while NodeByNode takes the target's pose straight
 * from a node. Both styles share progressDistance_, and the object itself is never moved here.
 */
#include "motor/samples/routes/RouteFollower.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Gizmos.h"

namespace orvane {

using engine::Vector3;

void RouteFollower::Start() {
    // A target has to exist before ResetProgress, which may move it.
    if (!Target) Target = engine::GameObject::Create(gameObjectPtr()->name() + kTargetSuffix)->transform();
    ResetProgress();
}

void RouteFollower::ResetProgress() {
    progressDistance_ = 0.0f;
    progressNode_ = 0;
    if (Style != RouteFollowStyle::NodeByNode) return;
    const auto& nodes = Route->Nodes();
    if (nodes.empty()) return;
    Target->set_position(nodes[0]->position());
    Target->set_rotation(nodes[static_cast<size_t>(progressNode_)]->rotation());
}

void RouteFollower::Update() {
    if (Style == RouteFollowStyle::Continuous) FollowContinuous();
    else FollowNodeByNode();
    // Recorded last and in both styles, since the next speed estimate needs the position from the
    // previous frame.
    lastPosition_ = transformPtr()->position();
}

void RouteFollower::FollowContinuous() {
    const Vector3 own = transformPtr()->position();
    const float dt = engine::Time::deltaTime();
    if (dt > 0.0f) {
        const float measured = (lastPosition_ - own).magnitude() / dt;
        // The frame time is the blend weight, so a 0.02 s frame closes 2% of the gap to the
        // measured speed, and a frame of a second or more takes it over whole.
        speed_ += (measured - speed_) * engine::Mathf::Clamp01(dt);
    }
    Target->set_position(
        Route->SampleAt(progressDistance_ + TargetLookAheadOffset + TargetLookAheadFactor * speed_).position);
    const RouteSample facing = Route->SampleAt(progressDistance_ + SpeedLookAheadOffset + SpeedLookAheadFactor * speed_);
    Target->set_rotation(engine::Quaternion::LookRotation(facing.direction, Vector3::up()));
    ProgressSample = Route->SampleAt(progressDistance_);
    const Vector3 delta = ProgressSample.position - own;
    // A negative dot product means the object is already past the progress point. Half the gap is
    // added per frame: 4 units past moves progress on by 2.
    if (Vector3::Dot(delta, ProgressSample.direction) < 0.0f) progressDistance_ += delta.magnitude() * 0.5f;
}

// A route without nodes leaves the target where it is.
void RouteFollower::FollowNodeByNode() {
    const auto& nodes = Route->Nodes();
    if (nodes.empty()) return;
    const Vector3 own = transformPtr()->position();
    if ((Target->position() - own).magnitude() < NodeReachThreshold)
        progressNode_ = (progressNode_ + 1) % static_cast<int32_t>(nodes.size());
    // The index is wrapped again here because the node list may have become shorter since
    // progressNode_ was set.
    const engine::Transform& node = *nodes[static_cast<size_t>(progressNode_ % static_cast<int32_t>(nodes.size()))];
    Target->SetPositionAndRotation(node.position(), node.rotation());
    ProgressSample = Route->SampleAt(progressDistance_);
    const Vector3 delta = ProgressSample.position - own;
    // Unlike the continuous style, this closes the whole gap in one step.
    if (Vector3::Dot(delta, ProgressSample.direction) < 0.0f) progressDistance_ += delta.magnitude();
}

void RouteFollower::OnDrawGizmos() {
    if (!engine::Application::isPlaying() || !Target || !Route) return;
    engine::Gizmos::set_color(kLineColor);
    engine::Gizmos::DrawLine(transformPtr()->position(), Target->position());
    engine::Gizmos::DrawWireSphere(Route->PositionAt(progressDistance_), 1.0f);
    engine::Gizmos::set_color(kFacingColor);
    engine::Gizmos::DrawLine(Target->position(), Target->position() + Target->forward());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::RouteFollower, RouteFollower)
