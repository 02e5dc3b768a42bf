/*
 * Takes KeyRebindScreen from the selection of a row, through the captured press, to the swapped or
 * refused binding and its stored override text. One fixture builds the whole screen in code and
 * adds a simulated pad and keyboard; the tests press controls, step frames and read the outcome.
 * The input hub's action asset and the settings model are shared by screen and tests, so a change
 * made by either side is seen by the other. A derived fixture swaps in an asset with chosen
 * conflicts and runs a table of presses against it.
 */
#include "boot/settings/KeyRebindScreen.h"

#include "input/BindingQuery.h"
#include "input/GameInputActions.h"
#include "input/IGameInputActions.h"
#include "ui/menu/system/AnimatedTogglePanel.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "src/boot/SettingsFixture.h"

#include "addressables/Addressables.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "task/ThreadPool.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <tuple>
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
    // The base is not called, so a refresh only raises the counter; the tests compare counts
    // before and after a step to see when the screen asked for it.
    void HandleDevice(inputsys::InputDevice*) override { ++refreshes; }
    const inputsys::InputControl* GetKey() override { return nullptr; }
};

// A row that counts its refreshes too.
class SpyRow : public InputBindingLookup {
public:
    int refreshes = 0;
    void HandleDevice(inputsys::InputDevice* device) override {
        // Unlike SpyGlyph, the row still does its real refresh after counting.
        ++refreshes;
        InputBindingLookup::HandleDevice(device);
    }
};

// The rows' kinds, in the order of the screen's actions.
constexpr InputBindingLookup::ActionKind RowKinds[] = {
    InputBindingLookup::ActionKind::Interact, InputBindingLookup::ActionKind::Jump,
    InputBindingLookup::ActionKind::Modifier, InputBindingLookup::ActionKind::Dodge,
    InputBindingLookup::ActionKind::Attack,   InputBindingLookup::ActionKind::StrongAttack,
    InputBindingLookup::ActionKind::Hold,     InputBindingLookup::ActionKind::Switch};

