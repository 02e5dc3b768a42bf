/*
 * Follows dictionaries through serialization, where OnBeforeSerialize writes the entries into a
 * key array and a value array and OnAfterDeserialize rebuilds the entries from them and drops the
 * arrays. The first tests call these two steps by hand; the later ones reach them through
 * components that are parsed from prefab JSON, cloned and dumped. Between them they fix the rules
 * for order, duplicate keys, arrays of unequal length, values kept in records, and keys that are
 * rotations or object references.
 */
#include "foundation/core/collections/ColorArraySampleDictionary.h"
#include "foundation/core/collections/DictionarySampleComponent.h"
#include "foundation/core/collections/ObjectColorSampleDictionary.h"
#include "foundation/core/collections/RotationSampleDictionary.h"
#include "foundation/core/collections/SerializableDictionary.h"
#include "foundation/core/collections/TextToMaterialDictionary.h"
#include "foundation/core/collections/TextToPrefabDictionary.h"
#include "foundation/core/collections/TextToTextDictionary.h"

#include "engine/Engine.h"
#include "engine/serialization/PrefabFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <map>
#include <string>
#include <vector>

namespace orvane {
namespace {

TEST(SerializableDictionaryTest, SerializationCycleKeepsEntriesAndDropsArrays) {
    TextToTextDictionary dict;
    dict["b"] = "2";
    dict["a"] = "1";
    dict["c"] = "3";
    dict.OnBeforeSerialize();
    ASSERT_TRUE(dict.KeyArray && dict.ValueArray);
    // Inserted as b, a, c, so a sorted or hashed order would fail here. Values must stand at the
    // same index as their keys.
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
    // Two keys against three values can't be paired, so the rebuild stops before touching
    // anything: "keep" survives.
    EXPECT_EQ(dict.size(), 1u);
    EXPECT_TRUE(dict.KeyArray && dict.ValueArray) << "arrays untouched";

    dict.KeyArray = {"k", "k"};
    dict.ValueArray = {"first", "second"};
    dict.OnAfterDeserialize();
    // With equal lengths the old entries are cleared first, so "keep" is gone, and both pairs are
    // stored under "k" in array order, the second over the first.
    EXPECT_EQ(dict.size(), 1u);
    EXPECT_EQ(dict.at("k"), "second");
}

TEST(SerializableDictionaryTest, CopiesAndCopyFrom) {
    const std::map<std::string, std::string> source{{"a", "1"}, {"b", "2"}};
    TextToTextDictionary copy(source);
    EXPECT_EQ(copy.size(), 2u);
    // The cast gives the null pointer a map type for the call to resolve on. A null source empties
    // the dictionary.
    copy.CopyFrom(static_cast<const std::map<std::string, std::string>*>(nullptr));
    EXPECT_TRUE(copy.empty());
    copy.CopyFrom(&source);
    EXPECT_EQ(copy.at("b"), "2");
}

TEST(SerializableDictionaryTest, StorageVariantGivesEachValueItsOwnRecord) {
    ColorArraySampleDictionary dict;
    dict["sky"] = {engine::Color::blue(), engine::Color::white()};
    dict["sun"] = {engine::Color::yellow()};
    dict.OnBeforeSerialize();
    // ASSERT, because the next line indexes into the array and must not run if the records are
    // absent.
    ASSERT_EQ(dict.ValueArray->size(), 2u);
    (*dict.ValueArray)[0].Data[0] = engine::Color::red();  // changing the record leaves the dictionary alone
    EXPECT_EQ(dict.at("sky")[0], engine::Color::blue());
    EXPECT_EQ((*dict.ValueArray)[1].Data, std::vector<engine::Color>{engine::Color::yellow()});
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.at("sky")[0], engine::Color::red()) << "the record is what deserialization reads back";
    EXPECT_EQ(dict.at("sun").size(), 1u);
}

// Reaches the stored-value operations of a dictionary.
template <class D>
struct StoredValues : D {
    using D::GetValue;
    using D::SetValue;
};

TEST(SerializableDictionaryTest, StoredValuesAreFreshRecordsAndCheckTheirIndex) {
    StoredValues<ColorArraySampleDictionary> holder;
    using Records = std::vector<typename ColorArraySampleDictionary::StorageType>;
    Records records(2);
    holder.SetValue(records, 1, {engine::Color::blue()});
    // Copied before the slot is stored to again, so the check below can tell a replaced record
    // from a changed one.
    const auto before = records[1];
    holder.SetValue(records, 1, {engine::Color::red()});
    EXPECT_EQ(before.Data, std::vector<engine::Color>{engine::Color::blue()}) << "a record fetched before keeps its value";
    EXPECT_EQ(holder.GetValue(records, 1), std::vector<engine::Color>{engine::Color::red()});
    // Index 2 is one past the end of two records. Storing never grows the array; the caller sizes
    // it first.
    EXPECT_THROW(holder.SetValue(records, 2, {}), std::out_of_range);
    EXPECT_THROW(holder.GetValue(records, 2), std::out_of_range);

    // Here the values are plain strings with no record around them, and the index rules are the
    // same.
    StoredValues<TextToTextDictionary> direct;
    std::vector<std::string> texts(1);
    direct.SetValue(texts, 0, "one");
    EXPECT_EQ(direct.GetValue(texts, 0), "one");
    EXPECT_THROW(direct.SetValue(texts, 1, "two"), std::out_of_range);
    EXPECT_THROW(direct.GetValue(texts, 5), std::out_of_range);
}

// Rotations key exactly: the approximate == of two rotations would break the hash map.
TEST(SerializableDictionaryTest, RotationKeysCompareComponentByComponent) {
    RotationSampleDictionary dict;
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    engine::Quaternion near = turn;
    // Moves w by the smallest step a float can take, which gives a different key that is still
    // within the tolerance of ==.
    near.w = std::nextafter(near.w, 2.0f);
    // The rest proves something only if the tolerant comparison does call the two equal, so the
    // test stops here otherwise.
    ASSERT_TRUE(near == turn) << "the rotations' own test calls them equal";
    dict[turn] = SampleRecord{};
    dict[near] = SampleRecord{};
    dict[engine::Quaternion(-0.0f, 0.0f, 0.0f, 1.0f)] = SampleRecord{};
    dict[engine::Quaternion::identity()] = SampleRecord{};
    // Four stores, three entries: turn and near stay apart, while the key with -0 and the identity
    // fall together. For that, 0 and -0 must also hash alike, since equal keys with different
    // hashes would be missed in lookup.
    EXPECT_EQ(dict.size(), 3u) << "0 and -0 are one component";
    dict.OnBeforeSerialize();
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.size(), 3u);
    EXPECT_TRUE(dict.contains(near));
    EXPECT_FALSE(dict.KeyArray);
}

