// Floating popups above the player and the queue that shows them one at a time.
#include "ui/hud/popups/EffectPopupQueue.h"
#include "presentation/popups/FloatingPopup.h"
#include "presentation/popups/FloatingPopupHooks.h"
#include "ui/hud/HudPopupSequencer.h"

#include "src/presentation/HudFixture.h"

#include "engine/Engine.h"
#include "ui/Image.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace floating_popup_test {

using namespace engine;
using namespace orvane;

// The HUD scene with a manager on the canvas and the player's body in view.
struct PopupScene : orvane::testing::HudScene {
    Ref<HudPopupSequencer> manager;

    // Adds the manager to the scene the base class has built and links it both ways, with the
    // canvas and with the HUD.
    PopupScene() {
        ui::EnsureRectTransform(canvas.get());
        manager = canvas->AddComponent<HudPopupSequencer>();
        manager->canvas = canvas->GetComponent<ui::Canvas>();
        hud->manager = manager;
    }

    // A popup in the area; with a graphic, its fades take several frames, without, one each.
    Ref<FloatingPopup> Popup(const std::string& name, bool withGraphic = false) {
        auto object = GameObject::Create(name);
        ui::EnsureRectTransform(object.get());
        object->transform()->SetParent(area.get(), false);
        auto popup = object->AddComponent<FloatingPopup>();
        popup->canvasArea = area;
        // The graphic gives the fades something to work on, which tests use to make one popup last
        // longer than another.
        if (withGraphic) popup->graphics.push_back(object->AddComponent<ui::Image>());
        return popup;
    }

    Ref<FloatingPopup> Queued(const std::string& name) {
        auto popup = Popup(name);
        // A waiting popup is inactive. The queue activates it when its turn comes, so activeSelf
        // tells the tests whether it has been shown.
        popup->gameObject()->SetActive(false);
        queue->queue.push_back(popup);
        return popup;
    }

    static float Y(const Ref<FloatingPopup>& popup) {
        // Only for a living popup: its transform is read directly.
        return dynamic_cast<ui::RectTransform*>(popup->transformPtr())->anchoredPosition().y;
    }
};

TEST(FloatingPopupTargets, StackSlideRiseAndHundredthsOfX) {
    struct Case {
        Vector2 anchor;
        int32_t stackIndex;
        bool sliding;
        float slideOffset, rise;
        Vector2 expected;
    };
    const std::vector<Case> cases{
        {{0.125f, 0}, 0, false, 0, 0, {0.12f, 5}},     // a half goes to the even hundredth
        {{0.375f, 0}, 0, false, 0, 0, {0.38f, 5}},
        {{-3.456f, 10}, 2, false, 0, 4, {-3.46f, 79}},  // 2 x 30 + 10 + 5 + 4
        {{0, 0}, 2, true, 12, 1, {0, 48}},              // a step below, plus the part travelled
    };
    for (const Case& c : cases) {
        // At rest, y is index x 30 + anchor + 5 + rise. While sliding it starts one step lower and
        // adds the offset: 30 + 12 + 0 + 5 + 1 = 48 in the last case. The x values 0.125 and 0.375
        // are exact in binary, so they are true ties.
        const Vector2 at = FloatingPopup::TargetPoint(c.anchor, c.stackIndex, c.sliding, c.slideOffset, c.rise);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.anchor.x;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.stackIndex;
    }
}

TEST(FloatingPopupShow, ThreePopupsStackAtZeroThirtyAndSixtyAndEachLeavesTheListItself) {
    PopupScene s;
    s.AddPlayer(Vector3(0, 0, 0));
    const auto oldest = s.Popup("Oldest");
    const auto middle = s.Popup("Middle");
    const auto newest = s.Popup("Newest");
    Player::Step();  // started: each follows the player
    for (const auto& popup : {oldest, middle, newest}) {
        // The show runs on by itself; Forget drops the task, and the frame that follows keeps the
        // three starts apart.
        popup->ShowAsync().Forget();
        Player::Step();
    }
    EXPECT_EQ(s.manager->activePopups, (std::vector<Ref<FloatingPopup>>{oldest, middle, newest}));
    Player::Step(40);  // slides done, all holding
    EXPECT_TRUE(oldest->isHolding && middle->isHolding && newest->isHolding);
    // The index counts from the newest popup, so an older one moves up by one whenever another is
    // shown.
    EXPECT_EQ(oldest->stackIndex, 2);
    EXPECT_EQ(middle->stackIndex, 1);
    EXPECT_EQ(newest->stackIndex, 0);
    EXPECT_FALSE(oldest->isSliding || middle->isSliding);
    // Compares differences, which leaves out the part of the height the popups share. Two steps of
    // 30 make 60.
    EXPECT_NEAR(PopupScene::Y(oldest) - PopupScene::Y(newest), 60.0f, 0.01f);
    EXPECT_NEAR(PopupScene::Y(middle) - PopupScene::Y(newest), 30.0f, 0.01f);

    Player::Step(90);
    EXPECT_TRUE(s.manager->activePopups.empty());
    // A reference to a destroyed object reads as false, which shows that the popup itself is gone
    // and not merely off the list.
    EXPECT_FALSE(oldest);
    EXPECT_FALSE(newest);
}

