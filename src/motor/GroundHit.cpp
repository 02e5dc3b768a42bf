/*
 * Fills a ground record from a raycast or another record.
 */
#include "motor/GroundHit.h"

namespace orvane {

void GroundHit::SetFromHit(const engine::RaycastHit& hit) {
    point_ = hit.point();
    normal_ = hit.normal();
    distance_ = NotNegative(hit.distance());
    groundCollider_ = hit.collider_;
    // Without a collider the previous body stays in place.
    if (groundCollider_) hitRigidbody_ = groundCollider_->attachedRigidbody();
}

void GroundHit::CopyFrom(const GroundHit& other) {
    *this = other;
    edgeDistance_ = NotNegative(edgeDistance_);
    stepHeight_ = NotNegative(stepHeight_);
    // SetDistance stores negatives unchanged, so this can alter the copy.
    distance_ = NotNegative(distance_);
}

}  // namespace orvane
