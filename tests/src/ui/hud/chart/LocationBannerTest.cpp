// The progress banner on the bundled HUD with the bundled progress notice window: the watcher, the
// trigger and the banner's timeline with the gate closed, the stage rules, a change during a scene
// switch, and a second change while a banner runs.
#include "ui/hud/chart/HudChartHolder.h"
#include "ui/hud/chart/LocationBanner.h"
#include "ui/hud/chart/LocationBannerTrigger.h"
#include "ui/hud/chart/LocationWatcher.h"
#include "ui/hud/chart/LocationWatcherHost.h"

#include "boot/scenes/SceneDirector.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"

#include "src/presentation/AudioFixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace orvane {
namespace location_banner_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// Each test starts with the bundled HUD up, its banner window hidden and gameplay running, so
// whatever it sees comes from its own phase change. Tests drive the banner by writing GameState
// and stepping the player, then read the effects from the host, the manager, the chart holder and
// the audio settings.
class LocationBannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the HUD is made, so that the watcher first meets stage 2 in phase 1 and
        // ChangePhase(2, 3) is a real change from it.
        GameState::PhaseCount = 2;
        GameState::DayPhase = 1;
        auto mixer = engine::Object::New<engine::AudioMixer>();
        for (int i = 1; i <= 9; ++i) mixer->ExposeParameter("Channel" + std::to_string(i) + "Volume", 100.0f);
        assets = testing::AudioContent::MakeReadyManager(testing::AudioContent::BundledCatalog(), mixer);
        ASSERT_TRUE(assets);

        const Ref<GameObject> made = addressables::Addressables::InstantiateAsync("Field/Prefab/Hud").WaitForCompletion();
        ASSERT_TRUE(made);
        hud = made->GetComponent<HudRoot>();
        manager = hud->manager;
        // The manager fills this in some frames after the HUD is made; the objects below are added
        // once it is there.
        ASSERT_TRUE(Player::RunUntil([&] { return manager->toggleMarker != nullptr; }, 60));
        // Kept with the HUD, so that a scene switch leaves them.
        manager->transitionObject = GameObject::Create("Transition");
        manager->transitionObject->transformPtr()->SetParent(hud->transformPtr(), false);
        GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>()->transformPtr()->SetParent(
            hud->transformPtr(), false);

        // The bundled HUD's chart holder and location watcher host.
        ASSERT_TRUE(Player::RunUntil(
            [&] {
                return manager->chartHolder && manager->chartHolder->chartObject && manager->locationWatcherHost &&
                       manager->locationWatcherHost->Watcher();
            },
            30));
        holder = manager->chartHolder;
        host = manager->locationWatcherHost;
        EXPECT_FALSE(holder->chartObject->activeSelf());
        ASSERT_TRUE(host->Window());
        EXPECT_FALSE(host->Window()->activeSelf()) << "hidden until a phase changes";
        banner = host->Window()->GetComponent<LocationBanner>();
        ASSERT_TRUE(banner);

        battle = Part<BattleContext>("Battle");
        GlobalGameState::SetBattle(battle);
        // The gate needs the battle and the pause controller registered. The assertion after them
        // makes a later false reading the banner's doing and not a gap in the setup.
        pause = std::make_shared<WorldPauseController>();
        GlobalGameState::SetWorldPause(pause);
        ASSERT_TRUE(HudRoot::IsGameplayActive());
        // Sounds from the loading steps above would otherwise count in Plays.
        sound::SoundManager::ClearRecorded();
    }

    template <class T>
    Ref<T> Part(const std::string& name) {
        auto object = GameObject::Create(name);
        // Under the HUD like the transition object, so that the battle outlives the scene switch
        // that one test starts.
        object->transformPtr()->SetParent(hud->transformPtr(), false);
        return object->AddComponent<T>();
    }

    // Sixty steps make a second, so 0.2 s is 12 steps. Rounding keeps a product that lands just
    // under a whole number from losing a step.
    static void Seconds(double s) { Player::Step(static_cast<int>(std::lround(s * 60.0))); }

    // Changes the phase and steps until the banner shows; false when it does not within a second.
    bool ChangePhase(int32_t phase, int32_t stage) {
        // Both values are written before any step, so the watcher cannot see the new phase with
        // the old stage. The run stops as soon as the banner shows, which makes the return the 0 s
        // mark for the caller. While a banner already shows, the condition holds from the outset
        // and the result says nothing about a second change.
        GameState::DayPhase = phase;
        GameState::PhaseCount = stage;
        return Player::RunUntil([&] { return host->IsBannerShowing; }, 60);
    }

    bool Muted() const { return assets->Settings().IsChannel5Muted(); }
    bool Restored() const {
        // Everything the banner alters has to be back at once: one leftover, such as a muted
        // channel under a hidden window, makes this false.
        return !host->IsBannerShowing && manager->canvas->sortingOrder() == 0 && manager->transitionObject->activeSelf() &&
               !holder->chartObject->activeSelf() && !Muted() && !host->Window()->activeSelf();
    }
    static int Plays(const Ref<sound::SoundEvent>& event) {
        int count = 0;
        for (const auto& call : sound::SoundManager::Recorded()) count += call.eventName == event->GetName();
        return count;
    }

    // Declared first and so destroyed last, after the handles below have let go of their objects.
    testing::AudioContent audio;
    Ref<AssetManager> assets;
    Ref<HudRoot> hud;
    Ref<HudPopupSequencer> manager;
    Ref<HudChartHolder> holder;
    Ref<LocationWatcherHost> host;
    Ref<LocationBanner> banner;
    Ref<BattleContext> battle;
    std::shared_ptr<WorldPauseController> pause;
};

