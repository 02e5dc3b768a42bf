#include "foundation/core/SerializableDictionary.h"
#include "foundation/core/TextToTextDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace orvane {
namespace {

struct ColorArrayStorage : SerializableDictionaryStorage<std::vector<float>> {};
using StoredDictionary = SerializableDictionary<std::string, std::vector<float>, ColorArrayStorage>;

TEST(SerializableDictionaryTest, SerializationCycleKeepsEntriesAndDropsArrays) {
    TextToTextDictionary dict;
    dict["b"] = "2";
    dict["a"] = "1";
    dict["c"] = "3";
    dict.OnBeforeSerialize();
    ASSERT_TRUE(dict.KeyArray && dict.ValueArray);
    EXPECT_EQ(*dict.KeyArray, (std::vector<std::string>{"b", "a", "c"})) << "insertion order";
    EXPECT_EQ(*dict.ValueArray, (std::vector<std::string>{"2", "1", "3"}));
    dict.OnAfterDeserialize();
    EXPECT_FALSE(dict.KeyArray);
    EXPECT_FALSE(dict.ValueArray);
    EXPECT_EQ(dict.size(), 3u);
    EXPECT_EQ(dict.at("a"), "1");
}

TEST(SerializableDictionaryTest, RebuildIgnoresMismatchedArraysAndLetsLastDuplicateWin) {
    TextToTextDictionary dict;
    dict["keep"] = "me";
    dict.KeyArray = {"x", "y"};
    dict.ValueArray = {"1", "2", "3"};
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.size(), 1u);
    EXPECT_TRUE(dict.KeyArray && dict.ValueArray) << "arrays untouched";

    dict.KeyArray = {"k", "k"};
    dict.ValueArray = {"first", "second"};
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.size(), 1u);
    EXPECT_EQ(dict.at("k"), "second");
}

TEST(SerializableDictionaryTest, CopiesAndCopyFrom) {
    const std::map<std::string, std::string> source{{"a", "1"}, {"b", "2"}};
    TextToTextDictionary copy(source);
    EXPECT_EQ(copy.size(), 2u);
    copy.CopyFrom(static_cast<const std::map<std::string, std::string>*>(nullptr));
    EXPECT_TRUE(copy.empty());
    copy.CopyFrom(&source);
    EXPECT_EQ(copy.at("b"), "2");
}

TEST(SerializableDictionaryTest, StorageVariantGivesEachValueItsOwnRecord) {
    StoredDictionary dict;
    dict["sky"] = {0.0f, 0.0f, 1.0f};
    dict.OnBeforeSerialize();
    ASSERT_EQ(dict.ValueArray->size(), 1u);
    (*dict.ValueArray)[0].Data[2] = 0.5f;  // changing the record leaves the dictionary alone
    EXPECT_EQ(dict.at("sky")[2], 1.0f);
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.at("sky")[2], 0.5f) << "the record is what deserialization reads back";
}

}  // namespace
}  // namespace orvane
