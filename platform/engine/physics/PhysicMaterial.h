#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/serialization/Fields.h"

namespace engine {

// How the friction or bounciness of two touching colliders combine. When the two differ, the one
// later in this order wins: Average, Minimum, Multiply, Maximum.
enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

// Surface properties of a collider.
class PhysicMaterial : public Object {
 public:
  PhysicMaterial() = default;
  explicit PhysicMaterial(std::string name) { set_name(std::move(name)); }

  float dynamicFriction() const { return dynamicFriction_; }
  void set_dynamicFriction(float v) { dynamicFriction_ = v; }
  float staticFriction() const { return staticFriction_; }
  void set_staticFriction(float v) { staticFriction_ = v; }
  float bounciness() const { return bounciness_; }
  void set_bounciness(float v) { bounciness_ = v; }
  PhysicMaterialCombine frictionCombine() const { return frictionCombine_; }
  void set_frictionCombine(PhysicMaterialCombine c) { frictionCombine_ = c; }
  PhysicMaterialCombine bounceCombine() const { return bounceCombine_; }
  void set_bounceCombine(PhysicMaterialCombine c) { bounceCombine_ = c; }

  static void DescribeFields(Fields<PhysicMaterial>& f) {
    f("dynamicFriction", &PhysicMaterial::dynamicFriction_)("staticFriction", &PhysicMaterial::staticFriction_)(
        "bounciness", &PhysicMaterial::bounciness_)("frictionCombine", &PhysicMaterial::frictionCombine_)(
        "bounceCombine", &PhysicMaterial::bounceCombine_);
  }

  // Combines two values by the stronger of the two modes.
  static float Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb);

 private:
  float dynamicFriction_ = 0.6f;
  float staticFriction_ = 0.6f;
  float bounciness_ = 0.0f;
  PhysicMaterialCombine frictionCombine_ = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine_ = PhysicMaterialCombine::Average;
};

}  // namespace engine