TEST_F(LocationBannerTest, ABannerRunsItsTimelineWithTheHudBlockedAndRestoresItAfter) {
    ASSERT_TRUE(ChangePhase(2, 3));
    // 0 s: the backdrop, the HUD on top, channel 5 muted, icons and text hidden.
    EXPECT_TRUE(host->Window()->activeSelf()) << "the watcher showed the window";
    EXPECT_FALSE(HudRoot::IsGameplayActive());
    EXPECT_EQ(manager->canvas->sortingOrder(), LocationBanner::ShowingSortingOrder);
    EXPECT_TRUE(Muted());
    EXPECT_FALSE(manager->transitionObject->activeSelf());
    EXPECT_TRUE(banner->backdrop->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(banner->backdrop->color().a, 1.0f);
    EXPECT_FALSE(banner->iconB->gameObject()->activeSelf());
    EXPECT_FALSE(banner->textObject->gameObject()->activeSelf());

    // This step and the next bracket the 1 s mark: the chart is still hidden at 0.9 s and shown at
    // 1.1 s.
    Seconds(0.9);
    EXPECT_FALSE(holder->chartObject->activeSelf());
    Seconds(0.2);  // 1.1 s: composed, the phase's icon, the sound, the chart
    EXPECT_EQ(banner->composedText, "Day 2 - Night") << "stage 3 is day 2; the fallback texts";
    EXPECT_TRUE(banner->iconB->gameObject()->activeSelf());
    EXPECT_FALSE(banner->iconA->gameObject()->activeSelf());
    EXPECT_TRUE(holder->chartObject->activeSelf());
    // The slot may be empty in the bundled content; the play count is checked only when it holds
    // an event.
    if (const auto sound = assets->GetAssetSlot75()) {
        EXPECT_EQ(Plays(sound), 1);
    }
    // The text is composed by now but its object waits for a later point of the timeline.
    EXPECT_FALSE(banner->textObject->gameObject()->activeSelf());
    EXPECT_FALSE(HudRoot::IsGameplayActive());

    Seconds(1.2);  // 2.3 s: the text
    EXPECT_TRUE(banner->textObject->gameObject()->activeSelf());
    EXPECT_EQ(banner->bannerText->text(), "Day 2 - Night");
    // The fade is pinned from both sides: full alpha at 7.1 s, partly gone at 7.6 s. The end is
    // caught the same way, between 8.1 s and 8.3 s.
    Seconds(4.8);  // 7.1 s
    EXPECT_FLOAT_EQ(banner->backdrop->color().a, 1.0f);
    Seconds(0.5);  // 7.6 s: fading
    EXPECT_GT(banner->backdrop->color().a, 0.0f);
    EXPECT_LT(banner->backdrop->color().a, 1.0f);
    EXPECT_FALSE(HudRoot::IsGameplayActive());
    Seconds(0.5);  // 8.1 s
    EXPECT_TRUE(host->IsBannerShowing);
    Seconds(0.2);  // 8.3 s: done
    EXPECT_TRUE(Restored());
    EXPECT_TRUE(HudRoot::IsGameplayActive());
}

TEST_F(LocationBannerTest, TheFirstStageIsSilentAndStagesPairIntoDays) {
    GameState::DayPhase = 2;
    GameState::PhaseCount = 1;
    // Twice the second that ChangePhase allows, so a banner that was merely slow would be caught
    // too.
    Seconds(2.0);
    EXPECT_FALSE(host->IsBannerShowing);
    EXPECT_FALSE(host->Window()->activeSelf()) << "no window at the first stage";
    EXPECT_TRUE(host->Watcher()->IsCurrent()) << "the phase was seen";

    struct Case {
        int32_t stage, phase;
        const char* text;
    };
    // The day is (stage + 1) / 2 in whole numbers: stage 3 gives 4 / 2 = 2 and stage 4 gives 5 / 2
    // = 2. The phase alone picks the word and the icon, 1 for daytime and 2 for night.
    for (const Case& c : {Case{2, 1, "Day 1 - Daytime"}, Case{3, 2, "Day 2 - Night"}, Case{4, 1, "Day 2 - Daytime"},
                          Case{5, 2, "Day 3 - Night"}}) {
        GameState::PhaseCount = c.stage;
        GameState::DayPhase = c.phase;
        // Called directly with no step in between, so the text comes from the values just written
        // and no banner has to run.
        banner->ComposeText();
        EXPECT_EQ(banner->composedText, c.text) << c.stage;
        EXPECT_TRUE((c.phase == 1 ? banner->iconA : banner->iconB)->gameObject()->activeSelf()) << c.stage;
    }
}

TEST_F(LocationBannerTest, AChangeDuringASceneSwitchShowsAtItsLoadedEvent) {
    ASSERT_TRUE(ChangePhase(2, 3));
    // Past the end of the timeline at about 8.2 s, so the next banner cannot be mistaken for this
    // one.
    Seconds(8.5);
    ASSERT_TRUE(Restored());

    const Ref<SceneDirector> director = SceneDirector::Instance();
    // The director stays busy after this call, and the test fires the loaded event itself, which
    // puts the end of the wait under its control.
    director->SwitchScene(SwitchRequest{"NoSuchScene", {}, "", "", ""});
    ASSERT_TRUE(director->IsBusy());
    GameState::DayPhase = 1;
    GameState::PhaseCount = 4;
    Player::Step(3);
    EXPECT_FALSE(host->IsBannerShowing) << "held back while the switch runs";
    // No step follows before the check: the deferred banner has to show within the event call.
    director->SwitchLoaded.Invoke("Village", "Forest");
    EXPECT_TRUE(host->IsBannerShowing) << "shown at the loaded event";
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, LocationBannerTrigger::DeferredPlayLog));
    Seconds(8.5);
    EXPECT_TRUE(Restored());
    director->SwitchLoaded.Invoke("Forest", "Village");
    EXPECT_FALSE(host->IsBannerShowing) << "one deferred run per change";
}

