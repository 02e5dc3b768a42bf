// Level-up and money popups: queued on the HUD above the player with their sounds, nothing without
// a player object, and no values reach a spawner that is gone.
#include "foundation/state/GameState.h"
#include "presentation/popups/PlayerAnchor.h"
#include "presentation/popups/PlayerPopupSpawner.h"
#include "presentation/popups/ValuePopupSpawner.h"
#include "ui/hud/HudProjection.h"

#include "src/presentation/AudioFixture.h"
#include "src/presentation/HudFixture.h"

#include "sound/SoundManager.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

using namespace engine;

// Adds sounds and both popup spawners to the HUD scene. The prefabs are held by shared pointers
// for the life of the scene, because the spawners are given components that live on them.
struct PopupScene : testing::HudScene {
    testing::AudioContent audio;
    Ref<AssetManager> sounds;
    std::shared_ptr<GameObject> levelPrefab = GameObject::CreateAsset("LevelUpPopup");
    std::shared_ptr<GameObject> valuePrefab = GameObject::CreateAsset("ValuePopup");
    Ref<PlayerPopupSpawner> levelUps;
    Ref<ValuePopupSpawner> values;

    PopupScene() {
        // The sound manager is created before the asset manager and the spawners, so the kit is
        // there when they begin to use it.
        GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
        sounds = testing::AudioContent::MakeReadyManager(testing::AudioContent::BundledCatalog());
        ui::EnsureRectTransform(levelPrefab.get());
        auto levelPopup = levelPrefab->AddComponent<FloatingPopup>();
        ui::EnsureRectTransform(valuePrefab.get());
        auto valuePopup = valuePrefab->AddComponent<ValuePopup>();
        // The value popup writes its number into this text, so the label is made part of the
        // prefab and linked before any popup is spawned.
        auto text = GameObject::CreateAsset("Text", valuePrefab.get());
        ui::EnsureRectTransform(text.get());
        valuePopup->Text = text->AddComponent<ui::TextMeshProUGUI>();

        levelUps = AddSpawner<PlayerPopupSpawner>("LevelUps");
        levelUps->Area = area;
        levelUps->PopupPrefab = levelPopup;
        values = AddSpawner<ValuePopupSpawner>("Values");
        values->Area = area;
        values->PopupPrefab = valuePopup;
        Player::Step();  // the spawners start
        // Drops calls made during set-up, so each test sees only the sounds its own events cause.
        sound::SoundManager::ClearRecorded();
    }

    // The sounds the kit was asked for, as "operation name".
    static std::vector<std::string> Sounds() {
        std::vector<std::string> played;
        for (const auto& call : sound::SoundManager::Recorded()) played.push_back(call.operation + " " + call.eventName);
        return played;
    }
    // Dereferences the result directly, so it may be used only while the projection yields a
    // point. The test without a camera compares with zero instead.
    Vector2 Projected(const Vector3& world) const { return *HudProjection::ToLocalPoint(world, area.get()); }
    // Compares x and y only, with a float tolerance, as the point went through a projection.
    static void ExpectAt(const Ref<FloatingPopup>& popup, const Vector2& point) {
        EXPECT_FLOAT_EQ(popup->transform()->localPosition().x, point.x);
        EXPECT_FLOAT_EQ(popup->transform()->localPosition().y, point.y);
    }
};

TEST(PopupSpawnersTest, LevelUpsAndValuesQueueAboveThePlayerWithTheirSounds) {
    PopupScene s;
    auto player = s.AddPlayer(Vector3(1, 0, 0));
    auto anchor = GameObject::Create("Overhead");
    // The anchor is 1.5 above the player, unlike the fallback height of 2 used without an anchor,
    // so the two placements cannot be confused.
    anchor->transform()->set_position(Vector3(1, 1.5f, 0));
    player->ControlledCharacter->Components = std::make_shared<CharacterComponentBundle>();
    player->ControlledCharacter->Components->OverheadAnchor = anchor->transform();

    GameState::SoulLevelChanged.OnNext(5);
    // The grant happens far from the player, at (40, 40, 40), so a popup placed at its source
    // would miss the expected point.
    GameState::ItemGrantEvents.OnNext({250, Vector3(40, 40, 40)});

    const auto& queue = s.queue->queue;
    ASSERT_EQ(queue.size(), 2u);
    const Vector2 above = s.Projected(anchor->transform()->position());
    // The first popup in the queue is shown at once; the second waits inactive behind it.
    EXPECT_TRUE(queue[0]->gameObject()->activeSelf());
    s.ExpectAt(queue[0], above);
    EXPECT_EQ(queue[0]->canvasArea.get(), s.area.get());

    const Ref<ValuePopup> value = queue[1].As<ValuePopup>();
    ASSERT_TRUE(value);
    EXPECT_EQ(value.get(), s.values->CurrentPopup.get());
    EXPECT_EQ(value->Text->text(), "250");
    EXPECT_FALSE(value->gameObject()->activeSelf()) << "queued hidden";
    s.ExpectAt(value, above);  // above the player, not where the value came from
    EXPECT_EQ(value->transform()->parent().get(), s.canvas->transformPtr());

    // Order matters here: the level-up sound is a plain 2D play, followed by the value sound,
    // played with an owner.
    const std::vector<std::string> expected{"Play2D " + s.sounds->GetAssetSlot19()->GetName(),
                                            "Play " + s.sounds->GetAssetSlot69()->GetName()};
    EXPECT_EQ(PopupScene::Sounds(), expected);
    // Entry 1 is the value sound, and its owner must be the spawner's own transform.
    EXPECT_EQ(sound::SoundManager::Recorded()[1].ownerId, s.values->transformPtr()->GetInstanceID());
}

