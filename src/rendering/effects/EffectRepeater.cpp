/*
 * Start schedules Restart by name, first without delay and then at the interval; RegisterMessages
 * binds that name to the method.
 */
#include "rendering/effects/EffectRepeater.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void EffectRepeater::Start() { InvokeRepeating(RestartMethodName, 0.0f, interval); }

void EffectRepeater::Restart() {
    if (!target) return;
    // Off before on, so that the target's enable handlers run again.
    target->SetActive(false);
    target->SetActive(true);
}

void EffectRepeater::RegisterMessages(engine::MessageTable<EffectRepeater>& m) {
    m.Add(RestartMethodName, &EffectRepeater::Restart);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectRepeater, EffectRepeater)
