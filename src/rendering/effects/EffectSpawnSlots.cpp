#include "rendering/effects/EffectSpawnSlots.h"

#include "rendering/effects/EffectSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

namespace orvane {

namespace {
// Lifetimes this short or shorter keep the instance.
constexpr float kMinLifetime = 0.01f;

void DestroyLater(const engine::Ref<engine::GameObject>& instance, float lifetime) {
    if (instance && lifetime > kMinLifetime) engine::Object::Destroy(instance.get(), lifetime);
}

void SpawnUnder(const engine::Ref<engine::GameObject>& prefab, const engine::Ref<engine::Transform>& point,
                float lifetime) {
    if (!prefab || !point) return;
    DestroyLater(engine::Object::Instantiate(prefab, point->position(), point->rotation(), point.get()), lifetime);
}
}  // namespace

void EffectSpawnSlots::SpawnA() { SpawnUnder(prefabA, pointA, lifetimeA); }

void EffectSpawnSlots::SpawnB() { SpawnUnder(prefabB, pointB, lifetimeB); }

void EffectSpawnSlots::SpawnAimed() {
    if (!prefabC || !pointC) return;
    const engine::Vector3 from = pointC->position();
    const engine::Quaternion rotation = aimTargetC
                                            ? engine::Quaternion::LookRotation(aimTargetC->position() - from,
                                                                               engine::Vector3::up())
                                            : pointC->rotation();
    DestroyLater(engine::Object::Instantiate(prefabC, from, rotation), lifetimeC);
}

void EffectSpawnSlots::SpawnFree() {
    if (!prefabD) return;
    if (!pointD) {
        prefabD->SetActive(true);
        return;
    }
    DestroyLater(engine::Object::Instantiate(prefabD, pointD->position(), pointD->rotation()), lifetimeD);
}

bool EffectSpawnSlots::HasEffectSettings(const engine::GameObject* go) {
    return go && static_cast<bool>(go->GetComponent<EffectSettings>());
}

void EffectSpawnSlots::RegisterMessages(engine::MessageTable<EffectSpawnSlots>& m) {
    m.Add(SpawnAMethodName, &EffectSpawnSlots::SpawnA)
        .Add(SpawnBMethodName, &EffectSpawnSlots::SpawnB)
        .Add(SpawnAimedMethodName, &EffectSpawnSlots::SpawnAimed)
        .Add(SpawnFreeMethodName, &EffectSpawnSlots::SpawnFree);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectSpawnSlots, EffectSpawnSlots)
