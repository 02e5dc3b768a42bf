/*
 * Checks how a scene variant number reaches the scene: objects switched on or off, material
 * properties written and ambient sound swapped. A registry collects its targets in Initialize, and
 * Notify then stores a new variant and refreshes them, while the material binders are refreshed
 * directly from a variant holder. Layout and volume are set before Initialize in these tests. The
 * ambience additionally waits for an asset manager, so its checks step frames after each change.
 */
#include "character/presentation/variants/SceneObjectRegistry.h"
#include "character/presentation/variants/TextureMaterialBinder.h"
#include "character/presentation/variants/VariantLayout.h"
#include "character/presentation/variants/VariantTarget.h"
#include "character/presentation/variants/VectorMaterialBinder.h"

#include "engine/Engine.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Texture.h"
#include "sound/SoundManager.h"

#include "src/presentation/AudioFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

using namespace engine;

// Makes an object that is shown only for the listed variants. An inactive start lets a test see
// the toggle switch it on.
Ref<VariantObjectToggle> Toggle(const char* name, std::vector<int32_t> variants, bool active = true) {
    auto object = GameObject::Create(name);
    auto toggle = object->AddComponent<VariantObjectToggle>();
    toggle->Variants = std::move(variants);
    object->SetActive(active);
    return toggle;
}

TEST(SceneObjectRegistry, AChangedVariantRefreshesTheScenesTargets) {
    auto day = Toggle("Day", {0, 2}), night = Toggle("Night", {1}, false);
    auto registry = GameObject::Create("Registry")->AddComponent<SceneObjectRegistry>();
    // The holder for the current variant appears only in Initialize, so calling Notify earlier
    // throws instead of being ignored.
    EXPECT_THROW(registry->Notify(1), NullReferenceException) << "before Initialize there is no holder";
    registry->Initialize();
    EXPECT_EQ(registry->Targets.size(), 2u) << "inactive targets are collected too";
    EXPECT_TRUE(day->gameObject()->activeSelf()) << "the current variant is not applied at start";

    registry->Notify(1);
    EXPECT_EQ(static_cast<int32_t>(registry->Variant->GetVariant()), 1);
    EXPECT_FALSE(day->gameObject()->activeSelf());
    EXPECT_TRUE(night->gameObject()->activeSelf());

    // Day is not listed for variant 1, so switching it on by hand creates a mismatch that a
    // needless refresh would undo.
    day->gameObject()->SetActive(true);
    registry->Notify(1);
    EXPECT_TRUE(day->gameObject()->activeSelf()) << "the same variant again changes nothing";

    registry->set_enabled(false);
    // Variant 2 would show Day and hide Night. Night staying active shows that the disabled
    // registry left its targets alone.
    registry->Notify(2);
    EXPECT_TRUE(night->gameObject()->activeSelf()) << "a disabled registry refreshes nothing";
    registry->set_enabled(true);
    // Variant 0 differs from both 1 and 2, so it counts as a change whether or not the call made
    // while disabled was stored.
    registry->Notify(0);
    EXPECT_TRUE(day->gameObject()->activeSelf());
    EXPECT_FALSE(night->gameObject()->activeSelf());
}

TEST(SceneObjectRegistry, AnAddedVariantIsListedOnce) {
    auto toggle = Toggle("Gate", {});
    toggle->AddVariant(SceneVariant{3});
    toggle->AddVariant(SceneVariant{3});
    EXPECT_EQ(toggle->Variants, std::vector<int32_t>{3});
    toggle->ClearVariants();
    EXPECT_TRUE(toggle->Variants.empty());
}

// Passing false to SetParent keeps the child's local position, rotation and scale instead of its
// world placement.
Ref<GameObject> Child(const char* name, const Ref<GameObject>& parent) {
    auto child = GameObject::Create(name);
    child->transform()->SetParent(parent->transformPtr(), false);
    return child;
}

