/*
 * Checks the calculator that turns a body's master row into a character's values, along with the
 * tag comparison and value records it uses. The first tests compare body tags: both names are read
 * from the tag table, and the answer is remembered for the pair of ids outside any single
 * calculator. The later ones host linked tables, where the body row leads to a weapon, a tag and a
 * parameter group, the group row to basic values and the weapon to a kind row. Setup follows those
 * links, so the tables must be hosted before it is called.
 */
#include <gtest/gtest.h>

#include "foundation/parameters/CharacterParameterCalculator.h"
#include "masterdata/tables/BodyTag.h"
#include "masterdata/tables/TagNameMatcher.h"
#include "src/masterdata/tables10/Fixture.h"

using namespace orvane;

namespace {

masterdata::BodyTagT Tag(int32_t id, const std::string& name) {
    masterdata::BodyTagT t;
    t.Id = id, t.Name = name;
    return t;
}

// Each call makes a new calculator, so an answer remembered between two calls cannot be held by
// the calculator.
CharacterParameterCalculator WithTag(int32_t id) {
    CharacterParameterCalculator c;
    c.SetBodyTagId(id);
    return c;
}

TEST(CharacterParameterCalculator, BodyTagsMatchByTheGroupOfTheirNamesAndAreRemembered) {
    auto dir = mdtest::DataFolder();
    // In the cases below, "wolf_grey", "wolf_white" and the plain "wolf" count as one group and
    // "bear_brown" as another.
    auto host = t10::Host({t10::Table<BodyTag>(dir, {Tag(3, "wolf_grey"), Tag(4, "bear_brown"), Tag(5, "wolf_white"),
                                                     Tag(6, "wolf")})});
    ASSERT_TRUE(host);
    const struct {
        int32_t mine, theirs;
        bool match;
    } cases[] = {
        {3, 3, true}, {3, 5, true}, {3, 6, true}, {3, 4, false}, {4, 3, false},
        {3, 99, false},  // a missing tag has an empty name
        {98, 99, true},  // two missing tags are one group
    };
    // Pairs 3, 4 and 4, 3 are both asked, so the answer must not depend on which side holds the
    // tag.
    for (const auto& c : cases) EXPECT_EQ(WithTag(c.mine).BodyTagsMatch(WithTag(c.theirs)), c.match) << c.mine << c.theirs;
    EXPECT_FALSE(WithTag(3).BodyTagMatchesId(4));
    EXPECT_TRUE(WithTag(5).BodyTagMatchesId(6));

    // Without the tag rows the remembered pairs still answer; a new pair reads both tags as missing.
    engine::Object::DestroyImmediate(host->gameObject().get());
    // With the rows gone, tags 3 and 4 would both read as missing and therefore match, so false
    // here proves that the earlier answer was remembered.
    EXPECT_FALSE(WithTag(3).BodyTagsMatch(WithTag(4)));
    EXPECT_TRUE(WithTag(3).BodyTagsMatch(WithTag(5)));
    // This pair was never asked before. A bear and a wolf now match, since both names are read as
    // empty.
    EXPECT_TRUE(WithTag(4).BodyTagsMatch(WithTag(5)));
}

// A tag without a row reads as an empty row; the pair asked is remembered, not the empty row's id 0.
TEST(CharacterParameterCalculator, AMissingTagIsRememberedUnderTheIdAskedAndLeavesTagZeroAlone) {
    auto dir = mdtest::DataFolder();
    auto host = t10::Host({t10::Table<BodyTag>(dir, {Tag(0, "wolf_pup"), Tag(3, "wolf_grey")})});
    ASSERT_TRUE(host);
    EXPECT_FALSE(WithTag(3).BodyTagMatchesId(99));
    // The variable starts as true so that the false checked below must have been written by the
    // call.
    bool match = true;
    EXPECT_TRUE(TagNameMatcher::TryGetRemembered(3, 99, match));
    EXPECT_FALSE(match);
    // This must run before tag 0 is asked about, because that question would itself store the pair
    // 3, 0.
    EXPECT_FALSE(TagNameMatcher::TryGetRemembered(3, 0, match));
    EXPECT_TRUE(WithTag(3).BodyTagMatchesId(0)) << "tag 0 is a wolf too";
}

}  // namespace

#include "gameplay/stats/ParameterModelComponent.h"
#include "gameplay/stats/SoulBasicParameters.h"
#include "masterdata/tables/BodyBasicParamater.h"
#include "masterdata/tables/KindWeapon.h"
#include "masterdata/tables/ParamaterGroup.h"
#include "masterdata/tables/WeaponData.h"

#include "engine/core/Debug.h"

