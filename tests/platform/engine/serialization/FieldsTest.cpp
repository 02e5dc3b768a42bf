/*
 * Exercises the field lists directly, with JSON read into a component and written out again, no
 * files needed. A ReadContext gathers errors and warnings during a read, and each test makes its
 * own so messages don't mix. The same lists are then tested in cloning, where references inside
 * the copied tree must move to the copy and those outside must stay. Asset references go through
 * process-wide hooks, which the test that replaces them puts back.
 */
#include <gtest/gtest.h>

#include "Components.h"
#include "engine/serialization/FixedArrayValue.h"
#include "engine/serialization/Serialization.h"

using namespace engine;
using namespace sertest;

namespace {

// Puts back the asset hooks the asset kit installed, once the test's own have done.
struct AssetHooksRestored {
  // Taken when the struct is made, so it must be created before the test sets its own hooks.
  ReadContext::AssetResolver resolver = Serialization::assetResolver();
  WriteContext::AssetKeys keyOf = Serialization::assetKeyOf();
  ~AssetHooksRestored() {
    Serialization::SetAssetResolver(resolver);
    Serialization::SetAssetKeyOf(keyOf);
  }
};

// Reads the fields, then writes the object out afresh. The result shows what the object holds now,
// not what the JSON said, and read errors are left in c.
Json ReadInto(Object& obj, const Json& fields, ReadContext& c) {
  Serialization::ReadFields(obj, fields, c);
  WriteContext w;
  return Serialization::WriteFields(obj, w);
}

// One value per field in Mover's list, in varied spellings: vectors as arrays or as objects with
// named members, a colour without alpha, layers by name, and infinity as a string because JSON has
// no such number. 9000000000 doesn't fit in 32 bits, so "big" shows that the full 64 are used.
const Json kAll = Json::parse(R"({
  "speed": 4.25, "flag": true, "count": -7, "big": 9000000000, "small": 200, "precise": 0.1,
  "mode": 2, "label": "héllo", "v2": [1, 2], "v3": {"x": 1, "y": 2, "z": 3}, "v4": [1, 2, 3, 4],
  "rot": [0, 0.70710677, 0, 0.70710677], "color": [0.5, 0.25, 1], "rect": {"x": 1, "y": 2, "width": 3, "height": 4},
  "bounds": {"center": [1, 1, 1], "extents": [2, 2, 2]}, "cell": [3, -4],
  "area": {"x": 0, "y": 1, "width": 5, "height": 6}, "mask": ["Water", "UI"],
  "target": null, "other": null, "asset": {"asset": "tuning/main"}, "peers": [], "maybe": 5,
  "extra": {"hp": 3}, "stats": {"hp": 99, "mult": [1.5, "Infinity"]},
  "waves": [{"hp": 1}, {"hp": 2, "mult": [0.5]}], "byName": {"zeta": 1, "alpha": 2}, "byId": [[3, "c"], [1, "a"]],
  "bits": [true, false, true]
})");

}  // namespace

