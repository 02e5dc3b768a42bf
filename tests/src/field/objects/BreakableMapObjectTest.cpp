/*
 * Checks a map object that breaks when hit: it hides its intact part, shows and fades its pieces,
 * records the break, drops items and plays a sound. Crate builds such an object by hand, while the
 * fixture supplies the tables, audio, drop scene and active scene it reads. A break runs from
 * ApplyHit, Break or a hit relay into the shared GameState list, the recorded sounds and the
 * spawned drops; the play record's count follows only when the root is gone. The drop table has to
 * be set before the break, and the relay is heard only after the object has started.
 */
#include "field/objects/BreakableMapObject.h"

#include "src/gameplay/DropScene.h"
#include "src/masterdata/tables8/Fixtures.h"
#include "src/presentation/AudioFixture.h"

#include "boot/scenes/SceneDirector.h"
#include "character/presentation/HitRelay.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/DropItemTableData.h"
#include "masterdata/tables/DropTableGroupData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/MapData.h"
#include "save/PlayRecords.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

using engine::Debug;
using engine::LogType;
using engine::Ref;
using engine::Vector3;

// Only the first item gets a weight and a count, so a draw always gives item i1 twice and the
// tests need no seeded random. Items i2 and i3 matter only for whether their rows exist.
masterdata::DropItemTableDataT BreakableRow(int32_t id, int32_t table, int32_t i1, int32_t i2, int32_t i3) {
    masterdata::DropItemTableDataT t;
    t.Id = id, t.TableId = table;
    t.Item1 = i1, t.Weight1 = 1, t.Count1 = 2, t.Item2 = i2, t.Item3 = i3;
    return t;
}

// A crate standing 2 above the ground: an intact part with its renderer, a collider, and (unless
// left out) an inactive pieces object of two bodies with renderers.
struct Crate {
    Ref<engine::GameObject> root;
    Ref<BreakableMapObject> breakable;
    std::vector<Ref<engine::Rigidbody>> bodies;
    // One material is shared by all the piece renderers of this crate.
    Ref<engine::Material> material = engine::Object::New<engine::Material>();
    int hits = 0;

    // Breaking needs the pieces, so a crate built without them covers the shortened break. The
    // root stands at height 2, which lets a test tell a grounded drop from one left at the object.
    explicit Crate(bool withPieces = true) {
        root = engine::GameObject::Create("Crate");
        root->transform()->set_position(Vector3(3.0f, 2.0f, 0.0f));
        breakable = root->AddComponent<BreakableMapObject>();
        breakable->Root = root;
        breakable->SaveKey = "crate_3";
        auto intact = engine::GameObject::Create("Intact");
        intact->transform()->SetParent(root->transform().get(), false);
        breakable->IntactPart = intact->transform();
        breakable->IntactRenderer = intact->AddComponent<engine::MeshRenderer>();
        breakable->Collider = root->AddComponent<engine::BoxCollider>();
        // The handler captures this crate by address, so a Crate must stay where it was built for
        // as long as its object can be hit.
        breakable->Hit.Add([this](const std::shared_ptr<AttackSpec>&) { ++hits; });
        if (!withPieces) return;
        auto pieces = engine::GameObject::Create("Pieces");
        pieces->transform()->SetParent(root->transform().get(), false);
        // The pieces start hidden, and their bodies start without gravity, so a test can see the
        // break turn both on.
        pieces->SetActive(false);
        breakable->Pieces = pieces;
        for (int i = 0; i < 2; ++i) {
            auto piece = engine::GameObject::Create("Piece");
            piece->transform()->SetParent(pieces->transform().get(), false);
            auto body = piece->AddComponent<engine::Rigidbody>();
            body->set_useGravity(false);
            bodies.push_back(body);
            breakable->PieceBodies.push_back(body);
            auto renderer = piece->AddComponent<engine::MeshRenderer>();
            renderer->set_sharedMaterial(material.get());
            breakable->PieceRenderers.push_back(renderer);
        }
    }
};

