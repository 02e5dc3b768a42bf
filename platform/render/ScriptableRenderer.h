#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "engine/serialization/Fields.h"
#include "render/RTHandle.h"
#include "render/RenderingData.h"
#include "render/ScriptableRenderContext.h"
#include "render/ScriptableRenderPass.h"
#include "render/ScriptableRendererFeature.h"

namespace render {

// The features a renderer asset lists, in order.
class UniversalRendererData : public engine::ScriptableObject {
 public:
  std::vector<engine::Ref<ScriptableRendererFeature>> rendererFeatures;
  static void DescribeFields(engine::Fields<UniversalRendererData>& f) {
    f("rendererFeatures", &UniversalRendererData::rendererFeatures);
  }
};

// One executed pass, as the renderer records it, with the type name of the feature that enqueued it
// (empty for a pass enqueued outside a feature's calls).
struct PassRecord {
  int32_t frame = 0;
  std::string camera;
  std::string pass;
  int32_t renderPassEvent = 0;
  std::string feature;
};

// Renders a camera: collects the features' passes, orders them by event (stable), and runs each
// with its own command buffer. The camera targets are only valid while it executes.
class ScriptableRenderer {
 public:
  explicit ScriptableRenderer(engine::Ref<UniversalRendererData> data = {});

  void EnqueuePass(ScriptableRenderPass* pass);
  // The camera's colour and depth targets; outside execution an error is logged and null returned.
  std::shared_ptr<RTHandle> cameraColorTargetHandle() const;
  std::shared_ptr<RTHandle> cameraDepthTargetHandle() const;
  engine::RenderTargetIdentifier cameraColorTarget() const;
  engine::RenderTargetIdentifier cameraDepthTarget() const;
  // The features taken up (Create has run for each), in order.
  std::vector<ScriptableRendererFeature*> rendererFeatures();
  UniversalRendererData* data() const { return data_.get(); }

  void Execute(ScriptableRenderContext& context, RenderingData& renderingData);
  bool executing() const { return executing_; }

  // The passes run so far (the newest 4096).
  const std::vector<PassRecord>& passRecords() const { return records_; }
  void ClearPassRecords() { records_.clear(); }

 private:
  void TakeUpFeatures();
  engine::Ref<UniversalRendererData> data_;
  std::vector<engine::Ref<ScriptableRendererFeature>> created_;
  std::vector<ScriptableRenderPass*> active_;
  // The feature that enqueued each active pass (null for one enqueued outside a feature's calls).
  std::vector<ScriptableRendererFeature*> owners_;
  ScriptableRendererFeature* adding_ = nullptr;
  std::shared_ptr<RTHandle> color_, depth_;
  bool executing_ = false;
  std::vector<PassRecord> records_;
};

}  // namespace render
