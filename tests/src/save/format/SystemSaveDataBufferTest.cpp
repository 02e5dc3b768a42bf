/*
 * Packs save objects into FlatBuffers bytes and checks them in two ways: through the accessors of
 * a verified root, and by unpacking the bytes into an object again. Both views must agree with
 * what was packed. StoredRootSlots adds which fields the table really holds, which separates a
 * stored value from one that only reads as its default.
 */
#include <gtest/gtest.h>

#include "SaveFixtures.h"
#include "SaveViewMatchers.h"

namespace orvane::testing {
namespace {

// The reference points into bytes, so the buffer must outlive it. A buffer that fails to verify
// throws, which ends the test instead of letting an accessor run on null.
const save::SystemSaveDataBuffer& SystemRoot(const Bytes& bytes) {
  const auto* root = SaveBufferReader::GetRootAsSystemSaveDataBuffer(bytes);
  if (root == nullptr) throw std::runtime_error("buffer does not verify");
  return *root;
}

TEST(SystemSaveDataBufferTest, FullSaveRoundTripsByteForByte) {
  for (bool withOverrides : {false, true}) {
    SCOPED_TRACE(withOverrides);
    SystemSaveDataBufferT original = FullSystemSave();
    if (!withOverrides) original.KeyBindingOverrides = std::nullopt;
    const Bytes first = PackToBytes(original);
    ExpectMatches(SystemRoot(first), original, Form::Packed);

    const auto unpacked = SaveBufferReader::ReadSystemSaveDataBuffer(first);
    ASSERT_TRUE(unpacked.has_value());
    EXPECT_EQ(*unpacked, original);
    const Bytes second = PackToBytes(*unpacked);
    EXPECT_EQ(second, first);
    EXPECT_EQ(PackToBytes(SystemSaveDataBufferT::UnPack(SystemRoot(second))), second);
  }
}

TEST(SystemSaveDataBufferTest, EmptyAndMissingTextsStayApart) {
  SystemSaveDataBufferT save;
  save.LocaleCode = "";
  const Bytes bytes = PackToBytes(save);
  // A text that was set has a non-null accessor and one left unset reads null; unpacking keeps the
  // two apart as an engaged optional against nullopt.
  ASSERT_NE(SystemRoot(bytes).LocaleCode(), nullptr);
  EXPECT_EQ(SystemRoot(bytes).KeyBindingOverrides(), nullptr);
  const auto unpacked = SystemSaveDataBufferT::UnPack(SystemRoot(bytes));
  EXPECT_EQ(unpacked.LocaleCode, "");
  EXPECT_EQ(unpacked.KeyBindingOverrides, std::nullopt);
}

TEST(SystemSaveDataBufferTest, FreshObjectStoresNothingAndReadsDefaults) {
  const SystemSaveDataBufferT fresh;
  EXPECT_EQ(fresh.Reserved0, -1);
  const Bytes bytes = PackToBytes(fresh);
  EXPECT_TRUE(StoredRootSlots(bytes).empty());
  EXPECT_EQ(SystemRoot(bytes).Reserved0(), -1);
  EXPECT_EQ(SystemSaveDataBufferT::UnPack(SystemRoot(bytes)), fresh);
}

TEST(SystemSaveDataBufferTest, SettingsAtSchemaDefaultsStoreOnlyTheVersion) {
  SystemSaveDataBufferT save;
  save.FormatVersion = 8;
  const Bytes bytes = PackToBytes(save);
  // A scalar equal to its schema default is left out of the table, so only FormatVersion, set to
  // 8, takes a slot.
  EXPECT_EQ(StoredRootSlots(bytes), (std::set<int>{14}));
  EXPECT_EQ(SystemSaveDataBufferT::UnPack(SystemRoot(bytes)), save);

  // A written save never holds slot 0 nor, with nothing set there, slot 10.
  const auto full = StoredRootSlots(PackToBytes(FullSystemSave()));
  EXPECT_FALSE(full.contains(0));
  SystemSaveDataBufferT noValue10 = FullSystemSave();
  noValue10.Value10 = 0;
  const Bytes written = PackToBytes(noValue10);
  EXPECT_FALSE(StoredRootSlots(written).contains(10));
  EXPECT_EQ(SystemRoot(written).Value10(), 0);
  EXPECT_EQ(SystemRoot(written).Channel1Volume(), 144);
}

// A save written before the version field existed: the version and later slots read 0.
TEST(SystemSaveDataBufferTest, ShortVtableReadsDefaultsBeyondItsEnd) {
  flatbuffers::FlatBufferBuilder builder;
  const auto start = builder.StartTable();
  // The last argument is the default: 90 differs from 0, so it is written. The vtable ends at the
  // highest slot written, and accessors for later fields must return their defaults without
  // reading past it.
  builder.AddElement<std::int32_t>(save::SystemSaveDataBuffer::VT_CHANNEL3VOLUME, 90, 0);
  const Bytes bytes = FinishedBytes(builder, flatbuffers::Offset<save::SystemSaveDataBuffer>(builder.EndTable(start)));

  const auto read = SaveBufferReader::ReadSystemSaveDataBuffer(bytes);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Channel3Volume, 90);
  EXPECT_EQ(read->Reserved0, -1);
  EXPECT_EQ(read->FormatVersion, 0);
  EXPECT_EQ(read->TargetFrameRate, 0);
  EXPECT_FALSE(read->VSyncEnabled);
  EXPECT_EQ(read->LocaleCode, std::nullopt);
}

}  // namespace
}  // namespace orvane::testing
