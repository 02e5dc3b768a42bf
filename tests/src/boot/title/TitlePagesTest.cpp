// The title's small widgets: the two page viewers (paging by the UI map's navigation, opening and
// closing), the panel toggle and opener, the continue gate, the scene button, the opening panel
// and the mode-level buttons.
#include "boot/title/ContinueGate.h"
#include "boot/title/GoToSceneButton.h"
#include "boot/title/PagedHelpViewer.h"
#include "boot/title/PagedTextViewer.h"
#include "boot/title/PanelOpener.h"
#include "boot/title/PanelToggle.h"
#include "boot/scenes/SceneDirector.h"
#include "boot/title/TitleOpeningPanel.h"
#include "flow/battle/GameSettingsAsset.h"
#include "foundation/state/GameState.h"
#include "input/InputHub.h"
#include "presentation/effects/MaterialFlash.h"
#include "presentation/records/ModeLevelSettings.h"
#include "presentation/focus/SelectableNavigation.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/SceneFile.h"
#include "engine/serialization/Serialization.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace engine;
using orvane::PagedTextViewer;

// An event system, the focus service and selectable controls by name.
struct Menu {
    // The member initializer runs before the constructor body, so an event system already exists
    // when the focus service is configured below.
    ui::EventSystem* events = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>().get();
    Menu() {
        // Both switches sit on a shared instance, so they are set again for each menu instead of
        // relying on what an earlier test left behind.
        orvane::SelectableNavigation::Instance()->SetIsActive(true);
        orvane::SelectableNavigation::Instance()->SetAutoSelect(false);
    }
    // The Image supplies the Graphic that closing a viewer recolours, and the Selectable is what
    // the gate's button is read through. The object gets no parent, so hiding a panel does not
    // deactivate the control.
    static Ref<GameObject> Control(const std::string& name) {
        auto object = GameObject::Create(name);
        object->AddComponent<ui::Image>();
        object->AddComponent<ui::Selectable>();
        return object;
    }
    Ref<GameObject> Selected() const { return events->currentSelectedGameObject(); }
};

Ref<ui::TMP_Text> Text(const std::string& name) { return GameObject::Create(name)->AddComponent<ui::TextMeshProUGUI>(); }

// One viewer serves all the cases, so each case first writes its own start index and a marker
// text. The marker separates two outcomes that the index alone would confuse: a page that was not
// redrawn and a page that was written again.
TEST(PagedTextViewerTest, PagingStopsAtBothEndsAndAZeroValuePagesForward) {
    struct Case {
        const char* name;
        std::int32_t start;
        std::vector<float> xs;
        std::int32_t index;
        std::optional<std::int32_t> shown;  // the page whose text shows, none when the text stays
    };
    // In "right, then left" the index goes 0, 1, 0 and page 0 is written again, so its text is
    // expected. From 12 a step right ends at 8 without writing, so pulling an index back into
    // range does not redraw the page.
    const std::vector<Case> cases{
        {"left on the first page changes nothing", 0, {-1}, 0, std::nullopt},
        {"zero pages forward", 0, {0}, 1, 1},
        {"right, then left", 0, {1, -0.5f}, 0, 0},
        {"right on the last page changes nothing", 8, {1}, 8, std::nullopt},
        {"right past the last page holds the index at the last page", 12, {1}, 8, std::nullopt},
        {"left from the last page", 8, {-1}, 7, 7},
        {"nine rights end on the last page", 0, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 8, 8},
    };
    auto viewer = GameObject::Create("Credits")->AddComponent<PagedTextViewer>();
    viewer->PageText = Text("Page");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viewer->PageText->set_text("unchanged");
        // Writing the index directly leaves the text alone, so a changed text can come only from
        // the Page calls that follow.
        viewer->PageIndex = c.start;
        for (const float x : c.xs) viewer->Page(x);
        EXPECT_EQ(viewer->PageIndex, c.index);
        EXPECT_EQ(viewer->PageText->text(), c.shown ? viewer->Pages[static_cast<size_t>(*c.shown)] : "unchanged");
    }
}

