#pragma once
#include "engine/core/ScriptableObject.h"
#include "engine/serialization/Fields.h"
#include "render/RenderingData.h"

namespace render {

class ScriptableRenderer;

// A renderer asset's feature: Create builds its passes (when the renderer takes the feature up and
// whenever its settings change); per camera the renderer calls AddRenderPasses, then SetupRenderPasses.
// Dispose runs when the feature is destroyed.
class ScriptableRendererFeature : public engine::ScriptableObject {
 public:
  bool isActive() const { return active_; }
  void SetActive(bool active) { active_ = active; }

  virtual void Create() = 0;
  virtual void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) = 0;
  virtual void SetupRenderPasses(ScriptableRenderer& /*renderer*/, const RenderingData& /*renderingData*/) {}
  virtual void Dispose() {}
  // Settings changed: builds the passes again.
  void OnValidate() { Create(); }

  // A feature saved switched off is taken up by its renderer but adds no passes until switched on.
  static void DescribeFields(engine::Fields<ScriptableRendererFeature>& f) {
    f("m_Active", &ScriptableRendererFeature::active_);
  }

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  bool active_ = true;
};

}  // namespace render
