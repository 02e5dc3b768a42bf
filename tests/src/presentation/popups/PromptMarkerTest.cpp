// The prompt marker: slow motion while its window is open, closed by an empty gauge or by the
// target leaving its prompt states, gone after its closing animation; normal speed comes back
// whatever ends the window.
#include "foundation/state/GameState.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "foundation/time/GameTimer.h"
#include "presentation/popups/PlayerAnchor.h"
#include "presentation/popups/PromptMarker.h"
#include "presentation/popups/PromptMarkerSpawner.h"
#include "presentation/time/TimerManager.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/hud/HudProjection.h"

#include "src/presentation/AudioFixture.h"
#include "src/presentation/HudFixture.h"

#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "sound/SoundManager.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvane {
namespace {

using namespace engine;
using chartest::TestCharacter;

// The effect loops, so it cannot end by itself during a test, however many frames that steps. The
// caller must keep the returned pointer, because the effect table receives only a Ref made from
// the raw one.
std::shared_ptr<GameObject> LoopingEffect(const std::string& name) {
    auto prefab = GameObject::CreateAsset(name);
    auto system = prefab->AddComponent<ParticleSystem>();
    system->main().set_duration(1.0f);
    system->main().set_loop(true);
    return prefab;
}

// Holds everything a marker needs: a prefab assembled in code, an effect pool with two effects, a
// spawner on the HUD and an enemy already in a prompt state. The timer, the bystander and the
// playing effect exist before any marker does, so a change of world speed has to reach objects
// that were already running.
struct PromptScene : testing::HudScene {
    testing::AudioContent audio;
    Ref<AssetManager> sounds;
    // A registered character the world speed reaches.
    chartest::CharacterRig bystander{"Bystander", Vector3(5, 0, 0)};
    std::shared_ptr<GameObject> markerPrefab = GameObject::CreateAsset("PromptMarker");
    // Open loops and so never ends on its own; only the marker's own switch to Close can end it.
    // Close plays once for 0.25 s, which is 15 frames at 60 a second, and the marker's removal is
    // timed against that.
    std::shared_ptr<RuntimeAnimatorController> controller = AnimatorControllerLoader::Load(nlohmann::json::parse(R"({
        "name": "PromptMarker",
        "layers": [{"name": "Base Layer", "defaultState": "Open", "states": [
            {"name": "Open", "clip": {"length": 1.0, "loop": true}},
            {"name": "Close", "clip": {"length": 0.25}}]}]})"));
    std::shared_ptr<GameObject> markerEffect = LoopingEffect("MarkerDefault");
    std::shared_ptr<GameObject> hitEffect = LoopingEffect("Hit");
    Ref<EffectPool> pool;
    // An ordinary pooled effect that follows the world speed, in contrast to the marker's own
    // effect, whose speed is locked.
    Ref<PooledEffect> playing;
    std::shared_ptr<GameTimer> timer;
    Ref<PromptMarkerSpawner> spawner;
    Ref<TestCharacter> enemy;

    PromptScene() {
        GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
        sounds = testing::AudioContent::MakeReadyManager(testing::AudioContent::BundledCatalog());
        directory->Registry->RegisterCharacter(bystander.character, "bystander");

        ui::EnsureRectTransform(markerPrefab.get());
        auto marker = markerPrefab->AddComponent<PromptMarker>();
        auto gauge = GameObject::CreateAsset("Gauge", markerPrefab.get());
        ui::EnsureRectTransform(gauge.get());
        marker->Gauge = gauge->AddComponent<ui::Image>();
        marker->TagIndicator = Ref<GameObject>(GameObject::CreateAsset("PlayerTag", markerPrefab.get()).get());
        marker->MarkerAnimator = markerPrefab->AddComponent<Animator>();
        marker->MarkerAnimator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));

        // The pool finds effects by these names. MarkerDefault is the one the marker takes for
        // itself; Hit serves only as the effect already playing in the world.
        auto table = Object::New<EffectPrefabTable>();
        table->Effects["MarkerDefault"] = Ref<GameObject>(markerEffect.get());
        table->Effects["Hit"] = Ref<GameObject>(hitEffect.get());
        pool = EffectPool::Instance();
        pool->LoadFrom(*table);
        playing = pool->SpawnDefault("Hit", Vector3::zero(), Vector3::zero(), {}, false);
        timer = GlobalGameState::Timers()->CreateTimer();