// SetUp fixes the order: input actions first, then the devices, then the screen that uses both.
// Tests that do not choose a device rebind the gamepad's bindings, because the pad is made the
// current one here.
class KeyRebindScreenTest : public settingstest::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        InputHub::Initialize("");
        // A derived fixture's asset has to replace the actions before the screen is created below,
        // so that the screen's rows refer to the actions of the replacement and not to those it
        // displaced.
        if (const std::string text = AssetText(); !text.empty()) {
            InputHub::SetActions(std::make_shared<GameInputActions>(text));
            InputHub::ApplyMapStates();
        }
        InputHub::AddLock(InputLock::Ui);
        pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
        keys = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
        InputHub::SetCurrentDevice(pad);
        Model();

        auto object = GameObject::Create("KeyRebind");
        // The object stays inactive while its references are filled in, so the screen is activated
        // with a complete set of buttons, glyphs and panels.
        object->SetActive(false);
        screen = object->AddComponent<KeyRebindScreen>();
        // The loop fills slots that the two containers already have; it adds none.
        for (auto* list : {&screen->IdleObjects, &screen->ListeningObjects})
            for (auto& o : *list) o = GameObject::Create("State");
        screen->Cursor = GameObject::Create("Cursor")->AddComponent<MenuCursorBase>();
        screen->ParentCursor = GameObject::Create("ParentCursor")->AddComponent<MenuCursorBase>();
        screen->TabPanel = GameObject::Create("Tabs")->AddComponent<AnimatedTogglePanel>();
        screen->InputGuard = GameObject::Create("Guard")->AddComponent<ui::Image>();
        screen->ModeSwitch = GameObject::Create("Mode")->AddComponent<ui::Image>();
        screen->ResetButton = GameObject::Create("Reset")->AddComponent<ui::Button>();
        screen->PromptImage = GameObject::Create("Prompt")->AddComponent<ui::Image>();
        // The same spy is kept under its own type as well, because the screen's field does not
        // offer the refresh counter.
        screen->PromptGlyph = prompt = GameObject::Create("PromptGlyph")->AddComponent<SpyGlyph>();
        screen->ScreenGlyphs.push_back(screenGlyph = GameObject::Create("ScreenGlyph")->AddComponent<SpyGlyph>());
        // Eight rows, one for each entry of RowKinds: index i means the same action in Kind,
        // RowGlyphs, RowButtons and the screen's Actions. For example, row 3 is the dodge row in
        // all four.
        for (int i = 0; i < 8; ++i) {
            auto rowObject = GameObject::Create("RowGlyph");
            rowObject->AddComponent<ui::Image>();
            // Inactive until Kind is set, so the row does not become active with the wrong action
            // kind.
            rowObject->SetActive(false);
            rows.push_back(rowObject->AddComponent<SpyRow>());
            rows.back()->Kind = RowKinds[i];
            rowObject->SetActive(true);
            screen->RowGlyphs.push_back(rows.back());
            screen->RowButtons.push_back(GameObject::Create("Row" + std::to_string(i))->AddComponent<ui::Button>());
        }
        object->SetActive(true);
        Player::Step();
    }

    // The worker has to be done before the base class takes down what the commit uses. The wait is
    // limited to ten seconds, and one more frame runs before the base takes over.
    void TearDown() override {
        // An accepted swap's commit runs on a worker, unawaited.
        task::ThreadPool::WaitIdle(std::chrono::seconds(10));
        Player::Step();
        SettingsTest::TearDown();
    }

    // Empty: the game's own asset.
    virtual std::string AssetText() const { return {}; }

    // Gives the name of the control in force, overrides included, without the device part:
    // "buttonNorth" for "<Gamepad>/buttonNorth".
    static std::string GamepadControl(const inputsys::InputAction* action) {
        return BindingQuery::GetBindingControlName(action, "Gamepad");
    }
    // True only if all four menu actions are enabled. A false result therefore says that at least
    // one is off, not that all are.
    static bool UiActionsOn() {
        const UIActions ui = InputHub::Actions()->UI();
        return ui.Action02()->enabled() && ui.Action03()->enabled() && ui.Action09()->enabled() &&
               ui.Action01()->enabled();
    }
    // Holds the button for one frame and then runs the given number of frames after the release,
    // so the default takes two frames in total.
    static void Tap(inputsys::ButtonControl& button, int frames = 1) {
        button.Press();
        Player::Step();
        button.Release();
        for (int i = 0; i < frames; ++i) Player::Step();
    }
    // Asks whether every row button has the given state. RowsInteractable(false) is thus stricter
    // than !RowsInteractable(true): a single usable button makes it fail.
    bool RowsInteractable(bool value) const {
        for (const auto& button : screen->RowButtons)
            if (button->interactable() != value) return false;
        return true;
    }

    inputsys::Gamepad* pad = nullptr;
    inputsys::Keyboard* keys = nullptr;
    Ref<KeyRebindScreen> screen;
    Ref<SpyGlyph> prompt, screenGlyph;
    std::vector<Ref<SpyRow>> rows;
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
    // Index 0 is what the panel shows while a row listens or the reset dialog is open; it returns
    // to 1 once the screen is idle.
    EXPECT_EQ(screen->TabPanel->Index(), 0);
    EXPECT_FALSE(screen->ModeSwitch->enabled());
    EXPECT_TRUE(screen->Cursor->Locked());

    screen->SelectRow(5);
    EXPECT_EQ(screen->SelectedIndex, 2) << "a row listens already";
    EXPECT_EQ(screen->RebindIndex, 2);
    // The flag is raised by hand, so the refusal during a capture can be checked without a real
    // press. It is lowered again before row 2 is selected anew, since SelectRow would otherwise be
    // ignored.
    screen->IsCapturing = true;
    screen->CancelRebind();
    screen->SelectRow(5);
    EXPECT_EQ(screen->SelectedIndex, 2) << "a press is being captured";
    screen->IsCapturing = false;

    screen->SelectRow(2);
    int submits = 0;
    InputHub::Actions()->UI().Action02()->performed.Add([&](const auto&) { ++submits; });
    // The key belongs to the keyboard while the pad is being rebound. Three things must hold at
    // once: the pad stays the current device, the disabled submit action does not fire, and the
    // capture still receives the press.
    keys->enterKey().Press();
    Player::Step();
    EXPECT_EQ(InputHub::GetCurrentDevice(), pad) << "listening does not track the device";
    EXPECT_EQ(submits, 0) << "the press is not a menu command";
    EXPECT_EQ(settingstest::SettingsTest::Logged(engine::LogType::Log, "applying the pressed control"), 1u)
        << "it goes to the capture instead";
    EXPECT_TRUE(screen->IsRebinding) << "where a key no pad action has is refused";
    screen->CancelRebind();
    EXPECT_FALSE(screen->IsRebinding);
    EXPECT_TRUE(UiActionsOn());
    EXPECT_TRUE(rows[2]->enabled());
    EXPECT_TRUE(RowsInteractable(true));
    EXPECT_FALSE(InputHub::Actions()->ExtraAction2()->enabled());
    EXPECT_EQ(screen->TabPanel->Index(), 1);
}

