#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/rendering/Mesh.h"

using namespace engine;

TEST(MeshInstantiate, TheCloneIsANewMeshWithTheSameGeometry) {
  auto mesh = Object::New<Mesh>();
  mesh->set_vertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
  mesh->SetTriangles({0, 1, 2}, 0);
  auto copy = Object::Instantiate(mesh);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), mesh.get());
  EXPECT_EQ(copy->vertices(), mesh->vertices());
  EXPECT_EQ(copy->GetTriangles(0), (std::vector<int32_t>{0, 1, 2}));
  mesh->set_vertices({Vector3(5, 5, 5), Vector3(1, 0, 0), Vector3(0, 1, 0)});
  EXPECT_EQ(copy->vertices()[0], Vector3(0, 0, 0)) << "the copy keeps its own geometry";
}
