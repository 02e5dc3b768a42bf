/*
 * Spawn readies a material and a projector and launches it. An immediate mark is visible from the
 * launch; a faded one starts hidden, and the launch callback starts DecalRoutine on this spawner
 * to animate the same material.
 */
#include "gameplay/presentation/DecalSpawner.h"

#include "boot/settings/SystemSettingsModel.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/effects/MaterialCache.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/TweenTask.h"

#include <string>

namespace orvane {

void DecalSpawner::Awake() { GlobalGameState::SetDecals(engine::Ref<DecalSpawner>(this)); }

engine::Ref<decal::DecalProjector> DecalSpawner::Spawn(const engine::Vector3& position, bool immediate) {
    if (!SystemSettingsModel::Instance()->EffectsEnabled->Value()) return {};
    const int32_t angle = Angles[engine::Random::Range(0, static_cast<int32_t>(Angles.size()))];
    // The material is taken before the projector is made, so a spawn without one leaves nothing.
    const engine::Ref<engine::Material> material = MaterialCache::Instance()->TakeNext();
    if (!material) {
        engine::Debug::LogError(NoMaterialLog, this);
        return {};
    }
    // The projector sits one unit above the position and is tipped by 90 degrees to face the
    // ground, so the random angle turns the mark within the ground plane.
    const engine::Ref<decal::DecalProjector> projector =
        engine::Object::Instantiate(Prefab, position + engine::Vector3::up(),
                                    engine::Quaternion::Euler(90.0f, 0.0f, static_cast<float>(angle)));
    projector->receiverObjects = Receivers;
    const std::string property(FadeProperty);
    if (immediate) {
        // An immediate mark keeps the prefab's width and height; the random size is for faded
        // marks.
        material->SetFloat(property, 1.0f);
        projector->decalMaterial = material;
        projector->Launch();
        return projector;
    }
    const float size = Sizes[engine::Random::Range(0, static_cast<int32_t>(Sizes.size()))];
    // Set before the launch, so the mark can't be seen until its fade begins.
    material->SetFloat(property, FadeStart);
    projector->width = size;
    projector->height = size;
    projector->decalMaterial = material;
    const engine::Ref<DecalSpawner> self(this);
    // The callback can come after play has stopped or the spawner is destroyed, and a coroutine
    // needs a living owner, hence the checks.
    projector->Launch([self, material](bool) {
        if (engine::Application::isPlaying() && self && self->gameObject()) self->StartCoroutine(self->DecalRoutine(material));
    });
    return projector;
}

engine::Coroutine DecalSpawner::DecalRoutine(engine::Ref<engine::Material> material) {
    // The tween starts from the property's current value, which Spawn has set to FadeStart.
    const tween::TweenPtr fade = tween::DOFloat(material.get(), 1.0f, std::string(FadeProperty), FadeSeconds);
    co_yield tween::ToTask(fade).ToCoroutine();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::DecalSpawner, DecalSpawner)