// Content wires each row button's click to the screen with the button itself: the button names its
// row; another component selects nothing and is logged.
TEST_F(KeyRebindScreenTest, ARowButtonsClickFromContentSelectsItsRow) {
    const size_t errors = engine::Debug::CountOf(engine::LogType::Error);
    // std::any gives its content back only under the exact type it was stored with, so the button
    // is first converted to the base reference. An any holding a button reference would be a
    // different type to the receiver.
    const Ref<engine::MonoBehaviour> other = screen->ResetButton;
    // The call returns true for the wrong component too, so its result does not tell whether a row
    // was selected; IsRebinding and the error count do.
    EXPECT_TRUE(screen->ReceiveMessage("SelectRow", std::any(other)));
    EXPECT_FALSE(screen->IsRebinding);
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), errors + 1);
    const Ref<engine::MonoBehaviour> row = screen->RowButtons[4];
    EXPECT_TRUE(screen->ReceiveMessage("SelectRow", std::any(row)));
    EXPECT_TRUE(screen->IsRebinding);
    EXPECT_EQ(screen->RebindIndex, 4);
    EXPECT_EQ(screen->Cursor->Current(), screen->RowButtons[4]->gameObject());
}

// Row 3 is dodge, on buttonEast, and the pressed buttonNorth belongs to strong attack in row 5.
// The swap must happen once: a second run would start from the exchanged bindings.
TEST_F(KeyRebindScreenTest, TwoQuickPressesCaptureOnce) {
    screen->SelectRow(3);
    pad->buttonNorth().Press();
    Player::Step();
    EXPECT_TRUE(screen->IsCapturing);
    // The action's event is raised directly, with an empty context, while the first press is still
    // being captured. The single log entry checked below shows that it was dropped.
    InputHub::Actions()->ExtraAction2()->started.Invoke(inputsys::InputAction::CallbackContext{});  // a second press
    pad->buttonNorth().Release();
    // The capture ends some frames after the release, not in the same call, so frames have to pass
    // before the idle state is checked.
    for (int i = 0; i < 4; ++i) Player::Step();
    EXPECT_EQ(settingstest::SettingsTest::Logged(engine::LogType::Log, "key pressed (capturing True)"), 1u);
    EXPECT_EQ(GamepadControl(screen->Actions[3]), "buttonNorth") << "the dodge row took the strong attack's button";
    EXPECT_EQ(GamepadControl(screen->Actions[5]), "buttonEast") << "and gave it its own";
    EXPECT_FALSE(screen->IsCapturing);
    EXPECT_FALSE(screen->IsRebinding) << "back to idle";
    EXPECT_TRUE(UiActionsOn());
}

