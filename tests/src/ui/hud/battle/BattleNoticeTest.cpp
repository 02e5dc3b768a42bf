// The stacked battle notices from the bundled prefab: slots, counter, freeze under the battle
// overrides and removal after their second animation.
#include "ui/hud/windows/BattleNotice.h"
#include "ui/hud/windows/UiWindowLoader.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/status/StatusSetup.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/BattleOverrideFlags.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"

#include "src/presentation/HudFixture.h"
#include "support/CharacterStubs.h"

#include "addressables/Addressables.h"
#include "localization/LocalizationSettings.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace battle_notice_test {

using namespace engine;
using namespace orvane;

// A HUD scene with a window loader and a set of battle overrides. The notices read the overrides
// through the global state, and the scene shares the same object, so a test can change a flag
// while notices are on screen.
struct NoticeScene : orvane::testing::HudScene {
    Ref<UiWindowLoader> loader;
    std::shared_ptr<BattleOverrideFlags> overrides = std::make_shared<BattleOverrideFlags>();

    NoticeScene() {
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        localization::LocalizationSettings::InitializationOperation().WaitForCompletion();
        auto object = GameObject::Create("Loader");
        loader = object->AddComponent<UiWindowLoader>();
        loader->canvas = object->AddComponent<ui::Canvas>();
        hud->windowLoader = loader;
        GlobalGameState::SetBattleOverrides(overrides);
    }
    // Clears what the scene and its tests put into the global state. One test builds a scene per
    // loop round, and each must start without the last one's overrides.
    ~NoticeScene() {
        GlobalGameState::SetBattleOverrides({});
        GlobalGameState::SetBattle({});
        GlobalGameState::SetHud({});
    }
    // The popup call is not awaited. The notice joins the list before the call first waits, so
    // back() is the new one even though no frame has run.
    Ref<BattleNotice> Show(const char* kind) {
        loader->ShowPopupAsync(kind, 0).Forget();
        return loader->notices.back();
    }
    static float Y(const Ref<BattleNotice>& n) { return n->rect->anchoredPosition().y; }
};

TEST(BattleNoticeStack, ThreeNoticesStackAt0150And300AndTheDefeatOverrideCountsOnTheOldest) {
    NoticeScene s;
    const Ref<BattleNotice> first = s.Show(BattleNotice::CounterKindA);
    const Ref<BattleNotice> second = s.Show(BattleNotice::TextKindB);
    const Ref<BattleNotice> third = s.Show("Unknown");
    const float top = NoticeScene::Y(first);
    // Slots run downwards, 150 apart. Measuring from the first notice keeps the check free of the
    // prefab's own position.
    EXPECT_FLOAT_EQ(top - NoticeScene::Y(second), 150.0f);
    EXPECT_FLOAT_EQ(top - NoticeScene::Y(third), 300.0f);
    EXPECT_EQ(first->count, 0);
    EXPECT_EQ(first->total, 2);
    EXPECT_EQ(second->noticeText->text(), "Survive the onslaught");
    EXPECT_EQ(third->noticeText->text(), "Battle!") << "any other kind shows the default key";

    auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    auto unitObject = GameObject::Create("Unit");
    auto unit = unitObject->AddComponent<testsupport::RecordingCharacter>();
    auto profile = unitObject->AddComponent<StatusSetup>();
    profile->Status = std::make_shared<LifeStat>(0, 100, 100);
    unit->Components = std::make_shared<CharacterComponentBundle>();
    unit->Components->Component = profile;
    // The defeated unit has to belong to the battle, with a life stat and a linked profile, before
    // the defeat is applied.
    battle->AddUnit(unit);
    s.overrides->First = true;
    s.overrides->ApplyDefeat(true, false, unit);
    // The counter goes from 0 of 2 to 1 of 2 and its text follows in the same call. The text
    // notice below it must not react.
    EXPECT_EQ(first->count, 1);
    EXPECT_EQ(first->noticeText->text(), "Defeated 1/2");
    EXPECT_EQ(second->noticeText->text(), "Survive the onslaught");
}

TEST(BattleNoticeStack, ANoticeLeavesAfterItsSecondAnimationOrFreezesAfterItsFirstUnderAnOverride) {
    struct Case {
        bool overrideSet;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        NoticeScene s;
        // Set before the notices appear, so they run under the override from their first frame.
        s.overrides->Fourth = c.overrideSet;
        const Ref<BattleNotice> older = s.Show(BattleNotice::TextKindA);
        const Ref<BattleNotice> notice = s.Show(BattleNotice::CounterKindB);
        const float y = NoticeScene::Y(notice);
        if (!c.overrideSet) {
            // The older notice holds the upper slot. Closing it leaves a gap, and the lower notice
            // must not move up.
            s.loader->CloseWindow(older);
            Player::Step();
            EXPECT_EQ(s.loader->notices.size(), 1u);
            EXPECT_EQ(NoticeScene::Y(notice), y) << "the notices left keep their places";
        }
        // Ends on either outcome, removal or a stopped animator. The test for a dead Ref comes
        // first because the notice may be destroyed during the wait.
        Player::RunUntil([&] { return !notice || notice->animatorA->speed() == 0.0f; }, 600);
        if (c.overrideSet) {
            ASSERT_TRUE(notice) << "frozen on screen";
            EXPECT_EQ(NoticeScene::Y(notice), y);
            // A normalized time of 1 or more means the first animation has played through, so the
            // freeze did not cut it short.
            EXPECT_GE(notice->animatorA->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f);
            EXPECT_EQ(notice->animatorB->speed(), 0.0f);
            // A long further wait shows that the freeze is lasting and not just a pause before
            // removal. The older notice was not closed in this case, so the list still has two.
            Player::Step(300);
            EXPECT_TRUE(notice) << "and stays";
            EXPECT_EQ(s.loader->notices.size(), 2u);
        } else {
            EXPECT_FALSE(notice);
            EXPECT_TRUE(s.loader->notices.empty()) << "it took itself out of the list";
        }
    }
}

}  // namespace battle_notice_test