        spawner = AddSpawner<PromptMarkerSpawner>("PromptMarkers");
        spawner->Area = area;
        spawner->MarkerPrefab = marker;
        auto enemyObject = GameObject::Create("Enemy");
        enemy = enemyObject->AddComponent<TestCharacter>();
        // Set before anything is published, so the window finds its target in a prompt state from
        // the first frame.
        enemy->state = 13;
        Player::Step();  // the spawner starts
        // Drops whatever was recorded during set-up. The tests count from here: exactly one sound
        // for a published marker, none when no spawner is left.
        sound::SoundManager::ClearRecorded();
    }

    // Sends the target through the notice stream and looks for the marker at once, without
    // stepping a frame, so the spawner has to create it inside the notification. Inactive markers
    // are searched too. The last one found is returned, which matters when an earlier marker is
    // still on the canvas; with no marker the result is an empty Ref.
    Ref<PromptMarker> Publish(const Ref<CharacterBase>& target) {
        GameState::CharacterNotices.OnNext(target);
        auto markers = canvas->GetComponentsInChildren<PromptMarker>(true);
        return markers.empty() ? Ref<PromptMarker>() : markers.back();
    }
    // Reads the first particle system only, so the effect must have at least one.
    float EffectSpeed(const Ref<PooledEffect>& effect) const {
        return effect->ChildSystems().front()->main().simulationSpeed();
    }
    // Timers, characters and playing effects all at the speed.
    void ExpectWorldSpeed(float speed) const {
        EXPECT_FLOAT_EQ(timer->TimeScale(), speed);
        EXPECT_FLOAT_EQ(bystander.animator->speed(), speed);
        EXPECT_FLOAT_EQ(EffectSpeed(playing), speed);
    }
};

TEST(PromptMarkerTest, KindThirteenHoldsSlowMotionThroughTheGaugeThenClosesAndIsGoneAfterTheClosingState) {
    PromptScene s;
    const Ref<PromptMarker> marker = s.Publish(s.enemy);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Target.get(), s.enemy.get());
    // One marker makes one sound, and that sound belongs to the target's transform, not to the
    // marker.
    ASSERT_EQ(sound::SoundManager::Recorded().size(), 1u);
    EXPECT_EQ(sound::SoundManager::Recorded()[0].eventName, s.sounds->GetAssetSlot73()->GetName());
    EXPECT_EQ(sound::SoundManager::Recorded()[0].ownerId, s.enemy->transformPtr()->GetInstanceID());
    ASSERT_TRUE(marker->Effect);
    EXPECT_TRUE(marker->Effect->gameObject()->name().starts_with("MarkerDefault"));
    EXPECT_TRUE(marker->Effect->SpeedLocked());

    int frames = 0;
    // The check on frames lets the body run at least once, even if the window were to open only on
    // the first step. The frame that closes the window leaves through the break, because the speed
    // is already back to normal there and the slow-motion checks no longer apply.
    while (marker->IsWindowOpen() || frames == 0) {
        Player::Step();
        ++frames;
        if (!marker->IsWindowOpen()) break;
        s.ExpectWorldSpeed(PromptMarker::PromptSpeed);
        EXPECT_TRUE(s.enemy->Flag26());
        EXPECT_GT(marker->Gauge->fillAmount(), 0.0f);
        EXPECT_FLOAT_EQ(s.EffectSpeed(marker->Effect), 1.0f) << "the marker's own effect is not slowed";
        // Bounds the loop at twice the expected 30 frames, so a window that never closes fails
        // instead of hanging.
        ASSERT_LT(frames, 60);
    }
    // The gauge drains in unslowed time: 0.5 s x 60 = 30 frames, although timers and characters
    // run at the prompt speed meanwhile.
    EXPECT_EQ(frames, 30) << "0.5 s of gauge at 60 frames a second";
    EXPECT_FLOAT_EQ(marker->Gauge->fillAmount(), 0.0f);
    s.ExpectWorldSpeed(1.0f);
    EXPECT_FALSE(s.enemy->Flag26());

    // The animator needs one more frame after the window closes before it reports the closing
    // state.
    Player::Step();
    EXPECT_TRUE(marker->MarkerAnimator->GetCurrentAnimatorStateInfo(0).IsName(PromptMarker::ClosingStateName));
    s.ExpectWorldSpeed(1.0f);
    // Copied now because the marker is about to be removed, and its effect has to be checked after
    // that.
    const Ref<PooledEffect> effect = marker->Effect;
    // Starts at 1 because the step above was already a frame of the closing state. 0.25 s x 60
    // gives 15 frames, and up to two more are allowed for the removal.
    int closing = 1;
    while (marker && closing < 60) {
        Player::Step();
        ++closing;
    }
    EXPECT_FALSE(marker) << "removed once the closing animation ended";
    EXPECT_GE(closing, 15);
    EXPECT_LE(closing, 17) << "0.25 s of closing animation";
    EXPECT_FALSE(effect->gameObject()->activeSelf()) << "its effect went back to the pool";
    s.ExpectWorldSpeed(1.0f);
}

