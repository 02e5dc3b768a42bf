/*
 * Exercises small components that act on a timer, follow a target or feed values to a visual
 * effect graph. The timer tests use frames of 0.25 s, so a delay is a whole number of steps and
 * can be checked on both sides. The binder tests share a prepared graph, change one input at a
 * time and read the graph's exposed values after a frame.
 */
#include "rendering/effects/SmallEffectComponents.h"
#include "rendering/effects/VfxBinders.h"

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Texture.h"
#include "vfx/VFXPropertyBinder.h"
#include "vfx/VisualEffect.h"

#include <gtest/gtest.h>

namespace orvane {
namespace small_effect_components_test {

using namespace engine;

// Frames of a quarter second (a longer frame would be cut to the engine's largest frame time).
TEST(SmallEffectComponents, DeactivationComesThreeSecondsAfterEachEnable) {
    Player::SetFrameStep(0.25);
    auto go = GameObject::Create("Spark");
    // Inactive while the component is added and given its target, so the first countdown starts
    // with the activation in the loop.
    go->SetActive(false);
    auto off = go->AddComponent<DeactivateAfterDelay>();
    off->target = go;
    for (int round = 0; round < 2; ++round) {
        go->SetActive(true);
        // 11 frames are 2.75 s and the twelfth completes 3 s. The second round shows that the
        // countdown begins again with each activation.
        Player::Step(11);
        EXPECT_TRUE(go->activeSelf()) << round << ": 2.75 s";
        Player::Step();
        EXPECT_FALSE(go->activeSelf()) << round << ": 3 s";
    }
    Object::DestroyImmediate(go.get());
}

TEST(SmallEffectComponents, ABodyFallsFreelyAndIsFrozenSixSecondsAfterStart) {
    Player::SetFrameStep(0.25);
    auto go = GameObject::Create("Debris");
    go->AddComponent<SphereCollider>();
    auto body = go->AddComponent<Rigidbody>();
    // The body begins in the opposite state to the one expected after start, so the checks after
    // the first frame prove that the component released it.
    body->set_isKinematic(true);
    body->set_detectCollisions(false);
    go->AddComponent<RigidbodyFreezeAfterDelay>();
    Player::Step();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->detectCollisions());
    Player::Step(22);  // 5.5 s after start, still falling
    EXPECT_FALSE(body->isKinematic());
    EXPECT_LT(body->velocity().y, 0.0f);
    // Brings the time since start to 25 * 0.25 = 6.25 s, just past the six seconds.
    Player::Step(3);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->detectCollisions());
    Object::DestroyImmediate(go.get());
}

TEST(SmallEffectComponents, AFollowerTakesOnlyItsTargetsPosition) {
    auto leader = GameObject::Create("Leader");
    auto go = GameObject::Create("Glow");
    go->transform()->set_localScale({2, 2, 2});
    go->AddComponent<FollowTargetPosition>()->target = leader->transform();
    leader->transform()->set_position({3, 1, -2});
    // The leader's scale differs from the follower's, so copying more than the position would show
    // in the last check.
    leader->transform()->set_localScale({5, 5, 5});
    Player::Step();
    EXPECT_EQ(go->transform()->position(), Vector3(3, 1, -2));
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
    Object::DestroyImmediate(go.get());
    Object::DestroyImmediate(leader.get());
}

// A graph exposing one texture and one mesh, with both binders on its property binder.
struct BoundGraph {
    Ref<GameObject> go = GameObject::Create("Graph");
    Ref<vfx::VisualEffect> effect;
    Ref<MeshFilter> filter;
    Ref<VfxMeshFilterBinder> meshBinder;
    Ref<VfxTextureBinder> textureBinder;

    BoundGraph() {
        // Assembled while inactive, so the exposed properties, the property binder and the mesh
        // binder's target are in place before anything is enabled.
        go->SetActive(false);
        effect = go->AddComponent<vfx::VisualEffect>();
        effect->ExposeMesh(VfxMeshFilterBinder::DefaultMeshProperty);
        effect->ExposeTexture(VfxTextureBinder::DefaultTextureProperty);
        go->AddComponent<vfx::VFXPropertyBinder>();
        filter = go->AddComponent<MeshFilter>();
        meshBinder = go->AddComponent<VfxMeshFilterBinder>();
        meshBinder->target = filter;
        textureBinder = go->AddComponent<VfxTextureBinder>();
        go->SetActive(true);
    }
    ~BoundGraph() { Object::DestroyImmediate(go.get()); }
};

TEST(SmallEffectComponents, TheMeshBinderFeedsAMeshOnlyWhenTheFilterHasOne) {
    BoundGraph graph;
    Player::Step();
    // The filter exists but holds no mesh yet. That alone makes the binder invalid, and the
    // graph's mesh stays null.
    EXPECT_FALSE(graph.meshBinder->IsValid(*graph.effect));
    EXPECT_EQ(graph.effect->GetMesh(VfxMeshFilterBinder::DefaultMeshProperty), nullptr);

    auto mesh = Object::New<Mesh>();
    graph.filter->set_sharedMesh(mesh.get());
    Player::Step();
    EXPECT_EQ(graph.effect->GetMesh(VfxMeshFilterBinder::DefaultMeshProperty), mesh.get());

    // The filter still has its mesh, so this shows that validity also depends on the graph
    // exposing the named property.
    graph.meshBinder->property = "Other";  // not exposed by the graph
    EXPECT_FALSE(graph.meshBinder->IsValid(*graph.effect));
}

TEST(SmallEffectComponents, TheTextureBinderSetsItsTextureOnUpdate) {
    BoundGraph graph;
    // The property is exposed from the start, so the missing texture is what makes the binder
    // invalid here.
    EXPECT_FALSE(graph.textureBinder->IsValid(*graph.effect));
    auto texture = Object::New<Texture2D>(4, 4);
    graph.textureBinder->texture = texture;
    Player::Step();
    EXPECT_EQ(graph.effect->GetTexture(VfxTextureBinder::DefaultTextureProperty), texture.get());
}

}  // namespace small_effect_components_test
}  // namespace orvane
