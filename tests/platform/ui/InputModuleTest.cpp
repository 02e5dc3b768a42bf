#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Mouse.h"
#include "ui/StandaloneInputModule.h"
#include "UiFixture.h"

namespace {

using engine::GameObject;
using engine::Object;

TEST(StandaloneInputModule, KeepsItsSettingAndCarriesItIntoClones) {
  auto go = GameObject::Create("EventSystem");
  auto module = go->AddComponent<ui::StandaloneInputModule>();
  EXPECT_FALSE(module->forceModuleActive());
  module->set_forceModuleActive(true);
  EXPECT_TRUE(module->forceModuleActive());
  ASSERT_NE(engine::TypeRegistry::Find("StandaloneInputModule"), nullptr) << "scenes can name it";
  auto copy = Object::Instantiate(go);
  EXPECT_TRUE(copy->GetComponent<ui::StandaloneInputModule>()->forceModuleActive());
}

// The classic mouse clicks a button through the module on the current event system, and through no
// module of another one.
TEST(StandaloneInputModule, TheClassicMouseClicksThroughTheCurrentEventSystemOnly) {
  inputsys::InputSystem::Reset();
  auto* mouse = inputsys::InputSystem::AddDevice<inputsys::Mouse>();
  uitest::Ui ui;
  auto button = ui.Widget("Button", {100, 0});
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  auto idle = GameObject::Create("Idle");
  idle->AddComponent<ui::StandaloneInputModule>();
  ui.events->gameObject()->AddComponent<ui::StandaloneInputModule>();
  mouse->position().QueueValue(uitest::Ui::Screen({100, 0}));
  engine::Player::Step();
  mouse->leftButton().Press();
  engine::Player::Step();
  mouse->leftButton().Release();
  engine::Player::Step();
  EXPECT_EQ(clicks, 1);

  // Another event system enabled later is the current one: the first one's module stops.
  auto other = GameObject::Create("Other");
  other->AddComponent<ui::EventSystem>();
  mouse->leftButton().Press();
  engine::Player::Step();
  mouse->leftButton().Release();
  engine::Player::Step();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
