/*
 * Swaps a mesh source for a mesh filter and renderer on the same object when the space key goes
 * down. The mesh is duplicated, but the materials are handed over as the same objects.
 */
#include "foundation/character/MeshBakeTrigger.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/rendering/Renderer.h"

#include <vector>

namespace orvane {

void MeshBakeTrigger::Start() { Source = GetComponent<MeshSource>(); }

void MeshBakeTrigger::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Bake();
}

void MeshBakeTrigger::Bake() {
    if (!Source) {
        engine::Debug::LogError(NoSourceText, this);
        return;
    }
    const engine::Ref<engine::GameObject> go = gameObject();
    const engine::Ref<engine::MeshFilter> filter = go->AddComponent<engine::MeshFilter>();
    const engine::Ref<engine::MeshRenderer> renderer = go->AddComponent<engine::MeshRenderer>();
    // Leaves the source and this trigger in place, so the data is not lost.
    if (!filter || !renderer) {
        engine::Debug::LogError(RefusedText, this);
        return;
    }
    engine::Ref<engine::Mesh> copy;
    // Without a mesh the copy stays empty and the filter is given null.
    if (Source->Mesh) copy = engine::Object::Instantiate(Source->Mesh);
    filter->set_mesh(copy.get());
    std::vector<engine::Material*> materials;
    materials.reserve(Source->Materials.size());
    for (const auto& m : Source->Materials) materials.push_back(m.get());
    renderer->set_sharedMaterials(materials);
    // Comes last, since the source's mesh and materials are read above.
    engine::Object::Destroy(this);
    engine::Object::Destroy(Source.get());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MeshBakeTrigger, MeshBakeTrigger)