TEST(SceneObjectRegistry, TheLayoutTogglesObjectsByNameTheFirstRootWinning) {
    auto first = GameObject::Create("RootA"), second = GameObject::Create("RootB");
    // Two objects share one name under different roots, so the lookup has to choose between them.
    auto lampInA = Child("Lamp", first);
    auto lampInB = Child("Lamp", second);
    auto gate = Child("Gate", second);
    auto handListed = gate->AddComponent<VariantObjectToggle>();
    // Variant 4 is listed only by hand. Once the layout has replaced the list, notifying 4 must
    // hide the gate.
    handListed->Variants = {4};

    auto layout = ScriptableObject::CreateInstance<VariantLayout>();
    // The layout maps a variant to names, and Initialize turns that round into a variant list per
    // object: Lamp gets 1, and Gate gets 1 and 2.
    layout->Entries = {{SceneVariant{1}, {"Lamp", "Gate", "Missing"}}, {SceneVariant{2}, {"Gate"}}};
    auto registry = GameObject::Create("Registry")->AddComponent<SceneObjectRegistry>();
    // The layout is applied during Initialize, so it has to be assigned first.
    registry->Layout = layout;
    registry->Initialize();

    EXPECT_TRUE(lampInA->GetComponent<VariantObjectToggle>()) << "a toggle is added where there is none";
    EXPECT_FALSE(lampInB->GetComponent<VariantObjectToggle>()) << "the first root in scene order wins";
    EXPECT_EQ(handListed->Variants, (std::vector<int32_t>{1, 2})) << "the layout replaces hand-listed variants";
    EXPECT_EQ(registry->Targets.size(), 2u) << "a name not found leaves nothing behind";

    // Variant 1 shows both, 2 shows only the gate and 4 shows neither. Going back to 1 shows that
    // targets which are switched off still get refreshed.
    for (const auto& [variant, lamp, gateShown] : std::vector<std::tuple<int32_t, bool, bool>>{
             {1, true, true}, {2, false, true}, {4, false, false}, {1, true, true}}) {
        registry->Notify(variant);
        EXPECT_EQ(lampInA->activeSelf(), lamp) << variant;
        EXPECT_EQ(gate->activeSelf(), gateShown) << variant;
    }
    EXPECT_TRUE(lampInB->activeSelf()) << "the second lamp is no target";
}

TEST(MaterialVariantBinder, EachVariantWritesItsProfileEntry) {
    auto object = GameObject::Create("Water");
    auto renderer = object->AddComponent<MeshRenderer>();
    auto vectors = object->AddComponent<VectorMaterialBinder>();
    vectors->Profile = ScriptableObject::CreateInstance<VectorProfile>();
    auto textures = object->AddComponent<TextureMaterialBinder>();
    textures->Profile = ScriptableObject::CreateInstance<TextureProfile>();
    // Owns the textures. The profile entries take Refs made from raw pointers, so this vector must
    // outlive the refreshes below.
    std::vector<std::shared_ptr<Texture2D>> images;
    // The profile has five separately named members, and this array of pointers lets the loops
    // reach them by index.
    VectorSettings* vectorEntries[] = {&vectors->Profile->Entry1, &vectors->Profile->Entry2, &vectors->Profile->Entry3,
                                       &vectors->Profile->Entry4, &vectors->Profile->Entry5};
    TextureSettings* textureEntries[] = {&textures->Profile->Entry1, &textures->Profile->Entry2, &textures->Profile->Entry3,
                                         &textures->Profile->Entry4, &textures->Profile->Entry5};
    for (int i = 0; i < 5; ++i) {
        // Every entry gets its own numbers, so a value read back identifies its entry: entry 4 has
        // scalar 4, vector x 14 and texture value 104.
        vectorEntries[i]->Scalar = static_cast<float>(i + 1);
        vectorEntries[i]->VectorX = 10.0f + static_cast<float>(i + 1);
        // Only the third entry is disabled, which is why the enabled flag is expected to be 0 for
        // that entry alone.
        vectorEntries[i]->Enabled = i != 2;
        images.push_back(std::make_shared<Texture2D>(4, 4));
        textureEntries[i]->Texture = Ref<Texture>(images.back().get());
        textureEntries[i]->Value = 100.0f + static_cast<float>(i + 1);
    }

    struct Case {
        int32_t variant;
        int vectorEntry;   // 1..5
        int textureEntry;  // 1..5, 0: none (the block keeps what it had)
    };
    // The mapping is not in order: variant 0 uses entry 2 and variant 1 uses entry 1, while 2 to 4
    // use entries 3 to 5. For 7, which is out of range, the vectors fall back to entry 5 and the
    // textures write nothing.
    for (const Case& c : {Case{0, 2, 2}, Case{1, 1, 1}, Case{2, 3, 3}, Case{3, 4, 4}, Case{4, 5, 5}, Case{7, 5, 0}}) {
        SceneVariantHolder source{SceneVariant{c.variant}};
        MaterialPropertyBlock cleared;
        // Starting from an empty block matters for variant 7, where the texture of variant 4 would
        // otherwise still be present and hide that nothing was written.
        renderer->SetPropertyBlock(cleared);
        vectors->Refresh(source);
        // Both binders write to the same renderer. The vector values are read back after this
        // second refresh, so the texture binder has to add to the block instead of replacing it.
        textures->Refresh(source);
        MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        EXPECT_FLOAT_EQ(block.GetFloat(VectorMaterialBinder::ScalarId), static_cast<float>(c.vectorEntry)) << c.variant;
        EXPECT_FLOAT_EQ(block.GetFloat(VectorMaterialBinder::EnabledId), c.vectorEntry == 3 ? 0.0f : 1.0f) << c.variant;
        const Vector4 vector = block.GetVector(VectorMaterialBinder::VectorId);
        EXPECT_FLOAT_EQ(vector.x, 10.0f + static_cast<float>(c.vectorEntry)) << c.variant;
        // The setup never assigns y and z, so these are the defaults of a vector entry.
        EXPECT_FLOAT_EQ(vector.y, 0.01f);
        EXPECT_FLOAT_EQ(vector.z, 0.0f);
        if (c.textureEntry == 0) {
            EXPECT_FALSE(block.HasTexture(TextureMaterialBinder::TextureId)) << "no texture entry for " << c.variant;
        } else {
            // Entries count from 1 and the images from 0, hence the minus one.
            EXPECT_EQ(block.GetTexture(TextureMaterialBinder::TextureId), images[c.textureEntry - 1].get()) << c.variant;
            EXPECT_FLOAT_EQ(block.GetFloat(TextureMaterialBinder::ValueId), 100.0f + static_cast<float>(c.textureEntry));
        }
    }
    EXPECT_EQ(vectors->Profile->Entry1.AsVector3(), Vector3(11.0f, 0.01f, 0.0f));

    auto bare = GameObject::Create("Bare")->AddComponent<VectorMaterialBinder>();
    bare->Profile = vectors->Profile;
    EXPECT_NO_THROW(bare->Refresh(SceneVariantHolder{})) << "a binder without a renderer does nothing";
}

