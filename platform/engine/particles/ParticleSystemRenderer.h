#pragma once
#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

namespace engine {

// Draws the particles of the system on its object; its trail material draws their trails.
class ParticleSystemRenderer : public Renderer {
 public:
  Material* trailMaterial() const { return trailMaterial_.get(); }
  void set_trailMaterial(Material* m) { trailMaterial_ = Ref<Material>(m); }
  // How far stretched billboards reach along their velocity, in particle sizes.
  float lengthScale() const { return lengthScale_; }
  void set_lengthScale(float v) { lengthScale_ = v; }

  static void DescribeFields(Fields<ParticleSystemRenderer>& f) {
    f.Base<Renderer>()("trailMaterial", &ParticleSystemRenderer::trailMaterial_)("lengthScale",
                                                                                 &ParticleSystemRenderer::lengthScale_);
  }

 private:
  Ref<Material> trailMaterial_;
  float lengthScale_ = 2.0f;
};

}  // namespace engine
