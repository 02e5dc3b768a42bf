/*
 * Registers the material type and blends one surface value from two touching colliders, using the
 * mode that Priority ranks higher.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(engine::PhysicMaterial, PhysicMaterial)

namespace engine {

namespace {
// Ranks differ from the enum's own values, where Multiply is 1 and Minimum is 2, so the modes
// cannot be compared directly.
int Priority(PhysicMaterialCombine m) {
  switch (m) {
    case PhysicMaterialCombine::Average: return 0;
    case PhysicMaterialCombine::Minimum: return 1;
    case PhysicMaterialCombine::Multiply: return 2;
    case PhysicMaterialCombine::Maximum: return 3;
  }
  return 0;
}
}  // namespace

// For example, 0.5 with Minimum and 0.6 with Multiply rank 1 and 2, giving 0.5 * 0.6 = 0.3.
float PhysicMaterial::Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb) {
  switch (Priority(ma) >= Priority(mb) ? ma : mb) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

}  // namespace engine
