#pragma once
// Small scenes for the highlight tests: objects with meshes and materials, and effects prepared as
// their enabling would (shared quad and directions, materials, own transform as target).

#include "rendering/highlight/HighlightEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"

#include <string>
#include <vector>

namespace highlight_fixture {

// A mesh of one triangle per sub-mesh, vertices 3k .. 3k+2 for sub-mesh k.
inline engine::Ref<engine::Mesh> TriangleMesh(int32_t subMeshes = 1, const std::string& name = "Mesh") {
    auto mesh = engine::Object::New<engine::Mesh>();
    mesh->set_name(name);
    std::vector<engine::Vector3> vertices, normals;
    for (int32_t k = 0; k < subMeshes; ++k) {
        const float z = static_cast<float>(k);
        vertices.insert(vertices.end(), {{0, 0, z}, {1, 0, z}, {0, 1, z}});
        normals.insert(normals.end(), 3, engine::Vector3(0, 0, 1));
    }
    mesh->set_vertices(vertices);
    mesh->set_normals(normals);
    mesh->set_subMeshCount(subMeshes);
    for (int32_t k = 0; k < subMeshes; ++k) mesh->SetTriangles({3 * k, 3 * k + 1, 3 * k + 2}, k);
    return mesh;
}

// The renderer's own material: a textured lit shader unless told otherwise.
inline engine::Ref<engine::Material> SourceMaterial(std::string_view shader = "Universal Render Pipeline/Lit",
                                                    int32_t renderQueue = -1) {
    auto m = engine::Object::New<engine::Material>(engine::Shader::Find(shader));
    m->set_renderQueue(renderQueue);
    return m;
}

// An object with a mesh filter and a mesh renderer, one source material per sub-mesh.
inline engine::Ref<engine::GameObject> MeshObject(const std::string& name, const engine::Ref<engine::Mesh>& mesh,
                                                  engine::Transform* parent = nullptr, int layer = 0,
                                                  const engine::Ref<engine::Material>& material = {}) {
    auto go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->set_layer(layer);
    go->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh.get());
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    const engine::Ref<engine::Material> source = material ? material : SourceMaterial();
    std::vector<engine::Material*> materials(static_cast<size_t>(mesh ? std::max(mesh->subMeshCount(), 1) : 1),
                                             source.get());
    renderer->set_sharedMaterials(materials);
    return go;
}

// An effect on go that targets go, with what enabling would have prepared.
inline engine::Ref<orvane::HighlightEffect> Effect(const engine::Ref<engine::GameObject>& go) {
    auto effect = go->AddComponent<orvane::HighlightEffect>();
    if (!orvane::HighlightEffect::quadMesh) orvane::HighlightEffect::CreateQuadMesh();
    if (orvane::HighlightEffect::offsetDirections.size() != 8) orvane::HighlightEffect::BuildOffsetDirections();
    effect->target = go->transform();
    effect->InitMaterials();
    return effect;
}

// The renderers of the entries in use, in order.
inline std::vector<engine::Renderer*> Collected(const orvane::HighlightEffect& effect) {
    std::vector<engine::Renderer*> out;
    for (int32_t i = 0; i < effect.modelMaterialCount; ++i)
        out.push_back(effect.modelMaterials[static_cast<size_t>(i)].renderer.get());
    return out;
}

inline engine::Renderer* RendererOf(const engine::Ref<engine::GameObject>& go) {
    return go->GetComponent<engine::Renderer>().get();
}

inline int32_t UsageCount(const engine::Ref<engine::Mesh>& mesh) {
    const auto it = orvane::HighlightEffect::meshUsageCounts.find(mesh);
    return it == orvane::HighlightEffect::meshUsageCounts.end() ? 0 : it->second;
}

}  // namespace highlight_fixture
