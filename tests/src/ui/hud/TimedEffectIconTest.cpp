// The timed effect icon: its animation cycle per effect duration, the world pause, and its icon
// loads from the bundled effect icons by master-data rows.
#include "presentation/hud/TimedEffectIcon.h"

#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/tables/BuffSkillEffect.h"
#include "masterdata/tables/ItemEffectData.h"
#include "foundation/time/GameTimer.h"
#include "presentation/time/WorldPauseController.h"

#include "src/masterdata/tables10/Fixture.h"
#include "src/presentation/EventUiFixture.h"

#include "addressables/Addressables.h"
#include "engine/audio/MediaAssets.h"
#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace timed_effect_icon_test {

using namespace engine;
using namespace orvane;

// The last part of each key equals the IconName of a row below, which is how a row leads to the
// asset whose references are counted.
constexpr const char* RecoveryIcon = "UI/EffectIcon/fx_recovery";
constexpr const char* HasteIcon = "UI/EffectIcon/icon_buff_haste";
// Used for both the buff row and the effect entries. The two have to agree, or the entry finds no
// icon.
constexpr std::int32_t HasteKind = 3;

std::shared_ptr<GameTimer> Timer(float seconds) {
    auto timer = std::make_shared<GameTimer>();
    timer->Start(seconds);
    return timer;
}

// An icon whose animation state lasts 1 s, over an item-effect row and a buff row with icons.
struct IconScene {
    Ref<MasterDataHost> host;
    Ref<TimedEffectIcon> icon;
    std::shared_ptr<WorldPauseController> pause = std::make_shared<WorldPauseController>();
    std::shared_ptr<RuntimeAnimatorController> controller = orvane::testing::OneShotController(1.0f);

    IconScene() {
        t10::Native<ItemEffectData> item;
        // Rows are matched by Kind and not by Id: an entry made with 7 still shows the icon of
        // this row, whose Id is 1.
        item.Id = 1, item.Kind = masterdata::ItemEffectKind::Recovery, item.IconName = "fx_recovery";
        t10::Native<BuffSkillEffect> buff;
        buff.Id = 1, buff.Kind = HasteKind, buff.IconName = "icon_buff_haste";
        const auto dir = mdtest::DataFolder();
        host = t10::Host({t10::Table<ItemEffectData>(dir, {item}), t10::Table<BuffSkillEffect>(dir, {buff})});
        // The content folder and the media kinds are set before the addressables start up, and the
        // start is waited for, so the icon's first load finds them ready.
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        engine::MediaAssets::RegisterKinds();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        // The icon reads the pause through the global state. The scene keeps the same object, so
        // Pause and Resume in a test act on what the icon sees.
        GlobalGameState::SetWorldPause(pause);

        auto object = GameObject::Create("Icon");
        // The object stays inactive while it is put together, so the icon wakes only once its
        // image, overlay and animator are in place.
        object->SetActive(false);
        icon = object->AddComponent<TimedEffectIcon>();
        icon->iconImage = object->AddComponent<ui::Image>();
        icon->iconOverlay = GameObject::Create("Overlay")->AddComponent<ui::Image>();
        icon->animator = orvane::testing::AddAnimator(object.get(), controller);
        object->SetActive(true);
        Player::Step();
    }
    // The pause is global and would otherwise outlive the scene.
    ~IconScene() { GlobalGameState::SetWorldPause({}); }

    static std::int32_t RecoveryKind() { return static_cast<std::int32_t>(masterdata::ItemEffectKind::Recovery); }
    // Empty while no sprite is set, so a load that has not arrived fails the name check without a
    // null access.
    std::string Shown() const {
        const Ref<Sprite> sprite = icon->iconImage->sprite();
        return sprite ? sprite->name() : std::string();
    }
};

TEST(TimedEffectIconSlots, ACycleLastsTheEffectsDurationAndStandsStillWhileTheWorldIsPaused) {
    IconScene s;
    EXPECT_EQ(s.icon->animator->speed(), 0.0f) << "no entry yet: the icon stands still";
    s.icon->effectSlotA.SetValue(std::make_shared<ExtendableEffectEntry>(7, Timer(30.0f), IconScene::RecoveryKind()));
    // The state lasts 1 s, so a speed of 1 / 30 stretches one cycle over the 30 s effect. The
    // speed is right as soon as the slot changes; the sprite is checked a frame later.
    EXPECT_FLOAT_EQ(s.icon->animator->speed(), 1.0f / 30.0f);
    Player::Step();
    EXPECT_EQ(s.Shown(), "fx_recovery");
    EXPECT_EQ(s.icon->iconOverlay->sprite(), s.icon->iconImage->sprite());

    s.pause->Pause();
    Player::Step();
    EXPECT_EQ(s.icon->animator->speed(), 0.0f);
    s.pause->Resume();
    Player::Step();
    // Resuming brings back the speed of the running effect, not the animator's normal speed of 1.
    EXPECT_FLOAT_EQ(s.icon->animator->speed(), 1.0f / 30.0f);

    // Slot A still holds its entry, yet the newly set slot B takes over both the speed, 1 / 10,
    // and the picture.
    s.icon->effectSlotB.SetValue(std::make_shared<SingleEffectEntry>(0, Timer(10.0f), HasteKind));
    Player::Step();
    EXPECT_EQ(s.icon->currentEffectB, s.icon->effectSlotB.Value());
    EXPECT_FLOAT_EQ(s.icon->animator->speed(), 0.1f);
    EXPECT_EQ(s.Shown(), "icon_buff_haste");
}

TEST(TimedEffectIconSlots, WithoutTimerOrDurationTheSpeedStaysAndEachLoadIsReleased) {
    IconScene s;
    s.icon->effectSlotA.SetValue(std::make_shared<ExtendableEffectEntry>(1, Timer(20.0f), IconScene::RecoveryKind()));
    Player::Step();
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(RecoveryIcon), 1);

    const auto untimed = std::make_shared<ExtendableEffectEntry>(2, nullptr, IconScene::RecoveryKind());
    s.icon->effectSlotA.SetValue(untimed);
    EXPECT_NE(s.icon->currentEffectA, untimed) << "an entry without timer is ignored";

    // 1 / 0 gives no usable speed, so the 1 / 20 of the earlier effect stays. The entry is not
    // ignored, though: its icon is still loaded and shown.
    s.icon->effectSlotB.SetValue(std::make_shared<SingleEffectEntry>(0, Timer(0.0f), HasteKind));
    Player::Step();
    EXPECT_FLOAT_EQ(s.icon->animator->speed(), 1.0f / 20.0f) << "a duration of 0 leaves the speed";
    EXPECT_EQ(s.Shown(), "icon_buff_haste");
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(RecoveryIcon), 0) << "the earlier load is released";
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(HasteIcon), 1);

    GlobalGameState::SetWorldPause({});
    // A value that the icon would not set itself, so any write in the next frame would show.
    s.icon->animator->set_speed(2.0f);
    Player::Step();
    EXPECT_EQ(s.icon->animator->speed(), 2.0f) << "without a pause controller nothing is written";

    Object::Destroy(s.icon->gameObject());
    // Destroy takes effect only as the frame runs, so the last reference is counted after a step.
    Player::Step();
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(HasteIcon), 0);
}

}  // namespace timed_effect_icon_test