namespace calculator_fields_test {

using namespace orvane;

// The numbers and texts differ from field to field, so a value copied into the wrong place shows
// up in the test.
masterdata::BodyDataT Body() {
    masterdata::BodyDataT b;
    b.Id = 10000012900, b.Name = "Hound", b.Kind = 3, b.Text4 = "beast", b.Text5 = "t5", b.DescriptionKey = "t6";
    b.ModelName = "t7", b.PortraitName = "t8", b.PartKey2 = 9, b.PartKey3 = 10, b.PartKey4 = 11, b.PartKey5 = 12;
    b.PartKey1 = 13, b.WeaponId = 14, b.BodyNumber = 15, b.CatalogueOrder = 16, b.ParameterGroupId = 18;
    b.IllustrationKey = "t19", b.TagId = 20, b.ModelVariant = 23, b.HudImageName = "t24", b.Text25 = "t25";
    b.DisplayValue = 26, b.CatalogueKind = 31;
    return b;
}

masterdata::ParamaterGroupT Group(int32_t id, int32_t group, int32_t stage, int32_t basic) {
    masterdata::ParamaterGroupT g;
    g.Id = id, g.GroupId = group, g.Stage = stage, g.BasicParamaterId = basic;
    return g;
}

// Only the life value varies between rows, which makes it the mark that tells which row was
// picked; the other three are fixed.
masterdata::BodyBasicParamaterT Basic(int32_t id, int32_t life) {
    masterdata::BodyBasicParamaterT b;
    b.Id = id, b.Life = life, b.Stamina = 2, b.Strength = 3, b.Trunk = 4;
    return b;
}

masterdata::KindWeaponT Kind(int32_t id, int32_t kind, int32_t group, masterdata::AssetVariantKind variant) {
    masterdata::KindWeaponT k;
    k.Id = id, k.WeaponKind = kind, k.WeaponGroup = group, k.HitVariant = variant;
    return k;
}

masterdata::WeaponDataT Weapon(int32_t id, int32_t kind, int32_t group) {
    masterdata::WeaponDataT w;
    w.Id = id, w.Kind = kind, w.KindVariant = group, w.SpecialSkillId = 77;
    return w;
}

// Hosts the tables one body links to. The body's weapon is row 14, and the arguments decide
// whether a kind row fits it: kind 2 with group 5 fits the first row. Group 18 has two rows of
// stage 2, leading to life 20 and life 30, so that picking the first can be told from picking the
// last. The host is returned so that a caller can destroy it.
engine::Ref<MasterDataHost> CalculatorHost(int32_t weaponKind, int32_t weaponGroup) {
    auto dir = mdtest::DataFolder();
    masterdata::BodyTagT tag;
    tag.Id = 20, tag.Name = "wolf_grey";
    return t10::Host({
        t10::Table<BodyTag>(dir, {tag}),
        t10::Table<ParamaterGroup>(dir, {Group(1, 18, 2, 200), Group(2, 18, 1, 100), Group(3, 18, 2, 300)}),
        t10::Table<BodyBasicParamater>(dir, {Basic(100, 10), Basic(200, 20), Basic(300, 30)}),
        t10::Table<KindWeapon>(dir, {Kind(1, 2, 5, masterdata::AssetVariantKind::Secondary),
                                     Kind(2, 1, 6, masterdata::AssetVariantKind::Primary)}),
        t10::Table<WeaponData>(dir, {Weapon(14, weaponKind, weaponGroup)}),
    });
}

TEST(CharacterParameterCalculatorFields, SetupHoldsEveryFieldAndTheFirstGroupRow) {
    auto host = CalculatorHost(2, 5);
    // The body row is handed over directly; its own table is not among the hosted ones.
    const BodyData body = t10::Rows<BodyData>({Body()}).front();
    CharacterParameterCalculator c;
    // Level 2 selects group row 1, which leads to basic row 200 and so to life 20. Row 3 of the
    // same stage would give 30, and the row of stage 1 would give 10.
    c.Setup(body, 2);
    EXPECT_EQ(c.CharacterId(), 10000012900);
    EXPECT_EQ(c.IdText(), "10000012900");
    EXPECT_EQ(c.TagText(), CharacterParameterCalculator::DefaultTagText);
    EXPECT_EQ(c.Name(), "Hound");
    // Two fields have similar names: this one holds the row's Kind, 3, while BodyCatalogueKind
    // holds the row's CatalogueKind, 31.
    EXPECT_EQ(c.CatalogueKind(), 3);
    EXPECT_EQ(c.BodyText(), "beast");
    EXPECT_EQ(c.Texts(), (std::array<std::string, 4>{"t5", "t6", "t7", "t8"}));
    // The part keys do not come in numeric order: keys 3, 5, 2, 4 and 1 of the row give 10, 12, 9,
    // 11 and 13.
    EXPECT_EQ(c.AppearanceValues(), (std::array<int32_t, 5>{10, 12, 9, 11, 13}));
    EXPECT_EQ(c.WeaponId(), 14);
    EXPECT_EQ(c.IllustrationKey(), "t19");
    EXPECT_EQ(c.BodyNumber(), 15);
    EXPECT_EQ(c.BodyId(), 15) << "the body id the game state's lists hold is the row's body number";
    EXPECT_EQ(c.CatalogueOrder(), 16);
    EXPECT_EQ(c.ParameterGroupKey(), 18);
    EXPECT_EQ(c.ModelVariant(), 23);
    EXPECT_EQ(c.HudImageName(), "t24");
    EXPECT_EQ(c.Text25(), "t25");
    EXPECT_EQ(c.DisplayValue(), 26);
    EXPECT_EQ(c.BodyCatalogueKind(), 31);
    EXPECT_EQ(c.BodyTagId(), 20);
    EXPECT_EQ(c.TagRow()->Name()->str(), "wolf_grey");
    EXPECT_EQ(c.WeaponSpecialSkillId(), 77);
    EXPECT_EQ(c.WeaponKindValue(), static_cast<int32_t>(masterdata::AssetVariantKind::Secondary));
    EXPECT_EQ(c.BaseParameters().Value1, 20) << "the first group row of the level in table order";
    EXPECT_EQ(c.BaseParameters().Value4, 4);
    EXPECT_EQ(c.Bonus(1), 20);

    // Group 99 has no row, and the values read before must not stay: life goes from 20 to 0.
    c.SetParameterGroup(99);
    EXPECT_EQ(c.BaseParameters().Value1, 0) << "no row: an empty record";
    CharacterParameterCalculator tagged("Enemy");
    EXPECT_EQ(tagged.TagText(), "Enemy");
}

TEST(CharacterParameterCalculatorFields, AWeaponKindWithoutItsRowLogsTheGroupNumberOrTheKindName) {
    // No kind row has group 7, so the group is logged. Group 6 exists, but on a row of kind 1, so
    // kind 2 is logged by its name. Kind 9 is logged as its number.
    const struct {
        int32_t kind, group;
        const char* logged;
    } cases[] = {{2, 7, "weapon group 7"}, {2, 6, "weapon kind Spear"}, {9, 6, "weapon kind 9"}};
    for (const auto& c : cases) {
        // The weapon row differs from case to case, so every case hosts its own tables and
        // destroys them at its end.
        auto host = CalculatorHost(c.kind, c.group);
        // Exactly one error is expected for each case, so those of the case before must be
        // cleared.
        engine::Debug::ClearCaptured();
        CharacterParameterCalculator calculator;
        calculator.Setup(t10::Rows<BodyData>({Body()}).front(), 1);
        EXPECT_EQ(calculator.WeaponKindValue(), 0) << c.logged;
        EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), 1u) << c.logged;
        EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, c.logged)) << c.logged;
        engine::Object::DestroyImmediate(host->gameObject().get());
    }
}

