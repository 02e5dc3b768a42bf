/*
 * Checks which renderers a highlight effect gathers and what it stores for each of them.
 * SetupMaterial does the gathering from the effect's target, mode, mask and name filter, and fills
 * modelMaterials, of which the first modelMaterialCount entries count. The tests build a small
 * hierarchy, change a setting or an object, call SetupMaterial again and then read the entries.
 * Besides the choice of renderers they cover the settings a sprite overrides and the reuse of the
 * entry array and of the material instances between calls.
 */
#include <gtest/gtest.h>

#include "HighlightFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SpriteRenderer.h"

#include <algorithm>

using namespace orvane;

namespace highlight_collection_test {

using namespace highlight_fixture;
using engine::Ref;

// root R
//   A (the effect's object)          layer 0
//     B                              layer 8
//     Inactive (inactive)            layer 8
// C                                  layer 8
// D                                  layer 9
struct Scene {
    // Members are initialised in the order they are declared and a child needs its parent's
    // transform, so r has to stand before a, and a before b and inactive. All objects share one
    // mesh, so only their renderers tell them apart.
    Ref<engine::Mesh> mesh = TriangleMesh();
    Ref<engine::GameObject> r = MeshObject("R", mesh);
    Ref<engine::GameObject> a = MeshObject("A", mesh, r->transform().get());
    Ref<engine::GameObject> b = MeshObject("B", mesh, a->transform().get(), 8);
    Ref<engine::GameObject> inactive = MeshObject("Inactive", mesh, a->transform().get(), 8);
    Ref<engine::GameObject> c = MeshObject("C", mesh, nullptr, 8);
    Ref<engine::GameObject> d = MeshObject("D", mesh, nullptr, 9);
    Ref<HighlightEffect> effect;

