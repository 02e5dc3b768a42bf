#pragma once

#include "motor/FootingProbeBase.h"

namespace orvane {

// The ground probe of the game's characters: casts the capsule's lower sphere (or a ray) down, falls
// back to a slope-corrected ray on steep hits, and judges steps, ledges and edges around the contact.
class FootingProbe : public FootingProbeBase {
public:
    // Every cast of the probe starts this far behind its origin, so touching surfaces are found.
    static constexpr float kBackstep = 0.05f;
    // Hits at this angle from up or steeper are walls, not ground.
    static constexpr float kWallAngle = 89.0f;

    bool ProbeGround(const engine::Vector3& position, const engine::Quaternion& rotation, GroundHit& contact,
                     bool useSphere, float distance) override;
    bool TestLanding(const engine::Vector3& direction, const engine::Vector3& up, engine::RaycastHit& hit,
                     float distance, float backstep) override;

    // With edges off, a first-cast hit keeps the surface normal it had and no step, ledge or edge is set.
    bool EvaluateEdges() const { return evaluateEdges_; }
    void SetEvaluateEdges(bool value) { evaluateEdges_ = value; }

    static void DescribeFields(engine::Fields<FootingProbe>& f) {
        f.Base<FootingProbeBase>()("evaluateEdges", &FootingProbe::evaluateEdges_);
    }

private:
    // A ray down from position; on a slope, a second ray from where a sphere of the capsule's radius
    // resting its lowest point on position would touch a plane of the first hit's normal.
    bool RayCastDown(const engine::Vector3& position, const engine::Quaternion& rotation, engine::RaycastHit& hit,
                     float distance, float backstep);
    // Looks down just either side of a contact: steps, ledges and the normal walkability is judged on.
    void EvaluateEdge(const engine::Vector3& position, const engine::Quaternion& rotation, GroundHit& contact,
                      float distance, const engine::Vector3& point, const engine::Vector3& normal);
    bool IsWalkableNormal(const engine::Vector3& normal, const engine::Vector3& up) const;

    bool evaluateEdges_ = true;
};

}  // namespace orvane