TEST(SerializableDictionaryTest, ObjectAndMaterialDictionariesKeepTheirReferences) {
    auto go = engine::GameObject::Create("Lamp");
    auto material = std::make_shared<engine::Material>();
    ObjectColorSampleDictionary colors;
    colors[engine::Ref<engine::Object>(go.get())] = engine::Color::green();
    TextToMaterialDictionary materials;
    materials["glass"] = engine::Ref<engine::Material>(material.get());
    colors.OnBeforeSerialize();
    materials.OnBeforeSerialize();
    colors.OnAfterDeserialize();
    materials.OnAfterDeserialize();
    // The key is a new Ref made from the same pointer, so lookup depends on the object referred to
    // and not on the Ref instance.
    EXPECT_EQ(colors.at(engine::Ref<engine::Object>(go.get())), engine::Color::green());
    EXPECT_EQ(materials.at("glass").get(), material.get());
}

TEST(DictionarySampleComponentTest, ResetSetsTheThreeTextsAndANewColourDictionary) {
    auto go = engine::GameObject::Create("Sample");
    auto sample = go->AddComponent<DictionarySampleComponent>();
    const tsl::ordered_map<std::string, std::string> before{{"old", "text"}};
    sample->SetTexts(&before);
    auto stray = engine::GameObject::Create("Stray");
    // An entry that Reset has to remove; if Reset only added its own two, the size check below
    // would find three.
    sample->Colors[engine::Ref<engine::Object>(stray.get())] = engine::Color::green();
    // Run twice to show that a repeated Reset ends in the same state and piles nothing up.
    for (int i = 0; i < 2; ++i) sample->Reset();

    // Copied into vectors so that the comparison covers the order of the texts as well as their
    // content.
    std::vector<std::pair<std::string, std::string>> texts(sample->Texts().begin(), sample->Texts().end());
    std::vector<std::pair<std::string, std::string>> expected;
    for (const auto& [key, value] : DictionarySampleComponent::ResetTexts) expected.emplace_back(key, value);
    EXPECT_EQ(texts, expected) << "the setter copies: the earlier text is gone";
    ASSERT_EQ(sample->Colors.size(), 2u);
    // Reset uses the component's own game object and the component itself as keys, so these
    // entries differ for each instance.
    EXPECT_EQ(sample->Colors.at(engine::Ref<engine::Object>(go.get())), engine::Color::blue());
    EXPECT_EQ(sample->Colors.at(engine::Ref<engine::Object>(sample.get())), engine::Color::red());

    // A null source is allowed and clears the texts.
    sample->SetTexts(static_cast<const TextToTextDictionary*>(nullptr));
    EXPECT_TRUE(sample->Texts().empty());
}

