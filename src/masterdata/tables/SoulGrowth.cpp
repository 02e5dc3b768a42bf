/*
 * Answers the soul growth rules from the tables of the host passed to each call, keeping no state
 * between calls. Figures at set-up and the badge test scan for a matching Level, while level-ups
 * and the experience still needed fetch rows by key, so those two rely on a row's key being its
 * level. MaxLevel bounds both of them, which keeps their reads of the next level within the table.
 */
#include "masterdata/tables/SoulGrowth.h"

#include <algorithm>
#include <cstdint>

#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/SoulLevelGrowthData.h"
#include "masterdata/tables/SoulLifeGrowthData.h"
#include "masterdata/tables/SoulPurifiGrowthData.h"
#include "masterdata/tables/SoulStaminaGrowthData.h"
#include "masterdata/tables/SoulStrengthGrowthData.h"
#include "masterdata/tables/SoulTrunkGrowthData.h"

namespace orvane {

namespace {

template <class T>
T ByLevel(const MasterDataHost& host, int32_t level) {
    return host.Find<T>([level](const T& r) { return r->Level() == level; });
}

template <class T>
bool CanGrow(const MasterDataHost& host, int32_t growthPoints, int32_t step) {
    // The step above the last has no row: that side cannot grow.
    const T next = ByLevel<T>(host, step + 1);
    return next.HasBuffer() && growthPoints >= next->Cost();
}

}  // namespace

int32_t SoulGrowth::MaxLevel(const MasterDataHost& host) {
    auto rows = host.GetAll<SoulLevelGrowthData>();
    // Takes the last row without comparing levels, so the table must be sorted by ascending Level.
    return rows && !rows->empty() ? rows->back()->Level() : 0;
}

SoulGrowth::Figures SoulGrowth::At(const MasterDataHost& host, int32_t level, int32_t strengthStep, int32_t trunkStep) {
    Figures f;
    f.Life = ByLevel<SoulLifeGrowthData>(host, level)->Value();
    f.Stamina = static_cast<float>(ByLevel<SoulStaminaGrowthData>(host, level)->Value());
    f.Strength = ByLevel<SoulStrengthGrowthData>(host, strengthStep)->Value();
    f.Trunk = ByLevel<SoulTrunkGrowthData>(host, trunkStep)->Value();
    f.Purifi = ByLevel<SoulPurifiGrowthData>(host, level)->Value();
    return f;
}

// Experience is a running total that is compared, not spent, so one call can pass several rows.
// With a maximum of 5 and rows 4 and 5 requiring 100 and 250, level 3 with 260 gives entries for 4
// and 5.
std::vector<SoulGrowth::LevelUp> SoulGrowth::LevelUps(const MasterDataHost& host, int32_t level, int32_t experience) {
    std::vector<LevelUp> ups;
    const int32_t max = MaxLevel(host);
    if (level >= max) return ups;
    int32_t n = level + 1;
    SoulLevelGrowthData row = host.Get<SoulLevelGrowthData>(n);
    while (experience >= row->RequiredExperience()) {
        ++level;
        LevelUp up;
        up.Level = level;
        up.GrowthPoints = row->GrowthPoints();
        up.Life = host.Get<SoulLifeGrowthData>(n)->Value();
        up.Stamina = static_cast<float>(host.Get<SoulStaminaGrowthData>(n)->Value());
        up.Purifi = host.Get<SoulPurifiGrowthData>(n)->Value();
        ups.push_back(up);
        // Leaves before a row beyond the maximum is fetched and compared.
        if (level >= max) break;
        ++n;
        row = host.Get<SoulLevelGrowthData>(n);
    }
    return ups;
}

int32_t SoulGrowth::ExperienceNeeded(const MasterDataHost& host, int32_t level, int32_t experience) {
    if (level >= MaxLevel(host)) return 0;
    // Subtracts in 64 bits so that a negative experience cannot overflow. The result goes below
    // zero once the requirement is passed: 100 required with 130 held gives -30.
    const int64_t needed = int64_t{host.Get<SoulLevelGrowthData>(level + 1)->RequiredExperience()} - experience;
    return static_cast<int32_t>(std::clamp<int64_t>(needed, INT32_MIN, INT32_MAX));
}

bool SoulGrowth::BadgeShown(const MasterDataHost& host, int32_t growthPoints, int32_t strengthStep, int32_t trunkStep) {
    // Without this exit, a next step with a cost of 0 would show the badge at zero points.
    if (growthPoints == 0) return false;
    return CanGrow<SoulStrengthGrowthData>(host, growthPoints, strengthStep) ||
           CanGrow<SoulTrunkGrowthData>(host, growthPoints, trunkStep);
}

}  // namespace orvane
