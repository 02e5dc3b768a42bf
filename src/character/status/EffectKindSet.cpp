/*
 * Draws a character's passive skill kinds from master data, builds an effect object for each known
 * kind and routes gameplay calls to those effects. SetUpFromCharacter only draws the kind list;
 * Init and SetKinds take a list and build the effects through Initialize. The Apply, Modify and
 * Get methods reach their effect through Find, which turns a kind's place in the list into an
 * index among the effects. That works only while the effects match the non-zero kinds in number
 * and order.
 */
#include "character/status/EffectKindSet.h"

#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "gameplay/PassiveSkillEffects.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/PassiveSkillLottery.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orvane {

namespace {
const MasterDataHost& Host() {
    if (!MasterDataHost::HasInstance()) throw std::logic_error("EffectKindSet: no master data to draw passive skills from");
    return *MasterDataHost::Instance();
}
// A lottery of the master data that cannot draw (no rows for the weapon, rarity or position, or
// weights it cannot sum) gives its empty outcome with one warning: rarity 0, no passive skills, and
// the character's set-up completes.
template <class Draw>
auto OrNone(Draw draw) -> decltype(draw()) {
    try {
        return draw();
    } catch (const std::logic_error& e) {
        engine::Debug::LogWarning(std::string("EffectKindSet: no draw (") + e.what() + "); the character gets none");
        return {};
    }
}

}  // namespace

// Starts with zeros only, so until kinds are set each lookup finds nothing and the calls below
// have their neutral result.
EffectKindSet::EffectKindSet()
    : factory_(std::make_shared<PassiveSkillEffectFactory>()), kinds_(SlotCount, 0) {}

void EffectKindSet::Init(const engine::Ref<CharacterBase>& owner, std::vector<int32_t> kinds) {
    // Owner and factory are set before Initialize, which creates the effects with the one and
    // hands them the other.
    owner_ = owner;
    factory_ = std::make_shared<PassiveSkillEffectFactory>();
    kinds_ = std::move(kinds);
    Initialize(kinds_);
}

// Keeps the owner and factory, so the owner must have been set by Init or SetUpFromCharacter
// before.
void EffectKindSet::SetKinds(std::vector<int32_t> kinds) {
    kinds_ = std::move(kinds);
    Initialize(kinds_);
}

// The argument must match kinds_: effects are built from the argument, but lookups count in
// kinds_. For example, if 99 is unknown, {5, 0, 99, 12} builds effects for 5 and 12 and leaves
// kinds_ as {5, 0, 0, 12}. Kind 12 then sits at index 3 with one non-zero kind before it, so its
// effect is number 1.
void EffectKindSet::Initialize(const std::vector<int32_t>& kinds) {
    std::vector<int32_t> present;
    std::string unknown;
    const std::vector<int32_t> requested = kinds;  // kinds may be kinds_, which the loop edits
    for (const int32_t kind : requested) {
        if (kind == 0) continue;
        if (factory_->Knows(kind)) {
            present.push_back(kind);
            continue;
        }
        unknown += " " + std::to_string(kind);
        // The lookups pair the effects with the non-zero kinds: a skipped kind reads as none.
        std::replace(kinds_.begin(), kinds_.end(), kind, 0);
    }
    if (!unknown.empty())
        engine::Debug::LogWarning(std::string(UnknownKindLog) + unknown + "; skipped");
    // The stats outlive the set: the bonuses of the effects replaced here end now.
    for (const auto& old : effects_)
        if (auto* effect = dynamic_cast<PassiveSkillEffect*>(old.get())) effect->ClearBonusEntries();
    // Replaces the old effects only after their bonuses were cleared; afterwards they could no
    // longer be reached through this set.
    effects_ = factory_->CreateAll(present);
    for (const auto& effect : effects_) {
        // Each effect gets its owner before it is activated.
        effect->Init(owner_);
        effect->Activate();
    }
}

// Each draw feeds the next: the weapon gives the rarity, the rarity gives the row with the chances
// and skill group, and these give the kinds. No effects are created here; effects_ stays as it was
// until Initialize runs.
void EffectKindSet::SetUpFromCharacter(CharacterComponent& status) {
    owner_ = status.GetComponent<CharacterBase>();
    factory_ = std::make_shared<PassiveSkillEffectFactory>();
    CharacterParameterCalculator& calculator = *status.Calculator;
    // Called outside OrNone on purpose of order: missing master data throws to the caller here,
    // while inside a draw the same std::logic_error would be caught and become an empty outcome
    // with a warning.
    Host();
    rarityRow_ = OrNone([&] { return PickRarity(calculator.WeaponId()); });
    // Must come before the next draw, which reads the rarity back from the calculator.
    calculator.SetRarityId(rarityRow_->Rarity());
    const PassiveSkillNumberLottery numberRow = OrNone([&] { return PickPassiveCount(calculator.RarityId()); });
    const int32_t count = CountSuccesses(numberRow->Chance1(), numberRow->Chance2(), numberRow->Chance3());
    kinds_ = OrNone([&] { return RollPassiveKinds(numberRow->SkillGroupId(), count); });
    // Only pads with zeros up to SlotCount; a longer draw is kept whole.
    kinds_.resize(std::max<size_t>(kinds_.size(), SlotCount), 0);
}

