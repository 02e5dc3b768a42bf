/*
 * Checks how HighlightOccluder components enter and leave the static list
 * HighlightEffect::occluders, and what a stencil occluder captures from its hierarchy when it is
 * enabled. Registered() flattens that shared list into raw pointers, so a test compares membership
 * and order at once. Because the list is static, the exact comparisons count on no other occluder
 * being registered when a test starts.
 */
#include <gtest/gtest.h>

#include "HighlightFixture.h"

#include "rendering/highlight/HighlightOccluder.h"

#include "engine/Engine.h"

#include <vector>

using namespace orvane;

namespace highlight_occluder_test {

using namespace highlight_fixture;
using engine::Ref;

std::vector<HighlightOccluder*> Registered() {
    std::vector<HighlightOccluder*> out;
    for (const auto& o : HighlightEffect::occluders) out.push_back(o.get());
    return out;
}

TEST(HighlightOccluder, RegistersOnceWhileEnabled) {
    auto wall = engine::GameObject::Create("Wall")->AddComponent<HighlightOccluder>();
    EXPECT_EQ(Registered(), std::vector<HighlightOccluder*>{wall.get()});
    wall->Init();
    EXPECT_EQ(Registered(), std::vector<HighlightOccluder*>{wall.get()}) << "enabled twice, registered once";
    wall->set_enabled(false);
    EXPECT_TRUE(Registered().empty());
    // Disabling has already removed the wall, so this finds nothing; an unknown occluder and null
    // both give false.
    EXPECT_FALSE(HighlightEffect::UnregisterOccluder(wall.get()));
    EXPECT_FALSE(HighlightEffect::UnregisterOccluder(nullptr));

    // A raycast occluder prepares nothing; an occluder without renderers has nothing to draw.
    auto post = engine::GameObject::Create("Post");
    // The object is inactive while the component is added, so the mode is already Raycast when
    // activation enables the occluder.
    post->SetActive(false);
    auto cast = post->AddComponent<HighlightOccluder>();
    cast->mode = OccluderMode::Raycast;
    post->SetActive(true);
    EXPECT_TRUE(cast->meshData.empty());
    EXPECT_TRUE(cast->renderers.empty());
    wall->set_enabled(true);
    // Registration appends: cast joined while the wall was disabled, so the returning wall comes
    // second.
    EXPECT_EQ(Registered(), (std::vector<HighlightOccluder*>{cast.get(), wall.get()}));
    EXPECT_TRUE(wall->meshData.empty());
}

TEST(HighlightOccluder, StencilOccludersCaptureTheActiveRenderersWithTheirSubMeshCounts) {
    auto root = MeshObject("Root", TriangleMesh(3));
    auto skinnedObject = engine::GameObject::Create("Skinned");
    skinnedObject->transform()->SetParent(root->transform().get(), false);
    auto skinned = skinnedObject->AddComponent<engine::SkinnedMeshRenderer>();
    const auto skinMesh = TriangleMesh(2);
    skinned->set_sharedMesh(skinMesh.get());
    auto bare = engine::GameObject::Create("Bare");
    bare->transform()->SetParent(root->transform().get(), false);
    auto unfiltered = bare->AddComponent<engine::MeshRenderer>();
    auto lines = engine::GameObject::Create("Lines");
    lines->transform()->SetParent(root->transform().get(), false);
    auto line = lines->AddComponent<engine::LineRenderer>();
    auto hidden = MeshObject("Hidden", TriangleMesh(4), root->transform().get());
    hidden->SetActive(false);

    auto occluder = root->AddComponent<HighlightOccluder>();
    // The root's own renderer comes first, then the children in the order they were parented.
    // Hidden is missing because its object is inactive.
    const std::vector<engine::Renderer*> expected{RendererOf(root), skinned.get(), unfiltered.get(), line.get()};
    ASSERT_EQ(occluder->renderers.size(), expected.size());
    ASSERT_EQ(occluder->meshData.size(), expected.size());
    // The root's mesh has 3 sub-meshes and the skinned mesh 2. The mesh renderer without a filter
    // and the line renderer have no mesh to count, and each gets 1.
    const std::vector<int32_t> subMeshes{3, 2, 1, 1};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(occluder->renderers[i].get(), expected[i]) << i;
        EXPECT_EQ(occluder->meshData[i].renderer.get(), expected[i]) << i;
        EXPECT_EQ(occluder->meshData[i].subMeshCount, subMeshes[i]) << i;
    }

    // Captured once per enabling.
    hidden->SetActive(true);
    EXPECT_EQ(occluder->meshData.size(), 4u);
    occluder->set_enabled(false);
    occluder->set_enabled(true);
    // Activating Hidden alone left the list at 4. The new capture adds it at the end, as it was
    // parented last, with its 4 sub-meshes.
    ASSERT_EQ(occluder->meshData.size(), 5u);
    EXPECT_EQ(occluder->meshData.back().subMeshCount, 4);
}

}  // namespace highlight_occluder_test
