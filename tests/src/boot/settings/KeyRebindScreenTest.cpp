#include "boot/settings/KeyRebindScreen.h"

#include "input/BindingQuery.h"
#include "input/IGameInputActions.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "src/boot/SettingsFixture.h"

#include "addressables/Addressables.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvane {
namespace {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// A glyph image that counts the refreshes it is asked for.
class SpyGlyph : public GlyphImage {
public:
    int refreshes = 0;
    void HandleDevice(inputsys::InputDevice*) override { ++refreshes; }
    const inputsys::InputControl* GetKey() override { return nullptr; }
};

class KeyRebindScreenTest : public settingstest::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        InputHub::Initialize("");
        InputHub::AddLock(InputLock::Ui);
        pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
        keys = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
        InputHub::SetCurrentDevice(pad);
        Model();

        auto object = GameObject::Create("KeyRebind");
        object->SetActive(false);
        screen = object->AddComponent<KeyRebindScreen>();
        for (auto* list : {&screen->IdleObjects, &screen->ListeningObjects})
            for (auto& o : *list) o = GameObject::Create("State");
        screen->Cursor = GameObject::Create("Cursor")->AddComponent<MenuCursorBase>();
        screen->ParentCursor = GameObject::Create("ParentCursor")->AddComponent<MenuCursorBase>();
        screen->TabPanel = GameObject::Create("Tabs")->AddComponent<AnimatedTogglePanel>();
        screen->InputGuard = GameObject::Create("Guard")->AddComponent<ui::Image>();
        screen->ModeSwitch = GameObject::Create("Mode")->AddComponent<ui::Image>();
        screen->ResetButton = GameObject::Create("Reset")->AddComponent<ui::Button>();
        screen->PromptImage = GameObject::Create("Prompt")->AddComponent<ui::Image>();
        screen->PromptGlyph = prompt = GameObject::Create("PromptGlyph")->AddComponent<SpyGlyph>();
        screen->ScreenGlyphs.push_back(screenGlyph = GameObject::Create("ScreenGlyph")->AddComponent<SpyGlyph>());
        for (int i = 0; i < 8; ++i) {
            rows.push_back(GameObject::Create("RowGlyph")->AddComponent<SpyGlyph>());
            screen->RowGlyphs.push_back(rows.back());
            screen->RowButtons.push_back(GameObject::Create("Row" + std::to_string(i))->AddComponent<ui::Button>());
        }
        object->SetActive(true);
        Player::Step();
    }

    static std::string GamepadControl(const inputsys::InputAction* action) {
        return BindingQuery::GetBindingControlName(action, "Gamepad");
    }
    static bool UiActionsOn() {
        const UIActions ui = InputHub::Actions()->UI();
        return ui.Action02()->enabled() && ui.Action03()->enabled() && ui.Action09()->enabled() &&
               ui.Action01()->enabled();
    }
    static void Tap(inputsys::ButtonControl& button, int frames = 1) {
        button.Press();
        Player::Step();
        button.Release();
        for (int i = 0; i < frames; ++i) Player::Step();
    }
    bool RowsInteractable(bool value) const {
        for (const auto& button : screen->RowButtons)
            if (button->interactable() != value) return false;
        return true;
    }

    inputsys::Gamepad* pad = nullptr;
    inputsys::Keyboard* keys = nullptr;
    Ref<KeyRebindScreen> screen;
    Ref<SpyGlyph> prompt, screenGlyph;
    std::vector<Ref<SpyGlyph>> rows;
};

