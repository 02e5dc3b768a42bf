/*
 * Checks the short text each kind of render target turns into: a built-in target's name, a number
 * after a hash, a prefixed texture name, or None when unset.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/rendering/RenderTypes.h"
#include "engine/rendering/Texture.h"

using namespace engine;

TEST(RenderTargetIdentifier, NamesItsTargetForTheRecords) {
  auto texture = Object::New<Texture2D>(4, 4);
  texture->set_name("Glow");
  EXPECT_EQ(RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget).ToString(), "CameraTarget");
  EXPECT_EQ(RenderTargetIdentifier(7).ToString(), "#7");
  EXPECT_EQ(RenderTargetIdentifier(texture.get()).ToString(), "tex:Glow");
  EXPECT_EQ(RenderTargetIdentifier().ToString(), "None");
}
