/*
 * Checks the block of tuning and weapon values a character carries, and the accessors through
 * which other components reach it. Values are copied out of a weapon row: setting a row both
 * stores and loads it, loading copies values without storing the row, and reloading copies again
 * from whatever row is stored. The accessors read the block a link component points to and answer
 * it only when the kind of link and the type of block both fit.
 */
#include "states/kindd/KindDParams.h"
#include "states/kindd/ParameterHolder.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/KindACharacterLink.h"
#include "gameplay/KindBCharacterLink.h"
#include "gameplay/KindCCharacterLink.h"
#include "gameplay/SmallTuningComponent.h"
#include "src/masterdata/tables11/Fixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace character_params_test {

using engine::GameObject;
using engine::Ref;

// Builds a row whose integers tell which field they came from: with base 100, field 5 holds 105
// and field 22 holds 122. Different bases keep two rows apart.
WeaponData WeaponRow(int32_t base, float costPerSecond, bool withField24) {
    masterdata::WeaponDataT w;
    w.Id = 1;
    // The pointers are listed in field order, and the loop relies on it: entry i is field i + 5. A
    // pointer out of place would shift the expected numbers.
    int32_t* ints[] = {&w.Param5,  &w.Param6,  &w.Param7,  &w.Param8,  &w.Param9,  &w.Param10,
                       &w.Param11, &w.Param12, &w.Param13, &w.Param14, &w.Param15, &w.Param16,
                       &w.Param17, &w.Param18, &w.Param19, &w.Param20, &w.Param21, &w.Param22};
    for (int32_t i = 0; i < 18; ++i) *ints[i] = base + 5 + i;  // field n holds base + n
    w.Param23 = costPerSecond;
    if (withField24) w.Param24 = base + 24;
    return t11::Rows<WeaponData>({w}).front();
}

TEST(CharacterParamsTest, AFreshBlockHoldsTheBaseAndTuningDefaults) {
    const Ref<CharacterParams> block = GameObject::Create("Block")->AddComponent<CharacterParams>();
    // Whole vectors are compared, so the length and the order of the defaults count as well as the
    // values.
    const std::vector<float> base{0.5f, 40.0f, 0.2f, 1.0f, 0.6f, 1.0f};
    const std::vector<float> tuning{3, 1, 0.6f, 1, 0.2f, 1, 5, 5, 5, 5, 1, 1, 10, 0.5f, 1, 3, 2,
                                    1.5f, 1, 1, 500, 5, 5, 20, 10, 1, 0.25f, 0.5f, 3, 0.5f, 1, 2, 1, 5};
    EXPECT_EQ(block->LeadingValue, 0.0f);
    EXPECT_EQ(block->BaseTuning, base);
    EXPECT_EQ(block->LevelAsFloat(), 1.0f);
    EXPECT_EQ(block->SecondIntAsFloat(), 1.0f);
    EXPECT_EQ(block->TuningValues, tuning);
    EXPECT_EQ(block->ImpactShakeFrames, 60);
    for (int32_t value : block->WeaponValues) EXPECT_EQ(value, 0);
    EXPECT_EQ(block->SprintCostPerFrame, 0.0f);
    EXPECT_FALSE(block->WeaponRow);
    // Valid indices run from 0 to 5; the one after them answers 0 instead of reading outside the
    // list.
    EXPECT_EQ(block->BaseTuningValue(6), 0.0f) << "past the six";
}

TEST(CharacterParamsTest, TheWeaponValuesCopyTheRowInItsOrder) {
    const Ref<CharacterParams> block = GameObject::Create("Block")->AddComponent<CharacterParams>();
    const WeaponData first = WeaponRow(0, 2.5f, false);
    block->SetWeaponRow(first);
    // Fields 5 to 20, then 22, 21 crossed; value 19 is the float field 23, value 20 field 24.
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(block->WeaponValues[static_cast<size_t>(n - 1)], n + 4) << n;
    EXPECT_EQ(block->WeaponValues[16], 22);
    EXPECT_EQ(block->WeaponValues[17], 21);
    // An integer copy would have turned 2.5 into 2.
    EXPECT_EQ(block->SprintCostPerFrame, 2.5f) << "kept as a float";
    EXPECT_EQ(block->WeaponValues[19], 0) << "the row has no field 24";

    const WeaponData second = WeaponRow(100, 1.0f, true);
    // The values now come from the second row, 100 + 5 = 105, while the stored row stays the
    // first.
    block->LoadWeaponValues(second);
    EXPECT_EQ(block->WeaponValues[0], 105);
    EXPECT_EQ(block->WeaponValues[19], 124);
    // A row is a position inside a buffer, so both are compared; the same position in another
    // buffer would be another row.
    EXPECT_EQ(block->WeaponRow.Position(), first.Position()) << "the row is not stored";
    EXPECT_EQ(block->WeaponRow.Buffer(), first.Buffer());
    block->ReloadWeaponRow();
    EXPECT_EQ(block->WeaponValues[0], 5) << "back to the stored row";
    // Assigning the row copies nothing by itself. The reload does, and index 17 then holds field
    // 21, 100 + 21 = 121.
    block->WeaponRow = second;
    block->ReloadWeaponRow();
    EXPECT_EQ(block->WeaponValues[17], 121) << "the changed row";
    EXPECT_EQ(block->SprintCostPerFrame, 1.0f);
}

TEST(CharacterParamsTest, TheKindAccessorsAnswerOnlyAFullBlockOfTheirOwnViews) {
    const Ref<GameObject> object = GameObject::Create("Views");
    const Ref<CharacterParams> full = object->AddComponent<CharacterParams>();
    const Ref<SmallTuningComponent> small = object->AddComponent<SmallTuningComponent>();
    const Ref<KindDParams> kindD = object->AddComponent<KindDParams>();
    const auto a = object->AddComponent<KindACharacterLink>();
    const auto b = object->AddComponent<KindBCharacterLink>();
    const auto c = object->AddComponent<KindCCharacterLink>();
    const auto d = object->AddComponent<ParameterHolder>();

    // A full block sits on the same object, yet the answer is empty: the accessor follows the
    // link's own Params and does not search the object.
    EXPECT_FALSE(CharacterParams::FromComponentA(a.get())) << "no block";
    a->Params = small;
    EXPECT_FALSE(CharacterParams::FromComponentA(a.get())) << "a plain small block";
    a->Params = full;
    b->Params = full;
    c->Params = full;
    EXPECT_EQ(CharacterParams::FromComponentA(a.get()), full);
    EXPECT_EQ(CharacterParams::FromComponentB(b.get()), full);
    // One accessor serves two kinds of link, B and C.
    EXPECT_EQ(CharacterParams::FromComponentB(c.get()), full);
    // The link does point to a full block here, so it is the kind of the link that makes the
    // answer empty.
    EXPECT_FALSE(CharacterParams::FromComponentA(b.get())) << "another kind's view";
    EXPECT_FALSE(CharacterParams::FromComponentB(a.get()));
    EXPECT_FALSE(CharacterParams::FromComponentA(nullptr));

    EXPECT_EQ(d->GetParameterSetB(), nullptr) << "no block";
    d->Params = small;
    // Unlike the accessors above, this one also answers small blocks and blocks of its own kind.
    EXPECT_EQ(d->GetParameterSetB(), small.get());
    d->Params = kindD;
    EXPECT_EQ(d->GetParameterSetB(), kindD.get());
    d->Params = full;
    EXPECT_EQ(d->GetParameterSetB(), full.get()) << "a full block is a small block too";
}

}  // namespace character_params_test
}  // namespace orvane