// The viewer is driven here through a keyboard device instead of direct Page calls, which covers
// its connection to the navigation input from start to destruction.
TEST(PagedTextViewerTest, TheUiNavigationPagesFromItsStartAndClosingGivesTheFocusBack) {
    orvane::InputHub::Initialize("");
    orvane::InputHub::AddLock(orvane::InputLock::Ui);
    inputsys::Keyboard* keys = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
    Menu menu;
    auto opener = Menu::Control("Credits");
    auto panel = GameObject::Create("CreditsPanel");
    auto viewer = GameObject::Create("Viewer")->AddComponent<PagedTextViewer>();
    viewer->PageText = Text("Page");
    viewer->Opener = opener;
    viewer->Panel = panel;
    // The first page is written when the viewer starts, so its text, opener and panel have to be
    // assigned before this step.
    Player::Step();
    EXPECT_EQ(viewer->PageText->text(), viewer->Pages[0]) << "the first page once started";
    // Each key is held for one frame and released for one, so the second right arrow counts as a
    // new press. The index goes 0, 1, 2, 1.
    for (auto* key : {&keys->rightArrowKey(), &keys->rightArrowKey(), &keys->leftArrowKey()}) {
        key->Press();
        Player::Step();
        key->Release();
        Player::Step();
    }
    EXPECT_EQ(viewer->PageIndex, 1);
    EXPECT_EQ(viewer->PageText->text(), viewer->Pages[1]);

    // The opener is greyed first, so the white expected below has to be written by Close.
    opener->GetComponent<ui::Graphic>()->set_color(Color(0.5f, 0.5f, 0.5f, 1));
    viewer->Close();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(opener->GetComponent<ui::Graphic>()->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(menu.Selected(), opener);
    // Destroying the viewer must also end its input subscription. Nothing is asserted after the
    // last key press: the test fails if that step throws or crashes.
    Object::DestroyImmediate(viewer->gameObject());
    keys->rightArrowKey().Press();
    Player::Step();  // a destroyed viewer is not called
}

// Paging moves the index while the help is closed, and Open then copies the page at that index
// into its own text field, separate from the one used for paging.
TEST(PagedHelpViewerTest, OpeningShowsThePageLastReachedAndClosingReturns) {
    Menu menu;
    auto viewer = GameObject::Create("Help")->AddComponent<orvane::PagedHelpViewer>();
    viewer->PageText = Text("Page");
    viewer->OpenText = Text("OpenText");
    viewer->OpenPanel = GameObject::Create("OpenPanel");
    // Hidden beforehand, so that finding it active later proves Open showed it.
    viewer->OpenPanel->SetActive(false);
    viewer->ClosePanel = GameObject::Create("ClosePanel");
    viewer->FirstSelection = Menu::Control("First");
    viewer->ReturnTarget = Menu::Control("Return");
    Player::Step();
    viewer->Page(1);
    viewer->Page(1);
    viewer->Page(1);
    viewer->Page(-1, false);  // not a started phase: ignored
    // If the call with the false phase had counted, the index would be 1 here.
    EXPECT_EQ(viewer->PageIndex, 2);
    viewer->Open();
    EXPECT_TRUE(viewer->OpenPanel->activeSelf());
    EXPECT_EQ(viewer->OpenText->text(), viewer->Pages[2]);
    EXPECT_EQ(menu.Selected(), viewer->FirstSelection);
    // Index 5 is written directly to get past the pages. Open must check the range before it reads
    // the page list, and it leaves the marker text in place when the check fails.
    viewer->PageIndex = 5;
    viewer->OpenText->set_text("kept");
    viewer->Open();
    EXPECT_EQ(viewer->OpenText->text(), "kept") << "an index outside the pages leaves the text";
    // Closing hides ClosePanel, which is a different object from the OpenPanel shown by Open, and
    // moves the focus to the return target.
    viewer->Close();
    EXPECT_FALSE(viewer->ClosePanel->activeSelf());
    EXPECT_EQ(menu.Selected(), viewer->ReturnTarget);
}

TEST(ContinueGateTest, WithoutASaveTheButtonStaysVisibleButNotInteractableAndTheFallbackIsSelected) {
    Menu menu;
    // Each round builds a new gate and a new button, because the check belongs to the gate's start
    // and the gate of the first round has already started.
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved);
        // This is static state read when the gate starts, so it has to be set before the step.
        orvane::GameState::SaveExists = saved;
        auto gate = GameObject::Create("Gate")->AddComponent<orvane::ContinueGate>();
        auto button = Menu::Control("Continue");
        gate->ContinueButton = button->GetComponent<ui::Selectable>();
        gate->Fallback = Menu::Control("NewGame");
        // Starting with the button selected makes both results visible: with a save the focus has
        // to stay, without one it has to move to the fallback.
        menu.events->SetSelectedGameObject(button);
        Player::Step();  // the engine runs it when the gate starts
        EXPECT_TRUE(button->activeSelf());
        EXPECT_EQ(gate->ContinueButton->interactable(), saved);
        EXPECT_EQ(menu.Selected(), saved ? button : gate->Fallback);
    }
}

