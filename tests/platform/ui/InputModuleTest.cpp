#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "ui/StandaloneInputModule.h"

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

}  // namespace
