/*
 * Plays named transition effects one at a time, keeping the current one in current_ so that Stop
 * and IsPlaying act on it.
 */
#include "boot/scenes/ScreenTransition.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void ScreenTransition::DescribeFields(engine::Fields<ScreenTransition>& f) { f("Effects", &ScreenTransition::Effects); }

void ScreenTransition::Play(const std::string& name) {
    engine::Ref<ITransitionEffect> found;
    for (const auto& effect : Effects) {
        if (!effect || effect->Name() != name) continue;
        found = effect.As<ITransitionEffect>();
        break;
    }
    if (!found) return;
    // The same effect is played again once it has ended; a different one is stopped first, so two
    // effects never overlap here.
    if (current_) {
        if (current_->Name() == name) {
            if (current_->IsPlaying()) return;
        } else {
            Stop();
        }
    }
    current_ = found;
    current_->Play();
}

void ScreenTransition::Stop() {
    if (current_) current_->Stop();
    current_.reset();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ScreenTransition, ScreenTransition)
