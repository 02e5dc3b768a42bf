/*
 * Fixes the rules by which a repository collects rows and finds them by key. Registering a buffer
 * verifies it, appends its rows to one list and indexes them; lookups by key use the index,
 * lookups by predicate walk the list. A key that repeats inside a buffer belongs to the later row,
 * but between buffers the earlier one keeps it, and the list holds all the rows either way.
 * Clearing empties the rows, the index and the record of known buffers together.
 */
#include <gtest/gtest.h>

#include "src/masterdata/Tables.h"
#include "engine/core/Debug.h"
#include "masterdata/framework/TableRepository.h"

using namespace orvane;
using mdtest::KeyBuffer;
using mdtest::KeyData;

namespace {

// Keeps the row order, so a comparison also shows which buffer came first.
std::vector<int32_t> Keys(const std::vector<KeyData>& rows) {
    std::vector<int32_t> keys;
    for (const auto& row : rows) keys.push_back(row->Id());
    return keys;
}

}  // namespace

TEST(TableRepository, DuplicateKeysInOneBufferLetTheLaterRowWinTheKeyAndKeepBoth) {
    TableRepository<KeyData> repo;
    repo.Register(KeyBuffer({5, 7, 5}));
    ASSERT_EQ(repo.All().size(), 3u);
    KeyData row;
    ASSERT_TRUE(repo.TryGet(5, row));
    // Rows 0 and 2 share the id 5, so only their position in the buffer tells them apart. The key
    // leads to row 2, while the search by predicate stops at row 0.
    EXPECT_EQ(row.Position(), repo.All()[2].Position());
    EXPECT_EQ(repo.Find([](const KeyData& r) { return r->Id() == 5; }).Position(), repo.All()[0].Position());
    EXPECT_EQ(repo.FindAll([](const KeyData& r) { return r->Id() == 5; }).size(), 2u);
}

TEST(TableRepository, TwoBuffersAreTwoSourcesAndTheSameBufferOnlyOne) {
    TableRepository<KeyData> repo;
    auto first = KeyBuffer({1, 2});
    auto second = KeyBuffer({2, 3});
    repo.Register(first);
    repo.Register(first);  // the same buffer object again: ignored
    repo.Register(second);
    EXPECT_EQ(Keys(repo.All()), (std::vector<int32_t>{1, 2, 2, 3}));
    KeyData row;
    ASSERT_TRUE(repo.TryGet(2, row));
    EXPECT_EQ(row.Buffer(), first);  // the first source wins a shared key
    ASSERT_TRUE(repo.TryGet(3, row));
    EXPECT_EQ(row.Buffer(), second);

    // Identical bytes in another object are another source (a non-const pointer registers as a buffer too).
    repo.Register(std::make_shared<ByteBuffer>(*first));
    // Four rows from the first two buffers and two from the copy: sources are told apart by
    // object, not by content.
    EXPECT_EQ(repo.All().size(), 6u);
    EXPECT_EQ(repo.SourceCount(), 3u);
}

TEST(TableRepository, ThirtyTwoBitKeysAreSignExtended) {
    TableRepository<KeyData> repo;
    repo.Register(KeyBuffer({-1}));
    KeyData row;
    EXPECT_TRUE(repo.TryGet(-1, row));
    EXPECT_EQ(row->Id(), -1);
    // As a 64-bit key this is 4294967295, which does not equal the widened -1.
    EXPECT_FALSE(repo.ContainsKey(0xFFFFFFFFLL));
}