TEST(FloatingPopupShow, APopupThatEndsBeforeAnOlderOneLeavesTheOlderOneListed) {
    PopupScene s;
    s.AddPlayer(Vector3(0, 0, 0));
    const auto slow = s.Popup("Slow", true);
    const auto quick = s.Popup("Quick");
    Player::Step();
    slow->ShowAsync().Forget();
    Player::Step(5);  // still fading in
    quick->ShowAsync().Forget();
    // RunUntil steps until the condition holds and returns false if 200 frames were not enough.
    ASSERT_TRUE(Player::RunUntil([&] { return !quick; }, 200));
    ASSERT_TRUE(slow) << "the one with a graphic takes longer";
    // The older popup is first in the list. Removing the front entry instead of the popup that
    // ended would leave the wrong one here.
    EXPECT_EQ(s.manager->activePopups, std::vector<Ref<FloatingPopup>>{slow});

    const auto next = s.Popup("Next");
    Player::Step();
    EXPECT_NO_THROW(next->ShowAsync().Forget());
    // Only Next is newer now. A count that still included Quick would give 2.
    EXPECT_EQ(slow->stackIndex, 1);
}

// Leaves the popups' HUD hooks unset while it lives, then puts the registered ones back.
struct UnsetPopupHooks {
    // The initialisers run before the constructor's body, so the old hooks are saved before they
    // are cleared.
    FloatingPopupHooks::ActivePopupsFn* activePopups = FloatingPopupHooks::ActivePopups;
    FloatingPopupHooks::PlayerBodyFn* playerBody = FloatingPopupHooks::PlayerBody;
    UnsetPopupHooks() {
        FloatingPopupHooks::ActivePopups = nullptr;
        FloatingPopupHooks::PlayerBody = nullptr;
    }
    // Also runs when a failed ASSERT leaves the test early, so later tests find the hooks in
    // place.
    ~UnsetPopupHooks() {
        FloatingPopupHooks::ActivePopups = activePopups;
        FloatingPopupHooks::PlayerBody = playerBody;
    }
};

TEST(FloatingPopupShow, WithoutTheHudHooksAPopupFollowsNoBodyJoinsNoListAndStillEnds) {
    PopupScene s;
    s.AddPlayer(Vector3(2, 3, 0));
    const auto popup = s.Popup("Unhooked");
    const auto at = [&] { return dynamic_cast<ui::RectTransform*>(popup->transformPtr())->anchoredPosition(); };
    Player::Step(120);
    // Makes sure the popup starts away from 5; otherwise the later check could pass without any
    // movement.
    ASSERT_GT(std::abs(at().y - 5.0f), 1.0f) << "hooked, the popup follows the body";

    // Declared after the scene and so destroyed before it, which puts the hooks back while the
    // scene still exists.
    const UnsetPopupHooks unset;
    Player::Step(120);
    EXPECT_NEAR(at().x, 0.0f, 1e-3f);
    // With no body to follow the anchor is zero, which leaves the fixed 5.
    EXPECT_NEAR(at().y, 5.0f, 1e-3f);
    popup->ShowAsync().Forget();
    Player::Step();
    EXPECT_TRUE(s.manager->activePopups.empty());
    EXPECT_TRUE(Player::RunUntil([&] { return !popup; }, 300));
}

TEST(FloatingPopupShow, WithoutAMainCameraAPopupHeadsForZeroFive) {
    PopupScene s;
    s.AddPlayer(Vector3(2, 3, 0));
    const auto popup = s.Popup("Lonely");
    Object::Destroy(s.camera->gameObject());
    // Time enough for the popup to drift to its target, since it moves there over a number of
    // frames.
    Player::Step(120);
    const Vector2 at = dynamic_cast<ui::RectTransform*>(popup->transformPtr())->anchoredPosition();
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 5.0f, 1e-3f);
}

TEST(EffectPopupQueueShow, TheNextPopupWaitsForTheHoldAndASwitchClearsTheScreen) {
    PopupScene s;
    s.AddPlayer(Vector3(0, 0, 0));
    // The queue has to have started before popups are put into it.
    Player::Step();  // the queue starts
    const auto first = s.Queued("First");
    const auto second = s.Queued("Second");
    Player::Step();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf()) << "waits until the first one holds";
    ASSERT_TRUE(Player::RunUntil([&] { return first->isHolding; }, 60));
    // The hold of the first popup lets the second one through; two frames give the queue time to
    // notice it.
    Player::Step(2);
    EXPECT_TRUE(second->gameObject()->activeSelf());

    // A switch during the hold: both go, and a popup queued after shows at the next update.
    const auto third = s.Queued("Third");
    s.manager->OnSceneSwitchStarted("Village", "Forest");
    // The list is empty as soon as the call returns, while the popup objects are checked only
    // after the next frames.
    EXPECT_TRUE(s.manager->activePopups.empty());
    Player::Step(2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    // Third was still waiting when the switch came. Only popups already shown are cleared, and the
    // waiting one no longer has to sit out First's or Second's hold.
    EXPECT_TRUE(third->gameObject()->activeSelf());
    EXPECT_EQ(s.manager->activePopups, std::vector<Ref<FloatingPopup>>{third});
}

TEST(EffectPopupQueueShow, PopupsShownWithoutAPlayerBodyAreDroppedAndTheQueueMovesOn) {
    PopupScene s;
    // The last argument leaves the player without a body.
    s.AddPlayer(Vector3(0, 0, 0), false);
    Player::Step();
    const auto first = s.Queued("First");
    const auto second = s.Queued("Second");
    // Four frames are enough for both popups to be taken from the queue and dropped, so the first
    // one does not block the second.
    Player::Step(4);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(s.queue->queue.empty());
    EXPECT_TRUE(s.manager->activePopups.empty());
}

}  // namespace floating_popup_test
