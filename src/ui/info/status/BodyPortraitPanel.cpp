/*
 * Switches the panel to its portrait state when it is enabled and loads the active body's portrait
 * synchronously, so the image is set before OnEnable returns. The asset handle is kept as long as
 * the sprite may be on screen: it is released just before the next load or when the panel is
 * destroyed, not when the panel is disabled.
 */
#include "ui/info/status/BodyPortraitPanel.h"

#include "boot/AssetAddress.h"
#include "foundation/character/CharacterComponent.h"
#include "gameplay/status/CharacterStatusRegistry.h"

#include "addressables/Addressables.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::BodyPortraitPanel, BodyPortraitPanel)

namespace orvane {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The position of the portrait name among the calculator's texts.
constexpr std::size_t PortraitText = 3;

}  // namespace

void BodyPortraitPanel::OnEnable() {
    if (animation) animation->set_enabled(true);
    SetActive(objectB, true);
    SetActive(objectA, false);
    SetActive(objectC, false);
    SetActive(objectD, false);
    const engine::Ref<CharacterComponent> active = CharacterStatusRegistry::HasInstance()
                                                       ? CharacterStatusRegistry::Instance()->ActiveBodyComponent
                                                       : engine::Ref<CharacterComponent>();
    // This early return only hides the portrait object; a handle from an earlier showing stays
    // held until the next load or destruction.
    if (!active) {
        SetActive(portraitObject, false);
        return;
    }
    SetActive(portraitObject, true);
    // One portrait held at a time: the one shown before is released first.
    ReleasePortrait();
    portrait_ = addressables::Addressables::LoadAssetAsync<engine::Sprite>(
        AssetAddress::LocalizedImage(active->Calculator->Texts()[PortraitText], 0));
    portrait_.WaitForCompletion();
    // A failed load clears the image, so the previous body's sprite, whose handle was just
    // released, is not left in place.
    if (portraitImage)
        portraitImage->set_sprite(portrait_.Status() == addressables::AsyncOperationStatus::Succeeded
                                      ? portrait_.Result()
                                      : engine::Ref<engine::Sprite>());
}

void BodyPortraitPanel::OnDisable() {
    if (animation) animation->set_enabled(false);
}

void BodyPortraitPanel::ReleasePortrait() {
    if (portrait_.IsValid()) addressables::Addressables::Release(portrait_);
    // Resetting the handle makes a second call harmless, since an empty handle is skipped.
    portrait_ = {};
}

}  // namespace orvane
