#pragma once
// The passive skill effects, one class per kind (1..32). Each attaches by reading its kind's row and
// registering its bonus entries; the hooks are what the passive set forwards to for its kind.

#include "gameplay/PassiveSkillEffect.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace orvane {

// An effect of one kind with its bonus keys.
template <int32_t Kind, int32_t... Keys>
class PassiveSkillEffectOf : public PassiveSkillEffect {
public:
    static constexpr int32_t KindId = Kind;

    void Init(const engine::Ref<CharacterBase>& owner) override {
        Setup(Kind, owner);
        (AddBonusEntry(Keys), ...);
    }
};

// An effect switched around one hit: on, the bonus of its key is field 4; off, 0.
template <int32_t Kind, int32_t Key>
class PassiveSkillToggleEffectOf : public PassiveSkillEffectOf<Kind, Key> {
public:
    void Toggle(bool on) { this->SetKeyBonus(Key, on ? this->Field4() : 0); }
};

class PassiveSkillEffect1 final : public PassiveSkillEffectOf<1, PassiveSkillEffect::StrengthKey> {
public:
    // With a battle context: strength bonus = min(field 4 x the battle's counter, field 5).
    void Activate() override;
};
class PassiveSkillEffect2 final : public PassiveSkillEffectOf<2, PassiveSkillEffect::StrengthKey, PassiveSkillEffect::TrunkKey> {
public:
    // Strength and trunk bonuses = field 4 while the life is full, else 0.
    void Activate() override;
};
class PassiveSkillEffect3 final : public PassiveSkillEffectOf<3> {
public:
    // In battle: adds field 4 percent of the life maximum to the life.
    void HealOnHit();
};
class PassiveSkillEffect4 final : public PassiveSkillEffectOf<4> {
public:
    // In battle: passive flag A = the life percentage is at least field 4.
    void Activate() override;
};
class PassiveSkillEffect5 final : public PassiveSkillEffectOf<5> {
public:
    // v + trunc(field 4 / 100 x v).
    int32_t ModifyValue(int32_t v) const;
};
class PassiveSkillEffect6 final : public PassiveSkillEffectOf<6, PassiveSkillEffect::StrengthKey> {
public:
    // Strength bonus = field 4 x (the life's missing percentage / field 5).
    void Activate() override;
};
class PassiveSkillEffect7 final : public PassiveSkillEffectOf<7> {
public:
    // Passive flag B set.
    void Activate() override;
};
class PassiveSkillEffect8 final : public PassiveSkillEffectOf<8> {
public:
    // Adds trunc(field 4 / 100 x amount) to the owner's life.
    void Absorb(int32_t amount);
};
class PassiveSkillEffect9 final : public PassiveSkillEffectOf<9, PassiveSkillEffect::StrengthKey> {
public:
    // In battle: strength bonus = field 4 x the battle's units of the owner's body tag.
    void Activate() override;
};
class PassiveSkillEffect10 final : public PassiveSkillEffectOf<10, PassiveSkillEffect::StrengthKey> {
public:
    // In battle: strength bonus = min(field 5 x trunc(battle timer / field 4), field 6).
    void Activate() override;
};
class PassiveSkillEffect11 final : public PassiveSkillToggleEffectOf<11, PassiveSkillEffect::StrengthKey> {};
class PassiveSkillEffect12 final : public PassiveSkillToggleEffectOf<12, PassiveSkillEffect::TrunkKey> {};
class PassiveSkillEffect13 final : public PassiveSkillEffectOf<13, PassiveSkillEffect::StrengthKey, PassiveSkillEffect::TrunkKey> {
public:
    // In battle: both bonuses = field 4 on the maps of fields 5 and 6, else 0.
    void Activate() override;
};
class PassiveSkillEffect14 final : public PassiveSkillEffectOf<14, PassiveSkillEffect::StrengthKey> {
public:
    // Strength bonus = min(field 4 x the control switches counted so far, field 5).
    void Activate() override;
};
class PassiveSkillEffect15 final : public PassiveSkillToggleEffectOf<15, PassiveSkillEffect::StrengthKey> {};
class PassiveSkillEffect16 final : public PassiveSkillEffectOf<16, PassiveSkillEffect::StrengthKey> {
public:
    // In battle: strength bonus = field 4 while exactly one unit is registered, else 0.
    void Activate() override;
};
class PassiveSkillEffect17 final : public PassiveSkillToggleEffectOf<17, PassiveSkillEffect::StrengthKey> {};
class PassiveSkillEffect18 final : public PassiveSkillEffectOf<18> {
public:
    // trunc(v - field 4 / 100 x v).
    int32_t Reduce(int32_t v) const;
};
class PassiveSkillEffect19 final : public PassiveSkillEffectOf<19> {
public:
    // With a battle context: passive flag C set.
    void Activate() override;
};
class PassiveSkillEffect20 final : public PassiveSkillEffectOf<20, PassiveSkillEffect::StrengthKey> {
public:
    // In battle: the strength bonus is field 5 when a roll of 1..100 is at most field 4, else 0.
    void Roll();
};
class PassiveSkillEffect21 final : public PassiveSkillEffectOf<21> {
public:
    // In battle: passive flag D set.
    void Activate() override;
};
class PassiveSkillEffect22 final : public PassiveSkillEffectOf<22, PassiveSkillEffect::StrengthKey> {
public:
    // The strength bonus = field 4 x (the stamina's missing percentage / field 5). A divisor of 0
    // (field 5, or a stamina maximum of 0) gives a bonus of 0, with one warning per effect.
    void ApplyGauge();
};
class PassiveSkillEffect23 final : public PassiveSkillEffectOf<23> {
public:
    // With a battle context: passive flag E set.
    void Activate() override;
};
class PassiveSkillEffect24 final : public PassiveSkillEffectOf<24> {};
class PassiveSkillEffect25 final : public PassiveSkillEffectOf<25> {
public:
    // The percentage of money gained (field 4).
    int32_t Percent() const { return GetValue(); }
};
class PassiveSkillEffect26 final : public PassiveSkillEffectOf<26> {};
class PassiveSkillEffect27 final : public PassiveSkillEffectOf<27> {};
class PassiveSkillEffect28 final : public PassiveSkillEffectOf<28> {
public:
    // When the other unit's body text differs from the owner's, it joins the battle's party; true
    // then. False for equal texts, and without a battle context or the units' calculators.
    bool Recruit(const engine::Ref<CharacterBase>& other);
};
class PassiveSkillEffect29 final : public PassiveSkillEffectOf<29> {
public:
    // A roll of 1..100 above field 4 drops the item of id field 5 next to the object.
    void Drop(const engine::Ref<engine::Component>& near);
};
class PassiveSkillEffect30 final : public PassiveSkillEffectOf<30> {
public:
    // True when a roll of 1..100 is at most field 4.
    bool Chance() const { return RollPercent() <= Field4(); }
};
class PassiveSkillEffect31 final : public PassiveSkillEffectOf<31> {};
class PassiveSkillEffect32 final : public PassiveSkillEffectOf<32> {};

}  // namespace orvane
