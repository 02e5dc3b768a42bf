/*
 * Damages freshly packed save buffers and checks that SaveBufferReader refuses them, or still
 * reads them without failing. The damage cases pack a full fixture, change a copy of it, and ask
 * the reader for the view, the unpacked object or both. Places to damage are found through
 * unverified views of the intact copy, so a position has to be worked out before the write that
 * breaks the buffer. Further cases cover shared offsets, unaligned input and the system save.
 */
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "SaveFixtures.h"

namespace orvane::testing {
namespace {

std::size_t PositionOf(const Bytes& bytes, const void* item) {
  return static_cast<std::size_t>(static_cast<const std::uint8_t*>(item) - bytes.data());
}

// Copied with memcpy because a position need not be aligned for a 32-bit store. Nothing checks the
// range, so at + 4 must not pass the end.
void WriteU32(Bytes& bytes, std::size_t at, std::uint32_t value) { std::memcpy(&bytes[at], &value, 4); }

// Unverified views, to find where to damage a buffer that was just written.
const save::SaveDataBuffer& Save(const Bytes& bytes) {
  return *flatbuffers::GetRoot<save::SaveDataBuffer>(bytes.data());
}
const save::SystemSaveDataBuffer& SystemSave(const Bytes& bytes) {
  return *flatbuffers::GetRoot<save::SystemSaveDataBuffer>(bytes.data());
}

struct Damage {
  const char* name;
  std::function<void(Bytes&)> apply;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedSaveTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSaveTest, IsUnreadable) {
  Bytes bytes = PackToBytes(FullSave());
  GetParam().apply(bytes);
  EXPECT_EQ(SaveBufferReader::GetRootAsSaveDataBuffer(bytes), nullptr);
  EXPECT_FALSE(SaveBufferReader::ReadSaveDataBuffer(bytes).has_value());
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSaveTest,
    ::testing::Values(
        Damage{"Empty", [](Bytes& b) { b.clear(); }},
        Damage{"ShorterThanAnOffset", [](Bytes& b) { b.resize(3); }},
        Damage{"CutInHalf", [](Bytes& b) { b.resize(b.size() / 2); }},
        Damage{"LastByteMissing", [](Bytes& b) { b.pop_back(); }},
        Damage{"RootBeyondEnd", [](Bytes& b) { WriteU32(b, 0, static_cast<std::uint32_t>(b.size() + 8)); }},
        Damage{"RootVtableOutside", [](Bytes& b) { WriteU32(b, PositionOf(b, &Save(b)), 0x7fffff00u); }},
        Damage{"VectorLengthTooLong",
               [](Bytes& b) { WriteU32(b, PositionOf(b, Save(b).IntList30()), 0x10000000u); }},
        Damage{"StringWithoutTerminator",
               [](Bytes& b) {
                 const auto* text = Save(b).LastMap()->MapIdText();
                 // A stored text is a 4-byte length, the characters and a zero byte. "10000000029"
                 // has 11 characters, so the zero sits 4 + 11 = 15 bytes after the item.
                 b[PositionOf(b, text) + 4 + text->size()] = 'x';
               }},
        Damage{"NestedTableOffsetOutside",
               [](Bytes& b) {
                 const auto* skills = Save(b).CurrentPlayRecord()->SkillCounts();
                 // Skips the vector's 4-byte length to hit the first element, which is an offset
                 // counted from its own position.
                 WriteU32(b, PositionOf(b, skills) + 4, 0x7ffffff0u);
               }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Every single-byte change either verifies (and then reads within bounds) or is refused.
TEST(SaveBufferReaderTest, NoByteChangeReadsOutOfBounds) {
  const Bytes original = PackToBytes(FullSave());
  for (std::size_t at = 0; at < original.size(); ++at) {
    for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x7f}, std::uint8_t{0xff}}) {
      Bytes bytes = original;
      bytes[at] = value;
      const auto read = SaveBufferReader::ReadSaveDataBuffer(bytes);
      // Packing walks the texts and lists of the object that was read. No result is compared,
      // because either outcome passes.
      if (read) PackToBytes(*read);
    }
  }
}

// Offsets that share one item many times verify, but would unpack into far more than the buffer.
TEST(SaveBufferReaderTest, SharedItemsBeyondTheBufferSizeAreUnreadable) {
  flatbuffers::FlatBufferBuilder builder;
  const auto text = builder.CreateString(std::string(1000, 'x'));
  // 200 offsets to one 1000-character text take 800 bytes, but unpacking would make 200,000
  // characters.
  const std::vector<flatbuffers::Offset<flatbuffers::String>> offsets(200, text);
  const auto strings = builder.CreateVector(offsets);
  save::SaveDataBufferBuilder root(builder);
  root.add_FlagStringSetB(strings);
  const Bytes bytes = FinishedBytes(builder, root.Finish());

  EXPECT_NE(SaveBufferReader::GetRootAsSaveDataBuffer(bytes), nullptr);
  EXPECT_FALSE(SaveBufferReader::ReadSaveDataBuffer(bytes).has_value());
}

TEST(SaveBufferReaderTest, ReadsAWrittenSaveAtAnyAddress) {
  const Bytes bytes = PackToBytes(FullSave());
  Bytes shifted(bytes.size() + 1);
  std::memcpy(shifted.data() + 1, bytes.data(), bytes.size());
  const auto read = SaveBufferReader::ReadSaveDataBuffer(std::span(shifted).subspan(1));
  ASSERT_TRUE(read.has_value());
  // Both sides went through one unpacking, so missing lists became empty in both; the raw bytes
  // would differ from them.
  EXPECT_EQ(PackToBytes(*read), PackToBytes(*SaveBufferReader::ReadSaveDataBuffer(bytes)));
  // The view reads in place, so it takes aligned bytes only.
  EXPECT_THROW(SaveBufferReader::GetRootAsSaveDataBuffer(std::span(shifted).subspan(1)),
               std::invalid_argument);
}

TEST(SaveBufferReaderTest, SystemSaveDamageIsUnreadable) {
  const Bytes original = PackToBytes(FullSystemSave());
  for (const auto& damage : {std::function<void(Bytes&)>([](Bytes& b) { b.resize(b.size() / 2); }),
                             std::function<void(Bytes&)>([](Bytes& b) { WriteU32(b, 0, 0xfffffff0u); }),
                             std::function<void(Bytes&)>([](Bytes& b) {
                               WriteU32(b, PositionOf(b, SystemSave(b).LocaleCode()), 0x00ffffffu);
                             })}) {
    Bytes bytes = original;
    damage(bytes);
    EXPECT_EQ(SaveBufferReader::GetRootAsSystemSaveDataBuffer(bytes), nullptr);
    EXPECT_FALSE(SaveBufferReader::ReadSystemSaveDataBuffer(bytes).has_value());
  }
  // Shows that the refusals above come from the damage and not from the fixture.
  EXPECT_TRUE(SaveBufferReader::ReadSystemSaveDataBuffer(original).has_value());
}

}  // namespace
}  // namespace orvane::testing