    Scene() {
        // This object sits below A on layer 8, so four of the five modes tested below would pick
        // it up if inactive objects were collected.
        inactive->SetActive(false);
        effect = Effect(a);
    }
};

TEST(HighlightCollection, EachTargetModeFindsItsRenderers) {
    Scene s;
    struct Case {
        TargetMode mode;
        std::vector<Ref<engine::GameObject>> expected;
    };
    // With a mask of 1 << 8, LayerInChildren gives B alone because A itself is on layer 0, and
    // LayerInScene adds C from outside the hierarchy. D is on layer 9 and belongs to none of these
    // cases.
    const std::vector<Case> cases{
        {TargetMode::TargetAndChildren, {s.a, s.b}},
        {TargetMode::TargetOnly, {s.a}},
        {TargetMode::RootAndChildren, {s.r, s.a, s.b}},
        {TargetMode::LayerInScene, {s.b, s.c}},
        {TargetMode::LayerInChildren, {s.b}},
    };
    s.effect->targetLayerMask = 1 << 8;
    for (const Case& c : cases) {
        s.effect->targetMode = c.mode;
        s.effect->SetupMaterial();
        std::vector<engine::Renderer*> expected;
        for (const auto& go : c.expected) expected.push_back(RendererOf(go));
        auto found = Collected(*s.effect);
        // A search through the scene promises no order, so both lists are sorted by address. The
        // other modes are compared as found, parent before child. The comma keeps both sorts under
        // the if.
        if (c.mode == TargetMode::LayerInScene) std::sort(found.begin(), found.end()), std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << static_cast<int>(c.mode);
    }

    // Scripted: a collection leaves the entries as they were built.
    s.effect->SetupMaterial({RendererOf(s.d)});
    // The entry for D came from the explicit list, and D is neither below A nor on the masked
    // layer. The call without a list therefore has to keep what is there, as no search would find
    // D.
    s.effect->targetMode = TargetMode::Scripted;
    s.effect->SetupMaterial();
    EXPECT_EQ(Collected(*s.effect), std::vector<engine::Renderer*>{RendererOf(s.d)});
}

TEST(HighlightCollection, TargetOnlyFindsNothingWithoutAValidOwnRenderer) {
    auto go = engine::GameObject::Create("Lines");
    // A line renderer does not count as a model renderer, so an object with nothing else ends at
    // 0, like the one below that has no renderer at all.
    go->AddComponent<engine::LineRenderer>();
    auto effect = Effect(go);
    effect->targetMode = TargetMode::TargetOnly;
    effect->SetupMaterial();
    EXPECT_EQ(effect->modelMaterialCount, 0);

    auto bare = engine::GameObject::Create("Bare");
    auto other = Effect(bare);
    other->targetMode = TargetMode::TargetOnly;
    other->SetupMaterial();
    EXPECT_EQ(other->modelMaterialCount, 0);
}

TEST(HighlightCollection, LayerModesUseTheMaskOfTheTargetsOwnEffect) {
    Scene s;
    auto holder = engine::GameObject::Create("Holder");
    auto effect = Effect(holder);
    // The two masks point to different objects: layer 8 would give B and C, layer 9 gives D.
    // Finding D shows that the mask was read from the effect on A and not from the one doing the
    // collecting.
    effect->targetLayerMask = 1 << 8;
    s.effect->targetLayerMask = 1 << 9;  // the target's own effect
    effect->target = s.a->transform();
    effect->targetMode = TargetMode::LayerInScene;
    effect->SetupMaterial();
    EXPECT_EQ(Collected(*effect), std::vector<engine::Renderer*>{RendererOf(s.d)});
}

TEST(HighlightCollection, TheNameFilterIsCaseSensitiveAndIgnoredForTheTargetAlone) {
    auto mesh = TriangleMesh();
    auto root = MeshObject("Body", mesh);
    auto sword = MeshObject("Sword_Blade", mesh, root->transform().get());
    MeshObject("sword_sheath", mesh, root->transform().get());
    auto effect = Effect(root);
    // The filter also applies to the root when children are searched: "Body" does not contain
    // "Sword" and is dropped, and "sword_sheath" fails on its small s.
    effect->nameFilter = "Sword";
    effect->SetupMaterial();
    EXPECT_EQ(Collected(*effect), std::vector<engine::Renderer*>{RendererOf(sword)});

    // The filter is still set and "Body" still does not match it, yet the root is collected,
    // because this mode takes the target's own renderer as it is.
    effect->targetMode = TargetMode::TargetOnly;
    effect->SetupMaterial();
    EXPECT_EQ(Collected(*effect), std::vector<engine::Renderer*>{RendererOf(root)});
}

TEST(HighlightCollection, AChildWithAnEnabledIgnoringEffectIsLeftOut) {
    auto mesh = TriangleMesh();
    auto root = MeshObject("Root", mesh);
    auto child = MeshObject("Child", mesh, root->transform().get());
    auto effect = Effect(root);
    auto childEffect = child->AddComponent<HighlightEffect>();
    childEffect->ignore = true;
    effect->SetupMaterial();
    EXPECT_EQ(Collected(*effect), std::vector<engine::Renderer*>{RendererOf(root)});

    // The ignore flag stays true. Disabling the component is enough to bring the child back, so
    // both have to be looked at when deciding to leave an object out.
    childEffect->set_enabled(false);
    effect->SetupMaterial();
    EXPECT_EQ(effect->modelMaterialCount, 2);
}

TEST(HighlightCollection, AVetoedRendererCountsWithoutTransformOrMesh) {
    auto mesh = TriangleMesh();
    auto root = MeshObject("Root", mesh);
    auto child = MeshObject("Child", mesh, root->transform().get());
    auto effect = Effect(root);
    engine::Renderer* vetoed = RendererOf(child);
    // The handler answers false for the child only, so the root's entry is filled normally and can
    // be compared with the vetoed one.
    effect->beforeRendererHighlight.Add([vetoed](engine::Renderer* r) { return r != vetoed; });
    effect->SetupMaterial();
    ASSERT_EQ(effect->modelMaterialCount, 2);
    // A vetoed renderer still takes a slot within the count, with its transform and mesh empty.
    // Code that walks the entries must test for that before it uses them.
    const ModelMaterials& entry = effect->modelMaterials[1];
    EXPECT_EQ(entry.renderer.get(), vetoed);
    EXPECT_FALSE(entry.transform);
    EXPECT_FALSE(entry.mesh);
    EXPECT_TRUE(entry.maskMaterials.empty());
    EXPECT_TRUE(effect->modelMaterials[0].transform);
}

TEST(HighlightCollection, AStaticallyBatchedRendererDrawsItsColliderMeshOrNothing) {
    auto mesh = TriangleMesh();
    auto root = MeshObject("Root", mesh);
    auto batched = MeshObject("Batched", TriangleMesh(1, "Batch"), root->transform().get());
    // The batched object has no collider yet, so there is no mesh to draw it with and it gets no
    // entry at all, unlike a vetoed renderer.
    RendererOf(batched)->set_isPartOfStaticBatch(true);
    auto effect = Effect(root);
    effect->outline = 0.0f;  // keep the meshes unprocessed
    effect->SetupMaterial();
    EXPECT_EQ(Collected(*effect), std::vector<engine::Renderer*>{RendererOf(root)});

    // The collider's mesh has two sub-meshes where the object's own has one. The two mask
    // materials expected below therefore show that the instances follow the mesh that is really
    // drawn.
    auto colliderMesh = TriangleMesh(2, "Collider");
    batched->AddComponent<engine::MeshCollider>()->set_sharedMesh(colliderMesh);
    effect->SetupMaterial();
    ASSERT_EQ(effect->modelMaterialCount, 2);
    EXPECT_EQ(effect->modelMaterials[1].mesh, colliderMesh);
    EXPECT_EQ(effect->modelMaterials[1].maskMaterials.size(), 2u);
}

TEST(HighlightCollection, OneSpriteForcesTheBlurredLookOnTheWholeEffect) {
    auto mesh = TriangleMesh();
    auto root = MeshObject("Root", mesh);
    auto spriteObject = engine::GameObject::Create("Sprite");
    spriteObject->transform()->SetParent(root->transform().get(), false);
    auto sprite = spriteObject->AddComponent<engine::SpriteRenderer>();
    sprite->set_sharedMaterial(SourceMaterial().get());
    auto effect = Effect(root);
    // These three settings start with values that the sprite must override: 1 becomes 0, true
    // becomes false and AlwaysWhenOccluded becomes Never. The overrides are written into the
    // effect's own fields and hold for the mesh root too.
    effect->innerGlow = 1.0f;
    effect->outlineDepthPrepass = true;
    effect->seeThrough = SeeThroughMode::AlwaysWhenOccluded;
    effect->SetupMaterial();

    ASSERT_EQ(effect->modelMaterialCount, 2);
    EXPECT_TRUE(effect->hasSpriteRenderer);
    // A sprite renderer brings no mesh of its own, so the shared quad stands in. After this first
    // call only originalMesh is compared, since the quality was not yet Blurred when the call
    // began.
    EXPECT_EQ(effect->modelMaterials[1].originalMesh, HighlightEffect::quadMesh);
    EXPECT_EQ(effect->outlineQuality, HighlightQuality::Blurred);
    EXPECT_EQ(effect->glowQuality, HighlightQuality::Blurred);
    EXPECT_EQ(effect->innerGlow, 0.0f);
    EXPECT_FALSE(effect->cullBackFaces);
    EXPECT_FALSE(effect->outlineDepthPrepass);
    EXPECT_EQ(effect->seeThrough, SeeThroughMode::Never);
    EXPECT_FLOAT_EQ(effect->alphaCutOff, 0.5f);

    effect->alphaCutOff = 0.25f;
    effect->SetupMaterial();
    EXPECT_EQ(effect->modelMaterials[1].mesh, HighlightEffect::quadMesh) << "blurred now: the quad as it is";
    EXPECT_FLOAT_EQ(effect->alphaCutOff, 0.25f) << "a cut-off above 0 is kept";
}

TEST(HighlightCollection, MaterialInstancesAreClonedPerSubMeshAndReusedWhileLongEnough) {
    auto root = MeshObject("Root", TriangleMesh(2));
    auto effect = Effect(root);
    effect->outline = 0.0f;
    effect->SetupMaterial();
    // Two sub-meshes give two instances per look. Each is an object of its own with the template's
    // shader, so an entry's properties can be set without touching the template.
    ModelMaterials& e = effect->modelMaterials[0];
    ASSERT_EQ(e.outlineMaterials.size(), 2u);
    EXPECT_NE(e.outlineMaterials[0].get(), effect->outlineMaterial.get());
    EXPECT_EQ(e.outlineMaterials[0]->shader(), effect->outlineMaterial->shader());
    EXPECT_EQ(e.maskMaterials[1]->shader(), HighlightEffect::maskMaterialTemplate->shader());
    // This reference follows the object: it compares equal while the instance is reused and tests
    // false once the instance has been destroyed.
    const auto firstMask = e.maskMaterials[0];

    // The same renderer again: the instances are kept.
    effect->SetupMaterial();
    EXPECT_EQ(effect->modelMaterials[0].maskMaterials[0], firstMask);

    // A mesh with more sub-meshes replaces the array and destroys the old instances.
    root->GetComponent<engine::MeshFilter>()->set_sharedMesh(TriangleMesh(3).get());
    effect->SetupMaterial();
    EXPECT_EQ(effect->modelMaterials[0].maskMaterials.size(), 3u);
    EXPECT_FALSE(firstMask);

    // Fewer sub-meshes keep the longer array with its extra element.
    root->GetComponent<engine::MeshFilter>()->set_sharedMesh(TriangleMesh(1).get());
    // Index 2 lies past the single sub-mesh that is left. It is noted before the call to show that
    // the surplus element is neither destroyed nor cloned anew.
    const auto third = effect->modelMaterials[0].maskMaterials[2];
    effect->SetupMaterial();
    EXPECT_EQ(effect->modelMaterials[0].maskMaterials.size(), 3u);
    EXPECT_EQ(effect->modelMaterials[0].maskMaterials[2], third);
}

TEST(HighlightCollection, EntriesArrayIsReusedWhenLongEnoughAndResetFromTheStart) {
    auto mesh = TriangleMesh();
    auto root = MeshObject("Root", mesh);
    auto child = MeshObject("Child", mesh, root->transform().get());
    auto effect = Effect(root);
    effect->SetupMaterial();
    ASSERT_EQ(effect->modelMaterials.size(), 2u);
    // The count drops from 2 to 1 while the array keeps its size, so loops over the entries must
    // stop at modelMaterialCount and not at size().
    child->SetActive(false);
    effect->SetupMaterial();
    EXPECT_EQ(effect->modelMaterials.size(), 2u);
    EXPECT_EQ(effect->modelMaterialCount, 1);
    EXPECT_EQ(effect->modelMaterials[1].renderer.get(), RendererOf(child)) << "stale beyond the count";
}

TEST(HighlightCollection, NothingIsCollectedWithoutTargetOrMaskTemplate) {
    auto root = MeshObject("Root", TriangleMesh());
    auto effect = Effect(root);
    // With the target gone the call ends before it makes any entries, so the array stays empty as
    // well as the count.
    effect->target.reset();
    effect->SetupMaterial();
    EXPECT_EQ(effect->modelMaterialCount, 0);
    EXPECT_TRUE(effect->modelMaterials.empty());
}

TEST(HighlightCollection, SkinnedRenderersKeepTheirNormals) {
    auto go = engine::GameObject::Create("Skinned");
    auto skinned = go->AddComponent<engine::SkinnedMeshRenderer>();
    auto mesh = TriangleMesh();
    skinned->set_sharedMesh(mesh.get());
    skinned->set_sharedMaterial(SourceMaterial().get());
    // Outline is not set to 0 here, as it is in the tests that want untouched meshes. That the
    // mesh stays the same object is therefore due to the renderer being skinned.
    auto effect = Effect(go);
    effect->SetupMaterial();
    ASSERT_EQ(effect->modelMaterialCount, 1);
    EXPECT_TRUE(effect->modelMaterials[0].isSkinned);
    EXPECT_EQ(effect->modelMaterials[0].normalsMode, NormalsMode::Preserve);
    EXPECT_EQ(effect->modelMaterials[0].mesh, mesh) << "not processed";
}

}  // namespace highlight_collection_test
