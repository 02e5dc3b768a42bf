// The preview model: loads by address once per body, releases the previous body first, and freezes
// what it hands back; a failed load leaves no instance behind.
#include "ui/info/pages/PreviewModelLoader.h"

#include "boot/AssetAddress.h"
#include "character/visuals/CharacterVisuals.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/WeaponData.h"

#include "src/masterdata/tables10/Fixture.h"

#include "addressables/Addressables.h"
#include "cloth/MagicaCloth.h"
#include "engine/Engine.h"
#include "engine/ai/NavMeshAgent.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialization/PrefabFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace preview_model_loader_test {

using namespace engine;
using namespace orvane;

// Every test starts from a fresh catalog of three prefabs with matching body rows, and a loader on
// its own "Screen" object. rows_[0] (Alpha) and rows_[1] (Beta) can be shown because their models
// have an animator; rows_[2] (Statue) has a catalog entry but no animator, so it reaches the path
// where a loaded prefab is rejected.
class PreviewModelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = mdtest::DataFolder();
        Player::SetFrameRate(60);
        masterdata::WeaponDataT weapon;
        weapon.Id = 30, weapon.KindVariant = 3;
        host_ = t10::Host({t10::Table<WeaponData>(dir_, {weapon})});

        nlohmann::json entries = nlohmann::json::array();
        for (const char* name : {"Alpha", "Beta"}) entries.push_back(Prefab(name, true));
        entries.push_back(Prefab("Statue", false));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Addressables is initialised on the next one.
        std::ofstream(dir_ / "catalog.json") << nlohmann::json{{"entries", entries}}.dump();
        addressables::Addressables::InitializeAsync().WaitForCompletion();

        masterdata::BodyDataT a, b, statue;
        // ModelVariant stays at its default here and is set to 0 for Beta. The tests expect both
        // bodies under the variant 0 address that Prefab registers, so the default has to resolve
        // to that same address.
        a.Id = 1, a.ModelName = "Alpha", a.WeaponId = 30;
        b.Id = 2, b.ModelName = "Beta", b.ModelVariant = 0, b.WeaponId = 30;
        statue.Id = 3, statue.ModelName = "Statue", statue.WeaponId = 30;
        rows_ = t10::Rows<BodyData>({a, b, statue});
        loader_ = GameObject::Create("Screen")->AddComponent<PreviewModelLoader>();
    }

    // A prefab whose root carries the appearance; with an animator, its child "Model" is the model,
    // with a rigid body, and agent and cloth children.
    nlohmann::json Prefab(const std::string& name, bool withAnimator) {
        // The hierarchy is built as live objects, dumped to a file and then removed; the returned
        // JSON is the catalog entry that ties the variant 0 address to that file.
        auto root = GameObject::Create(name);
        root->AddComponent<CharacterVisuals>();
        auto model = GameObject::Create("Model");
        model->transformPtr()->SetParent(root->transformPtr(), false);
        // A scale other than one lets the first test see that the model keeps its own local scale
        // after it is taken off the prefab root.
        model->transformPtr()->set_localScale(Vector3(2, 2, 2));
        if (withAnimator) model->AddComponent<Animator>();
        model->AddComponent<Rigidbody>();
        auto agent = GameObject::Create("Agent");
        agent->transformPtr()->SetParent(model->transformPtr(), false);
        agent->AddComponent<NavMeshAgent>();
        auto cape = GameObject::Create("Cape");
        cape->transformPtr()->SetParent(model->transformPtr(), false);
        cape->AddComponent<cloth::MagicaCloth>();
        const std::string file = "prefabs/" + name + ".json";
        std::filesystem::create_directories(dir_ / "prefabs");
        std::ofstream(dir_ / file) << PrefabFile::Dump(*root).dump();
        // The source objects are destroyed at once rather than at the end of a frame, so that no
        // leftover named "Model" can be found by the name lookups in the failed load test.
        Object::DestroyImmediate(root.get());
        return {{"address", AssetAddress::BodyModel(name, 0)}, {"type", "GameObject"}, {"file", file}};
    }

    // Counts the references held on a body's variant 0 address: 1 while the loader holds the body,
    // 0 once it has let go. A higher count would mean that a repeated request took another
    // reference.
    static int Loaded(const std::string& model) {
        return addressables::Addressables::LoadedReferenceCount(AssetAddress::BodyModel(model, 0));
    }

    std::filesystem::path dir_;
    Ref<MasterDataHost> host_;
    std::vector<BodyData> rows_;
    Ref<PreviewModelLoader> loader_;
};

