/*
 * Updates the speaker arrow's direction, animation and opacity on each Show, using the state left
 * by the previous call.
 */
#include "ui/hud/widgets/DirectionIndicator.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::DirectionIndicator, DirectionIndicator)

namespace orvane {

void DirectionIndicator::Awake() {
    if (!secondaryGraphic && secondary) secondaryGraphic = secondary->GetComponent<ui::Graphic>();
}

void DirectionIndicator::Show(bool facesRight, float alpha) {
    if (secondary) {
        // wasShown still describes the earlier calls here: the first Show switches the secondary
        // object off, later ones switch it on. It must therefore be set only after this and the
        // arrow's restart test.
        secondary->SetActive(wasShown);
        if (wasShown && secondaryGraphic) secondaryGraphic->set_color(engine::Color(1.0f, 1.0f, 1.0f, alpha));
    }
    if (arrow) {
        engine::Transform* t = arrow->transformPtr();
        engine::Vector3 scale = t->localScale();
        scale.x = facesRight ? 1.0f : -1.0f;
        t->set_localScale(scale);
        if (!wasShown || facesRight != lastFacesRight) arrow->Play(0, 0, 0.0f);
    }
    wasShown = true;
    lastFacesRight = facesRight;
    if (canvasGroup) canvasGroup->set_alpha(alpha);
}

}  // namespace orvane
