// The preview: a frozen, placed and scaled clone of the player object without an active body, the
// body's model with one, on the preview layer; one preview at a time; the effect snapshot.
#include "ui/info/pages/ModelPreviewSpawner.h"
#include "ui/info/pages/PreviewModelLoader.h"

#include "boot/AssetAddress.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "character/visuals/CharacterVisuals.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/WeaponData.h"

#include "src/masterdata/tables10/Fixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialization/PrefabFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace model_preview_spawner_test {

using namespace engine;
using namespace orvane;

constexpr int PreviewLayer = 9;

// The fixture sets up one spawner with its parent and loader, two body rows, a prefab file for
// each row and a catalog that lists them. A test then decides what there is to preview through
// RegisterPlayer or ActivateBody and calls the spawner. A test that calls neither gives it nothing
// to preview.
class ModelPreviewSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = mdtest::DataFolder();
        Player::SetFrameRate(60);
        masterdata::WeaponDataT weapon;
        weapon.Id = 30, weapon.KindVariant = 3;
        masterdata::BodyDataT rigid, loose;
        // The two rows lead to different models, so a test can tell from the preview which row was
        // used: the prefab of Rigid has a rigid body, the one of Loose has none.
        rigid.Id = 1, rigid.ModelName = "Rigid", rigid.WeaponId = 30;
        loose.Id = 2, loose.ModelName = "Loose", loose.WeaponId = 30;
        host_ = t10::Host({t10::Table<WeaponData>(dir_, {weapon}), t10::Table<BodyData>(dir_, {rigid, loose})});
        nlohmann::json entries = nlohmann::json::array();
        entries.push_back(BodyPrefab("Rigid", true));
        entries.push_back(BodyPrefab("Loose", false));
        // The prefab files and this catalog have to be on disk before Addressables starts, because
        // the entries connect a model's address to its file.
        std::ofstream(dir_ / "catalog.json") << nlohmann::json{{"entries", entries}}.dump();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        // Messages logged while the fixture was built are dropped, so a later search for a warning
        // finds only what the test itself caused.
        Debug::ClearCaptured();

        auto screen = GameObject::Create("Screen");
        spawner_ = screen->AddComponent<ModelPreviewSpawner>();
        spawner_->previewParent = GameObject::Create("PreviewRoot")->transform();
        // The parent stands away from the origin so that local and world placement differ. A model
        // at local (0, 0, 0) is at x = 100 in the world, while one put at the world origin would
        // show up as local x = -100.
        spawner_->previewParent->transformPtr()->set_position(Vector3(100, 0, 0));
        spawner_->previewLayer = PreviewLayer;
        spawner_->bodyModelLoader = screen->AddComponent<PreviewModelLoader>();
        registry_ = CharacterStatusRegistry::Instance();
    }

    // A body prefab whose child "Model" carries the animator, a child part and maybe a rigid body.
    nlohmann::json BodyPrefab(const std::string& name, bool withRigidBody) {
        auto root = GameObject::Create(name);
        root->AddComponent<CharacterVisuals>();
        auto model = GameObject::Create("Model");
        model->transformPtr()->SetParent(root->transformPtr(), false);
        // This scale is stored in the prefab, so the 100 expected of a spawned model cannot be a
        // value simply left over from the file.
        model->transformPtr()->set_localScale(Vector3(2, 2, 2));
        model->AddComponent<Animator>();
        if (withRigidBody) model->AddComponent<Rigidbody>();
        auto part = GameObject::Create("Part");
        part->transformPtr()->SetParent(model->transformPtr(), false);
        const std::string file = "prefabs/" + name + ".json";
        std::filesystem::create_directories(dir_ / "prefabs");
        std::ofstream(dir_ / file) << PrefabFile::Dump(*root).dump();
        // Once dumped, the template is removed at once rather than at the end of a frame, so no
        // search or frame step in a test meets it.
        Object::DestroyImmediate(root.get());
        return {{"address", AssetAddress::BodyModel(name, 0)}, {"type", "GameObject"}, {"file", file}};
    }

    // The player object registered in the scene's directory, with a child that has a rigid body.
    Ref<PlayerController> RegisterPlayer(bool withRigidBody) {
        auto directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        auto object = GameObject::Create("PlayerObject");
        object->transformPtr()->set_localScale(Vector3(1, 1, 1));
        auto player = object->AddComponent<PlayerController>();
        auto child = GameObject::Create("Figure");
        child->transformPtr()->SetParent(object->transformPtr(), false);
        if (withRigidBody) child->AddComponent<Rigidbody>();
        // The controller is registered, not its object. The preview still has to be made from the
        // whole object, since Figure and its rigid body hang below it.
        directory->Registry->RegisterObject(player, PlayerController::ObjectName);
        return player;
    }

    // Only the body id is set here; a test that needs a character id sets it afterwards through
    // ActiveBodyComponent. A second call replaces the active body but leaves the earlier object in
    // the scene.
    void ActivateBody(int32_t bodyId) {
        auto body = GameObject::Create("ActiveBody")->AddComponent<CharacterComponent>();
        body->Calculator->SetBodyId(bodyId);
        registry_->ActiveBodyComponent = body;
    }

    // Position, angles and scale are compared in local terms, relative to previewParent. The
    // ASSERT ends this helper only, not the calling test, which is why the tests assert the
    // preview again before they dereference it.
    void ExpectPlaced(const Ref<GameObject>& preview, const Vector3& position, const Vector3& scale) const {
        ASSERT_TRUE(preview);
        Transform* t = preview->transformPtr();
        EXPECT_EQ(t->parent().get(), spawner_->previewParent->transformPtr());
        EXPECT_EQ(t->localPosition(), position);
        EXPECT_EQ(t->localEulerAngles(), Vector3(0, 90, 0));
        EXPECT_EQ(t->localScale(), scale);
        EXPECT_EQ(preview->tag(), PreviewModelLoader::PreviewTag);
        EXPECT_TRUE(preview->activeSelf());
        EXPECT_EQ(preview->layer(), PreviewLayer);
        // A layer belongs to a single object and is not inherited, so the objects below are
        // checked as well, inactive ones included. Setting the root alone would leave Part or
        // Figure on layer 0.
        for (const auto& child : preview->GetComponentsInChildren<Transform>(true))
            EXPECT_EQ(child->gameObject()->layer(), PreviewLayer) << child->gameObject()->name();
    }

    static void ExpectFrozen(const Ref<GameObject>& preview, bool hasRigidBody) {
        const auto bodies = preview->GetComponentsInChildren<Rigidbody>(true);
        // The count comes first because the loop below passes on an empty list: a preview that had
        // lost its rigid body would otherwise count as frozen.
        EXPECT_EQ(bodies.size(), hasRigidBody ? 1u : 0u);
        for (const auto& body : bodies) EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeAll);
    }

    std::filesystem::path dir_;
    Ref<MasterDataHost> host_;
    Ref<ModelPreviewSpawner> spawner_;
    Ref<CharacterStatusRegistry> registry_;
};