TEST_F(PreviewModelLoaderTest, OneBodyLoadsOnceAndANewBodyReleasesTheOldFirst) {
    const Ref<GameObject> first = loader_->ShowModel(rows_[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Model");
    // The model comes back detached from the prefab root it was authored under.
    EXPECT_FALSE(first->transformPtr()->parent());
    EXPECT_EQ(first->transformPtr()->localScale(), Vector3(2, 2, 2));
    // Asking for the same body again must return the same instance and leave the count at 1.
    EXPECT_EQ(loader_->ShowModel(rows_[0]), first);
    EXPECT_EQ(Loaded("Alpha"), 1);

    const Ref<GameObject> second = loader_->ShowModel(rows_[1]);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(Loaded("Alpha"), 0);
    EXPECT_EQ(Loaded("Beta"), 1);
    // The model belongs to the screen: releasing the handle leaves it standing.
    Player::Step();
    // Destruction can be deferred to the end of a frame, so these checks run after a step: the
    // first model must still be alive while the instantiated prefab root is gone.
    EXPECT_TRUE(first);
    EXPECT_FALSE(GameObject::Find("Alpha(Clone)"));

    // Reset forgets the address but keeps the reference, so Beta still counts 1. The next request
    // therefore builds a new instance, and the count stays at 1 because the old reference does not
    // pile up beside the new one.
    loader_->Reset();
    EXPECT_EQ(loader_->Address(), "");
    EXPECT_EQ(Loaded("Beta"), 1);
    const Ref<GameObject> again = loader_->ShowModel(rows_[1]);
    EXPECT_NE(again, second);
    EXPECT_EQ(Loaded("Beta"), 1);

    // Unlike Reset, Release gives up the reference as well as the model, which brings the count to
    // 0.
    loader_->Release();
    EXPECT_FALSE(loader_->Model());
    EXPECT_EQ(Loaded("Beta"), 0);
}

TEST_F(PreviewModelLoaderTest, TheModelIsDressedAndFrozen) {
    const Ref<GameObject> model = loader_->ShowModel(rows_[0]);
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->CompareTag(PreviewModelLoader::PreviewTag));
    EXPECT_EQ(model->GetComponent<Animator>()->speed(), 0.0f);
    EXPECT_EQ(static_cast<int>(model->GetComponent<Rigidbody>()->constraints()), 126);
    // Passing true includes inactive children, so an agent on a disabled object is checked too.
    for (const auto& agent : model->GetComponentsInChildren<NavMeshAgent>(true)) EXPECT_FALSE(agent->enabled());
    const auto cape = model->GetComponentInChildren<cloth::MagicaCloth>(true);
    EXPECT_EQ(cape->SerializeData().gravity, 0.0f);
    EXPECT_EQ(cape->SerializeData().worldInertia, 0.0f);
    // Gravity and inertia are both altered, yet only one parameter change is expected, so the two
    // edits have to be announced together.
    EXPECT_EQ(cape->parameterChangeCount(), 1);
    Player::Step();
    EXPECT_TRUE(model->activeInHierarchy());
}

TEST_F(PreviewModelLoaderTest, AFailedLoadLeavesNothingBehind) {
    Debug::ClearCaptured();
    EXPECT_FALSE(loader_->ShowModel(rows_[2]));  // no animator
    // The step lets any deferred destruction finish before the scene is searched by name.
    Player::Step();
    EXPECT_FALSE(GameObject::Find("Statue(Clone)"));
    EXPECT_FALSE(GameObject::Find("Model"));
    EXPECT_EQ(Loaded("Statue"), 0);
    // The address is cleared with the rest, so the rejected body is not remembered as the one on
    // show.
    EXPECT_EQ(loader_->Address(), "");

    // Two further failures: a row whose model name has no catalog entry, and a default-constructed
    // row.
    masterdata::BodyDataT missing;
    missing.Id = 9, missing.ModelName = "Nowhere";
    EXPECT_FALSE(loader_->ShowModel(t10::Rows<BodyData>({missing}).front()));
    EXPECT_FALSE(loader_->ShowModel(BodyData()));
}

TEST_F(PreviewModelLoaderTest, AModelItsOwnerDestroyedIsLoadedAgain) {
    const Ref<GameObject> first = loader_->ShowModel(rows_[0]);
    Object::Destroy(first.get());
    // Destroy takes effect at the end of the frame, so the loader's model is only gone after this
    // step. The next request must notice that and load again, even though the body has not
    // changed, and still end with a single reference.
    Player::Step();
    const Ref<GameObject> again = loader_->ShowModel(rows_[0]);
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(Loaded("Alpha"), 1);
}

}  // namespace preview_model_loader_test
