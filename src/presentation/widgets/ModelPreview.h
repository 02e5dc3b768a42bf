#pragma once

#include "presentation/widgets/AnimatorGroup.h"
#include "presentation/widgets/PreviewCamera.h"
#include "presentation/widgets/TextureSlot.h"

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Texture.h"
#include "tween/Tween.h"

#include <string>
#include <vector>

namespace orvane {

// A staged model shown in the UI during events: its camera renders into a texture, chosen textures
// go onto its renderers, the display surface fades in and a group of animators plays.
class ModelPreview : public engine::MonoBehaviour {
public:
    using Textures = std::vector<engine::Ref<engine::Texture>>;

    // The float property of the surface material that fades the preview in.
    static constexpr const char* kFadeProperty = "_Fade";

    engine::Ref<engine::Component> View;
    engine::Ref<AnimatorGroup> Animators;
    std::vector<engine::Ref<TextureSlot>> FirstSlots;
    std::vector<engine::Ref<TextureSlot>> SecondSlots;
    engine::Ref<PreviewCamera> Camera;
    engine::Ref<engine::Renderer> Surface;
    engine::Ref<AnimatorGroup> SecondAnimators;
    Textures DefaultTextures;

    // Shows the preview at the chosen resolution (at most 1920 x 1080) with the default textures as
    // the first source.
    void Open(const Textures* second);
    void Clear();
    void FadeIn(float duration, float delay);
    // First slots cycle through the first source; second slots take one texture each; slots
    // without a texture are emptied and hidden.
    void SetTextures(const Textures* first, const Textures* second);

    void Play();
    void Stop(bool toEnd);
    bool IsRunning() const;

    engine::Ref<engine::RenderTexture> RenderTexture() const;
    std::vector<engine::Ref<engine::Animator>> SecondGroupAnimators() const;
    std::string SecondGroupStateName() const;

private:
    void SetFade(float value) const;

    tween::TweenPtr fade_;
};

}  // namespace orvane
