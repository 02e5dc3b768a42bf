/*
 * Makes sure that cloning a mesh gives an independent object with equal geometry, both through a
 * direct instantiate and through a mesh filter that makes its own copy of a shared mesh. The
 * source is changed after cloning in one test, and given several streams and mixed topologies in
 * the other.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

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
  // The source is changed after the clone was made, which would show if the two shared their
  // vertices.
  mesh->set_vertices({Vector3(5, 5, 5), Vector3(1, 0, 0), Vector3(0, 1, 0)});
  EXPECT_EQ(copy->vertices()[0], Vector3(0, 0, 0)) << "the copy keeps its own geometry";
}

TEST(MeshInstantiate, EachStreamIsCopiedOnceWhateverTheSubMeshCount) {
  auto mesh = Object::New<Mesh>();
  mesh->set_vertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0)});
  mesh->set_normals({Vector3(0, 0, 1), Vector3(0, 0, 1), Vector3(0, 1, 0), Vector3(1, 0, 0)});
  mesh->set_uv({Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)});
  // Two sub-meshes are declared first, so that index 1 exists when the lines are set.
  mesh->set_subMeshCount(2);
  mesh->SetTriangles({0, 1, 2}, 0);
  mesh->SetIndices({1, 3}, MeshTopology::Lines, 1);
  auto copy = Object::Instantiate(mesh);
  EXPECT_EQ(copy->vertices(), mesh->vertices());
  EXPECT_EQ(copy->normals(), mesh->normals());
  EXPECT_EQ(copy->uv(), mesh->uv());
  ASSERT_EQ(copy->subMeshCount(), 2);
  EXPECT_EQ(copy->GetIndices(1), (std::vector<int32_t>{1, 3}));
  // Topology belongs to the sub-mesh; taking it for triangles would misread a list of two indices.
  EXPECT_EQ(copy->GetTopology(1), MeshTopology::Lines);

  auto go = GameObject::Create("Filter");
  auto filter = go->AddComponent<MeshFilter>();
  filter->set_sharedMesh(mesh.get());
  // Asking for the mesh instead of the shared mesh gives the filter a copy of its own.
  Mesh* own = filter->mesh();
  EXPECT_NE(own, mesh.get());
  EXPECT_EQ(own->vertexCount(), 4);
  EXPECT_EQ(own->GetTriangles(0), (std::vector<int32_t>{0, 1, 2}));
}
