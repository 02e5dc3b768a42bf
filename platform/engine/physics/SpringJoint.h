#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialization/Fields.h"

namespace engine {

// A spring between a point of its own object (anchor, in its local space) and a point of the
// connected body (connectedAnchor, in that body's space; in world space without a body). While the
// two points are further apart than maxDistance (or nearer than minDistance) the spring pulls them
// back: force = spring × the distance past the limit, less damper × their speed apart along the line.
// The force goes to Bullet before each physics step, at the two points of whichever bodies are
// dynamic; a kinematic or missing body of its own object is a fixed end.
class SpringJoint : public Component {
 public:
  ~SpringJoint() override;

  Ref<Rigidbody> connectedBody() const { return connectedBody_; }
  // With autoConfigureConnectedAnchor, the connected anchor becomes the point of the new body (or of
  // the world) where the own anchor is now.
  void set_connectedBody(const Ref<Rigidbody>& body);
  Vector3 anchor() const { return anchor_; }
  void set_anchor(const Vector3& a) { anchor_ = a; }
  Vector3 connectedAnchor() const { return connectedAnchor_; }
  void set_connectedAnchor(const Vector3& a) { connectedAnchor_ = a; }
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  void set_autoConfigureConnectedAnchor(bool v) { autoConfigure_ = v; }
  float spring() const { return spring_; }
  void set_spring(float v) { spring_ = v < 0.0f ? 0.0f : v; }
  float damper() const { return damper_; }
  void set_damper(float v) { damper_ = v < 0.0f ? 0.0f : v; }
  float minDistance() const { return minDistance_; }
  void set_minDistance(float v) { minDistance_ = v < 0.0f ? 0.0f : v; }
  float maxDistance() const { return maxDistance_; }
  void set_maxDistance(float v) { maxDistance_ = v < 0.0f ? 0.0f : v; }

  // The force applied to the connected body in the last physics step.
  Vector3 currentForce() const { return currentForce_; }

  // The two anchors in world space.
  Vector3 WorldAnchor() const;
  Vector3 WorldConnectedAnchor() const;

  static void DescribeFields(Fields<SpringJoint>& f) {
    f("connectedBody", &SpringJoint::connectedBody_)("anchor", &SpringJoint::anchor_)(
        "connectedAnchor", &SpringJoint::connectedAnchor_)("autoConfigureConnectedAnchor", &SpringJoint::autoConfigure_)(
        "spring", &SpringJoint::spring_)("damper", &SpringJoint::damper_)("minDistance", &SpringJoint::minDistance_)(
        "maxDistance", &SpringJoint::maxDistance_);
  }

  // Engine internals: one step's force, called before each physics step.
  void ApplySpring();

 protected:
  void OnEngineEnable() override;
  void OnEngineDisable() override;
  void OnEngineDestroy() override;

 private:
  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_ = Vector3::zero();
  Vector3 connectedAnchor_ = Vector3::zero();
  Vector3 currentForce_ = Vector3::zero();
  bool autoConfigure_ = true;
  float spring_ = 10.0f;
  float damper_ = 0.2f;
  float minDistance_ = 0.0f;
  float maxDistance_ = 0.0f;
};

}  // namespace engine
