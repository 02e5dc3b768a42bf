/*
 * Tests a dictionary that is saved as two parallel arrays, one of keys and one of values.
 * OnBeforeSerialize fills the arrays from the entries; OnAfterDeserialize rebuilds the entries
 * from the arrays and then drops them, unless their lengths differ. The first tests drive this
 * cycle by hand, and the last one runs it through prefab text that is parsed, cloned and dumped.
 */
#include "foundation/core/SerializableDictionary.h"
#include "foundation/core/TextToPrefabDictionary.h"
#include "foundation/core/TextToTextDictionary.h"

#include "engine/Engine.h"
#include "engine/serialization/PrefabFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace orvane {
namespace {

// Wraps each value in a record with a Data member, so the value array holds records instead of
// bare vectors.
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
    // Two keys against three values: the rebuild is skipped as a whole, so the entry "keep"
    // survives and both arrays stay set.
    dict.KeyArray = {"x", "y"};
    dict.ValueArray = {"1", "2", "3"};
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.size(), 1u);
    EXPECT_TRUE(dict.KeyArray && dict.ValueArray) << "arrays untouched";

    // With equal lengths the rebuild replaces the old content instead of merging into it: "keep"
    // is gone, and the two pairs for "k" collapse into one entry.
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
    // A null source empties the dictionary; it does not leave the two copied entries in place.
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
    // The edited record now overwrites the entry, so the last component goes from 1.0 to 0.5.
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.at("sky")[2], 0.5f) << "the record is what deserialization reads back";
}

// A component with dictionaries among its serialized fields.
class DictionaryHolder : public engine::MonoBehaviour {
public:
    TextToTextDictionary Texts;
    TextToPrefabDictionary Objects;
    // The names given here are the keys under "fields" in the prefab text below, so the two must
    // match.
    static void DescribeFields(engine::Fields<DictionaryHolder>& f) {
        f("Texts", &DictionaryHolder::Texts)("Objects", &DictionaryHolder::Objects);
    }
};
ENGINE_REGISTER_TYPE(DictionaryHolder)

TEST(SerializableDictionaryTest, DictionaryFieldsLoadCloneAndDumpThroughTheirArrays) {
    // The pairs are a=1, b=2, a=3, which leaves two entries. The "hand" value refers by id to the
    // child object declared further down in the same text.
    auto loaded = engine::PrefabFile::Parse(R"({"root": {"id": 1, "name": "Root",
        "components": [{"type": "DictionaryHolder", "fields": {
            "Texts": {"keys": ["a", "b", "a"], "values": ["1", "2", "3"]},
            "Objects": {"keys": ["hand"], "values": [{"ref": 2}]}}}],
        "children": [{"id": 2, "name": "Hand"}]}})",
                                            "holder.prefab.json");
    ASSERT_TRUE(loaded.prefab);
    auto clone = engine::Object::Instantiate(engine::Ref<engine::GameObject>(loaded.prefab.get()));
    auto holder = clone->GetComponent<DictionaryHolder>();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->Texts.size(), 2u);
    EXPECT_EQ(holder->Texts.at("a"), "3") << "a later duplicate key wins";
    EXPECT_FALSE(holder->Texts.KeyArray) << "the arrays are dropped after the rebuild";
    ASSERT_TRUE(holder->Objects.at("hand"));
    EXPECT_EQ(holder->Objects.at("hand")->transform()->parent()->gameObjectPtr(), clone.get())
        << "a reference inside the clone points into the clone";

    // The dump shows the merged content, not the loaded arrays: "a" keeps its first position but
    // carries the later value, giving a=3, b=2.
    const auto dump = engine::PrefabFile::Dump(*clone);
    const auto& fields = dump["root"]["components"][0]["fields"];
    EXPECT_EQ(fields["Texts"]["keys"], engine::Json::parse(R"(["a", "b"])"));
    EXPECT_EQ(fields["Texts"]["values"], engine::Json::parse(R"(["3", "2"])"));

    // Parsing still succeeds with two keys and three values; the mismatch shows only in the clone,
    // whose dictionary stays as empty as it was constructed.
    auto mismatched = engine::PrefabFile::Parse(R"({"root": {"components": [{"type": "DictionaryHolder",
        "fields": {"Texts": {"keys": ["x", "y"], "values": ["1", "2", "3"]}}}]}})",
                                                "mismatched.prefab.json");
    ASSERT_TRUE(mismatched.prefab);
    auto copy = engine::Object::Instantiate(engine::Ref<engine::GameObject>(mismatched.prefab.get()));
    EXPECT_TRUE(copy->GetComponent<DictionaryHolder>()->Texts.empty()) << "arrays of different lengths change nothing";
}

}  // namespace
}  // namespace orvane
