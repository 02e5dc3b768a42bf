#pragma once

#include "engine/serialization/Fields.h"
#include "presentation/widgets/AnimatorGroup.h"
#include "presentation/widgets/PreviewCamera.h"
#include "presentation/widgets/TextureSlot.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "tween/Tween.h"

#include <cstdint>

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
    // The icon the sequence screen shows beside the preview.
    engine::Ref<engine::Sprite> Icon;

    // Raised by the animations' events while the sequence plays: a caption's number, and its end.
    engine::Event<std::int32_t> IndexEvent;
    engine::Event<> EndEvent;

    // Shows the preview at the chosen resolution (at most 1920 x 1080) with the default textures as
    // the first source.
    void Open(const Textures* second);
    void Clear();
    void FadeIn(float duration, float delay);
    // First slots cycle through the first source; second slots take one texture each; slots
    // without a texture are emptied and hidden.
    void SetTextures(const Textures* first, const Textures* second);

    // The sequence's pictures: the preview opens with them as its second source.
    void SetPictures(const Textures& pictures) { Open(&pictures); }
    void Play();
    void Stop(bool toEnd);
    // The sequence is over: the animators stand at their end.
    void Finish() { Stop(true); }
    bool IsRunning() const;
    // Animation-event targets.
    void RaiseIndexEvent(std::int32_t index) { IndexEvent.Invoke(index); }
    void RaiseEndEvent() { EndEvent.Invoke(); }

    static void RegisterMessages(engine::MessageTable<ModelPreview>& m) {
        m.Add("RaiseIndexEvent", &ModelPreview::RaiseIndexEvent).Add("RaiseEndEvent", &ModelPreview::RaiseEndEvent);
    }

    static void DescribeFields(engine::Fields<ModelPreview>& f) {
        f("View", &ModelPreview::View)("Animators", &ModelPreview::Animators)("FirstSlots", &ModelPreview::FirstSlots)(
            "SecondSlots", &ModelPreview::SecondSlots)("Camera", &ModelPreview::Camera)("Surface", &ModelPreview::Surface)(
            "SecondAnimators", &ModelPreview::SecondAnimators)("DefaultTextures", &ModelPreview::DefaultTextures)(
            "Icon", &ModelPreview::Icon);
    }

    engine::Ref<engine::RenderTexture> RenderTexture() const;
    std::vector<engine::Ref<engine::Animator>> SecondGroupAnimators() const;
    std::string SecondGroupStateName() const;

private:
    void SetFade(float value) const;

    tween::TweenPtr fade_;
};

}  // namespace orvane
