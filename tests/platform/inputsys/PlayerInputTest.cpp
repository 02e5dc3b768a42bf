/*
 * Covers the components that connect an action asset to game objects: PlayerInput, which keeps one
 * action map current, and the UI input module, which holds references to single actions. The tests
 * build both from the shared asset JSON of the fixture and read the results back from the asset
 * itself. The last test checks the field names under which content can fill these components.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionReference.h"
#include "inputsys/InputSystemUIInputModule.h"
#include "inputsys/PlayerInput.h"
#include "engine/serialization/Fields.h"

using namespace inputsys;
using inputtest::InputTest;

using PlayerInputTest = InputTest;

TEST_F(PlayerInputTest, SwitchesTheCurrentMapAndEnablesTheDefaultOnEnable) {
  auto asset = InputActionAsset::FromJson(inputtest::kAssetJson);
  auto go = engine::GameObject::Create("Player");
  // The object stays inactive while the map name and asset are set, so the component is enabled
  // with both in place and can turn on the default map.
  go->SetActive(false);
  auto pi = go->AddComponent<PlayerInput>();
  pi->set_defaultActionMap("Gameplay");
  pi->set_actions(asset);
  go->SetActive(true);
  EXPECT_EQ(pi->currentActionMap(), asset->FindActionMap("Gameplay"));
  EXPECT_TRUE(asset->FindActionMap("Gameplay")->enabled());
  pi->SwitchCurrentActionMap("UI");
  EXPECT_FALSE(asset->FindActionMap("Gameplay")->enabled());
  EXPECT_TRUE(asset->FindActionMap("UI")->enabled());
  EXPECT_THROW(pi->SwitchCurrentActionMap("Vehicle"), std::out_of_range);
  // Disabling the component turns the asset off, including the "UI" map that was switched to after
  // the default.
  pi->set_enabled(false);
  EXPECT_FALSE(asset->enabled());
}

TEST_F(PlayerInputTest, ActionReferencesForTheUiModule) {
  auto asset = InputActionAsset::FromJson(inputtest::kAssetJson);
  InputAction* submit = asset->FindAction("UI/Submit");
  auto ref = InputActionReference::Create(submit);
  EXPECT_EQ(ref->action(), submit);
  // The reference takes its name from the action's map and the action, joined by a slash.
  EXPECT_EQ(ref->name(), "UI/Submit");
  auto go = engine::GameObject::Create("EventSystem");
  auto module = go->AddComponent<InputSystemUIInputModule>();
  module->set_actionsAsset(asset);
  module->set_submit(ref);
  EXPECT_EQ(module->submit()->action(), submit);
  EXPECT_EQ(module->actionsAsset().get(), asset.get());
}

TEST_F(PlayerInputTest, SerializedFieldsAreDeclared) {
  // Gives an empty list for an unregistered type or one without a field set, so a missing
  // declaration shows up as a failed comparison. The pointer form of any_cast returns null on a
  // type mismatch instead of throwing.
  auto names = [](const char* type) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
    if (!info) return std::vector<std::string>{};
    auto set = std::any_cast<std::shared_ptr<const engine::SerializedFieldSet>>(&info->fields);
    return set && *set ? (*set)->names : std::vector<std::string>{};
  };
  // The vectors are compared in order, so moving a field in the declaration fails here as well as
  // renaming one.
  EXPECT_EQ(names("PlayerInput"), (std::vector<std::string>{"actions", "defaultActionMap"}));
  EXPECT_EQ(names("InputSystemUIInputModule"),
            (std::vector<std::string>{"actionsAsset", "move", "submit", "cancel", "point", "leftClick", "scrollWheel",
                                      "middleClick", "rightClick", "moveRepeatDelay", "moveRepeatRate"}));
}
