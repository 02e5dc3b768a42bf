#pragma once
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

namespace render {

// The pipeline's world-space mask, headless: nothing is drawn, each paint and each rebuild is
// recorded with what it was given.
class WorldSpaceMask : public engine::MonoBehaviour {
 public:
  struct PaintRecord {
    engine::Vector3 position;
    float radius = 0.0f;
    float targetAlpha = 0.0f;
    float fadeTime = 0.0f;
  };
  struct RebuildRecord {
    bool clearMask = false;
    bool keepTexture = false;
    engine::Ref<engine::Object> profile;  // the profile the rebuild read
  };

  // The profile the next rebuild initialises from.
  engine::Ref<engine::Object> profile;

  // Moves the mask's alpha inside the circle (in the horizontal plane) towards targetAlpha, over
  // fadeTime seconds when above 0.
  void Paint(const engine::Vector3& position, float radius, float targetAlpha, float fadeTime);
  // Re-initialises the mask from its current profile.
  void Rebuild(bool clearMask, bool keepTexture);

  const std::vector<PaintRecord>& paints() const { return paints_; }
  const std::vector<RebuildRecord>& rebuilds() const { return rebuilds_; }
  int rebuildCount() const { return static_cast<int>(rebuilds_.size()); }

  static void DescribeFields(engine::Fields<WorldSpaceMask>& f) { f("profile", &WorldSpaceMask::profile); }

 private:
  std::vector<PaintRecord> paints_;
  std::vector<RebuildRecord> rebuilds_;
};

}  // namespace render
