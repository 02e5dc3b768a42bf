/*
 * Covers two things that pass through without being drawn to pixels: texture coordinates of
 * different widths on a mesh, and the settings carried by a direct mesh draw. For the draws, a
 * camera with a narrow culling mask is set up, three draws are issued and one frame is stepped.
 * The records kept under the camera's name then show which draws it took and with which settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"

namespace mesh_draw_settings_test {

using namespace engine;

TEST(MeshUvs, FourComponentChannelsReadBackWholeOrAsTwo) {
    auto mesh = Object::New<Mesh>();
    mesh->set_vertices({{0, 0, 0}, {1, 0, 0}});
    mesh->SetUVs(0, std::vector<Vector4>{{1, 2, 3, 4}, {5, 6, 7, 8}});
    std::vector<Vector4> four;
    mesh->GetUVs(0, four);
    EXPECT_EQ(four, (std::vector<Vector4>{{1, 2, 3, 4}, {5, 6, 7, 8}}));
    // The two-component read keeps x and y of each entry and drops the rest.
    EXPECT_EQ(mesh->GetUVs(0), (std::vector<Vector2>{{1, 2}, {5, 6}}));

    mesh->SetUVs(0, {{9, 8}});  // a braced list means two components; they replace the four
    mesh->GetUVs(0, four);
    // Reading two-component data as four fills z and w with zero, and the old contents of the
    // output list are replaced.
    EXPECT_EQ(four, (std::vector<Vector4>{{9, 8, 0, 0}}));
    mesh->SetUVs(1, std::vector<Vector4>{{1, 1, 1, 1}});
    mesh->Clear(false);
    mesh->GetUVs(1, four);
    // Clearing drops the channel, and reading it empties the list instead of leaving the previous
    // entry there.
    EXPECT_TRUE(four.empty());
    // The channel index is checked even when the list is empty.
    EXPECT_THROW(mesh->SetUVs(8, std::vector<Vector4>{}), std::out_of_range);
    EXPECT_THROW(mesh->GetUVs(-1, four), std::out_of_range);
}

TEST(GraphicsDrawMesh, RecordsTheLayerAndTheShadowAndProbeSettings) {
    auto eye = GameObject::Create("Eye");
    // The mask 1 << 6 admits layer 6 alone, so the draw on layer 2 is left out.
    eye->AddComponent<Camera>()->set_cullingMask(1 << 6);
    auto anchor = GameObject::Create("Anchor");
    auto mesh = Object::New<Mesh>();
    auto material = Object::New<Material>();
    Graphics::DrawMesh(mesh.get(), Matrix4x4::identity(), material.get(), 6, nullptr, 0, nullptr,
                       ShadowCastingMode::ShadowsOnly, false, anchor->transform().get(), false);
    Graphics::DrawMesh(mesh.get(), Matrix4x4::identity(), material.get(), 6);
    Graphics::DrawMesh(mesh.get(), Matrix4x4::identity(), material.get(), 2);  // not on the camera's layers
    Player::Step();
    const auto draws = Graphics::RecordsOf(RenderCommand::Kind::DrawMesh, "Eye");
    // The two matching draws are kept in the order they were issued, which the indices below rely
    // on.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].command.layer, 6);
    EXPECT_EQ(draws[0].command.castShadows, ShadowCastingMode::ShadowsOnly);
    EXPECT_FALSE(draws[0].command.receiveShadows);
    EXPECT_EQ(draws[0].command.probeAnchor.get(), anchor->transform().get());
    EXPECT_FALSE(draws[0].command.useLightProbes);
    // The short call falls back to the defaults: shadows cast and received, light probes used, no
    // anchor.
    EXPECT_EQ(draws[1].command.castShadows, ShadowCastingMode::On);
    EXPECT_TRUE(draws[1].command.receiveShadows);
    EXPECT_FALSE(draws[1].command.probeAnchor);
    EXPECT_TRUE(draws[1].command.useLightProbes);
}

}  // namespace mesh_draw_settings_test
