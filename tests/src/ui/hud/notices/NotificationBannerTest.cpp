// The notification banner on the bundled HUD: notices from the game state's notice text, a batch
// per show on two lines, the timeline, an event hiding it, hold mode, a restored notice, and the
// notice table's device suffixes.
#include "ui/hud/notices/NotificationBanner.h"

#include "event/player/EventScriptPlayer.h"
#include "flow/minigame/LocalizedAssetCache.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "input/InputHub.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/chart/LocationWatcherHost.h"
#include "ui/hud/parts/CharacterMarkerHost.h"
#include "ui/hud/widgets/CanvasGroupFader.h"

#include "src/presentation/AudioFixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "ui/CanvasGroup.h"
#include "ui/UIBehaviour.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace notification_banner_test {

using namespace engine;
using namespace orvane;

// Tests a banner built by hand next to a real HUD instance. Notices arrive through
// GameState::ObjectiveText, Enqueue or OnNotice, wait in a queue, and are shown in batches as
// large as the number of lines, here two. The banner goes from Hidden to Showing, takes the next
// batch when one is waiting, and otherwise runs an animated hide. SetUp must bring the HUD to a
// state where the banner counts it as free before a test begins. Several inputs are static or
// shared, so tests that change them put them back.
class NotificationBannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These are static and outlive a test, so every SetUp writes them.
        GameState::PhaseCount = 2;
        GameState::DayPhase = 1;
        auto mixer = Object::New<AudioMixer>();
        // Exposes Channel1Volume to Channel9Volume before the mixer goes to the asset manager.
        for (int i = 1; i <= 9; ++i) mixer->ExposeParameter("Channel" + std::to_string(i) + "Volume", 100.0f);
        assets = orvane::testing::AudioContent::MakeReadyManager(orvane::testing::AudioContent::BundledCatalog(), mixer);
        ASSERT_TRUE(assets);
        // Waits for the load on the spot, so the HUD can be used on the next line without stepping
        // frames.
        const Ref<GameObject> made = addressables::Addressables::InstantiateAsync("Field/Prefab/Hud").WaitForCompletion();
        ASSERT_TRUE(made);
        hud = made->GetComponent<HudRoot>();
        manager = hud->manager;
        // The HUD has started: its location watcher, and the marker styles' table its marker host
        // preloads (a test ending before that would leave the preload waiting).
        ASSERT_TRUE(Player::RunUntil(
            [&] {
                return manager->locationWatcherHost && manager->locationWatcherHost->Watcher() &&
                       LocalizedAssetCache::Tables().contains(CharacterMarkerHost::StyleTable);
            },
            60));
        // A banner would hold its notices back on a HUD that is not free, so a fixture in that
        // state fails here and not in a later timing check.
        ASSERT_TRUE(NotificationBanner::IsHudFree());
    }

    // The banner with two lines; it starts on the next frame.
    Ref<NotificationBanner> MakeBanner() {
        auto object = GameObject::Create("Banner");
        ui::EnsureRectTransform(object.get());
        auto fader = object->AddComponent<CanvasGroupFader>();
        fader->Group = object->AddComponent<ui::CanvasGroup>();
        auto banner = object->AddComponent<NotificationBanner>();
        // The fader and lines are filled in after the component is added but before the next
        // frame, when the banner starts.
        banner->fader = fader;
        // The order of this list is the order on screen: `lines[0]` takes the first notice of a
        // batch.
        for (const char* name : {"Line1", "Line2"}) {
            auto line = GameObject::Create(name);
            ui::EnsureRectTransform(line.get());
            line->transform()->SetParent(object->transformPtr(), false);
            banner->lines.push_back(line->AddComponent<ui::TextMeshProUGUI>());
        }
        return banner;
    }

    static void Seconds(double s) { Player::Step(static_cast<int>(std::lround(s * 60.0))); }
    // An inactive line reads as "(off)", so text left over from an earlier batch cannot pass for a
    // shown notice.
    static std::string Line(const Ref<NotificationBanner>& b, size_t i) {
        return b->lines[i]->gameObject()->activeSelf() ? b->lines[i]->text() : "(off)";
    }
    // Zero is the resting place; negative values lie below it, where the slide begins.
    static float Y(const Ref<NotificationBanner>& b) { return b->transform()->localPosition().y; }

    orvane::testing::AudioContent audio;
    Ref<AssetManager> assets;
    Ref<HudRoot> hud;
    Ref<HudPopupSequencer> manager;
};

