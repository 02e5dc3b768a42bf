/*
 * Checks that asking for a builtin mesh by name gives one shared object until it is destroyed, and
 * that a wrong name or type gives an empty reference.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"

using namespace engine;

namespace builtin_resources_test {

TEST(BuiltinResources, TheQuadIsOneSharedUnitQuadRemadeAfterItWasDestroyed) {
  const Ref<Mesh> quad = Resources::GetBuiltinResource<Mesh>("Quad.fbx");
  ASSERT_TRUE(quad);
  EXPECT_EQ(Resources::GetBuiltinResource<Mesh>("Quad.fbx"), quad);
  EXPECT_EQ(quad->vertexCount(), 4);
  EXPECT_EQ(quad->triangles().size(), 6u);
  EXPECT_TRUE(quad->bounds().size() == Vector3(1.0f, 1.0f, 0.0f));

  // The cache must not go on handing out the destroyed mesh, so the next request has to build a
  // new one.
  Object::DestroyImmediate(quad.get());
  const Ref<Mesh> again = Resources::GetBuiltinResource<Mesh>("Quad.fbx");
  ASSERT_TRUE(again);
  EXPECT_NE(again, quad);
}

TEST(BuiltinResources, AnUnknownNameOrTypeGivesNone) {
  // Cleared first so that an earlier error cannot satisfy the check below.
  Debug::ClearCaptured();
  EXPECT_FALSE(Resources::GetBuiltinResource<Mesh>("Teapot.fbx"));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Teapot.fbx"));
  EXPECT_FALSE(Resources::GetBuiltinResource<Material>("Quad.fbx")) << "a mesh, not a material";
}

}  // namespace builtin_resources_test
