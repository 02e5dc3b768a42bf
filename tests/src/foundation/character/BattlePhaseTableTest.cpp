/*
 * Loads battle phase tables and prefab components from the bundled content and checks the values,
 * the failures and the reference counts that result. BattleScene sets the data path, initialises
 * Addressables and, on request, adds the battle context that table loading depends on. The table
 * tests treat the phase lists as parallel, with one index per phase, and follow a row id that the
 * context replaces for a single load. The loader tests wait for a handle, look at its component or
 * its error, and check what releasing the handle gives back.
 */
#include "flow/battle/BattleContext.h"
#include "foundation/character/AddressableLoader.h"
#include "foundation/character/BattlePhaseRowAsset.h"
#include "foundation/character/BattlePhaseTable.h"
#include "foundation/character/BattlePhaseTableAsset.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/assets/AssetManager.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace orvane;
using addressables::Addressables;
using addressables::AsyncOperationStatus;

// The bundled content with a battle context in the scene.
struct BattleScene {
    // Stays empty when the scene is built without a battle.
    Ref<BattleContext> battle;

    explicit BattleScene(bool withBattle = true) {
        Player::SetFrameRate(60);
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        // The data path is set first, so that initialisation finds the test content. Waiting here
        // lets a test body start loading at once.
        Addressables::InitializeAsync().WaitForCompletion();
        if (!withBattle) return;
        battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
        // After this step the context is expected to be the one GlobalGameState::Battle() returns,
        // which the first test asserts before it loads anything.
        Player::Step();
    }
};

