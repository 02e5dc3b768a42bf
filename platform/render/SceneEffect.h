#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "render/SceneEffectSettings.h"

namespace render {

// The scene effect's component: renders with its settings asset as they were when it was last
// enabled (disable and enable it to make it take changed settings). While enabled it is listed by
// the effect system.
class SceneEffect : public engine::MonoBehaviour {
 public:
  engine::Ref<SceneEffectSettings> settings;

  // The values taken when the component was last enabled; none before that or without settings.
  struct Applied {
    int32_t mode = 0;
    float intensity = 0.0f;
    float startDistance = 0.0f;
    float endDistance = 0.0f;
    int32_t sampleCount = 0;
  };
  const std::optional<Applied>& applied() const { return applied_; }
  int32_t enableCount() const { return enables_; }

  static void DescribeFields(engine::Fields<SceneEffect>& f) { f("settings", &SceneEffect::settings); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<Applied> applied_;
  int32_t enables_ = 0;
};

}  // namespace render
