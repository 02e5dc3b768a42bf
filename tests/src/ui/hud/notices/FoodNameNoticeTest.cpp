// The name notice of a dish found: it waits for the floating popups, shows the meal's name above
// the player, follows the player except during events, and hides after its timeline.
#include "ui/hud/notices/FoodNameLabel.h"
#include "ui/hud/notices/FoodNameNotifier.h"

#include "event/player/EventScriptPlayer.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/Combination.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudProjection.h"
#include "presentation/popups/FloatingPopup.h"

#include "src/presentation/AudioFixture.h"
#include "src/presentation/HudFixture.h"
#include "src/ui/menu/MenuContentFixture.h"

#include "engine/Engine.h"
#include "sound/SoundManager.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace food_name_notice_test {

using namespace engine;
using namespace orvane;

// Builds a canvas, a player, sounds and two dishes around one label and one notifier, then follows
// a dish event to the screen. A dish published on GameState::CombinationEvents makes the notifier
// keep a waiting check in `waitSubscription`, which fires once the sequencer has no active popups
// and shows the label. The label then fades, follows the player's body and hides by its own
// timeline. Tables and rows must be in place before the content starts, and the label's parts
// before the first frame. Tests move time by stepping frames, 60 to the second.
struct NoticeWorld : orvane::testing::HudScene {
    orvane::testing::AudioContent audio;
    menu_content_fixture::MenuContent content;
    Ref<AssetManager> sounds;
    Ref<HudPopupSequencer> manager;
    Ref<FoodNameLabel> label;
    Ref<FoodNameNotifier> notifier;
    Ref<PlayerController> player;

    NoticeWorld() {
        GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
        sounds = orvane::testing::AudioContent::MakeReadyManager(orvane::testing::AudioContent::BundledCatalog());
        content.Table("MealName", {{"3", "Sweet Stew"}, {"4", "Fish Pie"}});
        masterdata::CombinationT stew, pie;
        // The ids double as keys of the MealName table, so dish 3 reads "Sweet Stew" and dish 4
        // "Fish Pie".
        stew.Id = 3, stew.FoodA = 1, stew.FoodB = 2;
        pie.Id = 4, pie.FoodA = 1, pie.FoodB = 5;
        content.Rows<Combination>({stew, pie});
        content.Start();
        ui::EnsureRectTransform(canvas.get());
        manager = canvas->AddComponent<HudPopupSequencer>();
        manager->canvas = canvas->GetComponent<ui::Canvas>();
        hud->manager = manager;
        player = AddPlayer(Vector3(0, 0, 0));

        auto object = Child("Label", canvas);
        label = object->AddComponent<FoodNameLabel>();
        label->nameText = Child("Name", object)->AddComponent<ui::TextMeshProUGUI>();
        label->captionText = Child("Caption", object)->AddComponent<ui::TextMeshProUGUI>();
        label->backImage = Child("Back", object)->AddComponent<ui::Image>();
        label->iconGraphic = Child("Icon", object)->AddComponent<ui::Image>();
        label->showObject = Child("Shown", object);
        label->showObject->SetActive(false);
        // Both roles share one object, so a single activeSelf tells whether the notice is up.
        label->hideObject = label->showObject;
        notifier = GameObject::Create("Notifier")->AddComponent<FoodNameNotifier>();
        notifier->label = label;
        Player::Step();  // both start
    }

    // The parent is set without keeping the world position, so the child keeps its local values
    // under the new parent.
    static Ref<GameObject> Child(const std::string& name, const Ref<GameObject>& parent) {
        auto object = GameObject::Create(name);
        ui::EnsureRectTransform(object.get());
        object->transform()->SetParent(parent->transformPtr(), false);
        return object;
    }
    // Reads through the shared host, so it works only once the content has started.
    static Combination Dish(int32_t id) { return MasterDataHost::Instance()->Get<Combination>(id); }
    bool Showing() const { return label->showObject->activeSelf(); }
    // How often the notice's sound (slot 18) has played.
    size_t CueCount() const {
        // Counts over the whole recording, so the number adds up across a test and is not per
        // notice.
        size_t count = 0;
        for (const auto& call : sound::SoundManager::Recorded())
            if (call.eventName == sounds->GetAssetSlot18()->GetName()) ++count;
        return count;
    }
    // Worked out from where the body stands at the moment of the call, so call it after moving the
    // player.
    float ExpectedY(float offset) const {
        return HudProjection::ToLocalPoint(player->ControlledCharacter->transform()->position(), manager->CanvasRect(),
                                           offset)
            ->y;
    }
    // Rounds instead of truncating, so a product a hair under a whole number does not lose a
    // frame: 1.4 s is 84 frames.
    static void Seconds(double s) { Player::Step(static_cast<int>(std::lround(s * 60.0))); }
};