// Rethrows the stored exception to get at its message. A handle without an error gives an empty
// text, so a search for an expected phrase then fails the test. An exception that does not derive
// from std::exception passes through to the caller.
std::string ErrorText(const addressables::detail::HandleBase& handle) {
    try {
        if (auto e = handle.OperationException()) std::rethrow_exception(e);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

TEST(BattlePhaseTable, LoadsTheBundledTableAndItsRows) {
    BattleScene scene;
    ASSERT_EQ(GlobalGameState::Battle().get(), scene.battle.get());
    BattlePhaseTable table;
    EXPECT_EQ(table.Name(), BattlePhaseTable::DefaultName);
    table.Load(1);

    EXPECT_EQ(table.Name(), "Forest Ambush");
    EXPECT_TRUE(table.Option1());
    EXPECT_TRUE(table.Option3());
    EXPECT_TRUE(table.Option6());
    EXPECT_FALSE(table.Option7());
    // The lists from here on are parallel: index 1 is the phase with key 2, row id 102, value 20
    // and text "wave-b2".
    EXPECT_EQ(table.PhaseKeys(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(table.PhaseRowIds(), (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(table.PhaseValuesA(), (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(table.PhaseTextsB(), (std::vector<std::string>{"wave-b1", "wave-b2"}));
    // Both numbers lie above 4294967296, so a value that passed through 32 bits on the way would
    // come out different.
    EXPECT_EQ(table.PhaseLongs(), (std::vector<int64_t>{7000000000, 8000000000}));
    EXPECT_EQ(table.PhaseTextsE(), (std::vector<std::string>{"wave-e1", "wave-e2"}));
    ASSERT_EQ(table.PhaseRows().size(), 2u);
    // This reference is used only before the second Load, which makes the row list longer and may
    // move its elements.
    const BattlePhaseRow& first = table.PhaseRows()[0];
    EXPECT_EQ(first.Ids(), (std::vector<int32_t>{1001, 1002}));
    EXPECT_EQ(first.Values(), (std::vector<int64_t>{50, 60}));
    EXPECT_EQ(first.Positions().at(1), Vector3(2, 0, 5));
    EXPECT_EQ(first.TextsB(), (std::vector<std::string>{"left", "right"}));
    EXPECT_EQ(table.PhaseRows()[1].TextsA(), (std::vector<std::string>{"golem"}));
    // One phase asset reference for two phases: the second entry is empty.
    ASSERT_EQ(table.PhaseAssets().size(), 2u);
    ASSERT_TRUE(table.PhaseAssets()[0]);
    EXPECT_EQ(table.PhaseAssets()[0]->name(), "bgm_battle_forest");
    // Phase assets are music tracks, held by the asset manager under kind 1.
    EXPECT_EQ(AssetManager::Instance()->GetLoaded("bgm_battle_forest", AssetKind::Music, false).get(),
              table.PhaseAssets()[0].get());
    EXPECT_FALSE(table.PhaseAssets()[1]);

    table.Load(1);  // appends
    EXPECT_EQ(table.PhaseKeys(), (std::vector<int32_t>{1, 2, 1, 2}));
    EXPECT_EQ(table.PhaseRows().size(), 4u);
    EXPECT_EQ(table.PhaseAssets().size(), 4u);
    // Load adds to the ids already present, so a caller that wants the ids of one load alone has
    // to clear them in between.
    table.ClearPhaseRowIds();
    EXPECT_TRUE(table.PhaseRowIds().empty());
}

TEST(BattlePhaseTable, AMissingRowAssetSkipsItsPhaseAndKeepsTheListsParallel) {
    BattleScene scene;
    BattlePhaseTable table;
    table.Load(2);  // row 299 is not in the content
    // The phase without a row leaves no gap: index 1 now means key 23, row 202 and the texts "a3"
    // and "d3" alike. Dropping it from some lists only would pair a phase with another one's data.
    EXPECT_EQ(table.PhaseKeys(), (std::vector<int32_t>{21, 23}));
    EXPECT_EQ(table.PhaseRowIds(), (std::vector<int32_t>{201, 202}));
    EXPECT_EQ(table.PhaseTextsA(), (std::vector<std::string>{"a1", "a3"}));
    EXPECT_EQ(table.PhaseTextsD(), (std::vector<std::string>{"d1", "d3"}));
    EXPECT_EQ(table.PhaseRows().size(), 2u);
    EXPECT_EQ(table.PhaseAssets().size(), 2u);
    EXPECT_EQ(table.PhaseRows()[1].TextsA(), (std::vector<std::string>{"wolf"}));
}

TEST(BattlePhaseTable, TheEncounterValueReplacesTheFirstRowIdOfOneLoadOnly) {
    BattleScene scene;
    // The load uses this value in place of the first row id, 101, and leaves the second, 102,
    // alone. The row itself is fetched by the new id, which the text "wyvern" shows.
    scene.battle->EncounterValue = 103;
    BattlePhaseTable replaced;
    replaced.Load(1);
    EXPECT_EQ(scene.battle->EncounterValue, 0) << "consumed";
    EXPECT_EQ(replaced.PhaseRowIds(), (std::vector<int32_t>{103, 102}));
    EXPECT_EQ(replaced.PhaseRows()[0].TextsA(), (std::vector<std::string>{"wyvern"}));

    // The shared asset keeps its own key, so the next load without a value uses it.
    BattlePhaseTable next;
    next.Load(1);
    EXPECT_EQ(next.PhaseRowIds(), (std::vector<int32_t>{101, 102}));
    // Reads the asset directly: a replacement written into it, and not into the table's own list,
    // would show up here as {103, 102}.
    auto shared = Addressables::LoadAssetAsync<BattlePhaseTableAsset>("Battle/PhaseTable/1").WaitForCompletion();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->PhaseRowIds, (std::vector<int32_t>{101, 102}));
}

TEST(BattlePhaseTable, MissingTableOrBattleContextIsANullAccessAndBadRowsAreRefused) {
    {
        BattleScene scene;
        BattlePhaseTable table;
        EXPECT_THROW(table.Load(77), NullReferenceException);
        // A failed load leaves no partial phases behind.
        EXPECT_TRUE(table.PhaseKeys().empty());
    }
    // BattleScene has no destructor that removes its context, so leaving the block above is not
    // enough and the global entry is cleared by hand.
    GlobalGameState::SetBattle({});
    BattlePhaseTable table;
    EXPECT_THROW(table.Load(1), NullReferenceException);

    auto row = Object::New<BattlePhaseRowAsset>();
    row->Values = {1, 2};
    row->Ids = {1, 2};
    // One position against two ids and two values. The row constructor refuses lists of unequal
    // length, since an index has to be valid in all of them.
    row->Positions = {Vector3::zero()};
    EXPECT_THROW(BattlePhaseRow{*row}, std::runtime_error);
}

TEST(AddressableLoader, PrimaryKeyOfAGuidAndOfAnUnknownKey) {
    BattleScene scene(false);
    // The GUID and the address both resolve to the address. An unknown key is answered with a
    // plain return value, not with an exception.
    EXPECT_EQ(AddressableLoader::GetPrimaryKey("b47e1c0d9a2f4e6b8c3d5a7f9e1b2c40"), "Battle/PhaseMarker");
    EXPECT_EQ(AddressableLoader::GetPrimaryKey("Battle/PhaseMarker"), "Battle/PhaseMarker");
    EXPECT_EQ(AddressableLoader::GetPrimaryKey("Nowhere"), "");
}

TEST(AddressableLoader, LoadsAndInstantiatesWithTheRequestedComponent) {
    BattleScene scene(false);
    auto loaded = AddressableLoader::LoadComponentAsync<Transform>("Battle/PhaseMarker");
    // Stepping up to 10 frames shows that the handle finishes through the normal frame loop,
    // without a blocking wait.
    ASSERT_TRUE(Player::RunUntil([&] { return loaded.IsDone(); }, 10));
    EXPECT_EQ(loaded.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_TRUE(loaded.Result());
    // The name has no "(Clone)" suffix: loading returns the component on the prefab itself, not on
    // an instance of it.
    EXPECT_EQ(loaded.Result()->gameObject()->name(), "PhaseMarker");

    auto parent = GameObject::Create("Parent");
    parent->transform()->set_position(Vector3(0, 5, 0));
    // The position is meant in world space even with a parent. Taken as local under the parent at
    // (0, 5, 0), it would end up at (1, 7, 3).
    auto placed = AddressableLoader::InstantiateComponentAtAsync<Transform>("Battle/PhaseMarker", Vector3(1, 2, 3),
                                                                            parent->transform().get());
    ASSERT_TRUE(placed.WaitForCompletion());
    EXPECT_EQ(placed.Result()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(placed.Result()->parent().get(), parent->transform().get());

    // With false as the last argument the instance is placed relative to its parent, so it appears
    // at the parent's (0, 5, 0).
    auto child = AddressableLoader::InstantiateComponentAsync<Transform>("Battle/PhaseMarker",
                                                                         parent->transform().get(), false);
    ASSERT_TRUE(child.WaitForCompletion());
    EXPECT_EQ(child.Result()->position(), Vector3(0, 5, 0));
}

TEST(AddressableLoader, AMissingComponentOrAddressFailsTheHandleClearly) {
    BattleScene scene(false);
    auto noAnimator = AddressableLoader::InstantiateComponentAsync<Animator>("Battle/PhaseMarker", nullptr, false);
    ASSERT_TRUE(Player::RunUntil([&] { return noAnimator.IsDone(); }, 10));
    EXPECT_EQ(noAnimator.Status(), AsyncOperationStatus::Failed);
    EXPECT_FALSE(noAnimator.Result());
    EXPECT_NE(ErrorText(noAnimator).find("has no component of type"), std::string::npos) << ErrorText(noAnimator);
    // Destruction takes effect at the end of a frame, so the search for a leftover instance has to
    // come after a step.
    Player::Step();
    EXPECT_FALSE(GameObject::Find("PhaseMarker(Clone)"));  // the instance is released again

    auto loadedNoAnimator = AddressableLoader::LoadComponentAsync<Animator>("Battle/PhaseMarker");
    loadedNoAnimator.WaitForCompletion();
    EXPECT_EQ(loadedNoAnimator.Status(), AsyncOperationStatus::Failed);

    // Both calls return the same handle type, which the braced list needs. In either case the
    // message has to name the address that was not found.
    for (auto handle : {AddressableLoader::LoadComponentAsync<Transform>("Nowhere"),
                        AddressableLoader::InstantiateComponentAtAsync<Transform>("Nowhere", Vector3::zero(), nullptr)}) {
        ASSERT_TRUE(Player::RunUntil([&] { return handle.IsDone(); }, 10));
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_FALSE(handle.Result());
        EXPECT_NE(ErrorText(handle).find("Nowhere"), std::string::npos) << ErrorText(handle);
    }
}

TEST(AddressableLoader, AComponentInstanceReleasesWithItsHandle) {
    BattleScene scene(false);
    auto placed = AddressableLoader::InstantiateComponentAsync<Transform>("Battle/PhaseMarker", nullptr, false);
    ASSERT_TRUE(placed.WaitForCompletion());
    // Kept apart from the handle, because the result cannot be read once the handle is released.
    // It turns false when the instance is destroyed.
    const Ref<GameObject> instance = placed.Result()->gameObject();
    EXPECT_TRUE(AddressableLoader::HasComponent<Transform>(instance.get()));
    EXPECT_FALSE(AddressableLoader::HasComponent<Animator>(instance.get()));
    // Only a game object answers: a component, an asset or nothing do not.
    EXPECT_FALSE(AddressableLoader::HasComponent<Transform>(placed.Result().get()));
    auto asset = Addressables::LoadAssetAsync<GameObject>("Battle/PhaseMarker");
    ASSERT_TRUE(asset.WaitForCompletion());
    EXPECT_TRUE(AddressableLoader::HasComponent<Transform>(asset.Result().get()));
    const auto dataAsset = ScriptableObject::CreateInstance<BattlePhaseRowAsset>();
    EXPECT_FALSE(AddressableLoader::HasComponent<Transform>(dataAsset.get()));
    EXPECT_FALSE(AddressableLoader::HasComponent<Transform>(nullptr));
    // This handle holds a reference of its own to the prefab. Without the release the count
    // checked further down would not reach 0.
    Addressables::Release(asset);

    // Emptied here so that the check below sees only messages logged by the release itself.
    Debug::ClearCaptured();
    AddressableLoader::ReleaseComponent(placed);
    EXPECT_FALSE(placed.IsValid());
    Player::Step();
    EXPECT_FALSE(instance);
    EXPECT_EQ(Addressables::LoadedReferenceCount("Battle/PhaseMarker"), 0);
    EXPECT_TRUE(Debug::Captured().empty());

    // Without a component the handle alone is released.
    auto none = AddressableLoader::InstantiateComponentAsync<Animator>("Battle/PhaseMarker", nullptr, false);
    none.WaitForCompletion();
    AddressableLoader::ReleaseComponent(none);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(Addressables::LoadedReferenceCount("Battle/PhaseMarker"), 0);

    // A loaded component's handle holds the prefab alone: releasing it unloads the prefab.
    auto loaded = AddressableLoader::LoadComponentAsync<Transform>("Battle/PhaseMarker");
    ASSERT_TRUE(loaded.WaitForCompletion());
    EXPECT_EQ(Addressables::LoadedReferenceCount("Battle/PhaseMarker"), 1);
    // No instance exists here, so the general release is enough; the count goes from 1 to 0.
    Addressables::Release(loaded);
    EXPECT_EQ(Addressables::LoadedReferenceCount("Battle/PhaseMarker"), 0);
}

}  // namespace
