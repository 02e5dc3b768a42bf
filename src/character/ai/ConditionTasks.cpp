/*
 * Answers yes-or-no questions for a behaviour tree about characters, the running battle, story
 * flags and the current area. A Holds body is asked at each update, while an Evaluate body runs
 * once in OnStart and its stored answer is returned from then on. The stat and distance
 * comparisons override OnUpdate instead, fail when an object they need is missing, and hand two
 * values to Compare. The once-gate tasks share the OnceGates list of the character's controller,
 * where starting one gate affects the others.
 */
#include "character/ai/ConditionTasks.h"

#include "character/status/StatusSetup.h"
#include "presentation/areas/CurrentAreaQueries.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/AffectionStore.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvane {

using bt::TaskStatus;

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An empty BodyData stands for no calculator or no master data, so callers test the row before
// reading a flag from it.
BodyData BodyRowOf(const CharacterBase* character) {
    const CharacterParameterCalculator* calculator = AiTaskUtil::CalculatorOf(character);
    if (!calculator || !MasterDataHost::HasInstance()) return BodyData();
    return MasterDataHost::Instance()->Get<BodyData>(calculator->CharacterId());
}

}  // namespace

bool StateInListsTask::Holds() {
    if (!target.Value()) return false;
    const engine::Ref<CharacterBase> c = target.Value()->GetComponent<CharacterBase>();
    if (!c) return false;
    const int32_t s = c->CurrentStateId();
    // The exclusion is tested first, so a state in both lists fails: with listA {5} and listB {5,
    // 6}, state 6 holds, 5 and 7 don't.
    if (Contains(listA, s)) return false;
    return Contains(listB, s);
}

bool BattleActiveTask::Holds() {
    const auto battle = GlobalGameState::BattleHub();
    return battle && battle->IsBusy();
}

bool BattleSideMatchTask::Holds() {
    const auto battle = GlobalGameState::BattleHub();
    if (!battle || !battle->IsBusy()) return false;
    const CharacterParameterCalculator* own = AiTaskUtil::CalculatorOf(character.get());
    if (!own) return false;
    const auto tagOf = [](const CharacterBase* c) {
        const CharacterParameterCalculator* calculator = AiTaskUtil::CalculatorOf(c);
        return calculator ? calculator->BodyTagId() : -1;
    };
    if (const auto player = AiTaskUtil::PlayerCharacter(); player && tagOf(player.get()) == own->BodyTagId()) return true;
    for (const auto& unit : battle->GetUnits())
        if (unit && tagOf(unit.get()) == own->BodyTagId()) return true;
    return false;
}

bool AffectionHighTask::Holds() { return AffectionStore::IsHigh(characterId); }

bool FlagQueryTask::Holds() { return !flagName.empty() && GameState::Flags.HasCount(flagName); }

bool PlayerVariantIsTask::Holds() {
    const auto player = AiTaskUtil::PlayerCharacter();
    const CharacterParameterCalculator* calculator = AiTaskUtil::CalculatorOf(player.get());
    return calculator && calculator->VariantId() == value;
}

void SceneGateTask::OnStart() {
    // Cleared first, so a failed lookup can't leave the gate of an earlier run in place. The
    // lookup happens once per start, but Holds reads IsOpen at each update.
    gate = {};
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();
    const engine::Ref<engine::Object> object = registry ? registry->TryGetObject(SceneGateComponent::RegistryName)
                                                        : engine::Ref<engine::Object>();
    if (auto* go = dynamic_cast<engine::GameObject*>(object.get())) gate = go->GetComponent<SceneGateComponent>();
}

bool MapFlagTask::Evaluate() {
    if (!MasterDataHost::HasInstance()) return false;
    const MapData row = MasterDataHost::Instance()->Get<MapData>(GlobalGameState::CurrentMapId());
    return row && row->IsSubArea();
}

bool BodyFlag30Task::Evaluate() {
    const BodyData row = BodyRowOf(character.get());
    return row && row->BehaviourFlagC();
}

bool BodyFlag29Task::Evaluate() {
    const BodyData row = BodyRowOf(character.get());
    return row && row->BehaviourFlagB();
}

// The body id comes from the registry name itself, not from a calculator, and the first character
// with the flag set ends the search.
bool AnyBodyFlag28Task::Evaluate() {
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();
    if (!registry || !MasterDataHost::HasInstance()) return false;
    for (const auto& [name, c] : registry->CharactersByName) {
        int64_t id = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
        // Both tests are needed: the error code catches names that don't start with a number or
        // exceed int64, the end pointer catches trailing text. So "120" gives id 120, while
        // "120_b" is parsed up to the underscore and skipped.
        if (error != std::errc() || end != name.data() + name.size()) continue;
        if (!c || AiTaskUtil::HasPlayerTag(*c)) continue;
        const BodyData row = MasterDataHost::Instance()->Get<BodyData>(id);
        if (row && row->BehaviourFlagA()) return true;
    }
    return false;
}

bool ParameterFlagTask::Evaluate() {
    const CharacterParameterCalculator* calculator = AiTaskUtil::CalculatorOf(character.get());
    return calculator && calculator->LinkValue() != 0;
}

bool AreaEventAheadTask::Evaluate() {
    return CurrentAreaQueries::AnyMarkedEventAvailable();
}

bool AreaEntriesDoneTask::Evaluate() {
    return CurrentAreaQueries::AllNumberedEventsFlagged();
}

