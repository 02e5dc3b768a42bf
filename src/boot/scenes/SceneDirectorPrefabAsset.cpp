/*
 * Builds the scene director's object from a stored prefab: Create goes through CreateObject and
 * picks the SceneDirector component from the copy, so both give an empty reference when the prefab
 * is missing.
 */
#include "boot/scenes/SceneDirectorPrefabAsset.h"

#include "boot/scenes/SceneDirector.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void SceneDirectorPrefabAsset::DescribeFields(engine::Fields<SceneDirectorPrefabAsset>& f) {
    f("Prefab", &SceneDirectorPrefabAsset::Prefab);
}

engine::Ref<SceneDirector> SceneDirectorPrefabAsset::Create() {
    const engine::Ref<engine::GameObject> object = CreateObject();
    return object ? object->GetComponent<SceneDirector>() : engine::Ref<SceneDirector>();
}

engine::Ref<engine::GameObject> SceneDirectorPrefabAsset::CreateObject() {
    if (!Prefab) {
        engine::Debug::LogError("SceneDirectorPrefabAsset " + name() + " holds no prefab", this);
        return {};
    }
    engine::Ref<engine::GameObject> object = engine::Object::Instantiate(Prefab);
    // Gives the copy the prefab's own name, whatever name instantiation gave it.
    if (object) object->set_name(Prefab->name());
    return object;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneDirectorPrefabAsset, SceneDirectorPrefabAsset)