TEST(Fields, EveryKindReadsWritesAndReadsBackTheSame) {
  auto tuning = Object::New<Tuning>();
  // Declared after tuning, so it is destroyed first. The hooks below capture tuning by reference
  // and would dangle if they stayed set after this test.
  const AssetHooksRestored restored;
  Serialization::SetAssetResolver([&](const std::string& key, const std::type_info&) -> Object* {
    return key == "tuning/main" ? tuning.get() : nullptr;
  });
  Serialization::SetAssetKeyOf([&](const Object& o) { return &o == tuning.get() ? std::string("tuning/main") : ""; });

  auto go = GameObject::Create("M");
  auto m = go->AddComponent<Mover>();
  ReadContext c("test.json");
  const Json dumped = ReadInto(*m, kAll, c);
  EXPECT_TRUE(c.errors.empty()) << c.errors.front();
  EXPECT_TRUE(c.warnings.empty());

  EXPECT_FLOAT_EQ(m->speed, 4.25f);
  EXPECT_TRUE(m->flag);
  EXPECT_EQ(m->count, -7);
  EXPECT_EQ(m->big, 9000000000LL);
  EXPECT_EQ(m->small, 200);
  EXPECT_EQ(m->mode, Mode::Run);
  EXPECT_EQ(m->label, "héllo");
  EXPECT_EQ(m->v3, Vector3(1, 2, 3));
  // A turn about y by angle t has y = sin(t / 2) and w = cos(t / 2). Both are 0.7071 here, so t /
  // 2 is 45 degrees and t is 90.
  EXPECT_FLOAT_EQ(m->rot.eulerAngles().y, 90.0f);
  EXPECT_FLOAT_EQ(m->color.a, 1.0f);  // alpha left out
  EXPECT_FLOAT_EQ(m->rect.height(), 4.0f);
  // Extents are half the size: 2 * 2 = 4 on each axis.
  EXPECT_EQ(m->bounds.size(), Vector3(4, 4, 4));
  EXPECT_EQ(m->cell, Vector2Int(3, -4));
  EXPECT_EQ(m->area.height(), 6);
  // Water is layer 4 and UI layer 5, so the mask is 16 + 32 = 48.
  EXPECT_EQ(m->mask.value, (1 << 4) | (1 << 5));
  EXPECT_EQ(m->asset, tuning);
  ASSERT_TRUE(m->maybe.has_value());
  EXPECT_EQ(*m->maybe, 5);
  ASSERT_TRUE(m->extra.has_value());
  EXPECT_EQ(m->extra->hp, 3);
  EXPECT_EQ(m->stats.hp, 99);
  EXPECT_TRUE(std::isinf(m->stats.mult.at(1)));
  ASSERT_EQ(m->waves.size(), 2u);
  EXPECT_EQ(m->waves[0].hp, 1);
  // "mult" is missing from this entry, so the new element keeps its empty default.
  EXPECT_EQ(m->waves[0].mult.size(), 0u);
  EXPECT_EQ(m->byName.begin()->first, "zeta");  // file order kept
  EXPECT_EQ(m->byId.at(1), "a");
  EXPECT_EQ(m->bits, (std::vector<bool>{true, false, true}));

  // The dump reads back into a fresh component and dumps the same.
  auto go2 = GameObject::Create("N");
  auto n = go2->AddComponent<Mover>();
  ReadContext c2("dump.json");
  // Spellings may change in the first dump, so the steady form is what gets compared: reading a
  // dump and dumping again must change nothing.
  EXPECT_EQ(ReadInto(*n, dumped, c2), dumped);
  EXPECT_TRUE(c2.errors.empty());
  // The pairs keep the file's order, 3 before 1, and are not sorted by key.
  EXPECT_EQ(dumped["byId"], Json::parse(R"([[3, "c"], [1, "a"]])"));
  EXPECT_EQ(dumped["asset"], Json::parse(R"({"asset": "tuning/main"})"));
  EXPECT_EQ(dumped["maybe"], 5);
  EXPECT_EQ(Serialization::DumpComponent(*n)["label"], "héllo");
}

TEST(Fields, BaseListsAreIncludedAndATypeWithoutItsOwnListUsesItsBase) {
  const SerializedFieldSet* mover = Serialization::FieldsOf(typeid(Mover));
  const SerializedFieldSet* fast = Serialization::FieldsOf(typeid(FastMover));
  ASSERT_TRUE(mover && fast);
  // The base's field comes first because Mover's list begins with Base<MoverBase>().
  EXPECT_EQ(mover->names.front(), "speed");
  EXPECT_EQ(fast->names, mover->names);
  // A registered type with no list in its ancestry has a null field set, so callers must check
  // before using it.
  EXPECT_EQ(Serialization::FieldsOf(typeid(Marker)), nullptr);

  auto go = GameObject::Create("F");
  auto f = go->AddComponent<FastMover>();
  ReadContext c;
  // FastMover is filled through Mover's list, including the field that comes from MoverBase.
  Serialization::ReadFields(*f, Json{{"speed", 8}, {"count", 3}}, c);
  EXPECT_FLOAT_EQ(f->speed, 8.0f);
  EXPECT_EQ(f->count, 3);

  struct Twice {
    int a = 0;
    static void DescribeFields(Fields<Twice>& f) { f("a", &Twice::a)("a", &Twice::a); }
  };
  Fields<Twice> twice;
  // A repeated name is refused while the list is being built, before any value is read.
  EXPECT_THROW(Twice::DescribeFields(twice), std::logic_error);
}