TEST(PopupSpawnersTest, WithoutAControlledCharacterOrItsAnchorThePopupGoesAboveTheirHead) {
    PopupScene s;
    // The player is added without a controlled character, so the popup goes 2 units above the
    // player object: (-2, 0, 0) becomes (-2, 2, 0).
    auto player = s.AddPlayer(Vector3(-2, 0, 0), false);
    GameState::ItemGrantEvents.OnNext({7, Vector3::zero()});
    ASSERT_EQ(s.queue->queue.size(), 1u);
    s.ExpectAt(s.queue->queue[0], s.Projected(Vector3(-2, 2, 0)));

    auto body = GameObject::Create("Hero");
    body->transform()->set_position(Vector3(3, 1, 0));
    // Now a character exists but has no component bundle. Its own position counts rather than the
    // player's, so (3, 1, 0) gives (3, 3, 0).
    player->ControlledCharacter = body->AddComponent<chartest::TestCharacter>();  // no parts record
    GameState::SoulLevelChanged.OnNext(2);
    ASSERT_EQ(s.queue->queue.size(), 2u);
    s.ExpectAt(s.queue->queue[1], s.Projected(Vector3(3, 3, 0)));
}

TEST(PopupSpawnersTest, WithoutAPlayerObjectNothingIsQueued) {
    PopupScene s;
    GameState::ItemGrantEvents.OnNext({250, Vector3::zero()});
    GameState::SoulLevelChanged.OnNext(3);
    EXPECT_TRUE(s.queue->queue.empty());
    EXPECT_FALSE(s.values->CurrentPopup);
    // The level-up sound does not depend on a player object, while the value sound is left out
    // together with its popup.
    const std::vector<std::string> levelUpSoundOnly{"Play2D " + s.sounds->GetAssetSlot19()->GetName()};
    EXPECT_EQ(PopupScene::Sounds(), levelUpSoundOnly);
    // Passing true includes inactive objects, so a popup spawned but left hidden would be found
    // too.
    EXPECT_TRUE(s.canvas->GetComponentsInChildren<FloatingPopup>(true).empty());
}

TEST(PopupSpawnersTest, WithoutACameraPopupsStayUnplacedAndWithoutAHudNothingIsSpawned) {
    PopupScene s;
    s.AddPlayer(Vector3(5, 5, 0));
    // Destroyed immediately, so the very next event already finds no camera.
    Object::DestroyImmediate(s.camera->gameObject().get());
    GameState::ItemGrantEvents.OnNext({1, Vector3::zero()});
    ASSERT_EQ(s.queue->queue.size(), 1u);
    // The popup is still queued, but without a projected point its position stays at zero.
    EXPECT_EQ(s.queue->queue[0]->transform()->localPosition(), Vector3::zero());
    // Removes both the object and its queue entry, so the emptiness checks below speak only for
    // the events raised without a HUD.
    Object::DestroyImmediate(s.queue->queue[0]->gameObject().get());
    s.queue->queue.clear();

    GlobalGameState::SetHud({});
    GameState::ItemGrantEvents.OnNext({250, Vector3::zero()});
    GameState::SoulLevelChanged.OnNext(3);
    EXPECT_TRUE(s.queue->queue.empty());
    EXPECT_TRUE(s.canvas->GetComponentsInChildren<FloatingPopup>(true).empty());
}

TEST(PopupSpawnersTest, SpawnersThatAreGoneReceiveNothing) {
    PopupScene s;
    s.AddPlayer(Vector3::zero());
    Object::Destroy(s.values->gameObject());
    Object::Destroy(s.levelUps->gameObject());
    // Destroy takes effect with the frame, so one step is needed before the subscriptions can be
    // checked.
    Player::Step();
    // Both spawners must have unsubscribed on destruction; otherwise the events below would call
    // into objects that no longer exist.
    EXPECT_FALSE(GameState::ItemGrantEvents.HasObservers());
    EXPECT_FALSE(GameState::SoulLevelChanged.HasObservers());
    GameState::ItemGrantEvents.OnNext({250, Vector3::zero()});
    GameState::SoulLevelChanged.OnNext(3);
    EXPECT_TRUE(s.queue->queue.empty());
    // Even the level-up sound, which plays without a player, is absent once its spawner is gone.
    EXPECT_TRUE(sound::SoundManager::Recorded().empty());
}

}  // namespace
}  // namespace orvane