TEST_F(KeyRebindScreenTest, ARowListensWithTheMenuOffAndIgnoresAnotherSelection) {
    EXPECT_EQ(screen->Actions.size(), 8u);
    EXPECT_EQ(screen->Actions[0], InputHub::Actions()->Gameplay().Action10());
    EXPECT_FALSE(screen->ParentCursor->Reselect());
    EXPECT_TRUE(UiActionsOn());

    screen->SelectRow(2);
    EXPECT_TRUE(screen->IsRebinding);
    EXPECT_EQ(screen->RebindIndex, 2);
    EXPECT_EQ(screen->RebindDevice, pad);
    EXPECT_EQ(screen->Cursor->Current(), screen->RowButtons[2]->gameObject());
    EXPECT_FALSE(rows[2]->enabled());
    EXPECT_TRUE(RowsInteractable(false));
    EXPECT_FALSE(UiActionsOn());
    EXPECT_TRUE(InputHub::SuspendDeviceTracking());
    EXPECT_TRUE(InputHub::Actions()->ExtraAction2()->enabled());
    EXPECT_TRUE(screen->ListeningObjects[0]->activeSelf());
    EXPECT_FALSE(screen->IdleObjects[0]->activeSelf());
    EXPECT_EQ(screen->TabPanel->Index(), 0);
    EXPECT_FALSE(screen->ModeSwitch->enabled());
    EXPECT_TRUE(screen->Cursor->Locked());

    screen->SelectRow(5);
    EXPECT_EQ(screen->SelectedIndex, 2) << "a row listens already";
    EXPECT_EQ(screen->RebindIndex, 2);
    screen->IsCapturing = true;
    screen->CancelRebind();
    screen->SelectRow(5);
    EXPECT_EQ(screen->SelectedIndex, 2) << "a press is being captured";
    screen->IsCapturing = false;

    screen->SelectRow(2);
    int submits = 0;
    InputHub::Actions()->UI().Action02()->performed.Add([&](const auto&) { ++submits; });
    keys->enterKey().Press();
    Player::Step();
    EXPECT_EQ(InputHub::GetCurrentDevice(), pad) << "listening does not track the device";
    EXPECT_EQ(submits, 0) << "the press is not a menu command";
    EXPECT_TRUE(screen->IsCapturing) << "it is captured instead";
    screen->CancelRebind();
    EXPECT_FALSE(screen->IsRebinding);
    EXPECT_TRUE(UiActionsOn());
    EXPECT_TRUE(rows[2]->enabled());
    EXPECT_TRUE(RowsInteractable(true));
    EXPECT_FALSE(InputHub::Actions()->ExtraAction2()->enabled());
    EXPECT_EQ(screen->TabPanel->Index(), 1);
}

TEST_F(KeyRebindScreenTest, TwoQuickPressesCaptureOnceAndTheRowTakesTheFirst) {
    screen->SelectRow(2);
    inputsys::InputAction* row = screen->Actions[2];
    pad->buttonSouth().Press();
    Player::Step();
    EXPECT_TRUE(screen->IsCapturing);
    InputHub::Actions()->ExtraAction2()->started.Invoke(inputsys::InputAction::CallbackContext{});  // a second press
    pad->buttonSouth().Release();
    for (int i = 0; i < 4; ++i) Player::Step();
    EXPECT_EQ(settingstest::SettingsTest::Logged(engine::LogType::Log, "key pressed (capturing True)"), 1u);
    EXPECT_EQ(GamepadControl(row), "buttonSouth");
    EXPECT_FALSE(screen->IsCapturing);
    EXPECT_FALSE(screen->IsRebinding) << "back to idle";
    EXPECT_TRUE(UiActionsOn());
    EXPECT_NE(Model()->KeyBindingOverrides->Value().find("buttonSouth"), std::string::npos);
    EXPECT_EQ(ReadBack()->KeyBindingOverrides.value_or(""), Model()->KeyBindingOverrides->Value()) << "a capture commits";
}