TEST(Fields, BadValuesAreReportedWithTheirPathAndKeepTheFieldsValue) {
  struct Case {
    const char* json;
    const char* where;
  };
  // Each text has exactly one fault. 3000000000 is above the int32 limit of 2147483647, and -1 is
  // below the range of uint8. For nested values the path names the index and member, as in
  // "waves[1]/hp".
  const Case cases[] = {
      {R"({"count": "many"})", "count: expected an integer, found string"},
      {R"({"count": 3000000000})", "count: integer out of range"},
      {R"({"small": -1})", "small: integer out of range"},
      {R"({"flag": 1})", "flag: expected a boolean"},
      {R"({"v3": [1, 2]})", "v3: expected an array of 3 numbers"},
      {R"({"v2": {"x": 1}})", "v2: missing member y"},
      {R"({"mask": ["NoSuchLayer"]})", "mask: unknown layer"},
      {R"({"target": {"ref": 4}})", "target: no object with local id 4"},
      {R"({"asset": {"asset": "missing"}})", "asset: asset 'missing' not found"},
      {R"({"target": 12})", "target: expected null or an object"},
      {R"({"waves": [{"hp": 1}, {"hp": true}]})", "waves[1]/hp: expected an integer"},
      {R"({"byId": [[1]]})", "byId[0]: expected a [key, value] pair"},
      {R"({"stats": []})", "stats: expected an object of fields"},
  };
  auto go = GameObject::Create("M");
  auto m = go->AddComponent<Mover>();
  const Json before = Serialization::DumpComponent(*m);
  for (const Case& k : cases) {
    ReadContext c("bad.json");
    Serialization::ReadFields(*m, Json::parse(k.json), c);
    ASSERT_EQ(c.errors.size(), 1u) << k.json;
    EXPECT_NE(c.errors[0].find(std::string("bad.json: ") + k.where), std::string::npos) << c.errors[0];
    // The whole component must be unchanged. In the waves case the first entry is valid, yet it
    // must not be stored when the second one fails.
    EXPECT_EQ(Serialization::DumpComponent(*m), before) << k.json;
  }
  // A name that isn't in the list gives a warning, not an error, so a misspelt field doesn't make
  // the read fail.
  ReadContext c("bad.json");
  Serialization::ReadFields(*m, Json{{"sped", 1}}, c);
  ASSERT_EQ(c.warnings.size(), 1u);
  EXPECT_NE(c.warnings[0].find("unknown field 'sped'"), std::string::npos);
}