TEST(DictionarySampleComponentTest, LoadsAndClonesWithItsColourKeysRemapped) {
    // The colour keys are references by id: 1 is the root game object and 3 the component that
    // holds the dictionary, so the component refers to itself.
    auto loaded = engine::PrefabFile::Parse(R"({"root": {"id": 1, "name": "Root",
        "components": [{"id": 3, "type": "DictionarySampleComponent", "fields": {
            "Texts": {"keys": ["a"], "values": ["1"]},
            "Colors": {"keys": [{"ref": 1}, {"ref": 3}], "values": [[0, 0, 1, 1], [1, 0, 0, 1]]}}}]}})",
                                            "sample.prefab.json");
    ASSERT_TRUE(loaded.prefab);
    auto clone = engine::Object::Instantiate(engine::Ref<engine::GameObject>(loaded.prefab.get()));
    auto sample = clone->GetComponent<DictionarySampleComponent>();
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->Texts().at("a"), "1");
    ASSERT_EQ(sample->Colors.size(), 2u);
    // The lookup uses the clone's objects. It succeeds only if the references were redirected from
    // the prefab to the clone and the entries are filed under the new keys.
    EXPECT_EQ(sample->Colors.at(engine::Ref<engine::Object>(clone.get())), engine::Color::blue());
    EXPECT_EQ(sample->Colors.at(engine::Ref<engine::Object>(sample.get())), engine::Color::red());
}

// A component with dictionaries among its serialized fields.
class DictionaryHolder : public engine::MonoBehaviour {
public:
    TextToTextDictionary Texts;
    TextToPrefabDictionary Objects;
    // The names given here are the ones used under "fields" in the prefab JSON below, for loading
    // and for the dump alike.
    static void DescribeFields(engine::Fields<DictionaryHolder>& f) {
        f("Texts", &DictionaryHolder::Texts)("Objects", &DictionaryHolder::Objects);
    }
};
// Makes the class known by its name, which the "type" entries in the JSON refer to.
ENGINE_REGISTER_TYPE(DictionaryHolder)

TEST(SerializableDictionaryTest, DictionaryFieldsLoadCloneAndDumpThroughTheirArrays) {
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
    // Three pairs were given, but "a" occurs twice, so two entries remain.
    EXPECT_EQ(holder->Texts.size(), 2u);
    EXPECT_EQ(holder->Texts.at("a"), "3") << "a later duplicate key wins";
    EXPECT_FALSE(holder->Texts.KeyArray) << "the arrays are dropped after the rebuild";
    ASSERT_TRUE(holder->Objects.at("hand"));
    // The object under "hand" is a child; its parent must be the clone's root and not the
    // prefab's.
    EXPECT_EQ(holder->Objects.at("hand")->transform()->parent()->gameObjectPtr(), clone.get())
        << "a reference inside the clone points into the clone";

    const auto dump = engine::PrefabFile::Dump(*clone);
    const auto& fields = dump["root"]["components"][0]["fields"];
    // Dumping writes the rebuilt entries, not the loaded arrays: "a" appears once, in its first
    // position, with its later value "3".
    EXPECT_EQ(fields["Texts"]["keys"], engine::Json::parse(R"(["a", "b"])"));
    EXPECT_EQ(fields["Texts"]["values"], engine::Json::parse(R"(["3", "2"])"));

    auto mismatched = engine::PrefabFile::Parse(R"({"root": {"components": [{"type": "DictionaryHolder",
        "fields": {"Texts": {"keys": ["x", "y"], "values": ["1", "2", "3"]}}}]}})",
                                                "mismatched.prefab.json");
    ASSERT_TRUE(mismatched.prefab);
    auto copy = engine::Object::Instantiate(engine::Ref<engine::GameObject>(mismatched.prefab.get()));
    // The new dictionary started empty and the rebuild was skipped, so it is still empty; the
    // mismatch doesn't stop the prefab from loading.
    EXPECT_TRUE(copy->GetComponent<DictionaryHolder>()->Texts.empty()) << "arrays of different lengths change nothing";
}

}  // namespace
}  // namespace orvane