// Drop group 1 names item table 5 (row 11: item 7 twice, items 8 and 9 never drawn), group 2 item
// table 6 (row 12, whose second item has no row). Map 42 shows in "RuinsDay" and "RuinsNight".
class BreakableMapObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto dir = mdtest::DataFolder();
        masterdata::DropTableGroupDataT first, second;
        first.Id = 1, first.GroupId = 1, first.ItemTableId = 5;
        second.Id = 2, second.GroupId = 2, second.ItemTableId = 6;
        masterdata::MapDataT map;
        map.Id = 42, map.SceneName = "RuinsDay", map.SceneNameAlt = "RuinsNight";
        // Ids 7, 8 and 9 get rows. Id 99, the second item of row 12, has none, and that makes this
        // row unusable.
        std::vector<t8::Native<ItemData>> items(3);
        for (int i = 0; i < 3; ++i) items[static_cast<size_t>(i)].Id = 7 + i;
        host_ = mdtest::Host(mdtest::Set({mdtest::Catalog(
            "tables", {t8::Table<ItemData>(dir, items), t8::Table<DropTableGroupData>(dir, {first, second}),
                       t8::Table<DropItemTableData>(dir, {BreakableRow(11, 5, 7, 8, 9), BreakableRow(12, 6, 7, 99, 8)}),
                       t8::Table<MapData>(dir, {map})})}));
        engine::GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
        sounds_ = testing::AudioContent::MakeReadyManager(testing::AudioContent::BundledCatalog());
        // The active scene decides which map a break is recorded for; RuinsNight is the second
        // scene name of map 42.
        EnterScene("RuinsNight");
        GameState::DayPhase = 1;
        CurrentPlayRecords().Reset();
        // Setup may itself play or log something, so both captures are emptied last and the tests
        // count only their own entries.
        sound::SoundManager::ClearRecorded();
        Debug::ClearCaptured();
    }
    // The list of broken objects is global and would otherwise carry over into the next test.
    void TearDown() override { GameState::BrokenMapObjects.clear(); }

    // A scene made by an earlier case or test is reused by name. The director is initialized again
    // after the switch, so that it works from the new active scene.
    static void EnterScene(const std::string& name) {
        engine::Scene scene = engine::SceneManager::GetSceneByName(name);
        if (!scene.IsValid()) scene = engine::SceneManager::CreateScene(name);
        engine::SceneManager::SetActiveScene(scene);
        SceneDirector::Instance()->Initialize();
    }
    // Keeps the Play calls only, in the order they were made, so a test can compare the whole list
    // and catch a sound played twice.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& call : sound::SoundManager::Recorded())
            if (call.operation == "Play") names.push_back(call.eventName);
        return names;
    }

    testing::AudioContent audio_;
    dropscene::DropScene scene_{{7}};
    Ref<MasterDataHost> host_;
    Ref<AssetManager> sounds_;
};

TEST_F(BreakableMapObjectTest, TwoHitsInOneFrameBreakItOnceAndRecordItOnce) {
    Crate crate;
    // The argument is an item table id, not a group id: 5 leads to the row with Id 11, and that
    // row id is what DropTableId holds.
    crate.breakable->SetDropTable(5);
    EXPECT_EQ(crate.breakable->DropTableId, 11);
    ASSERT_TRUE(crate.breakable->DropRow);

    // No frame is stepped between the two hits, so the second one arrives while the effects of the
    // first are still in place. It reaches the Hit handlers but must not add a second record,
    // sound or draw.
    crate.breakable->ApplyHit(nullptr);
    crate.breakable->ApplyHit(nullptr);
    EXPECT_TRUE(crate.breakable->IsBroken);
    EXPECT_EQ(crate.hits, 2) << "every hit is passed on";
    ASSERT_EQ(GameState::BrokenMapObjects.size(), 1u);
    // The record holds the map id of the active scene, whether the phase is 1, and the object's
    // SaveKey.
    EXPECT_EQ(GameState::BrokenMapObjects[0], (BrokenMapObjectsT{42, true, "crate_3"}));
    EXPECT_FALSE(crate.breakable->IntactRenderer->enabled());
    EXPECT_FALSE(crate.breakable->IntactPart->gameObject()->activeSelf());
    EXPECT_FALSE(crate.breakable->Collider->enabled());
    EXPECT_TRUE(crate.breakable->Pieces->activeSelf());
    for (const auto& body : crate.bodies) EXPECT_TRUE(body->useGravity());
    EXPECT_EQ(Played(), std::vector<std::string>{BreakableMapObject::BreakSoundName});

    // One draw of the row at the object, which the drop grounds.
    const auto spawned = scene_.Spawned();
    // One draw of row 11 gives its Count1 of 2, so two drops of item 7 mean a single draw; a
    // second draw would make four. The crate's height of 2 becomes 0 in the drop's position.
    ASSERT_EQ(spawned.size(), 2u);
    for (const auto& p : spawned) {
        EXPECT_EQ(p.item, 7);
        EXPECT_EQ(p.position, Vector3(3.0f, 0.0f, 0.0f));
    }
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u);
}

