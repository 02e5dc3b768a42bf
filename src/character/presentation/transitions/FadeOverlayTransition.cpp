/*
 * Play resets the clock and Update rewrites the graphic's alpha from it until the duration has
 * passed.
 */
#include "character/presentation/transitions/FadeOverlayTransition.h"

#include "boot/scenes/StaticDefault.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

const std::string& FadeOverlayTransition::Name() const { return StaticDefault<FadeOverlayTransition>::Value(); }

void FadeOverlayTransition::Play() {
    Graphic->set_color(engine::Color::clear());
    elapsed_ = 0.0f;
    playing_ = true;
}

void FadeOverlayTransition::Stop() {
    // A finished fade has already cleared the flag, so the overlay stays opaque; only a fade cut
    // short is made transparent.
    if (!playing_) return;
    playing_ = false;
    Graphic->set_color(engine::Color::clear());
}

void FadeOverlayTransition::Update() {
    if (!playing_) return;
    elapsed_ += engine::Time::deltaTime();
    // Only alpha changes: 0.5 seconds into a duration of 2 gives 0.25.
    engine::Color color = Graphic->color();
    color.a = Duration > 0.0f ? elapsed_ / Duration : 1.0f;
    Graphic->set_color(color);
    if (elapsed_ >= Duration) playing_ = false;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FadeOverlayTransition, FadeOverlayTransition)
