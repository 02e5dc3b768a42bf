#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/serialization/Fields.h"

namespace engine {

// The legacy projector: casts its material along its forward axis. Nothing is projected here; it
// keeps the values the game sets.
class Projector : public Behaviour {
 public:
  Material* material() const { return material_.get(); }
  void set_material(Material* m) { material_ = Ref<Material>(m); }
  float orthographicSize() const { return orthographicSize_; }
  void set_orthographicSize(float v) { orthographicSize_ = v; }
  bool orthographic() const { return orthographic_; }
  void set_orthographic(bool v) { orthographic_ = v; }

  static void DescribeFields(Fields<Projector>& f) {
    f("material", &Projector::material_)("orthographicSize", &Projector::orthographicSize_)(
        "orthographic", &Projector::orthographic_);
  }

 private:
  Ref<Material> material_;
  float orthographicSize_ = 10.0f;
  bool orthographic_ = false;
};

}  // namespace engine
