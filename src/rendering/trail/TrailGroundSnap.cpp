/*
 * Probes the ground after each trail update and lets the result drive emission: a hit places the
 * newest point and switches emission on, a miss switches it off and drops the newest point.
 */
#include "rendering/trail/TrailGroundSnap.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"

namespace orvane {

void TrailGroundSnap::OnEnable() {
    trail = GetComponent<MeshTrail>();
    if (!trail) return;  // nothing to snap
    subscribed_ = trail;
    handler_ = trail->PointsUpdated.Add([this] { Snap(); }, this);
}

void TrailGroundSnap::OnDisable() {
    if (subscribed_) subscribed_->PointsUpdated.Remove(handler_);
    subscribed_ = {};
}

void TrailGroundSnap::Snap() {
    if (!trail) return;
    PointList<TrailPoint>& points = trail->Points();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(transformPtr()->position(), (-engine::Vector3::up()).normalized(), hit,
                                 groundProbeLength)) {
        // This still reads the state from before this call, so the first hit after a gap only
        // resumes emission and leaves the older points where they are.
        if (trail->emit && points.Count() > 0) {
            TrailPoint& head = points[points.Count() - 1];
            if (!head.frozen) {
                head.forward = hit.normal();
                // Points are kept in the trail's space.
                head.position = trail->GetSpaceMatrix().MultiplyPoint3x4(hit.point() + hit.normal() * groundOffset);
            }
        }
        trail->emit = true;
        return;
    }
    // Later misses stop here, so a long gap costs the trail one point and not one per update.
    if (!trail->emit) return;
    trail->emit = false;
    if (points.Count() > 0) points.RemoveAt(points.Count() - 1);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TrailGroundSnap, TrailGroundSnap)
