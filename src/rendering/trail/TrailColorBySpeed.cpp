/*
 * Subscribes to the trail's update event while enabled and rewrites the point colours in place on
 * each notification.
 */
#include "rendering/trail/TrailColorBySpeed.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace orvane {

void TrailColorBySpeed::OnEnable() {
    trail = GetComponent<MeshTrail>();
    if (!trail) return;  // nothing to recolour
    subscribed_ = trail;
    handler_ = trail->PointsUpdated.Add([this] { Recolor(); }, this);
}

void TrailColorBySpeed::OnDisable() {
    // Uses the reference kept at subscription, because the public trail field may have been
    // reassigned since.
    if (subscribed_) subscribed_->PointsUpdated.Remove(handler_);
    subscribed_ = {};
}

void TrailColorBySpeed::Recolor() {
    if (!trail) return;
    // The lower bound keeps the division below finite when maxSpeed does not exceed minSpeed.
    const float range = std::max(maxSpeed - minSpeed, 0.00001f);
    PointList<TrailPoint>& points = trail->Points();
    for (int i = 0; i < points.Count(); ++i) {
        TrailPoint& p = points[i];
        p.color = speedGradient.Evaluate((p.velocity.magnitude() - minSpeed) / range);
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TrailColorBySpeed, TrailColorBySpeed)