TEST_F(KeyRebindScreenTest, AConfirmedResetWritesTheOverridesWithoutACommitAndRefreshesRowGlyphsNextFrame) {
    const auto asset = InputHub::Actions()->Asset();
    screen->Actions[0]->ApplyBindingOverride(0, "<Gamepad>/buttonNorth");
    Model()->KeyBindingOverrides->SetValue(inputsys::SaveBindingOverridesAsJson(*asset));
    ASSERT_TRUE(Model()->Commit(false));
    const std::optional<std::string> stored = ReadBack()->KeyBindingOverrides;

    screen->SelectRow(1);
    screen->ConfirmReset();
    EXPECT_FALSE(ModalMessageDialog::IsOpen()) << "no reset while a row listens";
    screen->CancelRebind();
    Tap(pad->buttonWest());  // the menu's reset action
    ASSERT_TRUE(ModalMessageDialog::IsOpen());
    EXPECT_TRUE(screen->Cursor->Locked());
    EXPECT_FALSE(screen->InputGuard->enabled());
    EXPECT_TRUE(RowsInteractable(false));
    EXPECT_EQ(screen->TabPanel->Index(), 0);
    screen->ConfirmReset();  // the dialog is open: nothing

    const int rowsBefore = rows[0]->refreshes;
    const int promptBefore = prompt->refreshes;
    const int screenBefore = screenGlyph->refreshes;
    ModalMessageDialog::Instance()->FirstAction();
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    asset->Disable();
    const std::string clean = inputsys::SaveBindingOverridesAsJson(*asset);
    asset->Enable();
    EXPECT_EQ(Model()->KeyBindingOverrides->Value(), clean);
    EXPECT_EQ(ReadBack()->KeyBindingOverrides, stored) << "nothing is committed";
    EXPECT_EQ(GamepadControl(screen->Actions[0]),
              BindingQuery::GetControlName(BindingQuery::GetBindingPaths(screen->Actions[0], "Gamepad")->path));
    EXPECT_EQ(prompt->refreshes, promptBefore + 1);
    EXPECT_EQ(screenGlyph->refreshes, screenBefore + 1);
    EXPECT_EQ(rows[0]->refreshes, rowsBefore) << "the row glyphs wait for the next frame";
    Player::Step();
    EXPECT_EQ(rows[0]->refreshes, rowsBefore + 1);
    EXPECT_TRUE(RowsInteractable(true));
    EXPECT_TRUE(screen->InputGuard->enabled());
    EXPECT_FALSE(screen->Cursor->Locked());
    EXPECT_EQ(screen->TabPanel->Index(), 1);
}

TEST_F(KeyRebindScreenTest, FindConflictNamesAnotherRowsActionAndNeverTheTarget) {
    const inputsys::InputActionMap* map = screen->Actions[0]->actionMap();
    for (size_t i = 0; i < screen->Actions.size(); ++i) {
        const inputsys::InputAction* action = screen->Actions[i];
        const auto own = BindingQuery::GetBindingPaths(action, "Gamepad");
        if (!own) continue;
        SCOPED_TRACE(action->name());
        inputsys::InputAction* conflict = nullptr;
        for (size_t j = 0; j < screen->Actions.size(); ++j) {
            const bool found = screen->FindConflict(map, screen->Actions[j]->name(), "Gamepad", own->effectivePath(),
                                                    conflict);
            if (j == i) {
                EXPECT_NE(conflict, action) << "never the target";
            } else {
                EXPECT_TRUE(found);
                EXPECT_NE(conflict, screen->Actions[j]);
            }
        }
    }
    inputsys::InputAction* conflict = screen->Actions[0];
    EXPECT_FALSE(screen->FindConflict(map, screen->Actions[0]->name(), "Gamepad", "<Gamepad>/nothing", conflict));
    EXPECT_EQ(conflict, nullptr);

    inputsys::InputAction* action = screen->Actions[1];
    const std::string path = action->bindings()[0].path;
    EXPECT_EQ(KeyRebindScreen::FindBindingIndex(action, path), 0);
    action->ApplyBindingOverride(0, "<Gamepad>/buttonWest");
    EXPECT_EQ(KeyRebindScreen::FindBindingIndex(action, path), -1) << "the override path counts";
    EXPECT_EQ(KeyRebindScreen::FindBindingIndex(action, "<Gamepad>/buttonWest"), 0);
}

TEST_F(KeyRebindScreenTest, ThePromptIsSquareForAGamepadAndWideForTheSpaceKey) {
    auto* rect = dynamic_cast<ui::RectTransform*>(screen->PromptImage->transformPtr());
    rect->set_sizeDelta(engine::Vector2(10, 20));
    Player::Step();
    EXPECT_EQ(rect->rect().width(), 20.0f);
    InputHub::SetCurrentDevice(keys);
    Player::Step();
    EXPECT_EQ(rect->rect().width(), 60.0f);
    EXPECT_EQ(rect->rect().height(), 20.0f);
    inputsys::InputAction* submit = screen->ActionA;
    const std::vector<inputsys::InputBinding> bindings = submit->bindings();
    for (size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].path == KeyRebindScreen::WidePromptPath) submit->ApplyBindingOverride(static_cast<int>(i), "<Keyboard>/x");
    Player::Step();
    EXPECT_EQ(rect->rect().width(), 20.0f);
}

}  // namespace
}  // namespace orvane
