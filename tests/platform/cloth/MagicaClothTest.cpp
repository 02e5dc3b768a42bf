/*
 * Checks that MagicaCloth tells its listeners of new values when asked to, and that a clone
 * carries them. Values are written straight into the data, so SetParameterChange has to follow.
 */
#include <gtest/gtest.h>

#include "cloth/MagicaCloth.h"
#include "engine/Engine.h"

using namespace engine;

TEST(MagicaCloth, ValuesAndChangeNotification) {
  auto go = GameObject::Create("Cape");
  auto cloth = go->AddComponent<cloth::MagicaCloth>();
  std::vector<float> seen;
  cloth->OnParameterChanged += [&](const cloth::ClothSerializeData& d) { seen.push_back(d.gravity + d.worldInertia); };
  cloth->SerializeData().gravity = 0;
  cloth->SerializeData().worldInertia = 0;
  EXPECT_EQ(cloth->parameterChangeCount(), 0);
  cloth->SetParameterChange();
  EXPECT_EQ(cloth->parameterChangeCount(), 1);
  // A single entry of 0 + 0 shows one call, made with both new values.
  EXPECT_EQ(seen, std::vector<float>{0.0f});

  // The values travel with a clone.
  auto copy = Object::Instantiate(go);
  EXPECT_FLOAT_EQ(copy->GetComponent<cloth::MagicaCloth>()->SerializeData().gravity, 0.0f);
}
