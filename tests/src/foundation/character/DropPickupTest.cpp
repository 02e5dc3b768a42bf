/*
 * Runs pickups, colour flashes and root motion frame by frame in small scenes built in code, and
 * checks what is left after a set number of frames. The pickup tests build master data and a
 * PickupScene, drop a pickup, step the player until the pickup is destroyed, and then read the
 * wallet, the collection and the captured log. The flash tests use FlashRig, which keeps hold of
 * the materials so that colours can be read after the flash has gone. Frame rates are fixed first,
 * because the expected positions and alphas are counted in frames.
 */
#include "src/foundation/CharacterFixture.h"
#include "src/masterdata/Catalogs.h"

#include "character/player/PlayerController.h"
#include "event/player/EventScriptPlayer.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/AsyncParticleController.h"
#include "foundation/character/MaterialColorFlash.h"
#include "foundation/character/RootMotionMover.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/ItemService.h"
#include "gameplay/effects/ItemEffectTableCache.h"
#include "src/masterdata/tables9/Fixture.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace engine;
using namespace orvane;
using chartest::TestCharacter;

// A scene with the object directory, the player's controller and its body, and pickups.
struct PickupScene {
    // Also the player's ControlledCharacter. Destroying or moving this object is how a test
    // changes what a pickup can reach.
    Ref<TestCharacter> body;

    // The default position is 50 units from the origin, where pickups are dropped, so nothing is
    // collected until a test moves the body. The controller gets its body before it is registered,
    // so a lookup through the directory finds it complete.
    explicit PickupScene(const Vector3& bodyPosition = Vector3(0, 0, 50)) {
        Player::SetFrameRate(60);
        auto directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        auto bodyObject = GameObject::Create("Body");
        bodyObject->transform()->set_position(bodyPosition);
        body = bodyObject->AddComponent<TestCharacter>();
        auto player = GameObject::Create(PlayerController::ObjectName)->AddComponent<PlayerController>();
        player->ControlledCharacter = body;
        directory->Registry->RegisterObject(player, PlayerController::ObjectName);
    }

    // Builds the pickup while its object is inactive, so that its start-up code first runs with
    // the id, the money flag, the particles and the child renderer in place. The renderer is not
    // assigned here: the pickup fills its own Renderers list. Setting Landed by hand lets a test
    // skip the hop of DropAsync.
    static Ref<AsyncParticleController> Drop(int32_t contentId, bool isMoney, bool landed = true) {
        auto object = GameObject::Create("Pickup");
        object->SetActive(false);
        auto look = GameObject::Create("Look");
        look->transform()->SetParent(object->transform().get(), false);
        look->AddComponent<MeshRenderer>();
        auto pickup = object->AddComponent<AsyncParticleController>();
        pickup->ContentId = contentId;
        pickup->IsMoney = isMoney;
        pickup->Particles = object->AddComponent<ParticleSystem>();
        object->SetActive(true);
        pickup->Landed = landed;
        return pickup;
    }

    // The scene's effect tables, over whatever master data the test serves.
    static void AddEffectTables() {
        auto lookup = GameObject::Create("BattleTables");
        lookup->AddComponent<BattleTableLookup>()->EffectTables = lookup->AddComponent<ItemEffectTableCache>();
    }
    // Money items 20, 30 and 50, each worth exactly its id, with the effect tables.
    static std::unique_ptr<t9::Tables> MoneyItems() {
        // An item leads to its effect through EffectId, which matches GroupId and not the Id of
        // the effect row: item 50 uses the row with Id 3. The tests hold the returned tables in a
        // local declared before the scene, so the tables outlive the PickupScene object.
        auto tables = std::make_unique<t9::Tables>();
        tables->Add("ItemData", R"([{"Id": 20, "EffectId": 20}, {"Id": 30, "EffectId": 30}, {"Id": 50, "EffectId": 50}])");
        tables->Add("ItemEffectData", R"([{"Id": 1, "GroupId": 20, "Kind": 15, "Value": 20, "Amount": 20},
                                          {"Id": 2, "GroupId": 30, "Kind": 15, "Value": 30, "Amount": 30},
                                          {"Id": 3, "GroupId": 50, "Kind": 15, "Value": 50, "Amount": 50}])");
        tables->Host();
        AddEffectTables();
        return tables;
    }

    // Takes effect at the next step, when the pickup measures its distance again.
    void MoveBody(const Vector3& p) { body->transform()->set_position(p); }
    static int32_t Balance() { return GlobalGameState::Items()->Wallet().Balance(); }
    static std::vector<int32_t> Inventory() { return GlobalGameState::Items()->InventoryIds().Items(); }
};