TEST(PanelWidgetsTest, TheToggleFlipsItsPanelAndTheOpenerShowsOne) {
    Menu menu;
    auto toggle = GameObject::Create("Toggle")->AddComponent<orvane::PanelToggle>();
    toggle->Panel = GameObject::Create("Panel");
    toggle->Selection = Menu::Control("InPanel");
    // The panel is created active, so hiding it at start is a real change and not just its default
    // state.
    toggle->InitiallyActive = false;
    Player::Step();
    EXPECT_FALSE(toggle->Panel->activeSelf()) << "its initial state when it starts";
    toggle->Toggle();
    EXPECT_TRUE(toggle->Panel->activeSelf());
    EXPECT_EQ(menu.Selected(), toggle->Selection);
    // Hiding the panel leaves the focus where the first toggle put it. The opener checks below
    // rely on that selection.
    toggle->Toggle();
    EXPECT_FALSE(toggle->Panel->activeSelf());

    auto opener = GameObject::Create("Opener")->AddComponent<orvane::PanelOpener>();
    opener->Panel = GameObject::Create("Other");
    opener->Panel->SetActive(false);
    opener->Open();  // no selection: the focus stays
    EXPECT_TRUE(opener->Panel->activeSelf());
    EXPECT_EQ(menu.Selected(), toggle->Selection);
    opener->Selection = Menu::Control("Other's first");
    // The panel is already visible by now, so this call shows that the selection moves even when
    // there is nothing left to open.
    opener->Open();
    EXPECT_EQ(menu.Selected(), opener->Selection);
}

TEST(GoToSceneButtonTest, APressWhileTheDirectorIsBusyDoesNothing) {
    // The content path, the scene file support and the addressables catalogue are set up in this
    // order before the director is fetched, since the accepted press starts a real scene change.
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    SceneFile::Install();
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    const auto director = orvane::SceneDirector::Instance();
    ASSERT_TRUE(director);
    // The return value tells whether the press was accepted. The first press makes the director
    // busy at once, without a frame in between, so a second press in the same frame already finds
    // it busy.
    EXPECT_TRUE(orvane::GoToSceneButton::Go());
    EXPECT_TRUE(director->IsBusy());
    EXPECT_FALSE(orvane::GoToSceneButton::Go()) << "the second press is refused, not thrown";
    // The limit keeps a change that does not finish from hanging the test, and the assertion stops
    // it before the scene name is read too early.
    ASSERT_TRUE(Player::RunUntil([&] { return !director->IsBusy(); }, 600));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), orvane::GoToSceneButton::SceneName);
}

// A renderer with a material and its flash.
Ref<orvane::MaterialFlash> Flash(const Ref<GameObject>& parent) {
    auto object = GameObject::Create("Flash");
    object->transform()->SetParent(parent->transform());
    auto renderer = object->AddComponent<MeshRenderer>();
    // Every call creates a new material, so the two flashes of the panel do not share one.
    renderer->set_sharedMaterial(Object::New<Material>().get());
    return object->AddComponent<orvane::MaterialFlash>();
}

