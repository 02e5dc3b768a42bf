/*
 * Checks how highlight entries obtain the mesh they draw: the source itself, a copy with processed
 * normals, or a merge of several meshes. SetupMaterial makes that choice at collection time and
 * stores the result in each entry. Processed and combined meshes live in static caches shared by
 * all effects, and each effect registers the ones it uses in ownedMeshes, backed by a static usage
 * count. A mesh reference turns false once its mesh is destroyed, even while copies of the
 * reference exist, and the tests use this to observe lifetimes.
 */
#include <gtest/gtest.h>

#include "HighlightFixture.h"

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

using namespace orvane;

namespace highlight_mesh_test {

using namespace highlight_fixture;
using engine::Ref;
using engine::Vector3;

// An effect whose only entry is the given mesh, collected with the outline on (so processed).
struct OneMesh {
    Ref<engine::GameObject> go;
    Ref<HighlightEffect> effect;

    // The normals mode has to be set before SetupMaterial, because the mesh is chosen and
    // processed during that call.
    explicit OneMesh(const Ref<engine::Mesh>& mesh, NormalsMode mode = NormalsMode::Smooth, const std::string& name = "Model") {
        go = MeshObject(name, mesh);
        effect = Effect(go);
        effect->normalsMode = mode;
        effect->SetupMaterial();
    }
    const ModelMaterials& Entry() const { return effect->modelMaterials[0]; }
};

// Compares by component with a small tolerance, since processed normals come out of sums,
// divisions and square roots. Values that are merely copied are compared exactly elsewhere.
void ExpectVector(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Vertices are welded by position, not by index or sub-mesh: the normals found at one place are
// summed and normalised, and every vertex there gets the result. At the origin (1, 0, 0) + (0, 1,
// 0) gives (0.707, 0.707, 0). Opposite normals cancel out, and the zero sum has to stay zero
// instead of being divided by its length.
TEST(HighlightMeshes, SmoothingWeldsCoincidentVerticesAcrossSubMeshes) {
    // Two triangles in two sub-meshes sharing vertex (0, 0, 0) with normals +x and +y; the third
    // shared position holds opposite normals.
    auto mesh = engine::Object::New<engine::Mesh>();
    // Vertices 0 and 3 share the origin, 1 and 4 share (1, 0, 0), and 2 and 5 stand alone.
    mesh->set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    mesh->set_normals({{1, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}});
    mesh->set_subMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({3, 4, 5}, 1);

    OneMesh one(mesh);
    const Ref<engine::Mesh>& smoothed = one.Entry().mesh;
    ASSERT_TRUE(smoothed);
    // Processing works on a copy, since other objects may draw the source mesh with its own
    // normals.
    EXPECT_NE(smoothed, mesh);
    EXPECT_EQ(one.Entry().originalMesh, mesh);
    const auto normals = smoothed->normals();
    const float h = 1.0f / std::sqrt(2.0f);
    ExpectVector(normals[0], {h, h, 0}, "welded across sub-meshes");
    ExpectVector(normals[3], {h, h, 0}, "same normal at the same place");
    ExpectVector(normals[1], {0, 0, 0}, "opposite normals sum to zero");
    ExpectVector(normals[4], {0, 0, 0}, "opposite normals sum to zero");
    ExpectVector(normals[5], {0, 0, 1}, "a lone vertex keeps its normal");
    EXPECT_EQ(smoothed->vertices(), mesh->vertices());
    EXPECT_EQ(smoothed->subMeshCount(), 2);
    EXPECT_EQ(mesh->normals()[0], Vector3(1, 0, 0)) << "the source is left alone";
}

// With three vertices and four normals the loop covers three, so reading a position for the fourth
// normal is avoided and its value (0, 5, 0) is carried over without being normalised.
TEST(HighlightMeshes, SmoothingRunsOverTheSmallerOfTheVertexAndNormalCounts) {
    auto mesh = engine::Object::New<engine::Mesh>();
    mesh->set_vertices({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    // The lengths differ from 1 on purpose: (2, 0, 0) and (0, 2, 0) still weld to a unit vector,
    // and the lone (0, 0, 3) becomes (0, 0, 1).
    mesh->set_normals({{2, 0, 0}, {0, 2, 0}, {0, 0, 3}, {0, 5, 0}});
    mesh->SetTriangles({0, 1, 2}, 0);
    OneMesh one(mesh);
    const auto normals = one.Entry().mesh->normals();
    ASSERT_EQ(normals.size(), 4u);
    const float h = 1.0f / std::sqrt(2.0f);
    ExpectVector(normals[0], {h, h, 0}, "welded");
    ExpectVector(normals[2], {0, 0, 1}, "normalised");
    EXPECT_EQ(normals[3], Vector3(0, 5, 0)) << "beyond the vertices the normal keeps its value";

    // A mesh without normals is drawn as it is.
    auto bare = engine::Object::New<engine::Mesh>();
    bare->set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    bare->SetTriangles({0, 1, 2}, 0);
    OneMesh plain(bare, NormalsMode::Smooth, "Bare");
    EXPECT_EQ(plain.Entry().mesh, bare);
}

// The centre is the plain average of all vertices, duplicates included. The x values 1, -1, 0, 0,
// 0 and 1 sum to 1, which over six vertices gives 1/6; counting the repeated position once would
// put the centre at 0.
TEST(HighlightMeshes, RadialNormalsPointAwayFromTheCentre) {
    auto mesh = engine::Object::New<engine::Mesh>();
    mesh->set_vertices({{1, 0, 0}, {-1, 0, 0}, {0, 2, 0}, {0, -2, 0}, {0, 0, 0}, {1, 0, 0}});
    mesh->set_normals(std::vector<Vector3>(6, Vector3(0, 0, 1)));
    mesh->SetTriangles({0, 1, 2, 3, 4, 5}, 0);
    OneMesh one(mesh, NormalsMode::Radial);
    // The centre is (1/6, 0, 0).
    const auto normals = one.Entry().mesh->normals();
    const Vector3 c(1.0f / 6.0f, 0, 0);
    // Vertex 4 lies at the origin, slightly left of the centre, so its normal is (-1, 0, 0).
    // Vertex 5 repeats vertex 0 and is compared with it below.
    for (int i : {0, 1, 2, 3, 4}) {
        const Vector3 d = mesh->vertices()[static_cast<size_t>(i)] - c;
        ExpectVector(normals[static_cast<size_t>(i)], d / d.magnitude(), "away from the centre");
    }
    EXPECT_EQ(normals[5], normals[0]) << "the same place, the same normal";
    // Radial and smoothed results are kept in separate caches, both keyed by the source mesh's
    // instance ID, so one source can have a version of each.
    EXPECT_TRUE(HighlightEffect::radialMeshCache.count(mesh->GetInstanceID()));
    EXPECT_FALSE(HighlightEffect::smoothedMeshCache.count(mesh->GetInstanceID()));
}

// A processed copy is made when an active look needs one. Preserve mode rules it out, and a
// blurred outline alone does not ask for it.
TEST(HighlightMeshes, PreserveModeAndBlurredOnlyLooksLeaveTheMeshAlone) {
    auto mesh = TriangleMesh();
    OneMesh preserved(mesh, NormalsMode::Preserve, "Preserved");
    EXPECT_EQ(preserved.Entry().mesh, mesh);

    auto go = MeshObject("Blurred", mesh);
    auto effect = Effect(go);
    effect->outlineQuality = HighlightQuality::Blurred;
    effect->SetupMaterial();
    EXPECT_EQ(effect->modelMaterials[0].mesh, mesh);
    effect->innerGlow = 0.5f;
    // The entry's mesh is picked during collection, so turning on inner glow takes effect here
    // through another SetupMaterial call.
    effect->SetupMaterial();
    EXPECT_NE(effect->modelMaterials[0].mesh, mesh) << "inner glow needs the processed normals";
}

TEST(HighlightMeshes, AnUnreadableMeshIsNeitherProcessedNorCombined) {
    auto locked = TriangleMesh(1, "Locked");
    // Passing true gives up the readable copy of the mesh data, so its vertices can no longer be
    // processed or merged.
    locked->UploadMeshData(true);
    auto root = MeshObject("Root", locked);
    auto other = MeshObject("Other", TriangleMesh(), root->transform().get());
    auto third = MeshObject("Third", TriangleMesh(), root->transform().get());
    auto effect = Effect(root);
    effect->combineMeshes = true;
    effect->SetupMaterial();
    // Merging does not shrink the list: the entry whose mesh was absorbed keeps its slot with an
    // empty mesh, so drawing code has to skip empty ones.
    ASSERT_EQ(effect->modelMaterialCount, 3);
    EXPECT_EQ(effect->modelMaterials[0].mesh, locked);
    EXPECT_FALSE(effect->modelMaterials[0].isCombined);
    EXPECT_TRUE(effect->modelMaterials[1].isCombined) << "the first readable entry holds the merge";
    EXPECT_FALSE(effect->modelMaterials[2].mesh);
    // The key is the XOR of the instance IDs of the objects that took part in the merge, which
    // leaves out the locked root. XOR gives the same key whatever order they are visited in.
    EXPECT_EQ(effect->combinedMeshKey, other->GetInstanceID() ^ third->GetInstanceID());
}

// The merge takes entries as long as the vertex total stays under the limit. 40000 + 30000 = 70000
// is refused, yet the search goes on and the small mesh still fits: 40000 + 3 = 40003.
TEST(HighlightMeshes, CombiningMergesIntoTheFirstEntrysSpaceUnderTheVertexLimit) {
    // Builds a mesh with the requested number of distinct vertices but a single triangle, as the
    // limit is about vertices.
    auto big = [](int32_t count) {
        auto m = engine::Object::New<engine::Mesh>();
        std::vector<Vector3> v(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) v[static_cast<size_t>(i)] = Vector3(static_cast<float>(i), 0, 0);
        m->set_vertices(v);
        m->set_normals(std::vector<Vector3>(static_cast<size_t>(count), Vector3(0, 1, 0)));
        m->SetTriangles({0, 1, 2}, 0);
        return m;
    };
    auto root = MeshObject("Root", big(40000));
    // Moving the root away from the origin separates local from world space: the small mesh's
    // first vertex would be (10, 5, 0) in world space but is (0, 5, 0) relative to the root.
    root->transform()->set_position(Vector3(10, 0, 0));
    auto tooMany = MeshObject("TooMany", big(30000), root->transform().get());
    auto small = MeshObject("Small", TriangleMesh(), root->transform().get());
    small->transform()->set_localPosition(Vector3(0, 5, 0));
    auto effect = Effect(root);
    effect->combineMeshes = true;
    // With the outline off no smoothed copies are needed, so the merge works from the source
    // meshes.
    effect->outline = 0.0f;
    effect->SetupMaterial();

    ASSERT_EQ(effect->modelMaterialCount, 3);
    const ModelMaterials& first = effect->modelMaterials[0];
    EXPECT_TRUE(first.isCombined);
    EXPECT_EQ(first.mesh->vertexCount(), 40003);
    EXPECT_EQ(first.mesh->subMeshCount(), 1);
    EXPECT_EQ(effect->modelMaterials[1].mesh->vertexCount(), 30000) << "past the limit: drawn on its own";
    EXPECT_FALSE(effect->modelMaterials[1].isCombined);
    EXPECT_FALSE(effect->modelMaterials[2].mesh);
    // The small mesh's vertices sit in the root's local space.
    EXPECT_EQ(first.mesh->vertices()[40000], Vector3(0, 5, 0));
    EXPECT_EQ(effect->combinedMeshKey, root->GetInstanceID() ^ small->GetInstanceID());
    EXPECT_EQ(HighlightEffect::combinedMeshCache[effect->combinedMeshKey], first.mesh);
}

TEST(HighlightMeshes, AProcessedMeshSharedByTwoEffectsLivesUntilItsLastUserReleasesIt) {
    auto mesh = TriangleMesh();
    OneMesh first(mesh, NormalsMode::Smooth, "First");
    OneMesh second(mesh, NormalsMode::Smooth, "Second");
    // Holding this reference does not count as a use. It stays valid through the first release and
    // reads false after the second.
    const Ref<engine::Mesh> shared = first.Entry().mesh;
    ASSERT_NE(shared, mesh);
    EXPECT_EQ(second.Entry().mesh, shared) << "taken from the cache";
    EXPECT_EQ(UsageCount(shared), 2);

    first.effect->ReleaseOwnedMeshes();
    EXPECT_TRUE(shared);
    EXPECT_EQ(UsageCount(shared), 1);
    second.effect->ReleaseOwnedMeshes();
    EXPECT_FALSE(shared) << "destroyed with its last use";
    EXPECT_EQ(UsageCount(shared), 0);
    // The count entry is erased with the mesh rather than left behind at zero.
    EXPECT_FALSE(HighlightEffect::meshUsageCounts.count(shared));
}

TEST(HighlightMeshes, RepeatedCollectionsReleaseTheirEarlierRegistrations) {
    auto mesh = TriangleMesh();
    auto root = MeshObject("Root", mesh);
    MeshObject("Child", TriangleMesh(), root->transform().get());
    auto effect = Effect(root);
    effect->combineMeshes = true;
    effect->SetupMaterial();
    const size_t owned = effect->ownedMeshes.size();
    ASSERT_EQ(owned, 3u) << "two smoothed meshes and the combined one";
    const Ref<engine::Mesh> combined = effect->modelMaterials[0].mesh;
    const Ref<engine::Mesh> smoothed = HighlightEffect::smoothedMeshCache[mesh->GetInstanceID()];
    // A collection registers its meshes again, so without releasing the earlier registrations the
    // counts would climb to 11. The old uses must not drop to zero before the new ones are added,
    // or the mesh would be destroyed and rebuilt.
    for (int i = 0; i < 10; ++i) effect->SetupMaterial();
    EXPECT_EQ(effect->ownedMeshes.size(), owned);
    EXPECT_EQ(UsageCount(combined), 1);
    EXPECT_EQ(UsageCount(smoothed), 1);
    EXPECT_EQ(effect->modelMaterials[0].mesh, combined) << "kept alive across collections";
    // The count map is static, so this equality also needs it to hold no meshes from other
    // effects.
    EXPECT_EQ(HighlightEffect::meshUsageCounts.size(), owned);

    // A change of look drops what is no longer used.
    effect->outline = 0.0f;
    // With neither outline nor merging nothing processed is needed, so the next collection gives
    // up all three meshes, and as their last user it destroys them.
    effect->combineMeshes = false;
    effect->SetupMaterial();
    EXPECT_TRUE(effect->ownedMeshes.empty());
    EXPECT_FALSE(combined);
    EXPECT_FALSE(smoothed);
}

// Discarding ignores the usage count: the shared mesh is destroyed although the second effect
// still draws it. That effect's entry stays empty until its next SetupMaterial builds a new copy,
// whose count starts again at 1.
TEST(HighlightMeshes, DiscardingDestroysSharedProcessedMeshesAndOthersRebuild) {
    auto mesh = TriangleMesh();
    OneMesh first(mesh, NormalsMode::Smooth, "First");
    OneMesh second(mesh, NormalsMode::Smooth, "Second");
    const Ref<engine::Mesh> shared = first.Entry().mesh;
    first.effect->DiscardCachedMeshes();
    EXPECT_FALSE(shared);
    EXPECT_FALSE(second.Entry().mesh) << "the other effect's entry reads the destroyed mesh";

    second.effect->SetupMaterial();
    const Ref<engine::Mesh> rebuilt = second.Entry().mesh;
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, mesh);
    EXPECT_EQ(HighlightEffect::smoothedMeshCache[mesh->GetInstanceID()], rebuilt);
    EXPECT_EQ(UsageCount(rebuilt), 1);
}

// Unlike the static destroy in the next test, discarding removes the cache entry along with the
// mesh, and a new collection then merges again.
TEST(HighlightMeshes, DiscardingDropsTheCombinedMeshAndItsKey) {
    auto root = MeshObject("Root", TriangleMesh());
    MeshObject("Child", TriangleMesh(), root->transform().get());
    auto effect = Effect(root);
    effect->combineMeshes = true;
    effect->SetupMaterial();
    const Ref<engine::Mesh> combined = effect->modelMaterials[0].mesh;
    effect->DiscardCachedMeshes();
    EXPECT_FALSE(combined);
    EXPECT_FALSE(HighlightEffect::combinedMeshCache.count(effect->combinedMeshKey));
    effect->SetupMaterial();
    EXPECT_TRUE(effect->modelMaterials[0].mesh);
    EXPECT_TRUE(effect->modelMaterials[0].isCombined);
}

// The meshes are destroyed but their keys remain, now leading to dead references. A look-up
// therefore has to test the stored mesh itself; finding the key is not enough to use it.
TEST(HighlightMeshes, DestroyingTheCachesKeepsTheKeysAndLaterLookUpsRebuild) {
    auto mesh = TriangleMesh();
    OneMesh one(mesh);
    const Ref<engine::Mesh> smoothed = one.Entry().mesh;
    HighlightEffect::DestroyCachedMeshes();
    EXPECT_FALSE(smoothed);
    EXPECT_TRUE(HighlightEffect::smoothedMeshCache.count(mesh->GetInstanceID()));
    one.effect->SetupMaterial();
    EXPECT_TRUE(one.Entry().mesh);
    EXPECT_NE(one.Entry().mesh, mesh);
}

TEST(HighlightMeshes, TheQuadIsAUnitSquareFacingZ) {
    // The quad is a static mesh shared by all effects, so it has to be created before it is read.
    HighlightEffect::CreateQuadMesh();
    const auto& quad = HighlightEffect::quadMesh;
    EXPECT_EQ(quad->vertices(), (std::vector<Vector3>{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}));
    // Each texture coordinate is the vertex position plus 0.5, which maps the corner (-0.5, -0.5)
    // to (0, 0) and (0.5, 0.5) to (1, 1). The two lists must keep the same order.
    EXPECT_EQ(quad->uv(), (std::vector<engine::Vector2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(quad->normals(), std::vector<Vector3>(4, Vector3(0, 0, 1)));
    EXPECT_EQ(quad->subMeshCount(), 1);
    EXPECT_EQ(quad->GetTriangles(0).size(), 6u);
    EXPECT_EQ(quad->bounds().size(), Vector3(1, 1, 0));
}

}  // namespace highlight_mesh_test
