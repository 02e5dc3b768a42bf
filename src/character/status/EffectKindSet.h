#pragma once

#include "gameplay/IPassiveSkillEffect.h"
#include "gameplay/PassiveSkillEffectFactory.h"
#include "masterdata/tables/PassiveSkillNumberLottery.h"
#include "masterdata/tables/RarityLottery.h"
#include "masterdata/tables/WeightedLottery.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

class CharacterBase;
class CharacterComponent;

// The passive skill effects one character carries, addressed by kind (1..32): up to three kinds,
// rolled once from the rarity, count and kind lotteries or restored from the character's status,
// with one effect per non-zero kind. Each kind accessor forwards to the effect of its kind and
// answers a neutral value when the character lacks the kind.
class EffectKindSet {
public:
    static constexpr size_t SlotCount = 3;

    // Kinds [0, 0, 0], no effects.
    EffectKindSet();

    const std::vector<int32_t>& Kinds() const { return kinds_; }
    const std::vector<std::shared_ptr<IPassiveSkillEffect>>& Effects() const { return effects_; }
    const engine::Ref<CharacterBase>& Owner() const { return owner_; }
    // The row SetUpFromCharacter drew.
    const RarityLottery& RarityRow() const { return rarityRow_; }

    // Stores the owner and the kinds (a new factory), then Initialize.
    void Init(const engine::Ref<CharacterBase>& owner, std::vector<int32_t> kinds);
    // Replaces the kinds and rebuilds the effects (the old ones are dropped, their bonus entries set
    // to 0: the stats keep the entries).
    void SetKinds(std::vector<int32_t> kinds);
    // One new effect per non-zero kind, in order; each attached to the owner, then refreshed. A
    // kind without a creator (from a save or master data) gets no effect and reads as 0 in Kinds(),
    // with one warning naming the kinds skipped.
    void Initialize(const std::vector<int32_t>& kinds);
    // The warning of kinds without a creator.
    static constexpr const char* UnknownKindLog = "EffectKindSet: no passive skill of kind";
    // Rolls the rarity (written to the calculator), the count and the kinds of a character met for
    // the first time; stores the kinds without creating effects. std::logic_error when a lottery
    // has no rows or there is no master data.
    void SetUpFromCharacter(CharacterComponent& status);
    void RefreshAll();
    // Index of the first occurrence of the kind in the kind list, -1 when absent.
    int32_t IndexOfKind(int32_t kind) const;

    RarityLottery PickRarity(int32_t group) const;
    PassiveSkillNumberLottery PickPassiveCount(int32_t rarity) const;
    // Kinds of slots 1..count (0..3) drawn from the kind table; the slots after them stay 0.
    std::vector<int32_t> RollPassiveKinds(int32_t table, int32_t count) const;
    // How many of the three percent chances succeed, one draw of 1..100 each.
    static int32_t CountSuccesses(int32_t p1, int32_t p2, int32_t p3) {
        return PassiveSkillNumberLottery::CountSuccesses(p1, p2, p3);
    }
    // The weighted lottery of the master-data rows: the first row whose running weight sum reaches
    // a draw in [0, total); std::logic_error for no rows.
    template <class Row, class WeightOf>
    static Row PickWeighted(const std::vector<Row>& rows, WeightOf weight) {
        return WeightedLottery::Draw(rows, weight, Row::TableName);
    }

    // Kind accessors (damage resolution, hit handling, state modules, item effects).
    void ApplyKind3();                   // heal on hit
    int32_t ModifyByKind5(int32_t value);   // recovery amounts; the value unchanged when absent
    void ApplyKind8(int32_t amount);      // absorb
    void ApplyKind11(bool on);
    void ApplyKind12(bool on);
    void ApplyKind15(bool on);
    void ApplyKind17(bool on);
    int32_t ModifyByKind18(int32_t value);  // costs; the value unchanged when absent
    void ApplyKind20();                  // the roll of an attack
    void ApplyKind22(int32_t spent);      // the gauge cost: the bonus follows the stamina
    int32_t GetKind24Percent();           // 100 when absent
    int32_t GetKind25Percent();           // 100 when absent
    int32_t GetKind27Percent();           // 100 when absent
    bool HasKind30Effect();              // false when absent
    // The recruit hook: the other unit joins the battle's party when its body text differs; false
    // when absent.
    bool ApplyKind28(const engine::Ref<CharacterBase>& other);
    // The drop hook: may drop the kind's item next to the object.
    void ApplyKind29(const engine::Ref<engine::Component>& near);

private:
    // The effect of the kind, null when the character lacks the kind; a null-reference failure when
    // the effect found there is of another class.
    template <class Effect>
    Effect* Find() const;

    std::shared_ptr<PassiveSkillEffectFactory> factory_;
    engine::Ref<CharacterBase> owner_;
    std::vector<int32_t> kinds_;
    std::vector<std::shared_ptr<IPassiveSkillEffect>> effects_;
    RarityLottery rarityRow_;
};

}  // namespace orvane
