#pragma once

#include "rendering/highlight/HighlightProfile.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace orvane {

// A character's outline effect, as game code drives it: the profile it shows, switched on and off
// with the component, and refreshed after the character's model changed. The drawing itself joins
// with the highlight renderer.
class HighlightEffect : public engine::MonoBehaviour {
public:
    const engine::Ref<HighlightProfile>& Profile() const { return profile_; }
    // A null profile is ignored; otherwise the profile becomes the effect's and loads its settings.
    void LoadProfile(const engine::Ref<HighlightProfile>& profile);
    // Saves the effect's settings into its profile, when it has one.
    void SaveToProfile();
    // With discardCachedMeshes, forgets the combined meshes so the renderers are collected again;
    // then, when enabled, re-applies the look.
    void Refresh(bool discardCachedMeshes);

    // How often the meshes were discarded and the look applied (the renderer's work counters).
    int32_t MeshDiscardCount() const { return meshDiscards_; }
    int32_t MaterialSetupCount() const { return materialSetups_; }

private:
    engine::Ref<HighlightProfile> profile_;
    int32_t meshDiscards_ = 0;
    int32_t materialSetups_ = 0;
};

}  // namespace orvane