TEST(DropPickup, RepeatedCollectCallsGrantOnce) {
    const auto tables = PickupScene::MoneyItems();
    PickupScene scene(Vector3(0, 0, 2));
    auto pickup = PickupScene::Drop(50, true);
    // Setting the target by hand starts the flight without waiting for the proximity check.
    pickup->Target = scene.body->transform();
    auto first = pickup->CollectAsync();
    auto second = pickup->CollectAsync();
    // The first call is still running, so the second has nothing to do and completes at once
    // instead of queueing another grant.
    EXPECT_TRUE(second.IsCompleted());
    // The proximity check would start a third one: the body is within reach.
    ASSERT_TRUE(Player::RunUntil([&] { return !pickup; }, 600));
    // Half a second more at 60 frames a second gives a late second grant time to show up. The
    // balance must then be 50, not 100.
    Player::Step(30);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(PickupScene::Balance(), 50);
    // Money goes to the wallet alone: it is neither carried as an item nor entered in the
    // collection, so no new count is logged either.
    EXPECT_TRUE(PickupScene::Inventory().empty());
    EXPECT_TRUE(GameState::PurchasedIds.empty());
    EXPECT_FALSE(Debug::Contains(LogType::Log, "Collected entries"));
}

TEST(DropPickup, ALandedPickupNearThePlayerFliesToItAndIsGone) {
    const auto tables = PickupScene::MoneyItems();
    PickupScene scene;
    auto pickup = PickupScene::Drop(20, true);
    Player::Step(5);
    // The body is still 50 units away, so five frames of proximity checks have picked no target.
    EXPECT_FALSE(pickup->Target);
    scene.MoveBody(Vector3(0.5f, 0, 0.5f));
    Player::Step();
    EXPECT_TRUE(pickup->IsCollecting());
    // A call by hand during the flight that the proximity check began must not pay a second time,
    // so the balance ends at 20.
    pickup->CollectAsync();
    ASSERT_TRUE(Player::RunUntil([&] { return !pickup; }, 600));
    EXPECT_EQ(PickupScene::Balance(), 20);
}