// The ambient sounds of the bundled catalog's five choice slots, with variants 0 and 1 sharing one.
class VariantAmbienceTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the audio content exists before the sound manager
    // below and is destroyed after it.
    testing::AudioContent content;
    Ref<sound::SoundManager> kit = GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
    Ref<SceneObjectRegistry> registry;

    // Returns the recorded calls of one kind that belong to the registry, matched by the instance
    // id of its transform. The registry must be assigned first. The results point into the sound
    // manager's own record, so fetch them again after further sound activity instead of keeping
    // them.
    std::vector<const sound::SoundCall*> Calls(const std::string& operation) const {
        std::vector<const sound::SoundCall*> calls;
        for (const auto& c : sound::SoundManager::Recorded())
            if (c.operation == operation && c.ownerId == registry->transform()->GetInstanceID()) calls.push_back(&c);
        return calls;
    }
};

TEST_F(VariantAmbienceTest, AChangedVariantSwapsTheAmbienceOnceTheAssetManagerIsReady) {
    registry = GameObject::Create("Registry")->AddComponent<SceneObjectRegistry>();
    registry->AmbientVolume = 50.0f;
    registry->Initialize();
    // The variant is chosen before any asset manager exists. The request must stay pending and be
    // played once one turns up, without a second Notify.
    registry->Notify(2);
    Player::Step(3);
    EXPECT_TRUE(Calls("Play").empty()) << "waits for an asset manager";

    auto catalog = testing::AudioContent::CopyOfBundledCatalog();
    // Giving both variants the same sound sets up the later change from 0 to 1, which must not
    // restart it. The catalog is edited before the manager is made from it.
    catalog->Slot(22) = catalog->Slot(23);  // variants 0 and 1
    auto manager = testing::AudioContent::MakeReadyManager(catalog);
    Player::Step();
    ASSERT_EQ(Calls("Play").size(), 1u);
    EXPECT_EQ(registry->CurrentAmbience, manager->GetChoiceSound(SoundChoiceKind::Large));
    ASSERT_EQ(Calls("Play")[0]->parameters.size(), 1u);
    EXPECT_FLOAT_EQ(Calls("Play")[0]->parameters[0].value(), 0.5f) << "the volume percent as a ratio";

    // Variant 0 has another sound than variant 2, so one stop and a second play are expected.
    registry->Notify(0);
    Player::Step();
    EXPECT_EQ(Calls("Stop").size(), 1u) << "the old ambience stops";
    EXPECT_EQ(Calls("Play").size(), 2u);
    registry->Notify(1);
    Player::Step();
    EXPECT_EQ(Calls("Play").size(), 2u) << "the same sound keeps playing";

    Debug::ClearCaptured();
    // Variant 9 has no sound of its own, and the current one carries on instead of being stopped.
    registry->Notify(9);
    Player::Step();
    EXPECT_EQ(Calls("Play").size(), 2u) << "no ambience outside 0..4";
    EXPECT_TRUE(registry->CurrentAmbience);
    registry->StopAmbience();
    EXPECT_FALSE(registry->CurrentAmbience);
    // One stop came from the change to variant 0 and one from StopAmbience, so the changes to 1
    // and 9 added none.
    EXPECT_EQ(Calls("Stop").size(), 2u);
}

}  // namespace
}  // namespace orvane