TEST_F(KeyRebindScreenTest, AConfirmedResetWritesTheOverridesWithoutACommitAndRefreshesRowGlyphsNextFrame) {
    const auto asset = InputHub::Actions()->Asset();
    // An override is set and committed first, so that the file holds something the reset would
    // change if it were to commit.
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

    // The counters are read with the dialog already open, so the differences below come from the
    // confirmed reset alone.
    const int rowsBefore = rows[0]->refreshes;
    const int promptBefore = prompt->refreshes;
    const int screenBefore = screenGlyph->refreshes;
    ModalMessageDialog::Instance()->FirstAction();
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    asset->Disable();
    const std::string clean = inputsys::SaveBindingOverridesAsJson(*asset);
    asset->Enable();
    // The model must hold the same text as the asset gives after the reset. The file still has the
    // override from above, so the reset lives in memory until something commits it.
    EXPECT_EQ(Model()->KeyBindingOverrides->Value(), clean);
    EXPECT_EQ(ReadBack()->KeyBindingOverrides, stored) << "nothing is committed";
    // The left side follows the binding in force, the right side the path written in the asset.
    // They agree only when no override moves the action to another control.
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

// Tries every pair of rows: the control of action i is looked up with action j as the target, the
// one to be left out of the search.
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
            // With j equal to i the owner itself is left out. Another action may still share the
            // control, so the result of the search is left open and only the target's absence is
            // checked. For any other j, action i itself is there to be found.
            if (j == i) {
                EXPECT_NE(conflict, action) << "never the target";
            } else {
                EXPECT_TRUE(found);
                EXPECT_NE(conflict, screen->Actions[j]);
            }
        }
    }
    // Starts out non-null on purpose: a search without a hit must set the output to null, not
    // leave the old value in it.
    inputsys::InputAction* conflict = screen->Actions[0];
    EXPECT_FALSE(screen->FindConflict(map, screen->Actions[0]->name(), "Gamepad", "<Gamepad>/nothing", conflict));
    EXPECT_EQ(conflict, nullptr);

    inputsys::InputAction* action = screen->Actions[1];
    // Index 0 is found by its asset path until the override is applied. From then on the old path
    // gives -1 and "<Gamepad>/buttonWest" gives 0.
    const std::string path = action->bindings()[0].path;
    EXPECT_EQ(KeyRebindScreen::FindBindingIndex(action, path), 0);
    action->ApplyBindingOverride(0, "<Gamepad>/buttonWest");
    EXPECT_EQ(KeyRebindScreen::FindBindingIndex(action, path), -1) << "the override path counts";
    EXPECT_EQ(KeyRebindScreen::FindBindingIndex(action, "<Gamepad>/buttonWest"), 0);
}

TEST_F(KeyRebindScreenTest, ThePromptIsSquareForAGamepadAndWideForTheSpaceKey) {
    auto* rect = dynamic_cast<ui::RectTransform*>(screen->PromptImage->transformPtr());
    // The width is derived from the height of 20: the square prompt becomes 20 wide and the wide
    // one 60, three times the height. The initial width of 10 matches neither, so both results
    // must have been set by the screen.
    rect->set_sizeDelta(engine::Vector2(10, 20));
    Player::Step();
    EXPECT_EQ(rect->rect().width(), 20.0f);
    InputHub::SetCurrentDevice(keys);
    Player::Step();
    EXPECT_EQ(rect->rect().width(), 60.0f);
    EXPECT_EQ(rect->rect().height(), 20.0f);
    inputsys::InputAction* submit = screen->ActionA;
    // A copy of the list, so applying overrides inside the loop does not disturb the iteration.
    const std::vector<inputsys::InputBinding> bindings = submit->bindings();
    for (size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].path == KeyRebindScreen::WidePromptPath) submit->ApplyBindingOverride(static_cast<int>(i), "<Keyboard>/x");
    // The keyboard is still the current device here. The width falls back to 20 because submit is
    // no longer on the wide key, so the binding in force decides, not the device alone.
    Player::Step();
    EXPECT_EQ(rect->rect().width(), 20.0f);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// A small asset: a control only the menu action shares (the left trigger, also the switch's), a
