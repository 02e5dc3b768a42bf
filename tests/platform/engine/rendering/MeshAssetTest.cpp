/*
 * Writes mesh descriptions and a catalog to a temporary folder, loads each mesh by address and
 * checks either its geometry or its failure. The data path is set and the kinds are registered
 * before the first load. An empty description is valid and gives an empty mesh, whereas each of
 * the five bad ones breaks one rule about indices, vector sizes, stream lengths or the top-level
 * shape.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "engine/rendering/Mesh.h"

using namespace engine;

// Meshes in content are their vertex streams and one triangle list per sub-mesh; a bad description fails
// its load only.
TEST(MeshAssets, MeshesLoadByAddressFromTheirDescription) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("orvane-mesh-" + std::to_string(::getpid()));
  // Leftovers are cleared first, as process ids can be reused after a run that did not clean up.
  fs::remove_all(root);
  auto write = [&](const std::string& rel, const std::string& text) {
    // Opening an output stream does not create folders, so the parent has to exist first.
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << text;
  };
  write("m/quad.json", R"({"type": "Mesh", "name": "Quad", "fields": {
    "vertices": [[0, 0, 0], [1, 0, 0], [1, 2, 0], [0, 2, 0]],
    "normals": [[0, 0, -1], [0, 0, -1], [0, 0, -1], [0, 0, -1]], "uv": [[0, 0], [1, 0], [1, 1], [0, 1]],
    "subMeshes": [[0, 2, 1], [0, 3, 2]]}})");
  write("m/empty.json", R"({})");
  // Three vertices allow indices 0 to 2; 3 is one too far.
  write("m/past.json", R"({"fields": {"vertices": [[0, 0, 0], [1, 0, 0], [1, 1, 0]], "subMeshes": [[0, 1, 3]]}})");
  // Two indices do not make up a whole triangle.
  write("m/ragged.json", R"({"fields": {"vertices": [[0, 0, 0], [1, 0, 0], [1, 1, 0]], "subMeshes": [[0, 1]]}})");
  // The second vertex has two numbers where three are needed.
  write("m/short.json", R"({"fields": {"vertices": [[0, 0, 0], [1, 0]]}})");
  // One normal for two vertices: the streams have to match in length.
  write("m/normals.json", R"({"fields": {"vertices": [[0, 0, 0], [1, 0, 0]], "normals": [[0, 0, 1]]}})");
  write("m/list.json", R"([1, 2])");
  write("catalog.json", R"({"entries": [
    {"address": "Mesh/Quad", "type": "Mesh", "file": "m/quad.json"},
    {"address": "Mesh/Empty", "type": "Mesh", "file": "m/empty.json"},
    {"address": "Mesh/Past", "type": "Mesh", "file": "m/past.json"},
    {"address": "Mesh/Ragged", "type": "Mesh", "file": "m/ragged.json"},
    {"address": "Mesh/Short", "type": "Mesh", "file": "m/short.json"},
    {"address": "Mesh/Normals", "type": "Mesh", "file": "m/normals.json"},
    {"address": "Mesh/List", "type": "Mesh", "file": "m/list.json"}]})");
  Application::SetDataPath(root);
  MediaAssets::RegisterKinds();
  using addressables::Addressables;
  auto quad = Addressables::LoadAssetAsync<Mesh>("Mesh/Quad").WaitForCompletion();
  ASSERT_TRUE(quad);
  EXPECT_EQ(quad->name(), "Quad");
  EXPECT_EQ(quad->vertexCount(), 4);
  ASSERT_EQ(quad->subMeshCount(), 2);
  EXPECT_EQ(quad->GetTriangles(1), (std::vector<int32_t>{0, 3, 2}));
  EXPECT_EQ(quad->normals().size(), 4u);
  // The description holds no bounds; the height of 2 comes from vertices with y from 0 to 2.
  EXPECT_FLOAT_EQ(quad->bounds().size().y, 2.0f);
  auto empty = Addressables::LoadAssetAsync<Mesh>("Mesh/Empty").WaitForCompletion();
  ASSERT_TRUE(empty);
  // Without a name field the mesh takes the file's stem, in the file's lower case and not the
  // address's.
  EXPECT_EQ(empty->name(), "empty");
  EXPECT_EQ(empty->vertexCount(), 0);
  for (const char* bad : {"Mesh/Past", "Mesh/Ragged", "Mesh/Short", "Mesh/Normals", "Mesh/List"}) {
    auto handle = Addressables::LoadAssetAsync<Mesh>(bad);
    handle.WaitForCompletion();
    // The address is printed on failure, since the loop would otherwise not tell which description
    // was accepted.
    EXPECT_EQ(handle.Status(), addressables::AsyncOperationStatus::Failed) << bad;
  }
  fs::remove_all(root);
}