TEST_F(NotificationBannerTest, ThreeNoticesOnTwoLinesShowInTwoBatchesAndThenHide) {
    const auto banner = MakeBanner();
    Player::Step();
    // Three values set in one frame must all reach the queue; a later one does not replace an
    // earlier one.
    GameState::ObjectiveText.SetValue("One");
    GameState::ObjectiveText.SetValue("Two");
    GameState::ObjectiveText.SetValue("Three");
    ASSERT_TRUE(Player::RunUntil([&] { return banner->state == NotificationBanner::Showing; }, 5));
    EXPECT_EQ(Line(banner, 0), "One");
    EXPECT_EQ(Line(banner, 1), "Two");
    EXPECT_LT(Y(banner), -20.0f) << "slides in from below";
    // 36 frames, enough for both the slide and the fade to end.
    Seconds(0.6);
    EXPECT_NEAR(Y(banner), 0.0f, 1e-3f);
    EXPECT_NEAR(banner->fader->Alpha(), 1.0f, 1e-3f);

    // With the 0.6 s before, 5.6 s have passed. The one notice left fills the first line, and the
    // second line is switched off.
    Seconds(5.0);  // 5.5 s in: the next batch, no hide in between
    EXPECT_EQ(Line(banner, 0), "Three");
    EXPECT_EQ(Line(banner, 1), "(off)");
    EXPECT_EQ(banner->state, NotificationBanner::Showing);
    EXPECT_FALSE(banner->isHiding);

    Seconds(5.6);  // the second batch's display ends: the hide runs
    EXPECT_TRUE(banner->isHiding);
    // The hide is animated, so Showing turns to Hidden only after it has run, and the banner's y
    // is back at zero for the next show.
    Seconds(0.6);
    EXPECT_EQ(banner->state, NotificationBanner::Hidden);
    EXPECT_FALSE(banner->isHiding);
    EXPECT_TRUE(banner->fader->IsHidden());
    EXPECT_NEAR(Y(banner), 0.0f, 1e-3f) << "back at rest";
}

TEST_F(NotificationBannerTest, AnEventHidesTheBannerAtOnceAndTheQueueWaitsForItsEnd) {
    const auto banner = MakeBanner();
    Player::Step();
    for (const char* text : {"One", "Two", "Three"}) banner->Enqueue(text);
    Player::Step();
    ASSERT_EQ(banner->state, NotificationBanner::Showing);
    Seconds(2.0);

    // The flag and the signal do different work: the signal hides the banner at once, checked
    // below without a frame between, and the flag keeps the queue waiting.
    EventScriptPlayer::Instance()->SetPlaying(true);
    EventScriptPlayer::EventStarted().Invoke();
    EXPECT_EQ(banner->state, NotificationBanner::Hidden);
    EXPECT_TRUE(banner->fader->IsHidden());
    // Longer than a batch's 5.5 s, so a timeline still running under the event would have taken
    // "Three" from the queue.
    Seconds(8.0);
    EXPECT_EQ(banner->QueuedCount(), 1u) << "waits while the event plays";
    EXPECT_TRUE(banner->fader->IsHidden());

    // No signal marks the end; the cleared flag and one frame are enough. The interrupted batch is
    // not repeated, so the first line shows "Three".
    EventScriptPlayer::Instance()->SetPlaying(false);
    Player::Step();
    EXPECT_EQ(banner->state, NotificationBanner::Showing);
    EXPECT_EQ(Line(banner, 0), "Three");
}

