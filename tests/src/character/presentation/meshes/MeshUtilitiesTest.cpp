/*
 * Checks components that derive meshes or bounds from other meshes: edge lines, outlines of upward
 * surfaces, widened bounds, a layout in uv space and a baked skin pose. The inputs are small
 * hand-made meshes, so the expected indices, colours and sizes can be worked out on paper. Most
 * tests call the component directly, while others step the player so that Start or the late update
 * does the work. Where a mesh is built again, the existing result object is refilled and not
 * replaced.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "character/presentation/meshes/MeshBaker.h"
#include "character/presentation/meshes/MeshSplitter.h"
#include "character/presentation/meshes/MeshTools.h"
#include "character/presentation/meshes/SkinnedColliderBaker.h"
#include "character/presentation/meshes/WireframeSubmesh.h"
#include "engine/Engine.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Gizmos.h"
#include "engine/rendering/Renderer.h"

namespace {

using namespace engine;
using namespace orvane;

// A unit quad in the xz plane, two triangles sharing the diagonal 0-2, every normal `normal`.
Ref<Mesh> Quad(Vector3 normal = Vector3::up()) {
    auto mesh = Object::New<Mesh>();
    mesh->set_vertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    mesh->set_normals({normal, normal, normal, normal});
    mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->set_triangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

Ref<MeshFilter> FilterWith(const Ref<Mesh>& mesh, const char* name = "Mesh") {
    auto filter = GameObject::Create(name)->AddComponent<MeshFilter>();
    filter->set_sharedMesh(mesh.get());
    return filter;
}

TEST(WireframeSubmesh, AddsEveryDistinctEdgeOnceAsALineSubmesh) {
    auto mesh = Quad();
    auto wireframe = GameObject::Create("Wire")->AddComponent<WireframeSubmesh>();
    wireframe->Filter = FilterWith(mesh);
    Player::Step();  // builds at Start
    ASSERT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->GetTopology(1), MeshTopology::Lines);
    // Triangle 0,1,2 gives 0-1, 1-2 and 0-2; triangle 0,2,3 repeats 0-2, which is dropped, and
    // adds 2-3 and 0-3. Edges are stored with the smaller index first, so the shared diagonal
    // matches whichever way a triangle runs along it.
    EXPECT_EQ(mesh->GetIndices(1), (std::vector<int32_t>{0, 1, 1, 2, 0, 2, 2, 3, 0, 3}));  // 5 edges
    EXPECT_TRUE(Debug::Contains(LogType::Log, "5 edges"));

    // A mesh that already has two sub-meshes is left as it is.
    wireframe->Build();
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetIndices(1).size(), 10u);
    wireframe->Filter = {};
    wireframe->Build();  // nothing without a filter
}

TEST(MeshSplitter, OutlinesOnlyTheSurfacesFacingWorldUp) {
    struct Case {
        const char* name;
        Vector3 normal;
        Vector3 euler;
        size_t lineIndices;
    };
    // The vertices are the same in each case; only the stored normal and the rotation differ.
    // Turning 90 degrees about x takes (0, 0, -1) to (0, 1, 0) and up to (0, 0, 1), so facing has
    // to be judged on the normal in world space. Ten indices are the quad's five distinct edges.
    const Case cases[] = {
        {"floor", Vector3::up(), Vector3::zero(), 10u},
        {"wall", Vector3(0, 0, -1), Vector3::zero(), 0u},
        {"wall turned onto its back", Vector3(0, 0, -1), Vector3(90, 0, 0), 10u},
        {"floor turned on its side", Vector3::up(), Vector3(90, 0, 0), 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = FilterWith(Quad(c.normal), "Source");
        source->transform()->set_eulerAngles(c.euler);
        auto splitter = GameObject::Create("Splitter")->AddComponent<MeshSplitter>();
        splitter->Source = source;
        splitter->Target = GameObject::Create("Target")->AddComponent<MeshFilter>();
        splitter->Build();
        ASSERT_TRUE(splitter->Result);
        const Mesh& result = *splitter->Result;
        EXPECT_EQ(splitter->Target->sharedMesh(), &result);
        EXPECT_EQ(result.subMeshCount(), 1);
        EXPECT_EQ(result.GetTopology(0), MeshTopology::Lines);
        EXPECT_EQ(result.GetIndices(0).size(), c.lineIndices);
        // All four vertices and uvs are carried over even when no surface qualifies and the index
        // list is empty.
        EXPECT_EQ(result.vertexCount(), 4);
        EXPECT_EQ(result.uv().size(), 4u);
    }
}

TEST(MeshSplitter, RebuildsItsOneResultAndSkipsLineSubmeshes) {
    auto mesh = Quad();
    mesh->set_subMeshCount(2);
    // These line indices must not be read as triangles; the ten indices expected below come from
    // sub-mesh 0 alone.
    mesh->SetIndices({0, 1, 1, 2}, MeshTopology::Lines, 1);
    auto splitter = GameObject::Create("Splitter")->AddComponent<MeshSplitter>();
    splitter->Source = FilterWith(mesh);
    splitter->Build();
    const auto first = splitter->Result;
    EXPECT_EQ(first->GetIndices(0).size(), 10u);
    splitter->Build();
    // The same mesh object is filled again, and its indices are replaced: appending would give 20.
    EXPECT_EQ(splitter->Result, first);
    EXPECT_EQ(first->GetIndices(0).size(), 10u);

    // A vertex without a normal fails the build instead of reading past the list.
    mesh->set_normals({});
    EXPECT_THROW(splitter->Build(), std::out_of_range);
}

TEST(MeshTools, WidensOnlyLocalXAndDrawsTheBoundsInBlue) {
    auto root = GameObject::Create("Root");
    auto tools = root->AddComponent<MeshTools>();
    auto mesh = Quad();
    auto child = FilterWith(mesh, "Child");
    child->transform()->SetParent(root->transform());
    child->transform()->set_localPosition(Vector3(1, 2, 3));
    child->transform()->set_localScale(Vector3(2, 2, 2));
    // This filter has no mesh. It still counts in the returned 2, but it adds no cube to the
    // gizmos.
    GameObject::Create("Empty")->AddComponent<MeshFilter>()->transform()->SetParent(root->transform());
    mesh->set_bounds(Bounds(Vector3::zero(), Vector3::one()));  // stale bounds: recalculated first

    EXPECT_EQ(tools->ExpandBounds(), 2);
    EXPECT_EQ(mesh->bounds().center(), Vector3(0.5f, 0, 0.5f));
    // The quad's own half width of 0.5 grows by 100 in x, while y, z and the centre stay.
    EXPECT_EQ(mesh->bounds().extents(), Vector3(100.5f, 0, 0.5f));
    // Bounds are recalculated before widening, so a second call gives 100.5 again and not 200.5.
    EXPECT_EQ(tools->ExpandBounds(), 2);  // not cumulative
    EXPECT_EQ(mesh->bounds().extents(), Vector3(100.5f, 0, 0.5f));

    Gizmos::DrawScene();
    ASSERT_EQ(Gizmos::Recorded().size(), 1u);
    const GizmoRecord& cube = Gizmos::Recorded()[0];
    EXPECT_EQ(cube.shape, GizmoShape::WireCube);
    EXPECT_EQ(cube.color, Color(0, 0, 1, 1));
    // The child's transform is applied to the local bounds: the centre is (1, 2, 3) + 2 * (0.5, 0,
    // 0.5) = (2, 2, 4), and the x size is 2 * 100.5 * 2 = 402.
    EXPECT_EQ(cube.center, Vector3(2, 2, 4));
    EXPECT_EQ(cube.size, Vector3(402, 0, 2));

    tools->DrawGizmos = false;
    Gizmos::DrawScene();
    EXPECT_TRUE(Gizmos::Recorded().empty());

    EXPECT_EQ(tools->RecalculateBounds(), 2);
    EXPECT_EQ(mesh->bounds().extents(), Vector3(0.5f, 0, 0.5f));
}

TEST(MeshBaker, LaysTheMeshOutInUvSpaceWithTheFrameInItsColours) {
    auto mesh = Object::New<Mesh>();
    mesh->set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->set_normals({{0, 0, 1}, {1, 0, 0}, {0, 1, 0}});
    mesh->set_tangents({{0, 1, 0, -1}, {0, 0, 1, -1}, {1, 0, 0, -1}});
    mesh->set_uv({{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 1.0f}});
    mesh->set_triangles({0, 1, 2});
    auto model = FilterWith(mesh, "Model");
    model->transform()->set_localScale(Vector3(1, 0.5f, 1));  // frame vectors are scaled, not renormalised
    auto renderer = model->gameObject()->AddComponent<MeshRenderer>();

    auto baker = GameObject::Create("Baker")->AddComponent<MeshBaker>();
    baker->Source = renderer;
    baker->TargetFilter = GameObject::Create("Target")->AddComponent<MeshFilter>();
    baker->Bake();
    ASSERT_TRUE(baker->Result);
    const Mesh& result = *baker->Result;
    EXPECT_EQ(baker->TargetFilter->sharedMesh(), &result);
    // Each vertex moves to its uv, with z at 0, so the mesh lies flat in texture space.
    EXPECT_EQ(result.vertices(), (std::vector<Vector3>{{0.25f, 0.5f, 0}, {0.75f, 0.5f, 0}, {0.5f, 1.0f, 0}}));
    EXPECT_EQ(result.triangles(), (std::vector<int32_t>{0, 1, 2}));
    const auto colors = result.colors();
    ASSERT_EQ(colors.size(), 3u);
    // Red holds the y of the tangent and green the y of the bitangent, both mapped from -1..1 to
    // 0..1. Here the y scale of 0.5 makes the tangent y 0.5, and 0.5 * 0.5 + 0.5 = 0.75.
    EXPECT_EQ(colors[0], Color(0.75f, 0.5f, 0, 1));  // t = (0, 0.5, 0)
    // The cross product's y of -1 enters with its sign turned, so green is 1 * 0.5 + 0.5 = 1.
    EXPECT_EQ(colors[1], Color(0.5f, 1.0f, 0, 1));   // cross(n, t) = (0, -1, 0)
    EXPECT_EQ(colors[2], Color(0.5f, 0.5f, 0, 1));
    EXPECT_EQ(result.normals()[2], Vector3(0, 0.5f, 0));
    // The w written is 1 although the source tangent has -1.
    EXPECT_EQ(result.tangents()[0], Vector4(0, 0.5f, 0, 1));

    // A skinned source bakes its pose; the same result mesh is reused.
    const auto first = baker->Result;
    auto skinned = GameObject::Create("Skinned")->AddComponent<SkinnedMeshRenderer>();
    skinned->set_sharedMesh(mesh.get());
    baker->Source = skinned;
    baker->Bake();
    EXPECT_EQ(baker->Result, first);
    EXPECT_EQ(skinned->bakeCount(), 1);
    // This object is unscaled, so the tangent y is 1 and red is 1 * 0.5 + 0.5 = 1, against 0.75
    // for the scaled model.
    EXPECT_EQ(first->colors()[0], Color(1.0f, 0.5f, 0, 1));  // t = (0, 1, 0)

    // Another kind of renderer is not baked.
    baker->TargetFilter->set_sharedMesh(nullptr);
    baker->Source = GameObject::Create("Line")->AddComponent<LineRenderer>();
    baker->Bake();
    EXPECT_EQ(baker->TargetFilter->sharedMesh(), nullptr);
}

TEST(SkinnedColliderBaker, RebakesThePoseIntoOneMeshForFilterAndCollider) {
    auto skinned = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
    skinned->set_sharedMesh(Quad().get());
    auto object = GameObject::Create("Collider");
    auto baker = object->AddComponent<SkinnedColliderBaker>();
    baker->Source = skinned;
    baker->TargetFilter = object->AddComponent<MeshFilter>();
    baker->TargetCollider = object->AddComponent<MeshCollider>();
    Player::Step(3);  // Start, then every late update
    ASSERT_TRUE(baker->BakedMesh);
    // One bake at Start and one in each of three late updates make four.
    EXPECT_EQ(skinned->bakeCount(), 4);
    EXPECT_EQ(baker->TargetFilter->sharedMesh(), baker->BakedMesh.get());
    EXPECT_EQ(baker->TargetCollider->sharedMesh(), baker->BakedMesh);
    EXPECT_EQ(baker->BakedMesh->vertexCount(), 4);

    // A baked mesh that is no longer readable stops the bake before anything is assigned.
    auto locked = Object::New<Mesh>();
    // Passing true gives up the CPU copy, which makes the mesh unreadable.
    locked->UploadMeshData(true);
    baker->BakedMesh = locked;
    baker->TargetFilter->set_sharedMesh(nullptr);
    baker->Bake();
    // The count stays at four, so readability is checked before the skin is baked.
    EXPECT_EQ(skinned->bakeCount(), 4);
    EXPECT_EQ(baker->TargetFilter->sharedMesh(), nullptr);
}

}  // namespace