TEST(DropPickup, ABodyGoneDuringTheApproachLeavesThePickupForTheNextBodyInRange) {
    const auto tables = PickupScene::MoneyItems();
    PickupScene scene(Vector3(0, 0, 4));
    auto pickup = PickupScene::Drop(30, true);
    pickup->PickupRadiusBase = 5.0f;  // a far body: the approach takes a while
    Player::Step();
    ASSERT_TRUE(pickup->IsCollecting());
    Player::Step(12);  // hopped up and dropped: on the way to the body
    ASSERT_TRUE(pickup);
    // Makes sure that the pickup is still well short of its goal, so that the body really
    // disappears in mid-flight and not after the grant.
    ASSERT_GT(Vector3::Distance(pickup->transform()->position(), Vector3(0, 1, 3)), 1.0f);
    // The pickup has to notice that its target is dead, drop it and go back to waiting. If it kept
    // the collecting state, the proximity check could not start a new flight for the next body.
    Object::Destroy(scene.body->gameObjectPtr());
    Player::Step(5);
    ASSERT_TRUE(pickup);
    EXPECT_FALSE(pickup->IsCollecting()) << "waiting again";
    EXPECT_FALSE(pickup->Target);
    EXPECT_EQ(PickupScene::Balance(), 0);

    // The player takes another body, in range of the pickup where it now floats.
    auto next = GameObject::Create("Next");
    // Placed relative to where the pickup is now, since the broken flight has carried it away from
    // the origin.
    next->transform()->set_position(pickup->transform()->position() + Vector3(0.5f, 0, 0));
    auto player = GameObject::Find(PlayerController::ObjectName)->GetComponent<PlayerController>();
    // Only the controller's body changes. The pickup follows the controller, so it finds the new
    // body without being told.
    player->ControlledCharacter = next->AddComponent<TestCharacter>();
    ASSERT_TRUE(Player::RunUntil([&] { return !pickup; }, 600));
    EXPECT_EQ(PickupScene::Balance(), 30) << "granted once";
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

TEST(DropPickup, ItemPickupsAreUsedAndFillTheCollectionOnce) {
    auto host = mdtest::BundledHost();
    ASSERT_TRUE(host);
    // The effect tables are needed here because collecting an item uses it at once, and that looks
    // up its effects.
    PickupScene::AddEffectTables();
    PickupScene scene(Vector3(0, 0, 1));
    // 1001 and 1002 have collection ids 1 and 2, 1101 none, 4242 no row at all.
    for (int32_t id : {1001, 1101, 1001, 4242, 1002}) {
        auto pickup = PickupScene::Drop(id, false);
        pickup->Target = scene.body->transform();
        pickup->CollectAsync();
        pickup->CollectAsync();
        ASSERT_TRUE(Player::RunUntil([&] { return !pickup; }, 600)) << id;
    }
    // Used, not carried; the item without a row is an error, and its pickup is still collected.
    EXPECT_TRUE(PickupScene::Inventory().empty());
    EXPECT_TRUE(Debug::Contains(LogType::Error, "4242"));
    EXPECT_EQ(Player::exceptionsCaught(), 0);
    // Five pickups leave two entries: 1001 adds 1, 1101 adds nothing, the second 1001 is a
    // duplicate, 4242 fails and 1002 adds 2.
    EXPECT_EQ(GameState::PurchasedIds, (std::vector<int32_t>{1, 2}));
    // Each new entry reports the new count to the achievements, once.
    EXPECT_TRUE(Debug::Contains(LogType::Log, "Collected entries: 1"));
    EXPECT_TRUE(Debug::Contains(LogType::Log, "Collected entries: 2"));
    EXPECT_FALSE(Debug::Contains(LogType::Log, "Collected entries: 3"));
    EXPECT_EQ(PickupScene::Balance(), 0);
}

TEST(DropPickup, PickupRadiusDependsOnTheSideAndNeedsALandedVisiblePickup) {
    struct Case {
        Vector3 body;
        bool landed;
        bool scripted;
        bool collects;
    };
    // Each pair sits just inside and just outside the limit. To the side that is 1.3, so 1.29
    // collects and 1.31 does not; in front and behind it is 1.175, so 1.17 collects and 1.18 does
    // not.
    const Case cases[] = {
        {{1.29f, 0, 0}, true, false, true},    // to the side: 0.3 + 1
        {{-1.31f, 0, 0}, true, false, false},
        {{0, 0, 1.17f}, true, false, true},    // in front: 0.175 + 1
        {{0, 0, -1.18f}, true, false, false},  // behind
        {{0, 0, 0.5f}, false, false, false},   // not landed
        {{0, 0, 0.5f}, true, true, false},     // an event script plays
    };
    for (const Case& c : cases) {
        PickupScene scene(c.body);
        // Set for each case, because the script player is shared and would carry the value over
        // from the case before.
        EventScriptPlayer::Instance()->SetPlaying(c.scripted);
        auto pickup = PickupScene::Drop(1, true, c.landed);
        auto look = pickup->Renderers.at(0);
        Player::Step();
        EXPECT_EQ(pickup->IsCollecting(), c.collects) << c.body.x << "," << c.body.z;
        // While a script plays, the pickup is hidden as well as out of reach: its renderer is off
        // and its particles are stopped.
        EXPECT_EQ(look->enabled(), !c.scripted);
        EXPECT_EQ(pickup->Particles->isPlaying(), !c.scripted);
        Object::DestroyImmediate(pickup->gameObjectPtr());
        // The next case creates objects with the same names at once, with no frame in between, so
        // the old ones must go immediately or lookups by name could return them.
        for (auto* name : {"Directory", "Body", PlayerController::ObjectName})
            Object::DestroyImmediate(GameObject::Find(name).get());
    }
}

// The side is chosen by the content id. For 999 the landing x is -0.3 plus the draw, so -1.3 to
// 0.7; for 1000 it is 0.3 plus the draw, so -0.7 to 1.3. There is no player in this scene, so the
// landed pickup stays where it came down and its position can be read.
TEST(DropPickup, DropHopGoesLeftBelowId1000AndRightFromIt) {
    Player::SetFrameRate(60);
    for (int32_t id : {999, 1000}) {
        auto pickup = PickupScene::Drop(id, false, false);
        auto hop = AsyncParticleController::DropAsync(pickup);
        Player::Step(10);
        // Ten frames are a sixth of a second, still in the air. Landed is set only by the end of
        // the hop.
        EXPECT_FALSE(pickup->Landed);
        ASSERT_TRUE(Player::RunUntil([&] { return hop.IsCompleted(); }, 120));
        EXPECT_TRUE(pickup->Landed);
        const float x = pickup->transform()->position().x;
        // side 0.3 plus a draw in [-1, 1]
        if (id < 1000) EXPECT_TRUE(x >= -1.3f && x <= 0.7f) << x;
        else EXPECT_TRUE(x >= -0.7f && x <= 1.3f) << x;
        EXPECT_NEAR(pickup->transform()->position().y, 0.0f, 1e-5f);
    }
}

// A flash with a main renderer and two others, each with its own material.
struct FlashRig {
    Ref<MaterialColorFlash> flash;
    std::vector<Ref<Material>> others;
    Ref<Material> main;

    // The main renderer is read through ColorProperty and the others through the plain colour, so
    // the rig keeps the two kinds apart. Red, green and blue start at different values, which lets
    // a test see that only alpha moves.
    explicit FlashRig(const Vector3& position) {
        auto object = GameObject::Create("Flash");
        object->transform()->set_position(position);
        flash = object->AddComponent<MaterialColorFlash>();
        flash->MainRenderer = object->AddComponent<MeshRenderer>();
        auto shared = Object::New<Material>();
        shared->SetColor(MaterialColorFlash::ColorProperty, Color(0.2f, 0.4f, 0.6f, 1.0f));
        flash->MainRenderer->set_sharedMaterial(shared.get());
        main = flash->MainRenderer->material();  // the renderer's own copy, as the flash changes it
        for (int i = 0; i < 2; ++i) {
            auto child = GameObject::Create("Glow");
            child->transform()->SetParent(object->transform().get(), false);
            auto renderer = child->AddComponent<MeshRenderer>();
            auto m = Object::New<Material>();
            m->set_color(Color(1, 1, 1, 1));
            renderer->set_sharedMaterial(m.get());
            // Asks for the material after the shared one is set, so that this is the renderer's
            // own copy, the one the flash will change.
            others.push_back(renderer->material());
            flash->OtherRenderers.push_back(renderer);
        }
    }
    float MainAlpha() const { return main->GetColor(MaterialColorFlash::ColorProperty).a; }
};

TEST(MaterialFlash, AbsorptionFadesInPerFrameAndArrivesAtTheNearestWholePoint) {
    Player::SetFrameRate(60);
    auto owner = GameObject::Create("Owner");
    auto character = owner->AddComponent<TestCharacter>();
    auto target = GameObject::Create("Socket");
    target->transform()->SetParent(owner->transform().get(), false);
    // The socket hangs under the character's object, and that character is the one that must
    // receive the command on arrival.
    target->transform()->set_position(Vector3(10.4f, 0.0f, 3.6f));
    FlashRig rig(Vector3(9.02f, 0.0f, 3.6f));
    const Vector3 recorded = rig.flash->Begin(target->transform());
    EXPECT_EQ(recorded, Vector3(10.4f, 0.0f, 3.6f));
    EXPECT_EQ(rig.MainAlpha(), 0.0f);
    EXPECT_EQ(rig.main->GetColor(MaterialColorFlash::ColorProperty).r, 0.2f);

    Player::Step(5);
    // Five frames at 0.01 of alpha each. The other renderers gain half as much, 0.005 a frame.
    EXPECT_NEAR(rig.MainAlpha(), 0.05f, 1e-6f);
    EXPECT_NEAR(rig.others[0]->color().a, 0.025f, 1e-6f);
    EXPECT_NEAR(rig.others[1]->color().a, 0.025f, 1e-6f);
    EXPECT_EQ(rig.main->GetColor(MaterialColorFlash::ColorProperty).g, 0.4f);
    // The flash moves 0.05 a frame towards the socket: 9.02 + 5 * 0.05 = 9.27.
    EXPECT_NEAR(rig.flash->transform()->position().x, 9.27f, 1e-4f);
    EXPECT_TRUE(character->commands.empty());

    // x reaches 9.52 (nearest whole number 10) at the 11th step's check.
    Player::Step(5);
    // After ten steps x is 9.52, but the check runs before the move, so the tenth step still saw
    // 9.47, which rounds to 9.
    EXPECT_TRUE(character->commands.empty());
    Player::Step();
    // Arrival compares rounded positions: 9.52 and 10.4 both round to 10, and z is 3.6 on both
    // sides. The character gets command 0 once and the flash is destroyed.
    EXPECT_EQ(character->commands, (std::vector<int32_t>{0}));
    EXPECT_FALSE(rig.flash);
    // The fade is applied before the arrival check, so the last frame counts too: 11 * 0.01.
    EXPECT_NEAR(rig.MainAlpha(), 0.11f, 1e-6f);
}

TEST(MaterialFlash, ReleaseGrowsThenFadesOutAndDestroysItself) {
    Player::SetFrameRate(60);
    auto origin = GameObject::Create("Origin");
    origin->transform()->set_position(Vector3(1, 0, 0));
    FlashRig rig(Vector3::zero());
    MaterialColorFlash::FlashAsync(rig.flash, origin->transform());
    // All parts start at size zero, before any frame has run, so the flash never shows at full
    // size first.
    EXPECT_EQ(rig.flash->transform()->localScale(), Vector3::zero());
    EXPECT_EQ(rig.flash->OtherRenderers[1]->transform()->localScale(), Vector3::zero());

    Player::Step(60);  // one second
    ASSERT_TRUE(rig.flash);
    // Each part grows to its own size, and all of them reach it exactly after one second. The
    // flash itself now stands one unit up and one forward from the origin object at (1, 0, 0).
    EXPECT_EQ(rig.flash->transform()->localScale(), Vector3(0.3f, 0.3f, 0.3f));
    EXPECT_EQ(rig.flash->OtherRenderers[0]->transform()->localScale(), Vector3(0.8f, 0.8f, 0.8f));
    EXPECT_EQ(rig.flash->OtherRenderers[1]->transform()->localScale(), Vector3::one());
    EXPECT_EQ(rig.flash->transform()->position(), Vector3(1, 1, 1));
    EXPECT_EQ(rig.MainAlpha(), 1.0f);

    Player::Step(60);  // the main colour has faded, the others are half way
    ASSERT_TRUE(rig.flash);
    EXPECT_EQ(rig.MainAlpha(), 0.0f);
    // Fading touches alpha only, so the blue that the rig set is still there.
    EXPECT_EQ(rig.main->GetColor(MaterialColorFlash::ColorProperty).b, 0.6f);
    EXPECT_GT(rig.others[0]->color().a, 0.0f);
    EXPECT_LT(rig.others[0]->color().a, 1.0f);

    ASSERT_TRUE(Player::RunUntil([&] { return !rig.flash; }, 120));
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

// Removes the flash ten frames into the one second of growth, then runs on past the whole length
// of the release. The pending steps must see that the flash is dead and stop, since touching it
// would raise an exception.
TEST(MaterialFlash, ReleaseOfAFlashDestroyedEarlyEndsQuietly) {
    Player::SetFrameRate(60);
    auto origin = GameObject::Create("Origin");
    FlashRig rig(Vector3::zero());
    MaterialColorFlash::FlashAsync(rig.flash, origin->transform());
    Player::Step(10);
    Object::Destroy(rig.flash->gameObjectPtr());
    Player::Step(200);
    EXPECT_FALSE(rig.flash);
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

TEST(RootMotionMover, MovesOnlyWhileItsStatePlays) {
    Player::SetFrameRate(50);
    // Both states play the same clip, which moves 2 units along z in each one-second pass. The
    // state name is thus the only thing that can make the mover behave differently.
    auto controller = AnimatorControllerLoader::Load(nlohmann::json::parse(R"({
      "name": "Mover",
      "clips": [{"name": "Slide", "length": 1.0, "loop": true, "rootMotion": {"position": [[0, 0, 0, 0], [1, 0, 0, 2]]}}],
      "layers": [{"name": "Base Layer", "states": [{"name": "RootMotion", "clip": "Slide"}, {"name": "Other", "clip": "Slide"}]}]
    })"));
    auto object = GameObject::Create("Mover");
    auto animator = object->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
    object->AddComponent<RootMotionMover>();
    Player::Step(25);  // half a pass of the clip
    // 25 frames at 50 a second are half a second, so half of the 2 units.
    EXPECT_NEAR(object->transform()->position().z, 1.0f, 1e-3f);
    animator->Play("Other", 0, 0.0f);
    Player::Step(25);
    // The tolerance covers one frame of motion, 2 / 50 = 0.04, around the switch. If the mover
    // also followed \"Other\", z would be near 2.
    EXPECT_NEAR(object->transform()->position().z, 1.0f, 0.05f);
}

}  // namespace
