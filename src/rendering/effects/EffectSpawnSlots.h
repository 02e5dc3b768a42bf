#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// Up to four effect slots, spawned on request (animation events and similar call them by name).
// A slot without its effect, or A, B and C without their spawn point, spawns nothing.
class EffectSpawnSlots : public engine::MonoBehaviour {
public:
    static constexpr const char* SpawnAMethodName = "SpawnA";
    static constexpr const char* SpawnBMethodName = "SpawnB";
    static constexpr const char* SpawnAimedMethodName = "SpawnAimed";
    static constexpr const char* SpawnFreeMethodName = "SpawnFree";

    // A and B spawn at their point, as its children.
    engine::Ref<engine::GameObject> prefabA;
    engine::Ref<engine::Transform> pointA;
    float lifetimeA = 10.0f;
    engine::Ref<engine::GameObject> prefabB;
    engine::Ref<engine::Transform> pointB;
    float lifetimeB = 10.0f;
    // C spawns at its point without a parent, facing aimTargetC when set.
    engine::Ref<engine::GameObject> prefabC;
    engine::Ref<engine::Transform> pointC;
    engine::Ref<engine::Transform> aimTargetC;
    float lifetimeC = 10.0f;
    // D is copied to its point, or activated itself when it has none.
    engine::Ref<engine::GameObject> prefabD;
    engine::Ref<engine::Transform> pointD;
    float lifetimeD = 10.0f;

    void SpawnA();
    void SpawnB();
    void SpawnAimed();
    void SpawnFree();
    static bool HasEffectSettings(const engine::GameObject* go);

    static void DescribeFields(engine::Fields<EffectSpawnSlots>& f) {
        using C = EffectSpawnSlots;
        f("prefabA", &C::prefabA)("pointA", &C::pointA)("lifetimeA", &C::lifetimeA)("prefabB", &C::prefabB)(
            "pointB", &C::pointB)("lifetimeB", &C::lifetimeB)("prefabC", &C::prefabC)("pointC", &C::pointC)(
            "aimTargetC", &C::aimTargetC)("lifetimeC", &C::lifetimeC)("prefabD", &C::prefabD)("pointD", &C::pointD)(
            "lifetimeD", &C::lifetimeD);
    }
    static void RegisterMessages(engine::MessageTable<EffectSpawnSlots>& m);
};

}  // namespace orvane