// control nobody uses (the right stick's press), the menu's submit and cancel on the jump's and the
// interact's buttons, and a modifier whose only pad binding belongs to no scheme (it can be named
// as a conflict but not swapped).
class KeyRebindPressTest : public KeyRebindScreenTest {
protected:
    // Starts from the game's own asset and replaces the whole binding list of the Gameplay map,
    // but only submit and cancel in the UI map. The other maps, and the actions themselves, stay
    // as they are.
    std::string AssetText() const override {
        nlohmann::json asset = nlohmann::json::parse(GameInputActions::AssetText());
        int id = 0;
        // The counter is shared by all calls, so every binding gets its own id across both maps:
        // the eight pairs take b-1 to b-16, the modifier b-17 and b-18, submit and cancel b-19 to
        // b-21.
        const auto binding = [&id](const char* action, const char* path, const char* groups) {
            return nlohmann::json{{"name", ""}, {"id", "b-" + std::to_string(++id)}, {"path", path},
                                  {"groups", groups}, {"action", action}, {"isComposite", false},
                                  {"isPartOfComposite", false}};
        };
        nlohmann::json gameplay = nlohmann::json::array();
        for (const auto& [action, pad, keys] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"Interact", "<Gamepad>/rightTrigger", "<Keyboard>/f"},
                 {"Jump", "<Gamepad>/buttonSouth", "<Keyboard>/space"},
                 {"Dodge", "<Gamepad>/buttonEast", "<Keyboard>/leftCtrl"},
                 {"Attack", "<Gamepad>/buttonWest", "<Mouse>/leftButton"},
                 {"StrongAttack", "<Gamepad>/buttonNorth", "<Keyboard>/e"},
                 {"Hold", "<Gamepad>/leftStickPress", "<Keyboard>/q"},
                 {"Switch", "<Gamepad>/leftTrigger", "<Keyboard>/tab"},
                 {"Menu", "<Gamepad>/leftTrigger", "<Keyboard>/escape"}}) {
            gameplay.push_back(binding(action, pad, "Gamepad"));
            gameplay.push_back(binding(action, keys, "KeyboardMouse"));
        }
        // The path is the one Hold uses too, but the group is empty: a search by path can meet
        // this binding, while a lookup by the Gamepad scheme cannot.
        gameplay.push_back(binding("Modifier", "<Gamepad>/leftStickPress", ""));
        gameplay.push_back(binding("Modifier", "<Mouse>/rightButton", "KeyboardMouse"));
        for (auto& map : asset["maps"]) {
            if (map["name"] == "Gameplay") map["bindings"] = gameplay;
            if (map["name"] != "UI") continue;
            nlohmann::json kept = nlohmann::json::array();
            // The old submit and cancel bindings are dropped before the new ones are added;
            // otherwise both actions would keep their former controls beside the chosen ones.
            for (const auto& b : map["bindings"])
                if (b["action"] != "Submit" && b["action"] != "Cancel") kept.push_back(b);
            kept.push_back(binding("Submit", "<Gamepad>/buttonSouth", "Gamepad"));
            kept.push_back(binding("Submit", "<Keyboard>/space", "KeyboardMouse"));
            kept.push_back(binding("Cancel", "<Gamepad>/rightTrigger", "Gamepad"));
            map["bindings"] = kept;
        }
        return asset.dump();
    }

    static std::string ControlOf(const inputsys::InputAction* action, const char* group) {
        return BindingQuery::GetBindingControlName(action, group);
    }
};

