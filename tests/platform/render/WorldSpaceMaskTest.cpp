/*
 * Checks that a mask keeps a list of its paints and another of its rebuilds, each in call order
 * with the arguments given.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "render/WorldSpaceMask.h"

namespace world_space_mask_test {

using namespace engine;
using namespace render;

TEST(WorldSpaceMask, RecordsEachPaintAndEachRebuildWithTheProfileItRead) {
  auto go = GameObject::Create("Mask");
  auto mask = go->AddComponent<WorldSpaceMask>();
  mask->Paint({1, 2, 3}, 8.0f, 0.0f, 0.2f);
  mask->Paint({4, 0, 0}, 2.0f, 1.0f, 0.0f);
  ASSERT_EQ(mask->paints().size(), 2u);
  EXPECT_EQ(mask->paints()[0].position, Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(mask->paints()[0].radius, 8.0f);
  EXPECT_FLOAT_EQ(mask->paints()[0].fadeTime, 0.2f);
  EXPECT_FLOAT_EQ(mask->paints()[1].targetAlpha, 1.0f);

  auto first = ScriptableObject::CreateInstance<ScriptableObject>();
  auto second = ScriptableObject::CreateInstance<ScriptableObject>();
  // Each rebuild stores the profile set at that moment. Changing the profile afterwards must not
  // alter the earlier entry, so the first still names the first profile.
  mask->profile = first;
  mask->Rebuild(false, false);
  mask->profile = second;
  mask->Rebuild(true, false);
  ASSERT_EQ(mask->rebuildCount(), 2);
  EXPECT_EQ(mask->rebuilds()[0].profile.get(), first.get());
  EXPECT_FALSE(mask->rebuilds()[0].clearMask);
  EXPECT_EQ(mask->rebuilds()[1].profile.get(), second.get());
  EXPECT_TRUE(mask->rebuilds()[1].clearMask);
  EXPECT_FALSE(mask->rebuilds()[1].keepTexture);
  // The mask goes with its object, so nothing may read its lists after this.
  Object::DestroyImmediate(go.get());
}

}  // namespace world_space_mask_test
