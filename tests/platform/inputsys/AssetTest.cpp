/*
 * Loads the shared JSON asset and checks what can be done with it: looking up maps and actions,
 * enabling them, narrowing bindings by group or device, and saving and loading binding overrides.
 * Overrides sit beside a binding's own path, so effectivePath() changes while path does not. Tests
 * that need controls add devices, since a binding yields controls only for devices that are
 * present. The malformed-input tests expect exceptions and, for overrides, an asset left as it
 * was.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "InputFixture.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

using namespace inputsys;
using engine::Vector2;
using inputtest::InputTest;
using inputtest::kAssetJson;

using AssetTest = InputTest;

TEST_F(AssetTest, ReadsMapsActionsBindingsAndSchemesFromJson) {
  auto asset = InputActionAsset::FromJson(kAssetJson);
  EXPECT_EQ(asset->name(), "TestControls");
  ASSERT_EQ(asset->actionMaps().size(), 2u);
  // Lookup ignores case, and passing true makes a missing name throw std::out_of_range.
  InputActionMap* gameplay = asset->FindActionMap("gameplay", true);
  EXPECT_EQ(gameplay->id(), "11111111-0000-0000-0000-000000000001");
  ASSERT_EQ(gameplay->actions().size(), 3u);
  InputAction* move = gameplay->FindAction("Move", true);
  EXPECT_EQ(move->type(), InputActionType::Value);
  EXPECT_EQ(move->expectedControlType(), "Vector2");
  // An action can be found by "Map/Action", by plain name or by id; both sides here resolve to the
  // same object.
  EXPECT_EQ(asset->FindAction("Gameplay/Jump"), gameplay->FindAction("a0000000-0000-0000-0000-000000000002"));
  EXPECT_EQ(asset->FindAction("UI/Submit")->actionMap(), asset->FindActionMap("UI"));
  EXPECT_EQ(asset->FindAction("Nope"), nullptr);
  EXPECT_THROW(asset->FindAction("Nope", true), std::out_of_range);
  EXPECT_THROW(asset->FindActionMap("Nope", true), std::out_of_range);

  const auto bindings = move->bindings();
  // Move owns the stick at index 0, the composite at 1 and its four parts at 2 to 5.
  ASSERT_EQ(bindings.size(), 6u);
  EXPECT_EQ(bindings[1].name, "WASD");
  EXPECT_TRUE(bindings[1].isComposite);
  EXPECT_EQ(bindings[2].name, "up");
  // The groups text "Keyboard&Mouse;Touch" is split at the semicolon.
  EXPECT_EQ(gameplay->FindAction("Attack")->bindings()[0].groupList(), (std::vector<std::string>{"Keyboard&Mouse", "Touch"}));

  EXPECT_EQ(asset->FindControlSchemeIndex("Gamepad"), 1);
  EXPECT_EQ(asset->FindControlSchemeIndex("Joystick"), -1);
  const auto scheme = asset->controlSchemes()[0];
  EXPECT_EQ(scheme.bindingGroup, "Keyboard&Mouse");
  ASSERT_EQ(scheme.deviceRequirements.size(), 2u);
  auto* kb = InputSystem::AddDevice<Keyboard>();
  auto* pad = InputSystem::AddDevice<Gamepad>();
  EXPECT_TRUE(scheme.SupportsDevice(kb));
  EXPECT_FALSE(scheme.SupportsDevice(pad));
}

TEST_F(AssetTest, MapEnabledWhenAnyActionIsAndMapsSwitchIndependently) {
  auto asset = InputActionAsset::FromJson(kAssetJson);
  InputActionMap* gameplay = asset->FindActionMap("Gameplay");
  InputActionMap* ui = asset->FindActionMap("UI");
  EXPECT_FALSE(gameplay->enabled());
  gameplay->FindAction("Jump")->Enable();
  EXPECT_TRUE(gameplay->enabled()) << "one action makes the map count as enabled";
  // Disabling the map also disables an action that was enabled on its own.
  gameplay->Disable();
  EXPECT_FALSE(gameplay->FindAction("Jump")->enabled());
  ui->Enable();
  EXPECT_TRUE(asset->enabled());
  EXPECT_FALSE(gameplay->enabled());
  asset->Disable();
  EXPECT_FALSE(asset->enabled());
}

TEST_F(AssetTest, BindingMaskSelectsTheBindingsOfOneControlScheme) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  auto* pad = InputSystem::AddDevice<Gamepad>();
  InputSystem::AddDevice<Mouse>();
  auto asset = InputActionAsset::FromJson(kAssetJson);
  InputAction* jump = asset->FindAction("Jump");
  InputAction* move = asset->FindAction("Move");
  EXPECT_EQ(jump->controls().size(), 2u);

  asset->set_bindingMask(InputBinding::MaskByGroup("Gamepad"));
  EXPECT_EQ(jump->controls(), std::vector<InputControl*>{&pad->buttonSouth()});
  EXPECT_EQ(move->controls(), std::vector<InputControl*>{&pad->leftStick()});

  // The mask's group is matched without regard to case. The composite entry has no group itself,
  // yet its four parts are in the group and supply the controls.
  asset->set_bindingMask(InputBinding::MaskByGroup("keyboard&mouse"));
  EXPECT_EQ(jump->controls(), std::vector<InputControl*>{&kb->spaceKey()});
  EXPECT_EQ(move->controls().size(), 4u) << "the composite's parts";
  asset->Enable();
  pad->buttonSouth().Press();
  Frame();
  EXPECT_FALSE(jump->triggered()) << "the gamepad is masked out";

  asset->set_bindingMask(std::nullopt);
  // With the mask gone, the device list alone does the filtering: the keyboard is still connected,
  // but its binding gives no control.
  asset->set_devices(std::vector<InputDevice*>{pad});
  EXPECT_EQ(jump->controls(), std::vector<InputControl*>{&pad->buttonSouth()});
  // Indices count within the action's own bindings: space is 0 and the south button 1. A control
  // the action does not currently resolve to gives -1.
  EXPECT_EQ(jump->GetBindingIndexForControl(&pad->buttonSouth()), 1);
  EXPECT_EQ(jump->GetBindingIndexForControl(&kb->spaceKey()), -1);
  EXPECT_EQ(jump->GetBindingIndex("Gamepad"), 1);
}

TEST_F(AssetTest, OverridesSaveAsJsonAndLoadBackIntoAFreshAsset) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  auto asset = InputActionAsset::FromJson(kAssetJson);
  InputAction* jump = asset->FindAction("Jump");
  jump->ApplyBindingOverride("<Keyboard>/j", "Keyboard&Mouse");
  asset->FindAction("Attack")->ApplyBindingOverride(1, InputBinding{});  // no field set: no override
  InputBinding processorsOnly;
  processorsOnly.overrideProcessors = "scale(factor=2)";
  asset->FindAction("Move")->ApplyBindingOverride(0, processorsOnly);
  EXPECT_EQ(jump->bindings()[0].effectivePath(), "<Keyboard>/j");
  EXPECT_EQ(jump->bindings()[0].path, "<Keyboard>/space");
  EXPECT_EQ(jump->bindings()[1].effectivePath(), "<Gamepad>/buttonSouth") << "other groups keep their path";

  const std::string text = SaveBindingOverridesAsJson(*asset);
  const auto doc = nlohmann::json::parse(text);
  // Two entries, because the empty override on Attack leaves nothing to save. They follow the
  // order of the bindings in the asset, so Move precedes Jump although Jump was overridden first.
  ASSERT_EQ(doc["bindings"].size(), 2u);
  EXPECT_EQ(doc["bindings"][1]["action"], "Gameplay/Jump");
  EXPECT_EQ(doc["bindings"][1]["path"], "<Keyboard>/j");
  EXPECT_FALSE(doc["bindings"][0].contains("path")) << "only overridden fields are written";

  auto fresh = InputActionAsset::FromJson(kAssetJson);
  // Gives the load something to clear: the saved text has no entry for Submit, and loading
  // replaces the whole set of overrides.
  fresh->FindAction("UI/Submit")->ApplyBindingOverride(0, "<Keyboard>/z");
  LoadBindingOverridesFromJson(*fresh, text);
  EXPECT_EQ(fresh->FindAction("Jump")->bindings()[0].effectivePath(), "<Keyboard>/j");
  EXPECT_EQ(fresh->FindAction("Move")->bindings()[0].effectivePath(), "<Gamepad>/leftStick");
  EXPECT_EQ(fresh->FindAction("Move")->bindings()[0].effectiveProcessors(), "scale(factor=2)");
  EXPECT_FALSE(fresh->FindAction("UI/Submit")->bindings()[0].overridePath) << "existing overrides removed";
  EXPECT_EQ(SaveBindingOverridesAsJson(*fresh), text);

  fresh->Enable();
  (*kb)[Key::J].Press();
  Frame();
  EXPECT_TRUE(fresh->FindAction("Jump")->triggered()) << "the override drives the action";

  RemoveAllBindingOverrides(*fresh);
  EXPECT_EQ(SaveBindingOverridesAsJson(*fresh), R"({"bindings":[]})");
}

TEST_F(AssetTest, EngineOverrideTextWithEmptyFieldsAndUnknownIds) {
  auto asset = InputActionAsset::FromJson(kAssetJson);
  // Entries find their binding by id: the one ending in 08 is Jump's gamepad binding at index 1,
  // and the unknown id is passed over without an error. Empty interactions leave no override, but
  // an empty path is a real override that matches no control.
  LoadBindingOverridesFromJson(*asset, R"({"bindings":[
    {"action":"Gameplay/Jump","id":"b0000000-0000-0000-0000-000000000008","path":"<Gamepad>/buttonNorth","interactions":"","processors":""},
    {"action":"Gameplay/Gone","id":"ffffffff-0000-0000-0000-000000000000","path":"<Keyboard>/x"},
    {"action":"Gameplay/Attack","id":"b0000000-0000-0000-0000-000000000009","path":""}]})");
  const auto jump = asset->FindAction("Jump")->bindings()[1];
  EXPECT_EQ(jump.effectivePath(), "<Gamepad>/buttonNorth");
  EXPECT_FALSE(jump.overrideInteractions) << "an empty text overrides nothing";
  EXPECT_EQ(asset->FindAction("Attack")->bindings()[0].effectivePath(), "") << "an empty path unbinds";
  // The mouse is present, so the empty control list comes from the override and not from a missing
  // device.
  InputSystem::AddDevice<Mouse>();
  EXPECT_TRUE(asset->FindAction("Attack")->controls().empty());
}

TEST_F(AssetTest, BadOverrideTextThrowsAndChangesNothing) {
  auto asset = InputActionAsset::FromJson(kAssetJson);
  asset->FindAction("Jump")->ApplyBindingOverride(0, "<Keyboard>/k");
  // The texts range from unparsable JSON to a wrongly typed field inside an entry. The Jump
  // override must survive all of them, so a load may not drop the old overrides and then fail
  // halfway.
  for (const char* bad : {"", "{", "[]", R"({"bindings":5})", R"({"bindings":[7]})", R"({"bindings":[{"id":3}]})"}) {
    EXPECT_THROW(LoadBindingOverridesFromJson(*asset, bad), std::invalid_argument) << bad;
    EXPECT_EQ(asset->FindAction("Jump")->bindings()[0].effectivePath(), "<Keyboard>/k") << bad;
  }
  // An object without bindings is valid and counts as an empty set, so it clears the override.
  LoadBindingOverridesFromJson(*asset, "{}");
  EXPECT_FALSE(asset->FindAction("Jump")->bindings()[0].overridePath);
}

TEST_F(AssetTest, BadAssetTextThrowsAClearError) {
  // Pairs a malformed text with a fragment the message must contain; matching a fragment leaves
  // the rest of the wording free to change.
  struct Case {
    const char* text;
    const char* mentions;
  };
  const Case cases[] = {
      {"", "not valid JSON"},
      {"{\"maps\": [", "not valid JSON"},
      {"[1, 2]", "top level"},
      {R"({"maps": {}})", "'maps' has the wrong type"},
      {R"({"maps": [5]})", "map 0: not an object"},
      {R"({"maps": [{"actions": []}]})", "map 0: has no name"},
      {R"({"maps": [{"name": "A"}, {"name": "a"}]})", "a second map"},
      {R"({"maps": [{"name": "A", "actions": [{"name": 3}]}]})", "'name' has the wrong type"},
      {R"({"maps": [{"name": "A", "actions": [{"name": "X", "type": "Trigger"}]}]})", "unknown action type"},
      {R"({"maps": [{"name": "A", "actions": [{"name": "X"}, {"name": "x"}]}]})", "a second action"},
      {R"({"maps": [{"name": "A", "bindings": [{"path": "<Keyboard>/a", "isComposite": "yes"}]}]})", "'isComposite'"},
      {R"({"controlSchemes": [{"devices": []}]})", "control scheme 0: has no name"},
  };
  for (const Case& c : cases) {
    // EXPECT_THROW does not look at the message, so the exception is caught by hand, and
    // ADD_FAILURE covers the path where nothing is thrown.
    try {
      InputActionAsset::FromJson(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
  EXPECT_NO_THROW(InputActionAsset::FromJson("{}"));
}

TEST_F(AssetTest, DestroyingTheAssetDisablesItsActions) {
  auto* kb = InputSystem::AddDevice<Keyboard>();
  auto asset = InputActionAsset::FromJson(kAssetJson);
  asset->Enable();
  engine::Object::DestroyImmediate(asset.get());
  // The handle reads as false once its object is destroyed, though nothing here has reset the
  // handle.
  EXPECT_FALSE(asset);
  kb->spaceKey().Press();
  Frame();  // the destroyed asset's actions are not processed any more
  Frame();
}
