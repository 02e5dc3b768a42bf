/*
 * Show writes the text and sets a flag; Update then moves the alpha frame by frame and turns a
 * finished fade in into a fade out.
 */
#include "gameplay/presentation/DayBanner.h"

#include "foundation/state/GameState.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace orvane {

void DayBanner::Show() {
    Label->set_text(std::to_string(GameState::DayNumber) + std::string(DaySuffix));
    StartFadeIn();
}

// Alpha is left as it is, so a call during a fade out brightens from there without a jump.
void DayBanner::StartFadeIn() {
    FadingIn = true;
    FadingOut = false;
}

void DayBanner::StartFadeOut() {
    FadingOut = true;
    FadingIn = false;
}

void DayBanner::Update() {
    // With 3 seconds, a frame of 0.03 seconds moves the alpha by 0.01.
    const float step = engine::Time::deltaTime() / FadeDuration;
    if (FadingOut) {
        Alpha -= step;
        if (Alpha <= 0.0f) {
            FadingOut = false;
            Alpha = 0.0f;
        }
    } else if (FadingIn) {
        Alpha += step;
        if (Alpha >= 1.0f) {
            Alpha = 1.0f;
            StartFadeOut();
        }
    }
    Label->set_color(engine::Color(1.0f, 1.0f, 1.0f, Alpha));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::DayBanner, DayBanner)
