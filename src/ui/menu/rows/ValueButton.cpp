/*
 * Reports a fixed value on click and reflects selection in the label. Setup binds the value and
 * callback into the listener, so changing either takes another Setup. Update compares the event
 * system's selected object with its own and uses SoundPlayed to limit the sound to once per visit.
 */
#include "ui/menu/rows/ValueButton.h"

#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "ui/EventSystem.h"

namespace orvane {

void ValueButton::Setup(const std::string& label, int32_t value, std::function<void(int32_t)> callback) {
    Label->set_text(label);
    if (listenedButton_) listenedButton_->onClick().RemoveListener(clickListener_);
    listenedButton_ = Button;
    clickListener_ = Button->onClick().AddListener([value, callback = std::move(callback)] {
        if (callback) callback(value);
    });
}

void ValueButton::Update() {
    const ui::EventSystem* events = ui::EventSystem::current();
    const bool selected = events && events->currentSelectedGameObject() == gameObject();
    // Clearing the flag on leaving lets the next visit sound again.
    if (SoundPlayed && !selected) SoundPlayed = false;
    if (!selected) {
        Label->set_color(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        return;
    }
    Label->set_color(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    if (!SoundPlayed) {
        if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot06());
        // Set even when no asset manager exists, so the sound isn't attempted later in the same
        // visit.
        SoundPlayed = true;
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ValueButton, ValueButton)