TEST(PromptMarkerTest, LeavingThePromptStatesClosesOnTheNextFrameWithGaugeLeft) {
    PromptScene s;
    const Ref<PromptMarker> marker = s.Publish(s.enemy);
    Player::Step(5);
    ASSERT_TRUE(marker->IsWindowOpen());
    // These two states count as prompt states as well, so moving from 13 to either keeps the
    // window open.
    for (int32_t kind : {64, 14}) {
        s.enemy->state = kind;
        Player::Step();
        EXPECT_TRUE(marker->IsWindowOpen()) << kind;
    }
    // Only eight of the gauge's 30 frames have passed once this state is seen, so an empty gauge
    // cannot be what closes the window.
    s.enemy->state = 0;
    Player::Step();
    EXPECT_FALSE(marker->IsWindowOpen());
    EXPECT_GT(marker->Gauge->fillAmount(), 0.0f);
    s.ExpectWorldSpeed(1.0f);
    EXPECT_FALSE(s.enemy->Flag26());
    Player::Step();
    EXPECT_TRUE(marker->MarkerAnimator->GetCurrentAnimatorStateInfo(0).IsName(PromptMarker::ClosingStateName));
}

TEST(PromptMarkerTest, ADestroyedTargetOrADisabledMarkerGivesTheWorldItsSpeedBack) {
    PromptScene s;
    const Ref<PromptMarker> first = s.Publish(s.enemy);
    Player::Step(3);
    ASSERT_TRUE(first->IsWindowOpen());
    Object::Destroy(s.enemy->gameObject());
    Player::Step(2);
    EXPECT_FALSE(first->IsWindowOpen());
    s.ExpectWorldSpeed(1.0f);
    EXPECT_TRUE(first) << "the marker stays until its scene goes";
    // Far longer than both the gauge and the closing animation, to show that the marker left
    // behind does not slow the world again.
    Player::Step(60);
    s.ExpectWorldSpeed(1.0f);

    auto other = GameObject::Create("Other")->AddComponent<TestCharacter>();
    other->state = 13;
    const Ref<PromptMarker> second = s.Publish(other);
    Player::Step(3);
    ASSERT_TRUE(second->IsWindowOpen());
    // Kept separately because disabling the marker clears its Effect, while the pooled object must
    // still be checked as inactive.
    const Ref<PooledEffect> effect = second->Effect;
    // No frame is stepped before the checks below: disabling must close the window, restore the
    // speed, clear the target's flag and give the effect back immediately.
    second->gameObject()->SetActive(false);
    EXPECT_FALSE(second->IsWindowOpen());
    s.ExpectWorldSpeed(1.0f);
    EXPECT_FALSE(other->Flag26());
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_FALSE(second->Effect);
}

TEST(PromptMarkerTest, TheMarkerFollowsItsTargetAndMarksOnlyThePlayerSide) {
    PromptScene s;
    const Ref<PromptMarker> marker = s.Publish(s.enemy);
    EXPECT_FALSE(marker->TagIndicator->activeSelf());
    // The expected place is the point above the target's head projected into the spawner's area.
    // The marker must already be there when it is published, before its first frame.
    const auto placed = HudProjection::ToLocalPoint(PlayerAnchor::AboveHead(s.enemy->transform()->position()),
                                                    s.area.get());
    ASSERT_TRUE(placed);
    EXPECT_FLOAT_EQ(marker->transform()->localPosition().x, placed->x);
    EXPECT_FLOAT_EQ(marker->transform()->localPosition().y, placed->y);

    s.enemy->transform()->set_position(Vector3(2, 3, 0));
    Player::Step();
    const auto moved = marker->GetTargetLocalPoint();
    ASSERT_TRUE(moved);
    // Shows that the projected point really moved, so the comparisons below cannot pass on a
    // marker that stayed where it was.
    EXPECT_GT(moved->y, placed->y);
    EXPECT_NEAR(marker->transform()->localPosition().x, moved->x, 1e-3f);
    EXPECT_NEAR(marker->transform()->localPosition().y, moved->y, 1e-3f);

    auto ally = GameObject::Create("Ally");
    // The tag is set before publishing because the indicator is read straight after the marker
    // appears.
    ally->set_tag(CharacterBase::kPlayerSideTag);
    auto allyCharacter = ally->AddComponent<TestCharacter>();
    EXPECT_TRUE(s.Publish(allyCharacter)->TagIndicator->activeSelf());
}

TEST(PromptMarkerTest, NoMarkerComesFromAGoneSpawner) {
    PromptScene s;
    Object::Destroy(s.spawner->gameObject());
    Player::Step();
    // The spawner is the stream's only observer in this scene, so none may remain once it is
    // destroyed. Publishing then reaches nobody and finds no marker.
    EXPECT_FALSE(GameState::CharacterNotices.HasObservers());
    EXPECT_FALSE(s.Publish(s.enemy));
    EXPECT_TRUE(sound::SoundManager::Recorded().empty());
}

}  // namespace
}  // namespace orvane
