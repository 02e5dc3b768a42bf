/*
 * Checks how a visual effect takes its inputs and how property binders feed it. A texture or mesh
 * can be set only under a name that was exposed for that kind, either by code or by the effect's
 * serialized fields; other sets are dropped without harm. Binders on the same object are gathered
 * by the property binder, which runs them once per frame while they are enabled and valid. Each
 * test builds its own object and destroys it at the end, so no binder goes on running in a later
 * test.
 */
#include "vfx/VFXBinderBase.h"
#include "vfx/VFXPropertyBinder.h"
#include "vfx/VisualEffect.h"

#include "engine/Engine.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"
#include "engine/serialization/Serialization.h"

#include <gtest/gtest.h>

namespace vfx_visual_effect_test {

using namespace engine;
using vfx::ExposedProperty;
using vfx::VisualEffect;

TEST(VisualEffect, OnlyExposedPropertiesCanBeSetAndReadBack) {
    auto go = GameObject::Create("Graph");
    auto effect = go->AddComponent<VisualEffect>();
    const ExposedProperty tex = "Noise";
    EXPECT_EQ(tex.name(), "Noise");
    // The id comes from the shader property table, so equal names give equal ids wherever they are
    // made.
    EXPECT_EQ(tex.id(), Shader::PropertyToID("Noise"));
    auto texture = Object::New<Texture2D>(2, 2);
    auto mesh = Object::New<Mesh>();

    // Not exposed yet, so the set has no effect and the read gives null.
    effect->SetTexture(tex, texture.get());
    EXPECT_FALSE(effect->HasTexture(tex));
    EXPECT_EQ(effect->GetTexture(tex), nullptr);

    effect->ExposeTexture(tex);
    effect->ExposeMesh("Shape");
    EXPECT_TRUE(effect->HasTexture(tex));
    EXPECT_FALSE(effect->HasMesh(tex)) << "a texture is not a mesh";
    // Set again, because the first attempt came before the name was exposed.
    effect->SetTexture(tex, texture.get());
    effect->SetMesh("Shape", mesh.get());
    EXPECT_EQ(effect->GetTexture("Noise"), texture.get());
    EXPECT_EQ(effect->GetMesh("Shape"), mesh.get());
    Object::DestroyImmediate(go.get());
}

// Content names the graph's exposed inputs; names it does not list stay unexposed.
TEST(VisualEffect, ContentNamesTheExposedInputs) {
    auto go = GameObject::Create("Graph");
    auto effect = go->AddComponent<VisualEffect>();
    // Gathers the problems found while reading; the check below wants none.
    ReadContext context("motes.json");
    Serialization::ReadFields(*effect, Json::parse(R"({"exposedTextures": ["Noise"], "exposedMeshes": ["Shape"]})"),
                              context);
    EXPECT_TRUE(context.errors.empty());
    auto texture = Object::New<Texture2D>(2, 2);
    auto mesh = Object::New<Mesh>();
    EXPECT_TRUE(effect->HasTexture("Noise"));
    EXPECT_FALSE(effect->HasTexture("Shape"));
    EXPECT_TRUE(effect->HasMesh("Shape"));
    effect->SetTexture("Noise", texture.get());
    // "Shape" is exposed as a mesh only. The texture is dropped, and the mesh set next under the
    // same name is unaffected.
    effect->SetTexture("Shape", texture.get());
    effect->SetMesh("Shape", mesh.get());
    EXPECT_EQ(effect->GetTexture("Noise"), texture.get());
    EXPECT_EQ(effect->GetTexture("Shape"), nullptr);
    EXPECT_EQ(effect->GetMesh("Shape"), mesh.get());
    Object::DestroyImmediate(go.get());
}

// Counts its updates; valid while `valid` is set.
class CountingBinder : public vfx::VFXBinderBase {
public:
    bool valid = true;
    int updates = 0;
    bool IsValid(VisualEffect&) override { return valid; }
    void UpdateBinding(VisualEffect&) override { ++updates; }
};

TEST(VisualEffect, ThePropertyBinderUpdatesItsEnabledValidBindersEveryFrame) {
    auto go = GameObject::Create("Graph");
    go->AddComponent<VisualEffect>();
    auto binder = go->AddComponent<vfx::VFXPropertyBinder>();
    auto a = go->AddComponent<CountingBinder>();
    auto b = go->AddComponent<CountingBinder>();
    // Both were added after the property binder, so it takes in newcomers and does not just look
    // once at its start.
    EXPECT_EQ(binder->bindings().size(), 2u);
    Player::Step(3);
    EXPECT_EQ(a->updates, 3);
    // The two are stopped in different ways: B stays in the list but is passed over as invalid,
    // while A leaves the list by being disabled. That is why one binding remains although neither
    // count moves.
    b->valid = false;
    a->set_enabled(false);
    Player::Step(2);
    EXPECT_EQ(a->updates, 3);
    EXPECT_EQ(b->updates, 3);
    EXPECT_EQ(binder->bindings().size(), 1u);
    // Enabling puts A back in the list, and the very next frame updates it.
    a->set_enabled(true);
    Player::Step();
    EXPECT_EQ(a->updates, 4);
    Object::DestroyImmediate(go.get());
}

}  // namespace vfx_visual_effect_test