TEST_F(BreakableMapObjectTest, TheRecordNamesTheCurrentScenesMapAndThePhaseAndTheSoundFollowsTheSetting) {
    struct Case {
        const char* scene;
        int32_t phase;
        bool ownSound;
        BrokenMapObjectsT record;
    };
    // Either scene name of map 42 leads to id 42, while a scene that no map row names is recorded
    // as map 0. The flag is true in phase 1 and false in phase 0.
    const Case cases[] = {
        {"RuinsNight", 1, false, {42, true, "crate_3"}},
        {"RuinsDay", 0, true, {42, false, "crate_3"}},
        {"Elsewhere", 1, false, {0, true, "crate_3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        EnterScene(c.scene);
        GameState::DayPhase = c.phase;
        GameState::BrokenMapObjects.clear();
        sound::SoundManager::ClearRecorded();
        // An object breaks only once, so each case needs a crate of its own. Break is called
        // directly here, without a hit.
        Crate crate;
        crate.breakable->UseOwnSound = c.ownSound;
        crate.breakable->Break();
        ASSERT_EQ(GameState::BrokenMapObjects.size(), 1u);
        EXPECT_EQ(GameState::BrokenMapObjects[0], c.record);
        const std::string sound = c.ownSound ? sounds_->GetAssetSlot67()->GetName() : BreakableMapObject::BreakSoundName;
        EXPECT_EQ(Played(), std::vector<std::string>{sound});
    }
    EXPECT_TRUE(scene_.Spawned().empty()) << "no drop table was set";
}

TEST_F(BreakableMapObjectTest, ARowNamingAMissingItemLogsFourErrorsAndTheObjectBreaksWithoutDrops) {
    Crate crate;
    crate.breakable->SetDropTable(6);
    // The errors name the row 12 and its items 7, 99 and 8. One item without a row is enough to
    // leave DropRow empty, although DropTableId still takes the row's id.
    EXPECT_EQ(Debug::CountOf(LogType::Error), 4u);
    for (const char* value : {"12", "7", "99", "8"}) EXPECT_TRUE(Debug::Contains(LogType::Error, value)) << value;
    EXPECT_EQ(crate.breakable->DropTableId, 12);
    EXPECT_FALSE(crate.breakable->DropRow);

    Debug::ClearCaptured();
    crate.breakable->SetDropTable(8);  // no group: the empty rows
    EXPECT_EQ(Debug::CountOf(LogType::Error), 4u);
    EXPECT_EQ(crate.breakable->DropTableId, 0);

    // The object must still break when its drop row is empty; it just spawns nothing.
    crate.breakable->ApplyHit(nullptr);
    EXPECT_TRUE(crate.breakable->IsBroken);
    EXPECT_TRUE(scene_.Spawned().empty());
}

TEST_F(BreakableMapObjectTest, ThePiecesFadeOutOverTheFadeDurationThenTheRootGoesAndTheBreakCounts) {
    Crate crate;
    crate.breakable->FadeDuration = 0.5f;
    // This frame lets the object start before it is broken, so the frames counted below all belong
    // to the fade.
    engine::Player::Step();  // started
    crate.breakable->Break();
    const auto renderer = crate.breakable->PieceRenderers[0];
    // A frame lasts 1/60 s, so 15 frames are 0.25 s, half of the 0.5 s fade, and alpha has gone
    // from 1 to 0.5. The red channel shows that only alpha changes.
    engine::Player::Step(15);
    ASSERT_TRUE(crate.root);
    EXPECT_NEAR(renderer->material()->color().a, 0.5f, 1e-4f);
    EXPECT_EQ(renderer->material()->color().r, 1.0f);
    // That makes 28 frames, about 0.47 s, so the root must still exist and the break is not
    // counted yet. Four more make 32 frames, about 0.53 s, which is past the end.
    engine::Player::Step(13);
    ASSERT_TRUE(crate.root) << "about 0.5 s";
    EXPECT_EQ(CurrentPlayRecords().Record()->BrokenObjectCount, 0);
    engine::Player::Step(4);
    EXPECT_FALSE(crate.root);
    EXPECT_EQ(CurrentPlayRecords().Record()->BrokenObjectCount, 1);

    // A fade of no duration takes the pieces at the first update after the break.
    Crate instant;
    // A duration of zero leaves nothing to divide the elapsed time by, so this case must finish
    // without a fade and without an exception in the frame.
    instant.breakable->FadeDuration = 0.0f;
    instant.breakable->Break();
    engine::Player::Step();
    EXPECT_FALSE(instant.root);
    EXPECT_EQ(CurrentPlayRecords().Record()->BrokenObjectCount, 2);
    EXPECT_EQ(engine::Player::exceptionsCaught(), 0);
}

TEST_F(BreakableMapObjectTest, WhileIntactItsColliderIsOffDuringAScript) {
    Crate crate;
    // The collider follows the script state from frame to frame, so a step is needed after each
    // change before it can be checked.
    EventScriptPlayer::Instance()->SetPlaying(true);
    engine::Player::Step();
    EXPECT_FALSE(crate.breakable->Collider->enabled());
    EventScriptPlayer::Instance()->SetPlaying(false);
    engine::Player::Step();
    EXPECT_TRUE(crate.breakable->Collider->enabled());
    crate.breakable->Break();
    // No script is playing now, the state that switched the collider back on above; being broken
    // has to win over that.
    engine::Player::Step();
    EXPECT_FALSE(crate.breakable->Collider->enabled()) << "broken: off for good";
}

TEST_F(BreakableMapObjectTest, AHitOnItsHitRelayBreaksItOnceItHasStartedAndNotAfterItIsGone) {
    // A placed crate is struck through the hit relay on its collider's object.
    Crate crate;
    auto box = engine::GameObject::Create("Box");
    box->transform()->SetParent(crate.root->transform().get(), false);
    const Ref<HitRelay> relay = box->AddComponent<HitRelay>();
    relay->HitCollider = box->AddComponent<engine::BoxCollider>();
    // Setting HitSource does not connect anything yet. The object takes up the relay when it
    // starts, which is why the hit before the first step has no effect.
    crate.breakable->HitSource = relay;
    relay->OnHit(nullptr, box);
    EXPECT_FALSE(crate.breakable->IsBroken) << "not before it has started";

    engine::Player::Step();
    relay->OnHit(nullptr, box);
    EXPECT_TRUE(crate.breakable->IsBroken);
    // One hit, not two: the strike before the start was neither passed on nor kept for later.
    EXPECT_EQ(crate.hits, 1);
    ASSERT_EQ(GameState::BrokenMapObjects.size(), 1u);

    // A relay that outlives the object no longer reaches it.
    auto other = engine::GameObject::Create("Relay");
    // This relay sits on an object outside the crate, so destroying the crate's root leaves it
    // alive.
    const Ref<HitRelay> kept = other->AddComponent<HitRelay>();
    Crate second;
    second.breakable->HitSource = kept;
    engine::Player::Step();
    engine::Object::DestroyImmediate(second.root.get());
    kept->OnHit(nullptr, other);
    // The destroyed object has to take its handler off the relay; otherwise a later hit would call
    // into an object that is gone.
    EXPECT_TRUE(kept->Hit.empty());
}

TEST_F(BreakableMapObjectTest, WithoutPiecesTheObjectBreaksButNothingIsRecordedDroppedOrPlayed) {
    Crate crate(false);
    // The drop table is a valid one, so the empty list of drops below comes from the lack of
    // pieces and not from the row.
    crate.breakable->SetDropTable(5);
    crate.breakable->ApplyHit(nullptr);
    EXPECT_TRUE(crate.breakable->IsBroken);
    EXPECT_FALSE(crate.breakable->IntactRenderer->enabled());
    EXPECT_FALSE(crate.breakable->Collider->enabled());
    EXPECT_TRUE(GameState::BrokenMapObjects.empty());
    EXPECT_TRUE(scene_.Spawned().empty());
    EXPECT_TRUE(Played().empty());
}

TEST_F(BreakableMapObjectTest, AFailingDropIsLoggedAndTheBreakGoesOn) {
    // Without the prefab table every drop fails. The failure must stay inside the drop step, so
    // that the sound and the Hit handlers still get their turn.
    engine::Object::DestroyImmediate(scene_.table->gameObjectPtr());
    Crate crate;
    crate.breakable->SetDropTable(5);
    crate.breakable->ApplyHit(nullptr);
    EXPECT_EQ(Debug::CountOf(LogType::Error), 1u);
    EXPECT_TRUE(Debug::Contains(LogType::Error, "no item prefab table"));
    EXPECT_EQ(Played().size(), 1u) << "the sound still plays";
    EXPECT_EQ(crate.hits, 1);
}

}  // namespace
}  // namespace orvane