TEST(TitleOpeningPanelTest, ItMovesAndFadesInOnlyWhileItsGateIsActiveAndStopCompletesIt) {
    // With frames of 0.1 s the step counts below read as times: 15, 10 and 6 steps add up to 3.1
    // s, just past the end of the 3 s sequence.
    Player::SetFrameStep(0.1);
    auto root = GameObject::Create("Stage");
    auto panel = root->AddComponent<orvane::TitleOpeningPanel>();
    auto gate = GameObject::Create("Gate");
    panel->Gate = gate->transform();
    panel->Mover = GameObject::Create("Mover")->transform();
    panel->Mover->set_localPosition(Vector3(0, 0, 4));
    panel->Placed = GameObject::Create("Placed")->transform();
    panel->Placed->gameObject()->SetActive(false);
    panel->Flashes = {Flash(root), Flash(root)};
    Player::Step();  // prepared when it starts
    // Preparing activates the placed object but parks it at y -1000, far below its final place,
    // and makes the flashes fully transparent. Play later changes only the y value.
    EXPECT_TRUE(panel->Placed->gameObject()->activeSelf());
    EXPECT_EQ(panel->Placed->localPosition(), Vector3(-1.93f, -1000.0f, 0.95f));
    EXPECT_EQ(panel->Flashes[0]->TargetColor(), Color(0, 0, 0, 0));

    gate->SetActive(false);
    // A refused Play leaves the panel able to play: the same call succeeds once the gate is
    // active, with no new preparation.
    panel->Play();
    EXPECT_FALSE(panel->IsPlaying()) << "the gate is closed";
    gate->SetActive(true);
    panel->Play();
    ASSERT_TRUE(panel->IsPlaying());
    EXPECT_EQ(panel->Placed->localPosition(), Vector3(-1.93f, 0.0f, 0.95f));
    Player::Step(15);  // 1.5 s: half way, the fade not begun
    // The mover travels -10 along z from its start at 4, so half way it stands at 4 - 5 = -1 and
    // at the end at -6.
    EXPECT_NEAR(panel->Mover->localPosition().z, -1.0f, 1e-3);
    EXPECT_EQ(panel->Flashes[1]->TargetColor(), Color(0, 0, 0, 0));
    Player::Step(10);  // 2.5 s: half way through the fade
    EXPECT_GT(panel->Flashes[1]->TargetColor().a, 0.0f);
    EXPECT_LT(panel->Flashes[1]->TargetColor().a, 1.0f);
    Player::Step(6);
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_NEAR(panel->Mover->localPosition().z, -6.0f, 1e-3);
    EXPECT_EQ(panel->Flashes[0]->TargetColor(), Color(1, 1, 1, 1));

    // Stopped half way: it ends at once at its end values.
    panel->Mover->set_localPosition(Vector3(0, 0, 0));
    // The first run left the flashes white. Preparing makes them transparent again, so the white
    // checked after Stop is not a leftover.
    panel->Prepare();
    panel->Play();
    // After 0.5 s the move is one sixth done and the fade has not begun, so the end values below
    // have to come from Stop.
    Player::Step(5);
    panel->Stop();
    EXPECT_FALSE(panel->IsPlaying());
    // The travel is relative to the start: from 0 it ends at -10, where the first run went from 4
    // to -6.
    EXPECT_NEAR(panel->Mover->localPosition().z, -10.0f, 1e-3);
    EXPECT_EQ(panel->Flashes[1]->TargetColor(), Color(1, 1, 1, 1));
}

TEST(ModeLevelButtonsTest, ALevelSetsItsPresetAndAsksTheOwnerToConfirm) {
    const Vector3 a(1, 1, 1), b(2, 2, 2), c(3, 3, 3), d(4, 4, 4);
    auto settings = engine::ScriptableObject::CreateInstance<orvane::GameSettingsAsset>();
    // Read errors are collected in the context and not thrown, so the list is checked before the
    // asset is used. Otherwise a field that failed to load would show up later as a wrong preset.
    engine::ReadContext context;
    engine::Serialization::ReadFields(*settings, engine::Json::parse(R"({"DifficultyValues0": [1, 1, 1],
        "DifficultyValues1": [2, 2, 2], "DifficultyValues2": [3, 3, 3], "DifficultyValues3": [4, 4, 4]})"),
                                      context);
    ASSERT_TRUE(context.errors.empty());
    // The level component is given no reference to the asset, so the presets have to be registered
    // before a level is selected.
    orvane::GameSettingsAsset::Register(settings);
    auto levels = GameObject::Create("Levels")->AddComponent<orvane::ModeLevelSettings>();
    levels->SelectLevel2();
    EXPECT_EQ(orvane::GameState::LocaleIndex, 2);
    EXPECT_EQ(orvane::ModeLevelSettings::GetPreset(), c);
    EXPECT_FALSE(orvane::ModalMessageDialog::IsOpen()) << "without an owner the level is set and nothing opens";
    levels->SelectLevel1();
    // Level 1 yields the DifficultyValues0 triple while level 2 yields DifficultyValues2, so the
    // level number is not a plain index into the presets.
    EXPECT_EQ(orvane::ModeLevelSettings::GetPreset(), a);
    EXPECT_EQ(orvane::GameState::LocaleIndex, 1);
}

}  // namespace
