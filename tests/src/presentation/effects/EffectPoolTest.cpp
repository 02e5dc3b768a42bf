/*
 * Drives the effect pool through loading, spawning, reuse, speed changes and pausing, with
 * particle systems stepped frame by frame. A scene builds a prefab in memory, puts it in a table
 * and hands the table to the pool singleton; a spawn then takes a free instance or adds a clone.
 * The pool keeps base speeds for its entries and one global speed, and the tests compare both with
 * the speeds the systems really run at. The last test loads through a catalog on disk instead and
 * has to step frames before the pool can spawn.
 */
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "presentation/effects/PooledEffect.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <memory>
#include <set>
#include <vector>

namespace orvane {
namespace {

using namespace engine;

// A pool holding "Hit": a one-shot root system (speed 1) with one child system (speed 2).
struct PoolScene {
    // The scene owns the prefab through this pointer; the table and the pool are only given a Ref
    // to it.
    std::shared_ptr<GameObject> prefab = GameObject::CreateAsset("Hit");
    Ref<EffectPool> pool;

    PoolScene() {
        // At 60 frames a second the 120-frame steps below last two seconds, well past the 0.5 s
        // duration and 0.2 s lifetime of the effect.
        Player::SetFrameRate(60);
        auto root = prefab->AddComponent<ParticleSystem>();
        root->main().set_duration(0.5f);
        root->main().set_loop(false);
        root->main().set_startLifetime(MinMaxCurve(0.2f));
        auto child = GameObject::CreateAsset("Sparks", prefab.get());
        auto sparks = child->AddComponent<ParticleSystem>();
        sparks->main().set_duration(0.5f);
        sparks->main().set_loop(false);
        sparks->main().set_simulationSpeed(2.0f);
        sparks->main().set_startLifetime(MinMaxCurve(0.2f));
        auto table = Object::New<EffectPrefabTable>();
        table->Effects["Hit"] = Ref<GameObject>(prefab.get());
        table->Effects["Missing"] = Ref<GameObject>();
        pool = EffectPool::Instance();
        // Loading straight from a table takes no frame step, so a test can spawn as soon as the
        // scene is built.
        pool->LoadFrom(*table);
    }
    Ref<PooledEffect> Spawn(bool lock = false, const Ref<GameObject>& parent = {}) {
        return pool->SpawnDefault("Hit", Vector3(1, 2, 3), Vector3::zero(), parent, lock);
    }
    // Reads the speeds the systems run at now, in the order of ChildSystems. The root comes first,
    // so an untouched effect gives 1 and then 2, the same order as BaseSpeeds.
    static std::vector<float> Speeds(const Ref<PooledEffect>& e) {
        std::vector<float> out;
        for (const auto& s : e->ChildSystems()) out.push_back(s->main().simulationSpeed());
        return out;
    }
};

using Speeds = std::vector<float>;

// Find gives null for a name whose prefab is null, and a spawn by that name or by an empty one
// gives an empty Ref.
TEST(EffectPool, LoadsOneHiddenInstancePerNameAndSkipsMissingPrefabs) {
    PoolScene s;
    ASSERT_NE(s.pool->Find("Hit"), nullptr);
    EXPECT_EQ(s.pool->Find("Missing"), nullptr);
    const auto& entries = *s.pool->Find("Hit");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].Instance->gameObject()->activeSelf());
    EXPECT_EQ(*entries[0].BaseSpeeds, (Speeds{1.0f, 2.0f}));
    EXPECT_FALSE(s.pool->Spawn("Missing", Vector3::zero(), Vector3::zero(), Vector3::one(), {}, false));
    EXPECT_FALSE(s.pool->Spawn("", Vector3::zero(), Vector3::zero(), Vector3::one(), {}, false));
    s.pool->DeactivateByName("Nothing");  // does nothing
}