TEST(TableRepository, MissesGiveTheEmptyRowWhoseFieldsReadAsDefaults) {
    TableRepository<KeyData> repo;
    repo.Register(KeyBuffer({1}));
    // Starts out as a real row with id 1, so the checks below show that a miss overwrites the
    // caller's row and does not leave the old one standing.
    KeyData row = repo.All()[0];
    EXPECT_FALSE(repo.TryGet(99, row));
    EXPECT_FALSE(row.HasBuffer());
    EXPECT_EQ(row->Id(), 0);
    // A null predicate simply finds nothing here, whereas FindAll throws for it.
    EXPECT_FALSE(repo.Find(nullptr).HasBuffer());
    EXPECT_FALSE(repo.Find([](const KeyData&) { return false; }).HasBuffer());
    EXPECT_THROW(repo.FindAll(nullptr), std::invalid_argument);

    // The empty body row reads every kind of field as its default.
    BodyData body;
    EXPECT_EQ(body->Id(), 0);
    // A missing string reads as a null pointer; Text turns that into empty text, so callers go
    // through it and do not use the pointer directly.
    EXPECT_EQ(body->Name(), nullptr);
    EXPECT_FALSE(body->IsCollectible());
    EXPECT_EQ(BodyData::Text(body->Name()), "");
}

TEST(TableRepository, AListWithoutRowsIsASourceAndClearAcceptsTheBufferAgain) {
    TableRepository<KeyData> repo;
    // Taken before anything is registered. The reference must stay good through Register and
    // Clear, which is why the address is compared further down.
    const std::vector<KeyData>& view = repo.All();
    auto empty = KeyBuffer({}, false);
    repo.Register(empty);
    EXPECT_EQ(repo.SourceCount(), 1u);
    EXPECT_TRUE(view.empty());

    auto rows = KeyBuffer({4});
    repo.Register(rows);
    EXPECT_EQ(view.size(), 1u);  // the view is live
    repo.Clear();
    EXPECT_EQ(&repo.All(), &view);
    EXPECT_TRUE(view.empty());
    EXPECT_FALSE(repo.ContainsKey(4));
    // This is the same buffer object as before; it would be ignored as a known source if Clear had
    // emptied only the rows.
    repo.Register(rows);
    EXPECT_TRUE(repo.ContainsKey(4));
}

TEST(TableRepository, GenericListRegistrationTakesOnlyItsOwnListType) {
    TableRepository<KeyData> repo;
    auto buffer = KeyBuffer({8});
    // A finished FlatBuffer begins with the 32-bit offset of its root table, which the list types
    // need to find their rows.
    const uint32_t root = flatbuffers::ReadScalar<uint32_t>(buffer->data());
    EXPECT_FALSE(repo.Register(BodyDataList(buffer, root)));
    EXPECT_TRUE(repo.All().empty());
    // The result is false here too, although the rows are added, so it does not say whether the
    // list was taken; the contents do.
    EXPECT_FALSE(repo.Register(TableList<KeyData>(buffer, root)));
    EXPECT_TRUE(repo.ContainsKey(8));
    repo.Register(TableList<KeyData>(buffer, root));
    EXPECT_EQ(repo.All().size(), 1u);
}

TEST(TableRepository, ABufferThatFailsVerificationIsLoggedWithItsTableAndAddsNothing) {
    engine::Debug::ClearCaptured();
    TableRepository<BodyData> repo;
    std::vector<uint8_t> bytes = mdtest::BodyBytes({{1, "a"}, {2, "b"}});
    std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    std::vector<uint8_t> badRoot = bytes;
    // In little-endian order byte 0 is the lowest and byte 3 the highest, so the offset becomes at
    // least 0x7F0000F0.
    badRoot[0] = 0xF0;  // the root offset points past the end
    badRoot[3] = 0x7F;

    // No bytes at all, too few for the four-byte root offset, a table cut in half and a root
    // outside the buffer: each is refused with one error, four in total. The intact bytes
    // registered afterwards are still accepted.
    for (const auto& bad : {std::vector<uint8_t>{}, std::vector<uint8_t>{1, 0}, truncated, badRoot}) {
        repo.RegisterBytes(bad);
    }
    EXPECT_TRUE(repo.All().empty());
    EXPECT_EQ(repo.SourceCount(), 0u);
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), 4u);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "'BodyData'"));

    repo.RegisterBytes(bytes);
    EXPECT_EQ(repo.All().size(), 2u);
}
