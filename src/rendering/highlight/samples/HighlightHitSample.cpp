/*
 * Each frame with a press is turned into a ray from the main camera through the pointer, and the
 * first failed test ends the work for that frame: no press, no hit, no collider or no effect.
 */
#include "rendering/highlight/samples/HighlightHitSample.h"

#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/PointerInput.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"

namespace orvane {

void HighlightHitSample::Update() {
    if (!PointerInput::ButtonPressedThisFrame(0)) return;
    const engine::Camera* camera = engine::Camera::main();
    // The button test comes first, so a scene without a main camera throws only on a press.
    if (!camera) throw engine::NullReferenceException("HighlightHitSample: no main camera");
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(PointerInput::Position()), hit)) return;
    const engine::Collider* collider = hit.collider();
    if (!collider) return;
    const engine::Ref<HighlightEffect> effect = collider->GetComponent<HighlightEffect>();
    // This test precedes the sound, so hitting an object without the effect stays silent.
    if (!effect) return;
    engine::AudioSource::PlayClipAtPoint(hitSound, hit.point(), 1.0f);
    effect->Flash(hit.point());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HighlightHitSample, HighlightHitSample)