TEST(Fields, InstantiateCopiesFieldsAndRemapsReferencesInsideTheClone) {
  auto outside = GameObject::Create("Outside");
  auto root = GameObject::Create("Root");
  auto hand = GameObject::Create("Hand");
  hand->transform()->SetParent(root->transform());
  auto a = root->AddComponent<Mover>();
  auto b = hand->AddComponent<Mover>();
  a->speed = 3;
  a->target = hand->transform();
  a->other = outside;
  // The list holds one reference to the component itself and one into a child, and both must be
  // moved to the copy.
  a->peers = {a, b};
  a->stats.anchor = hand->transform();
  a->extra = Stats{};
  a->extra->anchor = root->transform();
  a->byName["x"] = 1;

  // Instantiating a component copies its whole game object with the children and returns the
  // matching component of the copy.
  auto clone = Object::Instantiate(a);
  ASSERT_TRUE(clone);
  auto cloneHand = clone->transform()->GetChild(0);
  EXPECT_FLOAT_EQ(clone->speed, 3.0f);
  EXPECT_FLOAT_EQ(clone->speedInAwake, 3.0f);
  EXPECT_TRUE(clone->targetInAwake);
  EXPECT_EQ(clone->target, cloneHand);
  // Outside isn't part of the copied tree, so the clone refers to the original object.
  EXPECT_EQ(clone->other, outside);
  ASSERT_EQ(clone->peers.size(), 2u);
  EXPECT_EQ(clone->peers[0], clone);
  EXPECT_EQ(clone->peers[1], cloneHand->GetComponent<Mover>());
  EXPECT_EQ(clone->stats.anchor, cloneHand);
  // References are followed through the optional and the struct within it, not just in plain
  // members.
  EXPECT_EQ(clone->extra->anchor, clone->transform());
  EXPECT_EQ(clone->byName.at("x"), 1);
  // The remapping writes to the copy alone, so the source still points at its own Hand.
  EXPECT_EQ(a->target, hand->transform());
}

TEST(Fields, ADataAssetClonesThroughItsFields) {
  auto t = ScriptableObject::CreateInstance<Tuning>();
  t->gravity = 1.25f;
  t->names = {"a", "b"};
  auto copy = Object::Instantiate(t);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, t);
  EXPECT_FLOAT_EQ(copy->gravity, 1.25f);
  EXPECT_EQ(copy->names, t->names);
}

namespace {

// A component with a fixed-size array of references.
struct Quartet : engine::MonoBehaviour {
  // The size is part of the type, so unlike a vector it can't grow to fit the file.
  std::array<Ref<Transform>, 2> ends;
  static void DescribeFields(Fields<Quartet>& f) { f("ends", &Quartet::ends); }
};

}  // namespace

ENGINE_REGISTER_TYPE_NAMED(Quartet, FieldsTestQuartet)

TEST(Fields, AFixedSizeArrayReadsAtMostItsSizeAndRemapsInAClone) {
  auto root = GameObject::Create("Root");
  auto hand = GameObject::Create("Hand");
  hand->transform()->SetParent(root->transform());
  auto q = root->AddComponent<Quartet>();
  q->ends = {hand->transform(), Ref<Transform>()};
  auto clone = Object::Instantiate(q);
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->ends[0], clone->transform()->GetChild(0));
  // An empty reference has no counterpart in the copy and stays empty.
  EXPECT_FALSE(clone->ends[1]);

  // The first text has three items for two places, the second isn't an array at all.
  const std::pair<const char*, const char*> bad[] = {{R"({"ends": [null, null, null]})", "an array of at most 2 items"},
                                                     {R"({"ends": 3})", "an array"}};
  for (const auto& [text, message] : bad) {
    ReadContext c("bad.json");
    Serialization::ReadFields(*q, Json::parse(text), c);
    ASSERT_EQ(c.errors.size(), 1u) << text;
    EXPECT_NE(c.errors[0].find(message), std::string::npos) << c.errors[0];
    // ends[0] would be null if the long array had been stored item by item before its length was
    // checked.
    EXPECT_EQ(q->ends[0], hand->transform()) << "the field keeps its value";
  }
  // A shorter array sets its items and leaves the rest.
  q->ends[1] = root->transform();
  ReadContext c("good.json");
  // One item for two places: ends[0] becomes null, while ends[1] keeps the root set just before.
  Serialization::ReadFields(*q, Json::parse(R"({"ends": [null]})"), c);
  EXPECT_TRUE(c.errors.empty());
  EXPECT_FALSE(q->ends[0]);
  EXPECT_EQ(q->ends[1], root->transform());
}
