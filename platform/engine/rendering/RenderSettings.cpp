/*
 * Defines the object-valued accessors of the scene's lighting state and the light probe lookup.
 * They sit here because dynamic_cast needs the complete Light and Material types, which the header
 * only declares.
 */
#include "engine/rendering/RenderSettings.h"

#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"

namespace engine {

// The slot is a Ref<Object>, so the cast recovers the concrete type; an empty slot gives null.
Material* RenderSettings::skybox() { return dynamic_cast<Material*>(s().skybox.get()); }
void RenderSettings::set_skybox(Material* m) { s().skybox = Ref<Object>(m); }
Light* RenderSettings::sun() { return dynamic_cast<Light*>(s().sun.get()); }
void RenderSettings::set_sun(Light* l) { s().sun = Ref<Object>(l); }
Texture* RenderSettings::customReflectionTexture() { return dynamic_cast<Texture*>(s().reflection.get()); }
void RenderSettings::set_customReflectionTexture(Texture* t) { s().reflection = Ref<Object>(t); }

void LightProbes::GetInterpolatedProbe(Vector3 position, const Renderer*, SphericalHarmonicsL2& probe) {
  probe.Clear();
  const LightProbes* p = LightmapSettings::lightProbes();
  if (!p || p->baked_.empty()) {
    probe.AddAmbientLight(RenderSettings::ambientLight());
    return;
  }
  size_t best = 0;
  float bestDistance = Mathf::Infinity;
  // Stops at the shorter list, as positions and coefficients are set separately. Squared distances
  // suffice for comparing: for x = 1, probes at x = 0 and x = 4 score 1 and 9, so the first wins.
  // On a tie the earlier probe stays, and with no positions the result is probe 0.
  for (size_t i = 0; i < p->positions_.size() && i < p->baked_.size(); ++i) {
    const float d = (p->positions_[i] - position).sqrMagnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  probe = p->baked_[best];
}

}  // namespace engine
