// The build compiles master-data JSON against its schema; the binary reads back through the
// generated accessors, here delivered as bytes by address.
#include <flatbuffers/flatbuffers.h>

#include "Fixture.h"
#include "TestTable_generated.h"
#include "engine/content/TextAsset.h"

using namespace addressables;
using namespace addrtest;

TEST_F(Content, MasterDataCompiledByTheBuildReadsBackThroughTheGeneratedAccessors) {
  fs::create_directories(root_ / "masterdata");
  // The table comes from the build's output folder and is copied in, because a catalog entry must
  // name a file inside the content folder.
  fs::copy_file(fs::path(ORVANE_TEST_TABLES) / "TestTable.bytes", root_ / "masterdata/TestTable.bytes");
  Write("catalog.json", R"({"entries": [{"address": "MasterData/TestTable", "type": "Bytes", "file": "masterdata/TestTable.bytes"}]})");
  auto bytes = Addressables::LoadAssetAsync<engine::TextAsset>("MasterData/TestTable").WaitForCompletion();
  ASSERT_TRUE(bytes);
  // FlatBuffers reads in place, so data and table point into this buffer and stay usable only
  // while bytes holds the asset.
  const auto* data = reinterpret_cast<const uint8_t*>(bytes->bytes().data());
  flatbuffers::Verifier verifier(data, bytes->bytes().size());
  // Has to pass before the accessors are used, because they follow offsets in the buffer without
  // checking them.
  ASSERT_TRUE(orvane::testdata::VerifyTestTableBuffer(verifier));
  const auto* table = orvane::testdata::GetTestTable(data);
  ASSERT_EQ(table->Rows()->size(), 2u);
  EXPECT_EQ(table->Rows()->Get(1)->Id(), 7);
  EXPECT_EQ(table->Rows()->Get(0)->Name()->str(), "Iron Sword");
  EXPECT_FLOAT_EQ(table->Rows()->Get(1)->Weight(), 1.25f);
}
