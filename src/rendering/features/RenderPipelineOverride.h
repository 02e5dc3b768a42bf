#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/RenderPipelineAsset.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Makes its pipeline asset the active one while enabled: it replaces the current quality level's
// asset when that level names another one, else the graphics settings' default; disabling writes the
// replaced asset back to where it came from, once per apply. A replaced built-in pipeline (no asset) is
// not restored.
class RenderPipelineOverride : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RenderPipelineAsset> pipelineAsset;

    void Apply();
    void Restore();

    // What the last apply replaced, and whether that was the quality level's asset.
    const engine::Ref<engine::RenderPipelineAsset>& previousAsset() const { return previousAsset_; }
    bool overrodeQualityLevel() const { return overrodeQualityLevel_; }

    static void DescribeFields(engine::Fields<RenderPipelineOverride>& f) {
        f("pipelineAsset", &RenderPipelineOverride::pipelineAsset);
    }

    void OnEnable() override { Apply(); }
    void OnDisable() override { Restore(); }
    // Raised only in the editor. A second apply while the first holds finds the quality level already
    // on pipelineAsset and replaces the default asset as well, forgetting the level's own asset.
    void OnValidate() override { Apply(); }
    void OnDestroy() override { Restore(); }

private:
    engine::Ref<engine::RenderPipelineAsset> previousAsset_;
    bool overrodeQualityLevel_ = false;
    bool restorePending_ = false;
};

}  // namespace orvane
