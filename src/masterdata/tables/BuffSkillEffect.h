#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/BuffSkillEffect_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// The kinds of buff effect, one handler each.
enum class BuffEffectKind : int32_t {
    Strength = 1,       // Strength raised by Amount while it runs
    Trunk = 2,          // Trunk raised by Amount while it runs
    AnimatorScale = 3,  // eight animator floats at base × Amount / 100 while it runs
    StateFlagA = 4,     // a state flag set while it runs
    Recovery = 5,       // instant: the primary status gains Amount percent of its maximum
    Reduction = 6,      // values passed through the reduction lose Amount percent while it runs
    StateFlagB = 7,     // another state flag set while it runs
};

// What the effect kinds touch on a character.
struct BuffTarget {
    int32_t Strength = 0;
    int32_t Trunk = 0;
    std::array<float, 8> AnimatorBase{};
    std::array<float, 8> Animator{};
    bool StateFlagA = false;
    bool StateFlagB = false;
    int32_t PrimaryStatus = 0;
    int32_t PrimaryStatusMax = 0;
    bool ReductionOn = false;
    int32_t ReductionPercent = 0;

    // A value passed through the reduction: less the reduced part (truncated toward zero) while it is on.
    int32_t Reduce(int32_t value) const;
};

// A row of BuffSkillEffect: one effect of a group, its kind, amount, duration in seconds and icon.
class BuffSkillEffect final
    : public TableRow<masterdata::BuffSkillEffect, masterdata::BuffSkillEffectList, int32_t> {
public:
    static constexpr std::string_view TableName = "BuffSkillEffect";
    using TableRow::TableRow;

    // Kinds 1 to 7 have a handler; others are passed over.
    static bool HasHandler(int32_t kind) { return kind >= 1 && kind <= 7; }
    // Every handled kind but the instant recovery runs as a timed effect for Duration seconds.
    static bool IsTimed(int32_t kind) { return HasHandler(kind) && kind != static_cast<int32_t>(BuffEffectKind::Recovery); }
    // The instant recovery: Amount × 0.01 × maximum in single precision, truncated toward zero.
    static int32_t RecoveryOf(int32_t amount, int32_t maximum);

    // The rows of a group with a handled kind, in table order.
    static std::vector<BuffSkillEffect> OfGroup(const MasterDataHost& host, int32_t groupId);
    // The first row of a kind in table order (the icon of a running effect); the empty row when none.
    static BuffSkillEffect OfKind(const MasterDataHost& host, int32_t kind);

    // The effect's start (the timer's first tick; the whole effect for the instant kind) and its end.
    void Apply(BuffTarget& target) const;
    void Undo(BuffTarget& target) const;
};

using BuffSkillEffectList = TableList<BuffSkillEffect>;

}  // namespace orvane
