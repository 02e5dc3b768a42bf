/*
 * Keeps the soul's stats in step with the global game state, the growth tables and the body the
 * soul drives. The numbers that last live in GameState: SetUp reads them into new stat objects,
 * and StoreToGameState copies their values back. RunAsync works on the stat objects in between,
 * raising the level while the experience suffices and handing each gain to SyncDrivenBody. Both
 * the store and the level-up run need a SetUp that ran to its end.
 */
#include "character/status/StatusSetup2.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/status/SoulDrivenBody.h"
#include "character/status/StatusSetup.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/SoulLevelGrowthData.h"
#include "masterdata/tables/SoulLifeGrowthData.h"
#include "masterdata/tables/SoulPurifiGrowthData.h"
#include "masterdata/tables/SoulStaminaGrowthData.h"
#include "masterdata/tables/SoulStrengthGrowthData.h"
#include "masterdata/tables/SoulTrunkGrowthData.h"
#include "save/AchievementService.h"

#include "engine/core/TypeRegistry.h"
#include "task/Waits.h"

#include <stdexcept>

ENGINE_REGISTER_TYPE_NAMED(orvane::StatusSetup2, StatusSetup2)

namespace orvane {

namespace {

// Tests for the host before asking for it, so the two lookups below can fall back to an empty row
// when there is no master data.
engine::Ref<MasterDataHost> HostOrNull() {
    return MasterDataHost::HasInstance() ? MasterDataHost::Instance() : engine::Ref<MasterDataHost>();
}

// The first row whose Level is the level; the empty row when none (or no master data).
template <class Row>
Row RowAtLevel(int32_t level) {
    // Searches the Level column, whereas RowByKey goes by the row's key.
    const auto host = HostOrNull();
    return host ? host->Find<Row>([level](const Row& row) { return row->Level() == level; }) : Row();
}

// The row under the key; the empty row when none.
template <class Row>
Row RowByKey(int32_t key) {
    const auto host = HostOrNull();
    return host ? host->Get<Row>(key) : Row();
}

}  // namespace

void StatusSetup2::Register() {
    // Published before the set-up, so code that SetUp calls can already reach this component
    // through GlobalGameState, and it stays registered if SetUp throws.
    GlobalGameState::SetStatusSetup(engine::Ref<StatusSetup2>(this));
    SetUp(GameState::SoulLevel, 0);
}

void StatusSetup2::Start() {
    CharacterComponent::Start();
    Register();
}

void StatusSetup2::SetUp(int64_t level, int32_t variant) {
    (void)variant;
    const auto lv = static_cast<int32_t>(level);
    Status = std::make_shared<LifeStat>(0, StatusSetup::StatCeiling, RowAtLevel<SoulLifeGrowthData>(lv)->Value());
    Stamina = std::make_shared<StaminaStat>(0.0f, static_cast<float>(StatusSetup::StatCeiling),
                                            static_cast<float>(RowAtLevel<SoulStaminaGrowthData>(lv)->Value()));
    // Strength and trunk follow their own steps in GameState and not the level passed in, which is
    // why the level-up run leaves both alone.
    Strength = std::make_shared<StrengthStat>(0, StatusSetup::StatCeiling, RowAtLevel<SoulStrengthGrowthData>(GameState::StrengthStep)->Value());
    Trunk = std::make_shared<TrunkStat>(0, StatusSetup::StatCeiling, RowAtLevel<SoulTrunkGrowthData>(GameState::TrunkStep)->Value());
    Purification = std::make_shared<PurificationStat>(0, StatusSetup::StatCeiling, RowAtLevel<SoulPurifiGrowthData>(lv)->Value());
    Gauge = std::make_shared<SoulGaugeStat>(0, 100, GameState::SoulPercent);

    const auto host = HostOrNull();
    const auto levels = host ? host->GetAll<SoulLevelGrowthData>() : nullptr;
    // back() below needs at least one row. When this throws, Level and the stats built after it,
    // WearStat included, still hold what they held before the call.
    if (!levels || levels->empty())
        throw std::logic_error("StatusSetup2: no soul level rows to set the soul up with");
    // The last row's level becomes the upper bound, so the rows must come in ascending order. The
    // value is GameState's level, which matches the argument when the caller passes
    // GameState::SoulLevel, as Register does.
    Level = std::make_shared<SoulLevelStat>(1, levels->back()->Level(), GameState::SoulLevel);
    Experience = std::make_shared<SoulExperienceStat>(0, StatusSetup::StatCeiling, GameState::SoulExperience);
    Points = std::make_shared<SoulPointStat>(0, StatusSetup::StatCeiling, GameState::GrowthPoints);
    StrengthLevel = std::make_shared<StrengthLevelStat>(0, StatusSetup::StatCeiling, GameState::StrengthStep);
    CounterA = std::make_shared<SoulCounterAStat>(0, StatusSetup::StatCeiling, GameState::SoulCounterA);
    TrunkLevel = std::make_shared<TrunkLevelStat>(0, StatusSetup::StatCeiling, GameState::TrunkStep);
    CounterB = std::make_shared<SoulCounterBStat>(0, StatusSetup::StatCeiling, GameState::SoulCounterB);
    // The player's hits are graded by the soul's purification: the damage curve adds it, and it
    // lowers the wear a defeat costs the body taken.
    WearStat = Purification;
    // An assigned Owner wins over a CharacterBase on the same object; with neither, the appearance
    // step is skipped.
    const engine::Ref<CharacterBase> owner = Owner ? Owner : GetComponent<CharacterBase>();
    if (owner) owner->SetUpAppearance(0, 0, false, 0);
}

// Life, stamina, strength, trunk and purification are left out because SetUp looks them up again
// from the level and the two steps.
void StatusSetup2::StoreToGameState() {
    GameState::SetSoulLevel(Level->GetValue(), false);
    GameState::SoulExperience = Experience->GetValue();
    GameState::GrowthPoints = Points->GetValue();
    GameState::StrengthStep = StrengthLevel->GetValue();
    GameState::SoulCounterA = CounterA->GetValue();
    GameState::TrunkStep = TrunkLevel->GetValue();
    GameState::SoulCounterB = CounterB->GetValue();
    GameState::SoulPercent = Gauge->CurrentValue();
}

task::Task<void> StatusSetup2::RunAsync() {
    // The stats of this run, kept alive across the waits should the soul be set up again meanwhile.
    const std::shared_ptr<SoulLevelStat> level = Level;
    const std::shared_ptr<SoulExperienceStat> experience = Experience;
    const std::shared_ptr<SoulPointStat> points = Points;
    const std::shared_ptr<IIntRange> life = Status;
    const std::shared_ptr<IFloatRange> stamina = Stamina;
    const std::shared_ptr<PurificationStat> purification = Purification;
    // A cap of 0 counts as no cap, and the stat's own maximum, the last table level, applies.
    const int32_t limit = level->Cap() != 0 ? level->Cap() : level->Maximum();
    // A run that starts at the limit ends here and never reaches the unlock below.
    if (level->GetValue() >= limit) co_return;
    int32_t next = level->GetValue() + 1;
    // The level serves as the row key here, so key and Level column have to agree in the growth
    // tables.
    SoulLevelGrowthData row = RowByKey<SoulLevelGrowthData>(next);
    // Experience is compared and not spent, so the required amounts are running totals. If levels
    // 4, 5 and 6 need 100, 200 and 300, a soul at level 3 with 250 gains level 4 at once, level 5
    // after 12 frames, and stops before 6.
    for (int count = 0;; ++count) {
        if (experience->GetValue() < row->RequiredExperience()) break;
        // Waiting after the experience check means no frames are spent when no further level
        // follows.
        if (count >= 1) co_await task::DelayFrame(LevelUpIntervalFrames, task::PlayerLoopTiming::Update);
        // Sent before the stats move: a handler that reads the level stat during this call still
        // finds the previous level.
        GameState::SoulLevelChanged.OnNext(next);
        level->AddToBase(1);
        points->AddToBase(row->GrowthPoints());
        life->SetValue(RowByKey<SoulLifeGrowthData>(next)->Value());
        stamina->SetValue(static_cast<float>(RowByKey<SoulStaminaGrowthData>(next)->Value()));
        // WearStat shares this object after SetUp, so it needs no update of its own.
        purification->SetValue(RowByKey<SoulPurifiGrowthData>(next)->Value());
        // Done per level so that the driven body keeps up during the waits. The result is ignored
        // because a soul without a driven body still levels up.
        SyncDrivenBody();
        if (level->GetValue() >= limit) break;
        ++next;
        row = RowByKey<SoulLevelGrowthData>(next);
    }
    // The loop also ends when the experience runs short, so the limit is tested again.
    if (level->GetValue() >= limit) AchievementService::Instance()->Unlock49();
}

bool StatusSetup2::SyncDrivenBody() {
    const engine::Ref<CharacterBase> owner = Owner ? Owner : GetComponent<CharacterBase>();
    const engine::Ref<CharacterBase> body = SoulDrivenBody::Of(owner.get());
    if (!body) return false;
    // The component named by the body's bundle comes first; the search on the object is the
    // fallback when the bundle or its entry is empty.
    engine::Ref<CharacterComponent> status =
        body->Components && body->Components->Component ? body->Components->Component
                                                        : body->GetComponent<CharacterComponent>();
    if (!status) return false;
    // A body life without a maximum has no ratio; the multiplier stays as it was.
    if (status->Status && status->Status->Maximum() > 0)
        GameState::StatMultiplier =
            static_cast<float>(status->Status->Value()) / static_cast<float>(status->Status->Maximum());
    // The ratio has to be taken before this call, which gives the body new stats. A body at 150 of
    // 200 life stores 0.75; without the casts the integer division would give 0.
    return status->ApplySoulStatus(*this);
}

// The stats are held under wider types, so these getters cast down and give null before SetUp or
// when the stat is of another class.
std::shared_ptr<LifeStat> StatusSetup2::GetLifeStat() const { return std::dynamic_pointer_cast<LifeStat>(Status); }
std::shared_ptr<SoulGaugeStat> StatusSetup2::GetGaugeStat() const { return std::dynamic_pointer_cast<SoulGaugeStat>(Gauge); }
std::shared_ptr<StaminaStat> StatusSetup2::GetStaminaStat() const {
    return std::dynamic_pointer_cast<StaminaStat>(Stamina);
}
std::shared_ptr<StrengthStat> StatusSetup2::GetStrengthStat() const {
    return std::dynamic_pointer_cast<StrengthStat>(Strength);
}
std::shared_ptr<TrunkStat> StatusSetup2::GetTrunkStat() const { return std::dynamic_pointer_cast<TrunkStat>(Trunk); }

}  // namespace orvane