TEST_F(ModelPreviewSpawnerTest, WithoutAnActiveBodyThePlayerObjectIsClonedPlacedAndFrozen) {
    for (const bool rigid : {true, false}) {
        const Ref<PlayerController> player = RegisterPlayer(rigid);
        // The count is compared with a later one and not with a fixed number, since the player of
        // the first pass is still in the scene during the second.
        const size_t controllers = Object::FindObjectsOfType<PlayerController>(true).size();
        spawner_->Spawn();
        const Ref<GameObject> preview = spawner_->previewInstance;
        ExpectPlaced(preview, Vector3(27.777779f, -8.592592f, 72.47222f), Vector3(50, 50, 50));
        ASSERT_TRUE(preview);
        EXPECT_NE(preview, player->gameObject()) << "a copy";
        EXPECT_EQ(preview->transformPtr()->GetChild(0)->gameObject()->name(), "Figure");
        ExpectFrozen(preview, rigid);
        EXPECT_EQ(player->gameObject()->layer(), 0) << "the player object itself is untouched";
        EXPECT_TRUE(preview->GetComponentsInChildren<PlayerController>(true).empty())
            << "the copy carries no second player controller";
        // The copy was already free of controllers before this frame. The count after it covers
        // the whole scene, inactive objects included.
        Player::Step();
        EXPECT_EQ(Object::FindObjectsOfType<PlayerController>(true).size(), controllers);
        spawner_->Despawn();
        // Destruction is completed by the frame step, so the checks have to wait for it. The local
        // reference is never reassigned; it turns false because its object is gone.
        Player::Step();
        EXPECT_FALSE(preview);
        EXPECT_FALSE(spawner_->previewInstance);
    }
}

