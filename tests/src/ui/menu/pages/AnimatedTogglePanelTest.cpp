// The paged panel under the carousel stepped by frame: the page 2 start, page 0 with and without
// the player's body, inputs while waiting or under the dialog, the page the carousel settles on
// over locked entries, a busy scene director, and the sub-item operations.
#include "ui/menu/system/AnimatedTogglePanel.h"

#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/menu/system/MenuCloseListener.h"
#include "presentation/focus/MenuCursorBase.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "src/ui/menu/pages/CarouselFixture.h"
#include "support/CharacterStubs.h"

#include "addressables/Addressables.h"
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace animated_toggle_panel_test {

using namespace carousel_fixture;
using orvane::AnimatedTogglePanel;
using orvane::MenuCursorBase;
using orvane::MenuPageEntry;

// Ties seven pages to the fixture's carousel, so that a shoulder press reaches both and the page
// follows the entry on which the carousel settles.
class AnimatedTogglePanelTest : public CarouselTest {
protected:
    void SetUp() override {
        // The base builds the carousel that the panel is given below, so it has to run first.
        CarouselTest::SetUp();
        auto menu = GameObject::Create("Menu");
        listener = menu->AddComponent<orvane::MenuCloseListener>();
        listener->MenuObject = menu;
        panelObject = GameObject::Create("Pages");
        // The panel is off while its fields are filled; OpenMenu or the test itself gives it the
        // first enable.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<AnimatedTogglePanel>();
        panel->OverlayObject = GameObject::Create("Overlay");
        panel->OverlayBehaviour = panel->OverlayObject->AddComponent<ui::Image>();
        panel->CloseListener = listener;
        panel->Carousel = carousel;
        panel->FrameObject = GameObject::Create("Frame");
        // The frame starts hidden, so finding it active later shows that the panel opened.
        panel->FrameObject->SetActive(false);
        // One page for each of the carousel's seven entries, in the same order, because the
        // settled entry number is used as the page number.
        for (int n = 0; n < 7; ++n) panel->Pages.push_back(MakePage(n));

        auto directory = GameObject::Create("Directory")->AddComponent<orvane::SceneObjectDirectory>();
        player = GameObject::Create("PlayerController")->AddComponent<orvane::PlayerController>();
        // The panel finds the player through the directory under this name, so the registration
        // must precede the first open.
        directory->Registry->RegisterObject(player, orvane::PlayerController::ObjectName);
        GiveBody(true);
    }

    // Root and Body are separate objects, neither the parent of the other, so each must be
    // switched by itself. The sub-items stay active and only their cursors start disabled.
    static MenuPageEntry MakePage(int n) {
        MenuPageEntry page;
        page.Root = GameObject::Create("Page" + std::to_string(n));
        page.Root->SetActive(false);
        page.Body = GameObject::Create("Body" + std::to_string(n));
        page.Body->SetActive(false);
        page.Body->AddComponent<MenuCursorBase>();
        for (int i = 0; i < 2; ++i) {
            auto item = GameObject::Create("Sub" + std::to_string(n) + "." + std::to_string(i));
            item->AddComponent<MenuCursorBase>()->set_enabled(false);
            page.SubItems.push_back(item);
        }
        for (int i = 0; i < 4; ++i)
            page.Behaviours.push_back(GameObject::Create("Part" + std::to_string(i))->AddComponent<ui::Image>());
        return page;
    }
    // Changes only the player. The panel learns of it at its next enable or through
    // RefreshPlayerState.
    void GiveBody(bool body) {
        player->ControlledCharacter =
            body ? Ref<orvane::CharacterBase>(GameObject::Create("Body")->AddComponent<testsupport::RecordingCharacter>())
                 : Ref<orvane::CharacterBase>();
    }
    // The panel first, so that it tells the carousel where to start.
    void OpenMenu() {
        // In this order the start page is known before the carousel builds its strip.
        panelObject->SetActive(true);
        carouselObject->SetActive(true);
        Player::Step();
    }
    const MenuPageEntry& Page(int n) const { return panel->Pages[static_cast<size_t>(n)]; }
    static Ref<MenuCursorBase> CursorOf(const Ref<GameObject>& object) { return object->GetComponent<MenuCursorBase>(); }
    // Both flags are needed, because during a scroll the body is already hidden while the root
    // still stands.
    bool Shown(int n) const { return Page(n).Root->activeSelf() && Page(n).Body->activeSelf(); }
    // The overlay can be hidden through its object or through its behaviour, so it counts as shown
    // only when both are on.
    bool OverlayShown() const { return panel->OverlayObject->activeSelf() && panel->OverlayBehaviour->enabled(); }
    static int DecideSounds() { return Plays(orvane::AssetManager::Instance()->GetAssetSlot07()->GetName()); }
    // The input is with the page when its body cursor is unlocked, the first sub-item's cursor is
    // off, and cancel may close the menu. The second sub-item is not looked at.
    bool AtPageLevel(int n) const {
        return !CursorOf(Page(n).Body)->Locked() && !CursorOf(Page(n).SubItems[0])->enabled() && listener->CloseFlag();
    }

    Ref<orvane::MenuCloseListener> listener;
    Ref<GameObject> panelObject;
    Ref<AnimatedTogglePanel> panel;
    Ref<orvane::PlayerController> player;
};

TEST_F(AnimatedTogglePanelTest, StartingAtPageTwoHidesTheOverlayAndOpensTheCarouselThere) {
    // This must come before OpenMenu, since the enable reads it.
    panel->StartAtThirdPage(true);
    OpenMenu();
    EXPECT_EQ(panel->PageNumber, 2);
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(AtPageLevel(2));
    EXPECT_TRUE(panel->FrameObject->activeSelf());
    EXPECT_EQ(carousel->CurrentIndex(), 2);
    EXPECT_EQ(panel->Index(), AnimatedTogglePanel::DirectStartIndex);
}

TEST_F(AnimatedTogglePanelTest, PageZeroOpensInsideItsFirstSubItemWithoutABody) {
    for (bool body : {true, false}) {
        SCOPED_TRACE(body ? "with a body" : "without a body");
        GiveBody(body);
        // Both objects go off so that OpenMenu is a real enable on the second pass too, with the
        // changed body taken into account.
        panelObject->SetActive(false);
        carouselObject->SetActive(false);
        sound::SoundManager::ClearRecorded();
        OpenMenu();
        EXPECT_EQ(panel->PlayerHasNoBody(), !body);
        EXPECT_TRUE(Shown(0));
        EXPECT_EQ(OverlayShown(), body);
        EXPECT_TRUE(listener->CloseFlag()) << "cancel may close the menu from either";
        // Without a body the input goes straight to the first sub-item, so the page's own cursor
        // is locked and the sub-item's is enabled.
        EXPECT_EQ(CursorOf(Page(0).Body)->Locked(), !body);
        EXPECT_EQ(CursorOf(Page(0).SubItems[0])->enabled(), !body);
        for (int i = 0; i < 4; ++i) {
            // Without a body only the object of element 0 stays active, yet the behaviour on it is
            // disabled like the other three.
            EXPECT_EQ(Page(0).Behaviours[i]->gameObject()->activeSelf(), body || i == 0) << "element " << i;
            EXPECT_EQ(Page(0).Behaviours[i]->enabled(), body) << "element " << i;
        }
        // Entering the first sub-item as part of opening is silent; the sound belongs to a choice
        // made by hand.
        EXPECT_EQ(DecideSounds(), 0);
    }

    // Entering a sub-item by hand plays the decide sound (not on page 0 without a body) and clears
    // the close flag; focusing the page takes the input back.
    GiveBody(true);
    // The loop ended without a body, and the panel has to hear of the new one before
    // SelectSubItem, or the decide sound would stay out on page 0.
    panel->RefreshPlayerState();
    panel->SelectSubItem(1);
    EXPECT_FALSE(listener->CloseFlag());
    EXPECT_TRUE(CursorOf(Page(0).SubItems[1])->enabled());
    EXPECT_TRUE(CursorOf(Page(0).Body)->Locked());
    EXPECT_FALSE(panel->OverlayObject->activeSelf());
    EXPECT_EQ(DecideSounds(), 1);
    panel->FocusPage();
    EXPECT_FALSE(CursorOf(Page(0).SubItems[1])->enabled());
    EXPECT_FALSE(CursorOf(Page(0).Body)->Locked());
    // After the focus returns, the page's cursor can take the selection again.
    EXPECT_TRUE(CursorOf(Page(0).Body)->Reselect());
    EXPECT_TRUE(listener->CloseFlag());
}

TEST_F(AnimatedTogglePanelTest, ASteppedCarouselShowsThePageItSettlesOn) {
    panel->StartAtThirdPage(true);
    OpenMenu();
    // The opening scroll must be over first. Otherwise its settling could be mistaken for the end
    // of the step tested below.
    ASSERT_TRUE(Player::RunUntil([&] { return !panel->WaitingForCarousel() && !carousel->Offset(); }, 60));
    Player::Step(30);

    // Under the dialog neither the carousel nor the panel moves.
    orvane::ModalMessageDialog::Open("Sure?", "Yes", [] {}, "No", [] {});
    Step(true);
    // The dialog blocks both sides. Had only one of them taken the press, page and carousel would
    // have drifted apart.
    EXPECT_FALSE(panel->WaitingForCarousel());
    EXPECT_TRUE(Shown(2));
    orvane::ModalMessageDialog::Close();

    Step(true);
    EXPECT_TRUE(panel->WaitingForCarousel());
    // The body goes at once with the press, while the old root stays until the carousel has
    // settled.
    EXPECT_FALSE(Page(2).Body->activeSelf());
    EXPECT_TRUE(Page(2).Root->activeSelf()) << "the root waits for the carousel";
    ASSERT_TRUE(Player::RunUntil([&] { return !panel->WaitingForCarousel(); }, 60));
    // The carousel went from 2 to 5 in one press, and the panel takes the number from there
    // instead of adding one itself.
    EXPECT_EQ(panel->PageNumber, 5) << "over the locked entries 3 and 4";
    EXPECT_FALSE(Page(2).Root->activeSelf());
    EXPECT_TRUE(Shown(5));
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(AtPageLevel(5));
}

TEST_F(AnimatedTogglePanelTest, InputWhileWaitingOrSwitchedOffChangesNothing) {
    // With nothing locked, two presses lead from 0 to 2 without a skip.
    orvane::GameState::MilestoneLevel = 2;
    OpenMenu();
    Step(true);
    ASSERT_TRUE(panel->WaitingForCarousel());
    // A second step while waiting moves the carousel on; the panel follows where it settles.
    Step(true);
    EXPECT_TRUE(panel->WaitingForCarousel());
    ASSERT_TRUE(Player::RunUntil([&] { return !panel->WaitingForCarousel(); }, 60));
    // The panel goes directly to the last entry; page 1 is passed over because the carousel did
    // not come to rest there.
    EXPECT_EQ(panel->PageNumber, 2);

    // The panel passes the switch on to its carousel, so the press below moves neither.
    panel->SetInputEnabled(false);
    Step(true);
    EXPECT_FALSE(panel->WaitingForCarousel());
    EXPECT_EQ(carousel->CurrentIndex(), 2) << "the carousel is switched off with it";
    EXPECT_TRUE(Shown(2));
}

TEST_F(AnimatedTogglePanelTest, NothingOpensWhileTheSceneDirectorIsBusy) {
    // The director loads a real scene, so the test content and its catalog must be ready before
    // LoadAdditive.
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    addressables::Addressables::LoadContentCatalogAsync("catalog.json").WaitForCompletion();
    auto director = orvane::SceneDirector::Instance();
    director->LoadAdditive("LakeDay", nullptr);
    // The rest of the test depends on the load still running, so this is asserted and not only
    // expected.
    ASSERT_TRUE(director->IsBusy());
    // The enable comes while the director is busy: no page, no frame and no input.
    panelObject->SetActive(true);
    EXPECT_FALSE(Page(0).Root->activeSelf());
    EXPECT_FALSE(panel->FrameObject->activeSelf());
    EXPECT_FALSE(panel->InputEnabled());
    carouselObject->SetActive(true);
    Step(true);
    EXPECT_FALSE(panel->WaitingForCarousel()) << "no input is bound";

    ASSERT_TRUE(Player::RunUntil([&] { return !director->IsBusy(); }, 600));
    // Nothing opens by itself once the director is free. Open has to be called again after the
    // enable was turned away.
    panel->Open();
    EXPECT_TRUE(Shown(0));
    panel->Open();
    EXPECT_TRUE(panel->InputEnabled()) << "a second open in the same enable changes nothing";
    // The scene is unloaded again and the unload waited for, so that it does not stay on for tests
    // after this one in the same process.
    director->UnloadAdditive("LakeDay");
    EXPECT_TRUE(Player::RunUntil([&] { return !director->IsBusy(); }, 600));
}

TEST_F(AnimatedTogglePanelTest, DisablingHidesThePageAndPageNumbersOutsideAreReported) {
    OpenMenu();
    // Root and body are both hidden on disable, which matters as they are not children of the
    // panel.
    panelObject->SetActive(false);
    EXPECT_FALSE(Page(0).Root->activeSelf());
    EXPECT_FALSE(Page(0).Body->activeSelf());

    // Messages from opening are dropped, so those found below come from the calls made here.
    engine::Debug::ClearCaptured();
    // MakePage gives two sub-items, so 0 and 1 are the valid numbers.
    panel->SubItemNumber = 5;
    panel->EnterSubItem();
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "AnimatedTogglePanel: no sub-item 5"));
    // Pages run from 0 to 6. A number outside is logged as an error and not used as an index.
    panel->PageNumber = 9;
    panel->ShowPage();
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "AnimatedTogglePanel: no page 9"));

    // Without a player the body state stays.
    orvane::GlobalGameState::SetSceneObjects({});
    panel->RefreshPlayerState();
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, AnimatedTogglePanel::NoPlayerLog));
    // The body found at opening still counts, since a failed lookup leaves the last answer in
    // place.
    EXPECT_FALSE(panel->PlayerHasNoBody());
}

}  // namespace animated_toggle_panel_test
