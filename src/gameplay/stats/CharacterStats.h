/*
 * Gives each status value its own final type over the integer or the float base, which does all
 * the work. A store clamps and publishes the value, its ratio and the depleted flag, while
 * GetValue adds the percent bonuses on reading and never writes them back. Because the types
 * differ only in identity and StatName, behaviour shared by the stats belongs in the base.
 */
#pragma once
// The kinds of character stat: one class per status value, adding nothing to its ranged base, so
// that typed getters can tell the stats apart. Each is built with (minimum, maximum, initial value).

#include "gameplay/stats/ModifiedFloatStat.h"
#include "gameplay/stats/ModifiedStat.h"

#include <string_view>

namespace orvane {

// Built with (0, 100, 150) it stores 100; built with (0, 100, 0) it starts depleted, and a store
// of 40 leaves it so until a store reaches 100.
class LifeStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    // The view points at a string literal, so it stays valid after the stat is gone.
    std::string_view StatName() const override { return "LifeStat"; }
};

// Bonus terms are truncated one by one: a stored 10 with two Bonuses entries of 15 reads 10 + 1 +
// 1 = 12, not 13.
class StrengthStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "StrengthStat"; }
};

class TrunkStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "TrunkStat"; }
};

class BodyGaugeStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "BodyGaugeStat"; }
};

class SoulGaugeStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "SoulGaugeStat"; }
};

class SoulLevelStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "SoulLevelStat"; }
};

class SoulExperienceStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "SoulExperienceStat"; }
};

class SoulPointStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "SoulPointStat"; }
};

class PurificationStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "PurificationStat"; }
};

class StrengthLevelStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "StrengthLevelStat"; }
};

class TrunkLevelStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "TrunkLevelStat"; }
};

class SoulCounterAStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "SoulCounterAStat"; }
};

class SoulCounterBStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "SoulCounterBStat"; }
};

// The one stat on the float base: stored fractions survive but bonus terms are still whole, so
// 10.5 with a percent bonus of 10 reads 11.5.
class StaminaStat final : public ModifiedFloatStat {
public:
    using ModifiedFloatStat::ModifiedFloatStat;
    std::string_view StatName() const override { return "StaminaStat"; }
};

}  // namespace orvane