// The loaded instance is busy after the first spawn, so the next two spawns each add a clone,
// numbered by its place in the entries: index 1 gives "_1" and index 2 gives "_2". Once all three
// have run out, a spawn takes the first entry again and the size stays 3.
TEST(EffectPool, BusyInstancesGrowThePoolAndFinishedOnesAreReused) {
    PoolScene s;
    auto first = s.Spawn();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 3));
    auto second = s.Spawn();
    auto third = s.Spawn();
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(second->gameObject()->name(), first->gameObject()->name() + "_1");
    EXPECT_EQ(third->gameObject()->name(), first->gameObject()->name() + "_2");
    EXPECT_EQ(s.pool->Find("Hit")->size(), 3u);
    EXPECT_EQ(*(*s.pool->Find("Hit"))[2].BaseSpeeds, (Speeds{1.0f, 2.0f}));
    // This compares the pointers and not the values: the clone refers to the very list the first
    // entry holds.
    EXPECT_EQ((*s.pool->Find("Hit"))[2].BaseSpeeds, (*s.pool->Find("Hit"))[0].BaseSpeeds) << "one shared list";

    Player::Step(120);  // every instance has run out and hidden itself
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(third->gameObject()->activeSelf());
    EXPECT_EQ(s.Spawn().get(), first.get());
    EXPECT_EQ(s.pool->Find("Hit")->size(), 3u);
    first->Deactivate();
    EXPECT_FALSE(first->IsPlaying()) << "an effect back in the pool is not playing";
    // Hiding the object right after its spawn does not stop the system, so IsPlaying cannot rest
    // on the system's state alone.
    EXPECT_TRUE(first->Root()->isPlaying()) << "whatever its system's state";
}

// The spawn position serves as an offset in the owner's space. The owner's turn moves the point
// where the effect sits, but the effect's own rotation stays as it was spawned.
TEST(EffectPool, AnInstanceFollowsItsOwnerWithoutTurningAndIsReusedAfterTheOwnerIsGone) {
    PoolScene s;
    auto owner = GameObject::Create("Owner");
    auto effect = s.Spawn(false, owner);
    // The owner still stands unturned at the origin, so the offset and the world position are the
    // same here.
    EXPECT_EQ(effect->transform()->position(), Vector3(1, 2, 3));
    owner->transform()->set_position(Vector3(10, 0, 0));
    owner->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    Player::Step();
    EXPECT_TRUE(Vector3::Distance(effect->transform()->position(), owner->transform()->TransformPoint(Vector3(1, 2, 3))) < 1e-4f);
    EXPECT_EQ(effect->transform()->rotation(), Quaternion::identity());
    // The effect has to outlive its owner, or the pool would be left with a dead entry. The two
    // seconds also let it run out, which makes it free for the next spawn.
    Object::Destroy(owner.get());
    Player::Step(120);
    EXPECT_EQ(s.Spawn().get(), effect.get());
    EXPECT_FALSE(effect->Owner());
}

// A global speed replaces the speed of each system and does not scale it: 1 and 2 both become 0.3.
// The way back to 1 and 2 is through the stored base speeds.
TEST(EffectPool, SlowMotionReachesReusedAndNewInstancesButNotLockedOnes) {
    PoolScene s;
    s.pool->SetSpeedForPlaying(0.3f);
    auto reused = s.Spawn(false);
    EXPECT_EQ(PoolScene::Speeds(reused), (Speeds{0.3f, 0.3f}));
    auto grown = s.Spawn(false);
    EXPECT_EQ(PoolScene::Speeds(grown), (Speeds{0.3f, 0.3f}));
    // The clone runs at 0.3 in spite of the lock: it takes the global speed in force when it is
    // made, and the lock holds off later changes.
    EXPECT_TRUE(grown->SpeedLocked()) << "a clone always starts locked";

    // This frees the first entry, last run at 0.3, so the locked spawn shows that a reused
    // instance gets its base speeds back.
    s.pool->DeactivateAll();
    auto locked = s.Spawn(true);
    EXPECT_EQ(locked.get(), reused.get());
    EXPECT_EQ(PoolScene::Speeds(locked), (Speeds{1.0f, 2.0f}));

    s.pool->RestoreSpeeds();
    EXPECT_FALSE(s.pool->GlobalSpeed());
    EXPECT_EQ(PoolScene::Speeds(locked), (Speeds{1.0f, 2.0f}));
}

// The playing effect is the loaded instance spawned without a lock, so each speed call reaches it.
// The other one is a clone and therefore locked, which is why the final restore changes the first
// and passes over the second.
TEST(EffectPool, SpawningLeavesTheSpeedOfPlayingEffectsAlone) {
    PoolScene s;
    auto playing = s.Spawn(false);
    s.pool->SetSpeedForPlaying(0.3f);
    s.pool->RestoreSpeeds();
    s.pool->SetSpeedForPlaying(0.5f);
    EXPECT_EQ(PoolScene::Speeds(playing), (Speeds{0.5f, 0.5f}));
    auto other = s.Spawn(false);  // grows: the playing one is not re-based on the way
    EXPECT_NE(other.get(), playing.get());
    EXPECT_EQ(PoolScene::Speeds(playing), (Speeds{0.5f, 0.5f}));
    s.pool->RestoreSpeeds();
    EXPECT_EQ(PoolScene::Speeds(playing), (Speeds{1.0f, 2.0f}));
    EXPECT_EQ(PoolScene::Speeds(other), (Speeds{0.5f, 0.5f})) << "the locked clone keeps its speed";
}

