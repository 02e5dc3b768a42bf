/*
 * Checks the wrapper built around the input action asset: its maps, schemes and binding ids, the
 * extra actions that live outside the asset, the static key queries, and what happens on bad asset
 * text and on disposal. Most tests build a fresh GameInputActions, whose constructor parses the
 * asset text and looks its actions up by name. Enable and Disable on the wrapper act on the
 * asset's maps and leave the extra actions alone.
 */
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "input/BindingQuery.h"
#include "input/GameInputActions.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputActionMap.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "src/input/InputHubFixture.h"

namespace {

using inputsys::InputAction;
using inputsys::Key;
using orvane::GameInputActions;

using GameInputActionsTest = inputtest::InputLayerTest;

// Collects the authored paths in binding order, without overrides, so a comparison checks both the
// content and the order.
std::vector<std::string> Paths(const InputAction* action) {
  std::vector<std::string> paths;
  for (const auto& binding : action->bindings()) paths.push_back(binding.path);
  return paths;
}

TEST_F(GameInputActionsTest, TheAssetHoldsThreeMapsOf27ActionsInOrderAllOff) {
  GameInputActions actions;
  ASSERT_EQ(actions.Asset()->actionMaps().size(), 3u);
  auto gameplay = actions.Gameplay();
  auto ui = actions.UI();
  auto debug = actions.Debug();
  EXPECT_EQ(gameplay.Get()->name(), GameInputActions::GameplayMapName);
  EXPECT_EQ(ui.Get()->name(), GameInputActions::UIMapName);
  EXPECT_EQ(debug.Get()->name(), GameInputActions::DebugMapName);
  EXPECT_EQ(gameplay.Action01()->name(), "Move");
  EXPECT_EQ(gameplay.Action12()->name(), "SystemMenu");
  EXPECT_EQ(ui.Action01()->name(), "Navigate");
  EXPECT_EQ(ui.Action14()->name(), "Backlog");
  EXPECT_EQ(debug.Action01()->name(), GameInputActions::DebugActionNames[0]);
  // Gameplay action 11 and UI action 12 share their name and are two actions.
  EXPECT_EQ(gameplay.Action11()->name(), ui.Action12()->name());
  EXPECT_NE(gameplay.Action11(), ui.Action12());
  // 12 gameplay actions, 14 UI actions and 1 debug action make 27.
  EXPECT_EQ(actions.GetEnumerator().size(), 27u);
  EXPECT_FALSE(gameplay.enabled());
  EXPECT_FALSE(ui.enabled());
  EXPECT_FALSE(debug.enabled());
  // Asking twice must give the same action object, since handlers and enabled state hang on it.
  EXPECT_EQ(gameplay.Action03(), gameplay.Action03());
  EXPECT_EQ(static_cast<inputsys::InputActionMap*>(ui), ui.Get());
}

TEST_F(GameInputActionsTest, FiveSchemesFoundByName) {
  GameInputActions actions;
  // Has to stay in the order of names below, because the loop compares the two by index and holds
  // the asset's own list to the same order.
  const std::vector<std::optional<inputsys::InputControlScheme>> schemes = {
      actions.KeyboardMouseScheme(), actions.GamepadScheme(), actions.OtherScheme(), actions.XInputScheme(),
      actions.DualShockScheme()};
  const std::vector<std::string> names = {"KeyboardMouse", "Gamepad", "Other", "XInput", "DualShock"};
  ASSERT_EQ(actions.controlSchemes().size(), 5u);
  for (size_t i = 0; i < names.size(); ++i) {
    ASSERT_TRUE(schemes[i].has_value()) << names[i];
    EXPECT_EQ(schemes[i]->name, names[i]);
    EXPECT_EQ(actions.controlSchemes()[i].name, names[i]);
  }
}

// Saved overrides find their bindings by id, so every binding needs its own.
TEST_F(GameInputActionsTest, EveryBindingHasItsOwnId) {
  GameInputActions actions;
  std::set<std::string> ids;
  for (const auto& binding : actions.bindings()) {
    EXPECT_FALSE(binding.id.empty());
    // insert reports false in second when the id is already in the set, which is how a duplicate
    // shows.
    EXPECT_TRUE(ids.insert(binding.id).second) << binding.id;
  }
}

// The key-configuration rows show a name for each rebindable action on every served scheme.
TEST_F(GameInputActionsTest, RebindableActionsHaveAControlOnEveryServedScheme) {
  GameInputActions actions;
  auto g = actions.Gameplay();
  for (InputAction* action : {g.Action10(), g.Action08(), g.Action06(), g.Action07(), g.Action03(), g.Action04(),
                              g.Action02(), g.Action09()}) {
    for (const char* scheme : {"KeyboardMouse", "Gamepad", "XInput", "DualShock"}) {
      // Both lookups are needed because they match differently. A binding with the group text
      // "KeyboardMouse;Gamepad" would be found here, yet the control name below would be empty, as
      // that text does not fit inside "Gamepad". These actions therefore need a binding whose
      // group text names a single scheme.
      EXPECT_TRUE(orvane::BindingQuery::GetBindingPaths(action, scheme).has_value()) << action->name() << scheme;
      EXPECT_FALSE(orvane::BindingQuery::GetBindingControlName(action, scheme).empty()) << action->name() << scheme;
    }
  }
}

TEST_F(GameInputActionsTest, StandaloneActionsAreMadeOnRequestAndLeftAloneByTheAsset) {
  GameInputActions actions;
  InputAction* a = actions.ExtraActionA();
  EXPECT_EQ(actions.ExtraActionA(), a);
  // The numbered accessors hand out the same objects as the lettered ones: 1 is A, 2 is B and 3 is
  // C.
  EXPECT_EQ(actions.ExtraAction1(), a);
  EXPECT_EQ(actions.ExtraAction2(), actions.ExtraActionB());
  EXPECT_EQ(actions.ExtraAction3(), actions.ExtraActionC());
  EXPECT_EQ(Paths(a), (std::vector<std::string>{GameInputActions::ExtraPathA, GameInputActions::ExtraPathC}));
  EXPECT_EQ(Paths(actions.ExtraActionB()),
            (std::vector<std::string>{GameInputActions::ExtraPathB, GameInputActions::ExtraPathC}));
  EXPECT_EQ(Paths(actions.ExtraActionC()), (std::vector<std::string>{GameInputActions::ExtraPathC}));
  EXPECT_EQ(a->type(), inputsys::InputActionType::Button);
  EXPECT_TRUE(a->name().empty());

  actions.Enable();
  EXPECT_FALSE(a->enabled());
  EXPECT_FALSE(actions.ExtraActionC()->enabled());
  EXPECT_FALSE(actions.Contains(actions.ExtraActionC()));
  // Now the other direction: an extra action that was switched on must survive Disable on the
  // wrapper.
  actions.ExtraActionC()->Enable();
  actions.Disable();
  EXPECT_TRUE(actions.ExtraActionC()->enabled());
  // Overrides loaded into the wrapper reach only the asset's actions.
  inputsys::LoadBindingOverridesFromJson(actions, R"({"bindings":[]})");
  EXPECT_EQ(Paths(actions.ExtraActionC()), (std::vector<std::string>{GameInputActions::ExtraPathC}));
}

TEST_F(GameInputActionsTest, TheAnyButtonActionHearsKeysAndGamepadButtons) {
  GameInputActions actions;
  auto* pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
  int started = 0;
  actions.ExtraActionC()->started += [&](const InputAction::CallbackContext&) { ++started; };
  // The wrapper's Enable would not reach this action, so it has to be enabled itself.
  actions.ExtraActionC()->Enable();
  Tap((*keyboard)[Key::K]);
  Tap(pad->buttonNorth());
  // One start for each press: one from the K key and one from the pad.
  EXPECT_EQ(started, 2);
}

TEST_F(GameInputActionsTest, AnAssetTextThatDoesNotParseOrLacksAnActionThrows) {
  EXPECT_THROW(GameInputActions("{ not json"), std::invalid_argument);
  std::string text(GameInputActions::AssetText());
  const std::string name = "\"name\": \"Backlog\"";
  // Stops the test before the replace below, which would itself throw std::out_of_range if given
  // npos.
  ASSERT_NE(text.find(name), std::string::npos);
  text.replace(text.find(name), name.size(), "\"name\": \"Elsewhere\"");
  // The text is still valid JSON, but the lookup of "Backlog" fails. The braces matter:
  // GameInputActions(text) as a statement would declare a new variable called text instead of
  // parsing the string.
  EXPECT_THROW(GameInputActions{text}, std::out_of_range);
}

TEST_F(GameInputActionsTest, KeyQueriesLookAtKeyboardsOnly) {
  auto* pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
  auto* second = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
  const Key keys[] = {Key::Q, Key::Escape};
  std::vector<inputsys::InputDevice*> none;
  std::vector<inputsys::InputDevice*> padOnly = {nullptr, pad};
  // The first keyboard is idle and Escape goes down on the second, so the query has to go on past
  // a keyboard without a match and past the pad.
  std::vector<inputsys::InputDevice*> both = {keyboard, pad, second};
  (*second)[Key::Escape].Press();
  Frame();
  EXPECT_FALSE(GameInputActions::AnyKeyHeld(none, keys));
  EXPECT_FALSE(GameInputActions::AnyKeyHeld(padOnly, keys));
  EXPECT_TRUE(GameInputActions::AnyKeyHeld(both, keys));
  EXPECT_TRUE(GameInputActions::AnyKeyPressedThisFrame(both, keys));
  // A further frame without a new press: Escape is still held, but no longer counts as pressed
  // this frame.
  Frame();
  EXPECT_TRUE(GameInputActions::AnyKeyHeld(both, keys));
  EXPECT_FALSE(GameInputActions::AnyKeyPressedThisFrame(both, keys));
  // The keys are looked at only once a keyboard is reached.
  const Key bad[] = {Key::None};
  EXPECT_FALSE(GameInputActions::AnyKeyHeld(padOnly, bad));
  EXPECT_THROW(GameInputActions::AnyKeyHeld(both, bad), std::out_of_range);
}

TEST_F(GameInputActionsTest, DisposeDestroysTheAsset) {
  GameInputActions actions;
  auto asset = actions.Asset();
  actions.Dispose();
  Frame();
  // The reference turns false once its object is destroyed. A frame is run first, so destruction
  // put off to the end of the frame is covered too.
  EXPECT_FALSE(asset);
}

}  // namespace