TEST(CharacterParameterCalculatorFields, ValueRecordsCopyPresentRowsOnly) {
    BodyBasicParameters basic{5, 5, 5, 5};
    // A default-built row stands for one that was not found.
    basic.CopyFrom(BodyBasicParamater());
    EXPECT_EQ(basic.Value1, 5) << "an absent row changes nothing";
    basic.CopyFrom(t10::Rows<BodyBasicParamater>({Basic(1, 9)}).front());
    EXPECT_EQ(basic.Value1, 9);
    SoulBasicParameters soul;
    // The soul record takes a pointer to a fixed structure, so here absence is a null pointer and
    // not an empty row; all values keep their initial 0.
    soul.CopyFrom(nullptr);
    EXPECT_EQ(soul.Values[8], 0);
    const masterdata::SoulBasicParameter fixed(1, 2, 3, 4, 5, 6, 7, 8, 9);
    soul.CopyFrom(&fixed);
    EXPECT_EQ(soul.Values, (std::array<int32_t, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(CharacterParameterCalculatorFields, TheParameterModelKeepsItsFixedName) {
    auto model = engine::GameObject::Create("Model")->AddComponent<ParameterModelComponent>();
    model->Model.SetName("Before start");
    EXPECT_EQ(model->Model.Name.Value(), "Before start");
    // The first frame is what subscribes the component to its name. Until then a set name stays;
    // afterwards every set is turned back to the fixed name.
    engine::Player::Step(1);
    EXPECT_EQ(model->Model.Name.Value(), ParameterModelHolder::FixedName) << "set back when subscribed";
    const auto before = model->Model.Parameters;
    model->Model.SetName("Other");
    EXPECT_EQ(model->Model.Name.Value(), ParameterModelHolder::FixedName);
    EXPECT_NE(model->Model.Parameters, before) << "each set rebuilds the parameter set";
    EXPECT_EQ(model->Model.Parameters->Basic.Value3, 1);
    EXPECT_EQ(model->Model.Parameters->Soul.Value5, 1);
}

}  // namespace calculator_fields_test