TEST(EffectPool, PauseAndResumeEveryInstanceTogether) {
    PoolScene s;
    auto a = s.Spawn();
    auto b = s.Spawn();
    s.pool->PauseAll();
    EXPECT_TRUE(a->Root()->isPaused());
    EXPECT_TRUE(b->Root()->isPaused());
    // Two seconds would end a running effect, so an object still active here shows that the pause
    // held it.
    Player::Step(120);
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "a paused effect does not run out";
    s.pool->ResumeAll();
    EXPECT_TRUE(a->IsPlaying());
    s.pool->DeactivateByName("Hit");
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    s.pool->ResumeAll();
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "resume shows nothing";
}

// Names are compared with each other and not with literal text. Several ids share a name: the 21
// ids counted below give 8 different ones.
TEST(EffectPool, NameTables) {
    EXPECT_EQ(EffectPool::GetEffectNameById(6), "");
    EXPECT_EQ(EffectPool::GetEffectNameById(22), "");
    EXPECT_EQ(EffectPool::GetEffectNameById(4), EffectPool::GetEffectNameById(15));
    EXPECT_EQ(EffectPool::GetEffectNameById(3), EffectPool::GetEffectNameById(17));
    EXPECT_NE(EffectPool::GetEffectNameById(0), EffectPool::GetEffectNameById(7));
    std::set<std::string> distinct;
    // Id 6 has an empty name, which must not be counted as an effect.
    for (int k = 0; k <= 21; ++k)
        if (k != 6) distinct.insert(EffectPool::GetEffectNameById(k));
    EXPECT_EQ(distinct.size(), 8u);
    // A missing name shows here as a result that tests false, whereas GetEffectNameById gives an
    // empty string.
    EXPECT_TRUE(EffectPool::GetBuffEffectName(5));
    EXPECT_FALSE(EffectPool::GetBuffEffectName(6));
    EXPECT_EQ(EffectPool::HitEffectNameByType(6), EffectPool::ScriptEffectNameByType(2));
    EXPECT_EQ(EffectPool::HitEffectNameByType(9), EffectPool::ScriptEffectNameByType(9));
    EXPECT_FALSE(EffectPool::HitEffectNameByKind(0, true));
    EXPECT_NE(EffectPool::HitEffectNameByKind(2, true), EffectPool::HitEffectNameByKind(2, false));
}

TEST(EffectPool, LoadsItsTableByAddressOnce) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's files.
    const fs::path root = fs::temp_directory_path() / ("orvane-effects-" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    };
    write("prefabs/Hit.json",
          R"({"root": {"name": "Hit", "components": [{"type": "ParticleSystem", "fields": {"main": {"simulationSpeed": 1.5}}}]}})");
    write("data/EffectTable.json",
          R"({"type": "EffectPrefabTable", "fields": {"Effects": {"keys": ["Hit", "Gone"], "values": [{"asset": "Effects/Hit"}, null]}}})");
    write("catalog.json", std::string(R"({"entries": [
        {"address": "Effects/Hit", "type": "GameObject", "file": "prefabs/Hit.json"},
        {"address": ")") + EffectPool::kTableAddress + R"(", "type": "EffectPrefabTable", "file": "data/EffectTable.json"}]})");
    // The catalog must be complete on disk and the data path set before loading starts, since the
    // table is looked up by its address.
    Application::SetDataPath(root);
    auto pool = EffectPool::Instance();
    pool->LoadAsync();
    EXPECT_FALSE(pool->IsLoaded());
    EXPECT_FALSE(pool->SpawnDefault("Hit", Vector3::zero(), Vector3::zero(), {}, false)) << "not loaded yet";
    Player::Step(3);
    ASSERT_TRUE(pool->IsLoaded());
    ASSERT_NE(pool->Find("Hit"), nullptr);
    EXPECT_EQ(*(*pool->Find("Hit"))[0].BaseSpeeds, (std::vector<float>{1.5f}));
    EXPECT_EQ(pool->Find("Gone"), nullptr);
    // A second load must not add another instance under the same name, so the size is still 1
    // afterwards.
    pool->LoadAsync();
    Player::Step(3);
    EXPECT_EQ(pool->Find("Hit")->size(), 1u);
    EXPECT_TRUE(pool->SpawnDefault("Hit", Vector3::zero(), Vector3::zero(), {}, false));
    fs::remove_all(root);
}

}  // namespace
}  // namespace orvane