enum class Device { Pad, SecondPad, Keyboard, Mouse };

// The configured device is current when the row is selected; the pressed one delivers the press
// and may differ. Keyboard and mouse stand in for each other, but a second pad does not stand in
// for the first.
struct Press {
    const char* what;
    Device configured;
    Device pressed;
    const char* control;
    int row;
    bool accepted;
    bool listening;  // after the press, when not accepted
};

TEST_F(KeyRebindPressTest, PressesSwapWithTheActionThatOwnsTheControlOrAreRefused) {
    auto* mouse = inputsys::InputSystem::AddDevice<inputsys::Mouse>();
    auto* secondPad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
    const auto device = [&](Device d) -> inputsys::InputDevice* {
        switch (d) {
            case Device::Pad: return pad;
            case Device::SecondPad: return secondPad;
            case Device::Keyboard: return keys;
            case Device::Mouse: return mouse;
        }
        return nullptr;
    };
    // Rows count as in RowKinds. Interact (0) and jump (1) trade only with each other on the pad:
    // row 0 is refused attack's buttonWest, dodge is refused jump's buttonSouth, yet row 0 may
    // take buttonSouth. Start, select, escape and backspace change nothing and end the listening,
    // while the other refusals keep it going. The last entry has to stay last, because the checks
    // after the loop read the bindings it leaves behind.
    const Press presses[] = {
        {"the row's own control", Device::Pad, Device::Pad, "buttonWest", 4, false, true},
        {"a control no action uses", Device::Pad, Device::Pad, "rightStickPress", 4, false, true},
        {"the menu action's control", Device::Pad, Device::Pad, "leftTrigger", 4, false, true},
        {"interact with a third action", Device::Pad, Device::Pad, "buttonWest", 0, false, true},
        {"a third action with jump", Device::Pad, Device::Pad, "buttonSouth", 3, false, true},
        {"a conflict without a binding of the scheme", Device::Pad, Device::Pad, "leftStickPress", 3, false, true},
        {"a second pad", Device::Pad, Device::SecondPad, "buttonNorth", 3, false, true},
        {"start", Device::Pad, Device::Pad, "start", 3, false, false},
        {"select", Device::Pad, Device::Pad, "select", 3, false, false},
        {"escape", Device::Keyboard, Device::Keyboard, "escape", 3, false, false},
        {"backspace", Device::Keyboard, Device::Keyboard, "backspace", 3, false, false},
        {"another action on the pad", Device::Pad, Device::Pad, "buttonNorth", 3, true, false},
        {"the mouse while the keyboard is configured", Device::Keyboard, Device::Mouse, "leftButton", 3, true, false},
        {"the keyboard while the mouse is configured", Device::Mouse, Device::Keyboard, "q", 5, true, false},
        {"interact with jump", Device::Pad, Device::Pad, "buttonSouth", 0, true, false},
    };
    const auto asset = InputHub::Actions()->Asset();
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        // Each case starts from the asset's own bindings, so the swap of an earlier case cannot
        // decide who owns a control in this one.
        inputsys::RemoveAllBindingOverrides(*asset);
        Model()->KeyBindingOverrides->SetValue("");
        const std::string before = inputsys::SaveBindingOverridesAsJson(*asset);
        // Set before the row is selected, because the rebind is for the device that is current at
        // that moment.
        InputHub::SetCurrentDevice(device(press.configured));
        screen->SelectRow(press.row);
        ASSERT_TRUE(screen->IsRebinding);
        auto& control = (*device(press.pressed))[press.control];
        control.QueueValue({1.0f, 0.0f});
        Player::Step();
        // Written as an implication: it demands a running capture after an accepted press and asks
        // nothing of a refused one.
        EXPECT_TRUE(!press.accepted || screen->IsCapturing) << "an accepted press waits for the release";
        control.QueueValue({0.0f, 0.0f});
        Player::Step();
        Player::Step();
        EXPECT_FALSE(screen->IsCapturing);
        if (press.accepted) {
            EXPECT_FALSE(screen->IsRebinding);
            const std::string text = inputsys::SaveBindingOverridesAsJson(*asset);
            EXPECT_NE(text, before);
            EXPECT_EQ(Model()->KeyBindingOverrides->Value(), text) << "the override text is stored";
            // The commit runs on a worker, so the file is read only after the pool is idle; an
            // earlier read could still find the previous save.
            task::ThreadPool::WaitIdle(std::chrono::seconds(10));
            Player::Step();
            EXPECT_EQ(ReadBack()->KeyBindingOverrides.value_or(""), text) << "and committed";
        } else {
            EXPECT_EQ(inputsys::SaveBindingOverridesAsJson(*asset), before) << "no binding changed";
            EXPECT_EQ(screen->IsRebinding, press.listening);
            EXPECT_EQ(InputHub::Actions()->ExtraAction2()->phase(),
                      press.listening ? inputsys::InputActionPhase::Waiting : inputsys::InputActionPhase::Disabled)
                << "a refused press leaves the capture listening for the next one";
        }
        // A refused press can leave the row listening, and SelectRow ignores a new row in that
        // state, so the next case needs this.
        screen->CancelRebind();
    }
    const GameplayActions gameplay = InputHub::Actions()->Gameplay();
    const UIActions ui = InputHub::Actions()->UI();
    // Interact had rightTrigger and jump buttonSouth, and the last case exchanged them. Submit
    // started on jump's button and cancel on interact's, so both menu actions have to move along
    // with them.
    EXPECT_EQ(ControlOf(gameplay.Action10(), "Gamepad"), "buttonSouth");
    EXPECT_EQ(ControlOf(gameplay.Action08(), "Gamepad"), "rightTrigger");
    EXPECT_EQ(ControlOf(ui.Action02(), "Gamepad"), "rightTrigger") << "submit follows jump";
    EXPECT_EQ(ControlOf(ui.Action03(), "Gamepad"), "buttonSouth") << "cancel follows interact";
    EXPECT_GT(rows[1]->refreshes, 0) << "the conflicting row was refreshed";
}