void EffectKindSet::RefreshAll() {
    // Runs on effects that are already active, so Activate has to cope with repeated calls.
    for (const auto& effect : effects_) effect->Activate();
}

// Gives the first match, so a kind listed twice always leads to its first effect; -1 means not
// listed.
int32_t EffectKindSet::IndexOfKind(int32_t kind) const {
    const auto it = std::find(kinds_.begin(), kinds_.end(), kind);
    return it == kinds_.end() ? -1 : static_cast<int32_t>(it - kinds_.begin());
}

RarityLottery EffectKindSet::PickRarity(int32_t group) const {
    // The group is a weapon id, as SetUpFromCharacter passes it.
    return PickWeighted(RarityLottery::OfWeapon(Host(), group), &RarityLottery::WeightOf);
}

PassiveSkillNumberLottery EffectKindSet::PickPassiveCount(int32_t rarity) const {
    return PickWeighted(PassiveSkillNumberLottery::OfRarity(Host(), rarity), &PassiveSkillNumberLottery::WeightOf);
}

std::vector<int32_t> EffectKindSet::RollPassiveKinds(int32_t table, int32_t count) const {
    const auto kinds = PassiveSkillLottery::DrawSkills(Host(), table, count);
    return {kinds.begin(), kinds.end()};
}

// Null means the character does not have the kind, which callers treat as normal. A kind that is
// listed but has no matching effect means the list and the effects have drifted apart, and that
// throws.
template <class Effect>
Effect* EffectKindSet::Find() const {
    const int32_t index = IndexOfKind(Effect::KindId);
    if (index < 0) return nullptr;
    // The effects stand for the non-zero kinds in order: a kind's effect comes after one effect per
    // non-zero kind before it (a restored list may hold a zero before a kind).
    const auto position = std::count_if(kinds_.begin(), kinds_.begin() + index, [](int32_t k) { return k != 0; });
    // An index past the end and an effect of another type both end as null and reach the throw
    // below.
    auto* effect = static_cast<size_t>(position) < effects_.size()
                       ? dynamic_cast<Effect*>(effects_[static_cast<size_t>(position)].get())
                       : nullptr;
    if (!effect)
        throw engine::NullReferenceException("EffectKindSet: no effect of kind " + std::to_string(Effect::KindId) +
                                             " where the kind list has it");
    return effect;
}

void EffectKindSet::ApplyKind3() {
    // Without the kind nothing happens, so callers need not ask first; the other Apply methods
    // work the same way.
    if (auto* e = Find<PassiveSkillEffect3>()) e->HealOnHit();
}

int32_t EffectKindSet::ModifyByKind5(int32_t value) {
    const auto* e = Find<PassiveSkillEffect5>();
    // Without the kind the value passes through unchanged.
    return e ? e->ModifyValue(value) : value;
}

void EffectKindSet::ApplyKind8(int32_t amount) {
    if (auto* e = Find<PassiveSkillEffect8>()) e->Absorb(amount);
}

void EffectKindSet::ApplyKind11(bool on) {
    if (auto* e = Find<PassiveSkillEffect11>()) e->Toggle(on);
}

void EffectKindSet::ApplyKind12(bool on) {
    if (auto* e = Find<PassiveSkillEffect12>()) e->Toggle(on);
}

void EffectKindSet::ApplyKind15(bool on) {
    if (auto* e = Find<PassiveSkillEffect15>()) e->Toggle(on);
}

void EffectKindSet::ApplyKind17(bool on) {
    if (auto* e = Find<PassiveSkillEffect17>()) e->Toggle(on);
}

int32_t EffectKindSet::ModifyByKind18(int32_t value) {
    const auto* e = Find<PassiveSkillEffect18>();
    return e ? e->Reduce(value) : value;
}

void EffectKindSet::ApplyKind20() {
    if (auto* e = Find<PassiveSkillEffect20>()) e->Roll();
}

// The amount is ignored: what the effect does to the gauge does not depend on it here.
void EffectKindSet::ApplyKind22(int32_t /*spent*/) {
    if (auto* e = Find<PassiveSkillEffect22>()) e->ApplyGauge();
}

int32_t EffectKindSet::GetKind24Percent() {
    const auto* e = Find<PassiveSkillEffect24>();
    // 100 percent is the neutral answer, which leaves a scaled value as it is.
    return e ? e->GetValue() : 100;
}

int32_t EffectKindSet::GetKind25Percent() {
    const auto* e = Find<PassiveSkillEffect25>();
    return e ? e->Percent() : 100;
}

int32_t EffectKindSet::GetKind27Percent() {
    const auto* e = Find<PassiveSkillEffect27>();
    return e ? e->GetValue() : 100;
}

bool EffectKindSet::ApplyKind28(const engine::Ref<CharacterBase>& other) {
    auto* e = Find<PassiveSkillEffect28>();
    // False without the kind; otherwise the effect's own answer, so true needs both.
    return e && e->Recruit(other);
}

void EffectKindSet::ApplyKind29(const engine::Ref<engine::Component>& near) {
    if (auto* e = Find<PassiveSkillEffect29>()) e->Drop(near);
}

bool EffectKindSet::HasKind30Effect() {
    const auto* e = Find<PassiveSkillEffect30>();
    // Having the kind is not enough: the effect's Chance must also agree.
    return e && e->Chance();
}

}  // namespace orvane
