/*
 * Stages the model preview: opening it sizes and enables the camera and hands textures to the
 * slots, and clearing it undoes this. The slots only store what they are given here and put it on
 * their renderers in their own update. The fade runs as a tween that writes one float of the
 * surface material, and only the latest tween is kept. The render texture belongs to the preview
 * camera and exists only while that camera holds one.
 */
#include "presentation/widgets/ModelPreview.h"

#include "boot/settings/SystemSettingsModel.h"
#include "boot/settings/ResolutionList.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Material.h"
#include "tween/DOTween.h"

#include <algorithm>
#include <memory>
#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::ModelPreview, ModelPreview)

namespace orvane {
namespace {

// The largest preset the preview renders at.
constexpr int32_t kLargestPreset = 1;

void Show(const engine::Ref<TextureSlot>& slot, const engine::Ref<engine::Texture>& texture, bool shown) {
    if (!slot) return;
    slot->SetTexture(texture);
    slot->gameObject()->SetActive(shown);
}

}  // namespace

// The size is set before the camera is enabled, so a camera that was off creates its texture at
// the right size at once. Width and height are capped separately: with a cap of 1920 x 1080, 2560
// x 1440 becomes 1920 x 1080 and 1280 x 720 stays.
void ModelPreview::Open(const Textures* second) {
    const auto [maxWidth, maxHeight] = ResolutionList::GetPresetSize(kLargestPreset);
    const auto preset = static_cast<int32_t>(SystemSettingsModel::Instance()->Resolution->Value());
    const auto [width, height] = ResolutionList::GetPresetSize(preset);
    if (View) View->gameObject()->SetActive(true);
    Camera->SetSize(std::min(width, maxWidth), std::min(height, maxHeight));
    Camera->set_enabled(true);
    SetTextures(&DefaultTextures, second);
}

void ModelPreview::SetTextures(const Textures* first, const Textures* second) {
    const size_t firstCount = first ? first->size() : 0;
    for (size_t i = 0; i < FirstSlots.size(); ++i) {
        // The count test also keeps the modulo from dividing by zero. Two textures over five slots
        // give 0, 1, 0, 1, 0.
        if (firstCount > 0)
            Show(FirstSlots[i], (*first)[i % firstCount], true);
        else
            Show(FirstSlots[i], {}, false);
    }
    for (size_t j = 0; j < SecondSlots.size(); ++j) {
        if (second && j < second->size())
            Show(SecondSlots[j], (*second)[j], true);
        else
            Show(SecondSlots[j], {}, false);
    }
}

// Kills the running fade first, so that two tweens never write the same property. The animated
// number lives in a shared float, because getter and setter run long after this call has returned.
void ModelPreview::FadeIn(float duration, float delay) {
    if (fade_) fade_->Kill();
    auto value = std::make_shared<float>(0.0f);
    const engine::Ref<ModelPreview> self(this);
    fade_ = tween::DOTween::To([value] { return *value; },
                               [value, self](float v) {
                                   *value = v;
                                   engine::Debug::Log("ModelPreview: fade " + std::to_string(v));
                                   if (self) self->SetFade(v);
                               },
                               1.0f, duration);
    fade_->SetDelay(delay);
    fade_->Play();
}

// Stops the fade before it drops the tween, then disables the camera, which gives its texture
// back. Null sources make every slot empty and hidden.
void ModelPreview::Clear() {
    SetFade(0.0f);
    if (fade_) fade_->Kill();
    fade_.reset();
    if (Camera) Camera->set_enabled(false);
    if (View) View->gameObject()->SetActive(false);
    SetTextures(nullptr, nullptr);
}

void ModelPreview::Play() {
    if (Animators) Animators->Play();
}

void ModelPreview::Stop(bool toEnd) {
    if (Animators) Animators->Stop(toEnd);
}

// Polls the animators, so the group stops counting as running once they have all played out.
bool ModelPreview::IsRunning() const { return Animators && Animators->IsPlaying(); }

// Empty while the camera holds no texture. Open may replace the texture, so fetch it again
// afterwards instead of keeping an earlier one.
engine::Ref<engine::RenderTexture> ModelPreview::RenderTexture() const {
    return Camera ? Camera->Texture() : engine::Ref<engine::RenderTexture>();
}

std::vector<engine::Ref<engine::Animator>> ModelPreview::SecondGroupAnimators() const {
    return SecondAnimators ? SecondAnimators->Animators : std::vector<engine::Ref<engine::Animator>>();
}

std::string ModelPreview::SecondGroupStateName() const { return SecondAnimators ? SecondAnimators->StateName : ""; }

// Writes to the shared material, so every renderer using that material fades along.
void ModelPreview::SetFade(float value) const {
    if (!Surface) return;
    if (engine::Material* material = Surface->sharedMaterial()) material->SetFloat(kFadeProperty, value);
}

}  // namespace orvane