TEST_F(LocationBannerTest, ASecondChangeDuringABannerKeepsTheHudBlockedUntilTheLastEnds) {
    ASSERT_TRUE(ChangePhase(2, 3));
    Seconds(3.0);
    GameState::DayPhase = 1;
    GameState::PhaseCount = 4;
    // One step is enough for the watcher to start the second run beside the first, which is 3 s
    // into its timeline.
    Player::Step();
    EXPECT_EQ(banner->RunningCount(), 2);
    // The first run is now at about 8.5 s and over, the second at 5.5 s.
    Seconds(5.5);  // the first one has finished
    EXPECT_EQ(banner->RunningCount(), 1);
    EXPECT_TRUE(host->IsBannerShowing);
    // The runs share the mute, the sorting order, the chart and the gate, so the end of the first
    // must leave all four alone; only the last one to finish restores them.
    EXPECT_TRUE(Muted());
    EXPECT_EQ(manager->canvas->sortingOrder(), LocationBanner::ShowingSortingOrder);
    EXPECT_TRUE(holder->chartObject->activeSelf());
    EXPECT_FALSE(HudRoot::IsGameplayActive());
    Seconds(3.0);
    EXPECT_TRUE(Restored());
    EXPECT_EQ(banner->composedText, "Day 2 - Daytime");
}

TEST_F(LocationBannerTest, TheTeardownEndsTheWatcherAndADestroyedBannerUnmutes) {
    ASSERT_TRUE(ChangePhase(2, 3));
    ASSERT_TRUE(Muted());
    // The test's own share keeps the watcher alive, so that its subscriptions can be read after
    // the HUD is gone.
    const std::shared_ptr<LocationWatcher> watcher = host->Watcher();
    hud->DestroyHud();
    EXPECT_TRUE(watcher->disposables.IsDisposed());
    Player::Step();
    EXPECT_FALSE(banner);
    EXPECT_FALSE(Muted()) << "the mixer channel is not left muted";
    // A watcher still listening would react to this change on a destroyed HUD.
    GameState::DayPhase = 1;
    EXPECT_NO_THROW(Player::Step(2));
}

}  // namespace location_banner_test
}  // namespace orvane