TEST_F(ModelPreviewSpawnerTest, WithAnActiveBodyItsModelIsPlacedAndFrozen) {
    // No player is registered in this test, so the preview has to come from the body's row. Body 1
    // gives Rigid with one rigid body to freeze, body 2 gives Loose with none.
    for (const int32_t bodyId : {1, 2}) {
        ActivateBody(bodyId);
        spawner_->Spawn();
        const Ref<GameObject> preview = spawner_->previewInstance;
        ExpectPlaced(preview, Vector3(0, 0, 0), Vector3(100, 100, 100));
        ASSERT_TRUE(preview);
        // The spawner hands out the loader's own model, not a further copy of it.
        EXPECT_EQ(preview, spawner_->bodyModelLoader->Model());
        ExpectFrozen(preview, bodyId == 1);
        spawner_->Despawn();
        Player::Step();
    }
}

TEST_F(ModelPreviewSpawnerTest, ABodyIdThatKeysNoRowFindsTheRowItsParametersWereSetUpFrom) {
    // The game keeps the body number as the body id; the row is then the one of the character id.
    ActivateBody(99);
    // No row has id 99, so character id 2 has to lead to Loose. The missing rigid body proves the
    // choice, because Rigid from row 1 would have one.
    registry_->ActiveBodyComponent->Calculator->SetCharacterId(2);
    spawner_->Spawn();
    ASSERT_TRUE(spawner_->previewInstance);
    EXPECT_EQ(spawner_->previewInstance, spawner_->bodyModelLoader->Model());
    ExpectFrozen(spawner_->previewInstance, false);
}

TEST_F(ModelPreviewSpawnerTest, ASpawnDespawnsTheEarlierPreviewFirst) {
    RegisterPlayer(false);
    spawner_->Show();
    const Ref<GameObject> first = spawner_->previewInstance;
    spawner_->Show();
    Player::Step();
    EXPECT_FALSE(first) << "no preview is left behind unreferenced";
    ASSERT_TRUE(spawner_->previewInstance);
    // Without the despawn, two calls to Show would leave two children here.
    EXPECT_EQ(spawner_->previewParent->transformPtr()->childCount(), 1);
}

TEST_F(ModelPreviewSpawnerTest, NothingToPreviewLeavesTheFieldEmptyWithAWarning) {
    spawner_->Spawn();
    EXPECT_FALSE(spawner_->previewInstance);
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "ModelPreviewSpawner"));
    // Unlike body 99 above, this one gets no character id that could lead to a row, so both ways
    // of finding one fail.
    ActivateBody(77);
    spawner_->Spawn();
    EXPECT_FALSE(spawner_->previewInstance) << "a body without a row";
}

TEST_F(ModelPreviewSpawnerTest, TheEffectSnapshotIsTheExtendedCharactersTimedEffects) {
    ActivateBody(1);
    spawner_->RefreshEffects();
    EXPECT_FALSE(spawner_->CurrentStatus) << "a plain character component is not shown";

    auto body = GameObject::Create("Extended");
    auto effects = body->AddComponent<TimedEffectRegistry>();
    auto setup = body->AddComponent<StatusSetup>();
    setup->TimedEffects = effects;
    // The maps get different inner keys, 4 and 7, so the checks notice if the two lists are
    // swapped or if an outer key, -1 or 2, ends up in Key2.
    effects->SingleEffects[-1][4] = std::make_shared<SingleEffectEntry>(-1, nullptr, 4);
    effects->ExtendableEffects[2][7] = std::make_shared<ExtendableEffectEntry>(2, nullptr, 7);
    registry_->ActiveBodyComponent = setup;
    spawner_->RefreshEffects();
    EXPECT_EQ(spawner_->CurrentStatus, setup);
    ASSERT_EQ(spawner_->BuffEntries.size(), 1u);
    EXPECT_EQ(spawner_->BuffEntries[0]->Key2, 4);
    ASSERT_EQ(spawner_->ItemEffectEntries.size(), 1u);
    EXPECT_EQ(spawner_->ItemEffectEntries[0]->Key2, 7);
}

}  // namespace model_preview_spawner_test
