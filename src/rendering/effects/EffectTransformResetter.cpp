#include "rendering/effects/EffectTransformResetter.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void EffectTransformResetter::ResetTransform() {
    if (!recorded) {
        recorded = true;
        cachedTransform = transform();
        position = cachedTransform->position();
        rotation = cachedTransform->rotation();
        scale = cachedTransform->localScale();
        return;
    }
    if (!cachedTransform) return;
    cachedTransform->set_position(position);
    cachedTransform->set_rotation(rotation);
    cachedTransform->set_localScale(scale);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectTransformResetter, EffectTransformResetter)
