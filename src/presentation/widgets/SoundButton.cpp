/*
 * Adds click and select sounds to a button, both silent until sound is enabled. Clicks arrive
 * through a listener added on waking, selections through the state transitions.
 */
#include "presentation/widgets/SoundButton.h"

#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void SoundButton::Awake() {
    ui::Button::Awake();
    engine::Ref<SoundButton> self(this);
    onClick().AddListener([self] {
        if (self) self->OnClicked();
    });
    // Waking turns the sound off, so enable it afterwards.
    soundEnabled_ = false;
    suppressNextSelectSound_ = false;
}

void SoundButton::OnClicked() {
    if (soundEnabled_) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot04());
}

void SoundButton::OnSelectSound() {
    if (soundEnabled_) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot06());
}

void SoundButton::DoStateTransition(SelectionState state, bool instant) {
    ui::Button::DoStateTransition(state, instant);
    if (state == SelectionState::Selected) {
        // A press sets the flag and the next selection uses it up, even with sound disabled:
        // Pressed, Selected, Selected asks for the select sound only at the last step.
        if (suppressNextSelectSound_) suppressNextSelectSound_ = false;
        else OnSelectSound();
    } else if (state == SelectionState::Pressed) {
        suppressNextSelectSound_ = true;
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SoundButton, SoundButton)