TEST_F(KeyRebindPressTest, AnAcceptedSwapEndsListeningOnlyOnceTheMenuButtonsAreUp) {
    auto* mouse = inputsys::InputSystem::AddDevice<inputsys::Mouse>();
    screen->SelectRow(3);
    // Three buttons on three devices go down before the same frame, but only the pad's is meant
    // for the row. The other two are let go one at a time to see which release ends the capture.
    pad->buttonNorth().Press();
    mouse->leftButton().Press();
    (*keys)[inputsys::Key::Z].Press();
    Player::Step();
    pad->buttonNorth().Release();
    // The presses in the table above are over two frames after the release, so three would be
    // enough here if the pad's button alone counted. The binding is already exchanged by now,
    // although the screen still waits.
    for (int i = 0; i < 3; ++i) Player::Step();
    EXPECT_EQ(ControlOf(InputHub::Actions()->Gameplay().Action07(), "Gamepad"), "buttonNorth");
    EXPECT_TRUE(screen->IsCapturing) << "a menu button is still held";
    mouse->leftButton().Release();
    // Z is still held, so releasing the mouse button alone must not end the listening.
    Player::Step();
    EXPECT_TRUE(screen->IsRebinding);
    (*keys)[inputsys::Key::Z].Release();
    Player::Step();
    Player::Step();
    EXPECT_FALSE(screen->IsCapturing);
    EXPECT_FALSE(screen->IsRebinding);
    EXPECT_TRUE(screen->RowButtons[3]->interactable());
}

}  // namespace
}  // namespace orvane
