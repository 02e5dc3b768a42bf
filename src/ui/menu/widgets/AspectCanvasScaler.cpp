/*
 * Computes the canvas scale factor from the screen size and the reference resolution, replacing
 * the base scaler's calculation for scaling with screen size. OnEnable caches the canvas that the
 * calculation reads.
 */
#include "ui/menu/widgets/AspectCanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Display.h"

#include <cmath>

namespace orvane {

void AspectCanvasScaler::OnEnable() {
    // Fetched before the base is enabled, because HandleScaleWithScreenSize returns without
    // scaling when there is no canvas.
    canvas_ = gameObject()->GetComponent<ui::Canvas>();
    CanvasScaler::OnEnable();
}

void AspectCanvasScaler::HandleScaleWithScreenSize() {
    const ui::Canvas* canvas = canvas_.get();
    if (!canvas) return;
    engine::Vector2 screen = canvas->renderingDisplaySize();
    const int display = canvas->targetDisplay();
    const auto displays = engine::Display::displays();
    // Display 0 and an index outside the list keep the size the canvas reported.
    if (display >= 1 && display < static_cast<int>(displays.size()))
        screen = engine::Vector2(static_cast<float>(displays[display]->renderingWidth()),
                                 static_cast<float>(displays[display]->renderingHeight()));
    const engine::Vector2 reference = referenceResolution();
    float scale = 0.0f;
    switch (screenMatchMode()) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float m = matchWidthOrHeight();
            const float screenAspect = screen.x / screen.y, referenceAspect = reference.x / reference.y;
            // With reference 1920x1080, screen 2560x1080 and m = 0, the aspect 2.37 exceeds 1.78,
            // so the weight turns from 0 to 1 and the scale follows the height: 1 instead of 1.33.
            // Equal aspects, or m exactly 0.5, keep the weight.
            float weight = m;
            if ((screenAspect > referenceAspect && m < 0.5f) || (screenAspect < referenceAspect && m > 0.5f))
                weight = 1.0f - m;
            weight = engine::Mathf::Clamp01(weight);
            // Blending in log space makes opposite ratios cancel: a width ratio of 2 and a height
            // ratio of 0.5 at weight 0.5 give 2^0 = 1, where a plain average would give 1.25.
            const float lw = std::log2(screen.x / reference.x), lh = std::log2(screen.y / reference.y);
            scale = std::pow(2.0f, lw + (lh - lw) * weight);
            break;
        }
        case ScreenMatchMode::Expand: scale = engine::Mathf::Min(screen.x / reference.x, screen.y / reference.y); break;
        case ScreenMatchMode::Shrink: scale = engine::Mathf::Max(screen.x / reference.x, screen.y / reference.y); break;
        default: scale = 0.0f; break;
    }
    SetScaleFactor(scale);
    SetReferencePixelsPerUnit(referencePixelsPerUnit());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AspectCanvasScaler, AspectCanvasScaler)
