/*
 * Places the graphics on the circle once, in Start, and gives each one an endless fade tween.
 * Enabling and disabling afterwards only resumes or pauses those tweens, found through their
 * graphic. Until Start has filled the list, both loops do nothing.
 */
#include "presentation/widgets/DotRing.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsGraphic.h"
#include "ui/RectTransform.h"

namespace orvane {

void DotRing::Start() {
    using engine::Mathf;
    elements_ = GetComponentsInChildren<ui::Graphic>();
    const float n = static_cast<float>(elements_.size());
    for (size_t i = 0; i < elements_.size(); ++i) {
        ui::Graphic* element = elements_[i].get();
        const float index = static_cast<float>(i);
        // The negative step runs clockwise: of 8 graphics, index 2 gets -PI/2 and sits at (0,
        // -30).
        const float angle = index * (-2.0f * Mathf::PI) / n;
        if (auto* rect = dynamic_cast<ui::RectTransform*>(element->transformPtr()))
            rect->set_anchoredPosition(engine::Vector2(Mathf::Cos(angle) * Radius, Mathf::Sin(angle) * Radius));
        // Of 8 graphics, index 2 starts 2 * 0.4 / 8 = 0.1 seconds late.
        tween::DOFade(element, 0.0f, FadeDuration)
            ->SetLoops(-1, tween::LoopType::Yoyo)
            ->SetDelay(index * FadeDuration / n);
    }
}

void DotRing::OnEnable() {
    for (const auto& element : elements_)
        if (element) tween::DOTween::Play(element.get());
}

void DotRing::OnDisable() {
    for (const auto& element : elements_)
        if (element) tween::DOTween::Pause(element.get());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::DotRing, DotRing)