void BattleUnitCountTask::OnStart() { battle = GlobalGameState::BattleHub(); }

TaskStatus BattleUnitCountTask::OnUpdate() {
    if (!battle) return TaskStatus::Failure;
    const auto units = static_cast<int32_t>(battle->GetUnits().size());
    // exact overrides atLeast. With count 2 it wants 3 units; otherwise d is units - 3, so 4 units
    // give 1, which passes for atLeast and fails without it.
    if (exact) return Result(units == count + 1);
    const int32_t d = units - count - 1;
    return Result(atLeast ? d >= 0 : d <= 0);
}

CharacterBase* SharedCompareTask::CharacterOf(const bt::SharedGameObject& shared) {
    if (!shared.Value()) return nullptr;
    return shared.Value()->GetComponent<CharacterBase>().get();
}

namespace {
CharacterComponent* UnitComponentOf(const CharacterBase* c) {
    return c && c->Components ? c->Components->Component.get() : nullptr;
}
}  // namespace

TaskStatus CompareIntStatTask::OnUpdate() {
    const CharacterComponent* a = UnitComponentOf(CharacterOf(left));
    const CharacterComponent* b = UnitComponentOf(CharacterOf(right));
    // A status missing on either side fails the task before the mode is looked at, so even
    // NotEqual doesn't succeed against an absent character.
    if (!a || !b || !a->Status || !b->Status) return TaskStatus::Failure;
    return Result(Compare(mode, a->Status->CurrentValue(), b->Status->CurrentValue()));
}

TaskStatus CompareFloatStatTask::OnUpdate() {
    const CharacterComponent* a = UnitComponentOf(CharacterOf(left));
    const CharacterComponent* b = UnitComponentOf(CharacterOf(right));
    if (!a || !b || !a->Stamina || !b->Stamina) return TaskStatus::Failure;
    return Result(Compare(mode, a->Stamina->CurrentValue(), b->Stamina->CurrentValue()));
}

TaskStatus HealthRatioTask::OnUpdate() {
    const CharacterComponent* a = UnitComponentOf(CharacterOf(left));
    if (!a || !a->Status) return TaskStatus::Failure;
    // Float division: a maximum of 0 gives infinity or NaN, which the modes treat as IEEE does.
    const float ratio = static_cast<float>(a->Status->CurrentValue()) / static_cast<float>(a->Status->Maximum());
    return Result(Compare(mode, ratio, threshold));
}

TaskStatus DistanceCompareTask::OnUpdate() {
    if (!left.Value() || !right.Value()) return TaskStatus::Failure;
    const engine::Vector3 a = left.Value()->transform()->position();
    const engine::Vector3 b = right.Value()->transform()->position();
    // An ignored axis adds nothing, and height is never counted. Offsets 3 and 4 give 5, or 4 with
    // ignoreX.
    const float dx = ignoreX ? 0.0f : a.x - b.x;
    const float dz = ignoreZ ? 0.0f : a.z - b.z;
    return Result(Compare(mode, std::sqrt(dx * dx + dz * dz), threshold));
}

TaskStatus FacingCompareTask::OnUpdate() {
    if (!left.Value() || !right.Value()) return TaskStatus::Failure;
    const engine::Transform& l = *left.Value()->transform();
    const engine::Transform& r = *right.Value()->transform();
    const engine::Vector3 lf = AiTaskUtil::Facing(l);
    const float ratio = std::fabs(engine::Vector3::Angle(lf, AiTaskUtil::Facing(r))) / 180.0f;
    // Ahead is seen along left's own facing: facing +X it must have the larger X, otherwise the
    // smaller or an equal one. Left at 5 facing +X is ahead of right at 2.
    const bool ahead = lf.x <= 0.0f ? l.position().x <= r.position().x : l.position().x > r.position().x;
    const bool alike = ratio <= 0.5f;
    // Mode 0 asks for left not ahead, mode 1 for left ahead. invert swaps only the facing needed:
    // mode 0 wants them facing apart, or alike when inverted, and mode 1 the reverse.
    if (mode == 0) {
        if (alike) return Result(!ahead && invert);
        return Result(!ahead && !invert);
    }
    if (mode == 1) {
        if (alike) return Result(ahead && !invert);
        return Result(ahead && invert);
    }
    return TaskStatus::Failure;
}

void OnceGateTask::OnStart() {
    std::vector<bool>& gates = Controller()->OnceGates;
    // -1 means no slot yet: the task appends a gate and keeps its index, so later starts reuse it.
    if (slot == -1) {
        slot = static_cast<int32_t>(gates.size());
        gates.push_back(false);
    }
    // Starting one gate reopens the others but not itself. With slots 0 and 1, gate 0 passes once,
    // fails when started again, and passes again after gate 1 has started.
    for (size_t i = 0; i < gates.size(); ++i)
        if (static_cast<int32_t>(i) != slot) gates[i] = false;
}

TaskStatus OnceGateTask::OnUpdate() {
    std::vector<bool>& gates = Controller()->OnceGates;
    if (slot < 0 || slot >= static_cast<int32_t>(gates.size())) return TaskStatus::Failure;
    if (gates[slot]) return TaskStatus::Failure;
    gates[slot] = true;
    return TaskStatus::Success;
}

void OnceGateResetTask::OnStart() {
    std::vector<bool>& gates = Controller()->OnceGates;
    // Values are cleared but the size stays, so slot numbers already held by tasks remain valid.
    std::fill(gates.begin(), gates.end(), false);
}

}  // namespace orvane
