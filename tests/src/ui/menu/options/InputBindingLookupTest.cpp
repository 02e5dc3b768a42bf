// The binding lookup of a row: the action of each kind, none before the input hub has its
// wrapper, the controls per device (keyboard and mouse through their own list), and no glyph for a
// kind without an action.
#include "presentation/widgets/InputBindingLookup.h"

#include "input/IGameInputActions.h"
#include "input/InputHub.h"

#include "engine/Engine.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputAction.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace input_binding_lookup_test {

using orvane::InputBindingLookup;
using Kind = InputBindingLookup::ActionKind;

// Gives one device per control, in the list's order and with repeats, so a pad bound twice would
// appear twice. The list is dereferenced unchecked, so callers first assert that there is one.
std::vector<const inputsys::InputDevice*> DevicesOf(const InputBindingLookup::Controls& controls) {
    std::vector<const inputsys::InputDevice*> devices;
    for (const inputsys::InputControl* control : *controls) devices.push_back(control->device());
    return devices;
}

// Uses no fixture, since the fixture's SetUp would initialize the hub. Without its wrapper, the
// action and both control lists must come back empty instead of failing.
TEST(InputBindingLookupTest, NothingResolvesBeforeTheHubHasItsWrapper) {
    auto lookup = engine::GameObject::Create("Row")->AddComponent<InputBindingLookup>();
    lookup->Kind = Kind::Attack;
    EXPECT_EQ(InputBindingLookup::GetAction(Kind::Attack), nullptr);
    EXPECT_FALSE(lookup->GetPcControls());
    EXPECT_FALSE(lookup->GetControlsFor(nullptr));
}

// Initializes the hub and connects two gamepads, a keyboard and a mouse, so a lookup that ignored
// the device would return controls of the wrong one.
class InputBindingLookupDevicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        orvane::InputHub::Initialize("");
        pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
        otherPad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
        keys = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
        mouse = inputsys::InputSystem::AddDevice<inputsys::Mouse>();
        auto object = engine::GameObject::Create("Row");
        // The row's image is added before the lookup. The tests never assign lookup->Image, yet
        // they read it after HandleDevice.
        object->AddComponent<ui::Image>();
        lookup = object->AddComponent<InputBindingLookup>();
    }
    inputsys::Gamepad* pad = nullptr;
    inputsys::Gamepad* otherPad = nullptr;
    inputsys::Keyboard* keys = nullptr;
    inputsys::Mouse* mouse = nullptr;
    engine::Ref<InputBindingLookup> lookup;
};

TEST_F(InputBindingLookupDevicesTest, KindsNameTheGameplayActions) {
    const orvane::GameplayActions gameplay = orvane::InputHub::Actions()->Gameplay();
    // Kind n stands for the action numbered n + 1, so 0 gives Action01 and 10 gives Action11. Kind
    // 4 has no action, and neither do 11 and -1.
    const std::vector<std::pair<int, inputsys::InputAction*>> cases{
        {0, gameplay.Action01()},  {1, gameplay.Action02()}, {2, gameplay.Action03()}, {3, gameplay.Action04()},
        {4, nullptr},              {5, gameplay.Action06()}, {6, gameplay.Action07()}, {7, gameplay.Action08()},
        {8, gameplay.Action09()},  {9, gameplay.Action10()}, {10, gameplay.Action11()}, {11, nullptr},
        {-1, nullptr}};
    for (const auto& [kind, action] : cases) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(InputBindingLookup::GetAction(static_cast<Kind>(kind)), action);
        // A kind without an action has no action name to compare with, and reading one would
        // dereference null.
        if (action) {
            EXPECT_EQ(InputBindingLookup::KindName(static_cast<Kind>(kind)), action->name());
        }
    }
    // A value without a name of its own comes back as its number in text.
    EXPECT_EQ(InputBindingLookup::KindName(static_cast<Kind>(11)), "11");
}

TEST_F(InputBindingLookupDevicesTest, KeyboardAndMouseGoThroughTheirOwnListAndAPadFiltersByItself) {
    lookup->Kind = Kind::Attack;
    // For the mouse this call returns no list but raises the KeyboardMouse flag, which tells the
    // caller to fetch the controls with GetPcControls.
    EXPECT_FALSE(lookup->GetControlsFor(mouse));
    EXPECT_TRUE(lookup->KeyboardMouse);
    const auto pc = lookup->GetPcControls();
    ASSERT_TRUE(pc);
    const auto pcDevices = DevicesOf(pc);
    // The mouse must be in the list, and every other entry must be a mouse or a keyboard, so
    // neither gamepad can slip in.
    EXPECT_NE(std::find(pcDevices.begin(), pcDevices.end(), mouse), pcDevices.end());
    for (const inputsys::InputDevice* d : pcDevices)
        EXPECT_TRUE(dynamic_cast<const inputsys::Mouse*>(d) || dynamic_cast<const inputsys::Keyboard*>(d));
    const auto padControls = lookup->GetControlsFor(otherPad);
    ASSERT_TRUE(padControls);
    // Exactly one entry is expected, from the second pad; a control of the first pad would make
    // the lists differ.
    EXPECT_EQ(DevicesOf(padControls), std::vector<const inputsys::InputDevice*>{otherPad});
    EXPECT_TRUE(lookup->KeyboardMouse) << "the flag stays for the hook's caller to clear";

    // Without an action both ways of asking give nothing, and handling a device switches the image
    // off instead of leaving an old glyph.
    lookup->Kind = Kind::Unused;
    EXPECT_FALSE(lookup->GetControlsFor(keys));
    EXPECT_FALSE(lookup->GetPcControls());
    lookup->HandleDevice(pad);
    EXPECT_FALSE(lookup->Image->enabled()) << "no action, no glyph";
}

}  // namespace input_binding_lookup_test