TEST(FoodNameNotice, TheNoticeWaitsForThePopupsThenShowsTheMealNameAndHidesAfterItsTimeline) {
    NoticeWorld w;
    auto popup = GameObject::Create("Popup");
    // The popup is inactive on purpose: its place in `activePopups` is enough to hold the notice
    // back.
    popup->SetActive(false);
    w.manager->activePopups.push_back(popup->AddComponent<FloatingPopup>());
    GameState::CombinationEvents.OnNext(NoticeWorld::Dish(3));
    Player::Step(30);
    EXPECT_FALSE(w.Showing()) << "a popup is on screen";
    EXPECT_EQ(w.CueCount(), 0u);

    // One frame after the list empties, the check must fire, play the sound once and show the
    // name.
    w.manager->activePopups.clear();
    Player::Step();
    ASSERT_TRUE(w.Showing());
    EXPECT_EQ(w.CueCount(), 1u);
    EXPECT_EQ(w.label->nameText->text(), "Sweet Stew");
    EXPECT_TRUE(w.label->captionText->gameObject()->activeSelf());
    NoticeWorld::Seconds(1.4);
    EXPECT_TRUE(w.Showing());
    EXPECT_NEAR(w.label->nameText->color().a, 1.0f, 1e-3f);
    // 30 more frames after the 84 make 114, which is 1.9 s.
    NoticeWorld::Seconds(0.5);  // 1.9 s: faded out and hidden
    EXPECT_FALSE(w.Showing());
    EXPECT_FALSE(w.label->captionText->gameObject()->activeSelf());
    EXPECT_NEAR(w.label->backImage->color().a, 0.0f, 1e-3f);
    EXPECT_TRUE(w.notifier->waitSubscription.IsDisposed()) << "each check fires once";
}

TEST(FoodNameNotice, TwoDishesInOneFrameBothStartOnTheSameUpdateAndAnEmptyRowIsIgnored) {
    NoticeWorld w;
    auto popup = GameObject::Create("Popup");
    popup->SetActive(false);
    w.manager->activePopups.push_back(popup->AddComponent<FloatingPopup>());
    // An empty row starts no check, so the handle still reads as disposed.
    w.notifier->OnFoodApplied(Combination());
    EXPECT_TRUE(w.notifier->waitSubscription.IsDisposed());
    GameState::CombinationEvents.OnNext(NoticeWorld::Dish(3));
    // The copy goes on reporting the first check after the notifier's field has moved to the
    // second one.
    const rx::Disposable first = w.notifier->waitSubscription;
    GameState::CombinationEvents.OnNext(NoticeWorld::Dish(4));
    EXPECT_FALSE(w.notifier->waitSubscription == first) << "the newer check is kept";
    Player::Step(3);
    EXPECT_FALSE(w.Showing());

    w.manager->activePopups.clear();
    Player::Step();
    EXPECT_TRUE(first.IsDisposed() && w.notifier->waitSubscription.IsDisposed()) << "both fired";
    // Starting the second check does not cancel the first: both play their sound, and the name
    // left on the label is the later one.
    EXPECT_EQ(w.CueCount(), 2u);
    EXPECT_EQ(w.label->nameText->text(), "Fish Pie") << "the second ran after the first on the same update";
}

TEST(FoodNameNotice, TheLabelFollowsThePlayerButKeepsItsPlaceDuringAnEvent) {
    NoticeWorld w;
    GameState::CombinationEvents.OnNext(NoticeWorld::Dish(3));
    // Two frames are needed: the first fires the check and shows the label, and by the second the
    // follow has moved it from the show's offset of 45 to its own of 50.
    Player::Step();
    Player::Step();
    EXPECT_NEAR(w.label->transform()->localPosition().y, w.ExpectedY(50.0f), 1e-3f);

    Player::Step(15);  // past the fade-in, whose rise moves the label on its own
    EventScriptPlayer::Instance()->SetPlaying(true);
    // Taken after the event starts and before the body moves, with no frame between, so any change
    // seen later would come from following.
    const Vector3 kept = w.label->transform()->localPosition();
    w.player->ControlledCharacter->transform()->set_position(Vector3(1, 1, 0));
    Player::Step(2);
    EXPECT_NEAR(w.label->transform()->localPosition().x, kept.x, 1e-3f);
    EXPECT_NEAR(w.label->transform()->localPosition().y, kept.y, 1e-3f);
    EventScriptPlayer::Instance()->SetPlaying(false);
    Player::Step();
    // After the event a single frame is enough to catch up, and the expected y now belongs to the
    // moved body.
    EXPECT_NEAR(w.label->transform()->localPosition().y, w.ExpectedY(50.0f), 1e-3f);
}

TEST(FoodNameNotice, AShowPlacesTheLabelFortyFivePixelsAboveTheBody) {
    NoticeWorld w;
    // Show is called directly and no frame passes, so the checks see the state it sets at once:
    // offset 45, the caption still transparent and the back image already opaque.
    w.label->Show(NoticeWorld::Dish(4));
    EXPECT_NEAR(w.label->transform()->localPosition().y, w.ExpectedY(45.0f), 1e-3f);
    EXPECT_EQ(w.label->nameText->text(), "Fish Pie");
    EXPECT_NEAR(w.label->captionText->color().a, 0.0f, 1e-6f);
    EXPECT_NEAR(w.label->backImage->color().a, 1.0f, 1e-6f);
}

}  // namespace food_name_notice_test