TEST_F(NotificationBannerTest, HoldModeKeepsABatchOnScreen) {
    const auto banner = MakeBanner();
    Player::Step();
    // The flag is static and must be reset at the end. The checks in between are EXPECTs, which do
    // not return early, so a failure still reaches the reset.
    GameState::PersistentFlag = true;
    banner->Enqueue("Held");
    Player::Step();
    EXPECT_EQ(Line(banner, 0), "Held");
    // 8 s is well past the 5.5 s of a normal batch, so without the flag the banner would be hidden
    // by now.
    Seconds(8.0);
    EXPECT_FALSE(banner->fader->IsHidden());
    EXPECT_NEAR(Y(banner), 0.0f, 1e-3f);
    EXPECT_FALSE(banner->isHiding);
    GameState::PersistentFlag = false;
}

TEST_F(NotificationBannerTest, ANoticeRestoredFromASaveShowsAgainAndEmptyTextsAreIgnored) {
    // Set before the banner exists, so it can only arrive as the current value handed over on
    // subscribing.
    GameState::ObjectiveText.SetValue("Restored");
    const auto banner = MakeBanner();
    Player::Step();  // starts and subscribes: the current value comes one frame later
    EXPECT_EQ(banner->QueuedCount(), 0u);
    ASSERT_TRUE(Player::RunUntil([&] { return banner->state == NotificationBanner::Showing; }, 5));
    EXPECT_EQ(Line(banner, 0), "Restored");
    // An empty text is dropped before the queue, so it can never become a blank batch.
    banner->OnNotice("");
    EXPECT_EQ(banner->QueuedCount(), 0u);
}

TEST_F(NotificationBannerTest, AShowThatCancelsAHideLeavesHideNowWorking) {
    const auto banner = MakeBanner();
    Player::Step();
    banner->Enqueue("First");
    Player::Step();
    banner->HideAnimated();
    // Five frames leave the hide partway through, so the next show has a running animation to
    // cancel.
    Player::Step(5);  // the hide runs
    ASSERT_TRUE(banner->isHiding);
    banner->Enqueue("Second");
    // Called directly, so the cancel happens at a known moment instead of on the banner's own
    // update.
    banner->ShowNext();  // cancels the hide
    EXPECT_FALSE(banner->isHiding);
    Player::Step();
    // After a cancelled hide, HideNow still has to reach both the state and the fader at once.
    banner->HideNow();
    EXPECT_EQ(banner->state, NotificationBanner::Hidden);
    EXPECT_TRUE(banner->fader->IsHidden());
}

TEST_F(NotificationBannerTest, NoticesWithKeysTakeTheDeviceSuffixThenTheKeyThenTheFallback) {
    const auto banner = MakeBanner();
    auto* keyboard = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
    auto* pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
    struct Case {
        inputsys::InputDevice* device;
        std::string notice, shown;
    };
    // A notice reads as fallback text, a comma, then a table key. "Guard,NoticeGuard" gives the
    // Shift text with a keyboard and the bare key's text with a pad or no device. An unknown key
    // such as "NoKey" leaves the fallback "Missing", and with more than one comma the first part
    // is shown.
    const std::vector<Case> cases{
        {keyboard, "Guard,NoticeGuard", "Hold Shift to block"},
        {pad, "Guard,NoticeGuard", "Hold the guard button to block"},  // no gamepad entry: the key
        {nullptr, "Guard,NoticeGuard", "Hold the guard button to block"},
        {keyboard, "Saved,NoticeSaved", "Progress saved"},
        {keyboard, "Nothing here,NoticeEmpty", "Nothing here"},
        {keyboard, "Missing,NoKey", "Missing"},
        {keyboard, "first,second,third", "first"},
        {keyboard, "Plain text", "Plain text"},
    };
    for (const Case& c : cases) {
        // Set before the notice is sent and left alone until it has been read, since the device
        // decides the suffix.
        InputHub::SetCurrentDevice(c.device);
        banner->OnNotice(c.notice);
        Player::Step(2);
        EXPECT_EQ(Line(banner, 0), c.shown) << c.notice;
        // Brings the banner back to Hidden, and the frame after it lets the next case start from
        // there.
        banner->HideNow();
        Player::Step();
    }
    // Clears the shared device for later tests, and also sets up the last check: without a device
    // the key comes back unchanged.
    InputHub::SetCurrentDevice(nullptr);
    EXPECT_EQ(NotificationBanner::AppendDeviceSuffix("Key"), "Key");
}

}  // namespace notification_banner_test
