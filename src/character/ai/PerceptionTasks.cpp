/*
 * Behaviour-tree tasks that choose a target for a character or test what it can see or is close
 * to. The choosing tasks write to the navigation controller or send a switch-target through the
 * command source, while the tests just return a status. Candidates come from the scene registry,
 * the battle hub or the area volumes. The tasks meet in the controller: the attacker task stores a
 * name in CurrentTargetName, and the pick task prefers that name to the controller's character id.
 * Where a task returns Running instead of Failure, the tree keeps waiting for a candidate to
 * appear.
 */
#include "character/ai/PerceptionTasks.h"

#include "character/status/StatusSetup.h"
#include "character/player/PlayerController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/tables/AffectionData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "presentation/areas/AreaVolumeRegistry.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <bit>
#include <cmath>
#include <limits>

namespace orvane {

using bt::TaskStatus;
using engine::Vector3;

namespace {

// Area entries are held as plain engine objects, so the transform is reached by trying the game
// object first and then a component. Null or another kind of object gives an empty reference.
engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::Object>& object) {
    if (!object) return {};
    if (auto* go = dynamic_cast<engine::GameObject*>(object.get())) return go->transform();
    if (auto* component = dynamic_cast<engine::Component*>(object.get())) return component->transform();
    return {};
}

// Tests the reference alone; downed characters still pass, which the state checks below rely on.
bool IsLive(const engine::Ref<CharacterBase>& c) { return static_cast<bool>(c); }

}  // namespace

// The three shifts must keep this order, or the sequence changes: 1 steps to 270369. Zero steps to
// zero, so a zero state would never leave it.
uint32_t PickRandom::Step(uint32_t s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

uint32_t PickRandom::Seed(int32_t hash, float realtime) {
    const float fraction = realtime - std::floor(realtime);
    // The fraction of the current second spreads starts over time and the hash separates objects:
    // at 12.25 s, 25,000,000 is added to the hash.
    const float v = static_cast<float>(hash) + 1e8f * fraction;
    const uint32_t index = static_cast<uint32_t>(static_cast<int32_t>(v) + 62);
    uint32_t h = (index ^ 61u) ^ (index >> 16);
    h *= 9u;
    h ^= h >> 4;
    h *= 0x27D4EB2Du;
    h ^= h >> 15;
    return Step(h);
}

float PickRandom::Roll() {
    const uint32_t before = state;
    state = Step(state);
    // The top 23 bits become the mantissa of a float in [1, 2), which is then shifted and scaled.
    // State 0x80000000 gives 1.5, hence a roll of 50.5.
    return (std::bit_cast<float>((before >> 9) | 0x3F800000u) - 1.0f) * 101.0f;
}

uint32_t PickRandom::Below(uint32_t n) {
    const uint32_t u = state;
    state = Step(state);
    // Takes the high half of a 64-bit product instead of a remainder, so the result stays below n:
    // n = 4 with state 0x80000000 gives 2. For n = 0 it gives 0, which is no valid index, so
    // callers check for an empty list before using the result.
    return static_cast<uint32_t>((static_cast<uint64_t>(n) * u) >> 32);
}

// Reseeds on every start, so a restarted task does not continue its earlier sequence.
void PickTargetTask::OnStart() {
    random.state = PickRandom::Seed(gameObject()->GetInstanceID(), engine::Time::realtimeSinceStartup());
    if (const auto controller = Controller(); controller && controller->Agent) controller->Agent->set_enabled(false);
}

TaskStatus PickTargetTask::OnUpdate() {
    if (const auto battle = GlobalGameState::BattleHub(); battle && battle->IsBusy()) return TaskStatus::Failure;
    // Uses up one draw per update that gets past the busy check. A chance of 50 fails on a roll of
    // 50.5 and 51 passes; 0 never passes.
    if (!(static_cast<float>(chancePercent) > random.Roll())) return TaskStatus::Failure;
    const engine::Ref<AiNavigationController> controller = Controller();
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();

    // A current target name wins over the character id. When neither supplies a new name,
    // targetName keeps its configured or last value, and the lookup below still uses it.
    if (controller->CurrentTargetName.empty()) {
        const int64_t id = controller->TargetCharacterId;
        if (id != 0 && id != rememberedId) {
            rememberedId = id;
            targetName = std::to_string(id);
        } else {
            rememberedId = 0;
        }
    } else {
        rememberedId = 0;
        targetName = controller->CurrentTargetName;
    }
    // A name that finds no character is not a failure; the choice falls through to the affection
    // row and then to the areas.
    if (!targetName.empty() && registry) {
        if (const auto found = registry->TryGetCharacter(targetName)) {
            controller->Target = found->transform();
            return TaskStatus::Success;
        }
    }

    if (targetId != 0 && MasterDataHost::HasInstance()) {
        const AffectionData row = MasterDataHost::Instance()->Get<AffectionData>(targetId);
        if (row && registry) {
            if (const auto found = registry->TryGetCharacter(row.SceneObjectName())) {
                controller->Target = found->transform();
                return TaskStatus::Success;
            }
        }
    }

    const auto& areas = AreaVolumeRegistry::Entries();
    if (areas.empty()) return TaskStatus::Failure;
    const auto k = static_cast<uint32_t>(controller->AreaIndices.size());
    if (k == 0) {
        // Without a restriction the draw is made and nothing is chosen.
        random.Below(static_cast<uint32_t>(areas.size()));
        return TaskStatus::Failure;
    }
    // AreaIndices count from 1: with {3, 5} and a draw of 1, entry 5 selects areas[4]. The range
    // check below rejects numbers that match no loaded area.
    const int32_t index = controller->AreaIndices[random.Below(k)] - 1;
    if (index < 0 || index >= static_cast<int32_t>(areas.size())) return TaskStatus::Failure;
    const engine::Ref<engine::Transform> area = TransformOf(areas[index]);
    // With two or more choices, drawing the present target again fails and leaves it unchanged.
    // With a single choice the same area may be taken again.
    if (k >= 2 && area == controller->Target) return TaskStatus::Failure;
    controller->Target = area;
    return TaskStatus::Success;
}

void PickTargetTask::DescribeFields(bt::TaskFields<PickTargetTask>& f) {
    f("targetId", &PickTargetTask::targetId)("targetName", &PickTargetTask::targetName)(
        "chancePercent", &PickTargetTask::chancePercent);
}

TaskStatus TargetAttackerTask::OnUpdate() {
    const engine::Ref<AiNavigationController> controller = Controller();
    if (controller->AttackerName.empty()) return TaskStatus::Failure;
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();
    const engine::Ref<CharacterBase> attacker = registry ? registry->TryGetCharacter(controller->AttackerName)
                                                         : engine::Ref<CharacterBase>();
    // The name is stored even if the attacker is not in the registry, and the task still succeeds;
    // just the switch-target needs the character itself.
    controller->CurrentTargetName = controller->AttackerName;
    if (attacker && commandSource) AiTaskUtil::SetSwitchTarget(*commandSource, attacker->gameObject());
    return TaskStatus::Success;
}

TaskStatus NearestTargetTask::OnUpdate() {
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();
    if (!registry) return TaskStatus::Running;
    const CharacterParameterCalculator* own = AiTaskUtil::CalculatorOf(character.get());
    engine::Ref<CharacterBase> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& c : registry->Characters()) {
        if (!IsLive(c) || c == character) continue;
        const int32_t state = c->CurrentStateId();
        if (state == 77 || state == 72 || !c->Selectable() || !c->gameObject()->activeSelf()) continue;
        bool hostile;
        // A flagged character is hostile to unflagged ones. For an unflagged one, the player tag
        // or differing body tags make a character hostile, and so does a missing calculator on
        // either side.
        if (character->SideFlag()) {
            hostile = !c->SideFlag();
        } else {
            const CharacterParameterCalculator* other = AiTaskUtil::CalculatorOf(c.get());
            hostile = AiTaskUtil::HasPlayerTag(*c) || !(own && other && own->BodyTagsMatch(*other));
        }
        if (!hostile) continue;
        const float d = Vector3::Distance(transform()->position(), c->transform()->position());
        // The maximum distance itself is still in range, and on a tie the earlier character stays:
        // with distances 4, 3 and 3 the second is chosen.
        if (d > maximumDistance || !(d < bestDistance)) continue;
        best = c;
        bestDistance = d;
    }
    if (!best) return TaskStatus::Running;
    if (commandSource) AiTaskUtil::SetSwitchTarget(*commandSource, best->gameObject());
    return TaskStatus::Success;
}

TaskStatus OtherUnitNearTask::OnUpdate() {
    const auto battle = GlobalGameState::BattleHub();
    if (!battle) return TaskStatus::Failure;
    const Vector3 own = character->transform()->position();
    for (const auto& unit : battle->GetUnits())
        if (unit && unit != character && Vector3::Distance(unit->transform()->position(), own) <= distance)
            return TaskStatus::Success;
    return TaskStatus::Failure;
}

// The hub is fetched once per start and kept for the updates that follow.
void NearestUnitIsTask::OnStart() { battle = GlobalGameState::BattleHub(); }

TaskStatus NearestUnitIsTask::OnUpdate() {
    if (!battle || !reference.Value()) return TaskStatus::Failure;
    const Vector3 from = reference.Value()->transform()->position();
    engine::Ref<CharacterBase> nearest;
    float best = std::numeric_limits<float>::infinity();
    // The reference is not skipped, so if it is a battle unit itself it competes at distance 0.
    for (const auto& unit : battle->GetUnits()) {
        if (!unit) continue;
        const float d = Vector3::Distance(from, unit->transform()->position());
        if (d < best) {
            best = d;
            nearest = unit;
        }
    }
    return Result(nearest && expected.Value() && nearest->gameObject() == expected.Value());
}

TaskStatus SeesDownedCharacterTask::OnUpdate() {
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();
    if (!registry) return TaskStatus::Failure;
    for (const auto& c : registry->Characters()) {
        if (!IsLive(c)) continue;
        const int32_t state = c->CurrentStateId();
        if (state >= 72 && state <= 77 && Sees(c->transform()->position())) return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

TaskStatus SeesTargetByIdTask::OnUpdate() {
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();
    const engine::Ref<AiNavigationController> controller = Controller();
    if (!registry || !controller) return TaskStatus::Failure;
    // Registry keys are text, so the numeric id is looked up in its decimal form.
    const auto target = registry->TryGetCharacter(std::to_string(controller->TargetCharacterId));
    return Result(target && Sees(target->transform()->position()));
}

TaskStatus SeesUnitInState9Task::OnUpdate() {
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();
    if (!registry) return TaskStatus::Failure;
    for (const auto& [name, c] : registry->CharactersByName)
        if (IsLive(c) && c->CurrentStateId() == 9 && Sees(c->transform()->position())) return TaskStatus::Success;
    return TaskStatus::Failure;
}

TaskStatus SeesPlayerTask::OnUpdate() {
    const engine::Ref<engine::Transform> body = AiTaskUtil::PlayerBody();
    return Result(body && Sees(body->position()));
}

// Unlike the ally variant below, this counts player-tagged characters and remembers nothing
// between updates.
TaskStatus SeesAttackedUnitTask::OnUpdate() {
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();
    if (!registry) return TaskStatus::Failure;
    for (const auto& c : registry->Characters()) {
        if (!IsLive(c)) continue;
        const auto controller = AiTaskUtil::ControllerOf(c.get());
        if (controller && controller->WasAttacked && Sees(c->transform()->position())) return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

// Clearing first keeps a restart from adding the same controllers twice. The latch is left alone,
// so a sighting outlasts a restart.
void SeesAttackedAllyTask::OnStart() {
    controllers.clear();
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();
    if (!registry) return;
    for (const auto& c : registry->Characters())
        if (IsLive(c) && !AiTaskUtil::HasPlayerTag(*c) && AiTaskUtil::UnitOf(c.get()))
            controllers.push_back(AiTaskUtil::ControllerOf(c.get()));
}

TaskStatus SeesAttackedAllyTask::OnUpdate() {
    if (latched) return TaskStatus::Success;
    SceneNamedObjectRegistry* registry = AiTaskUtil::Registry();
    if (!registry) return TaskStatus::Failure;
    for (const auto& c : registry->Characters()) {
        if (!IsLive(c) || AiTaskUtil::HasPlayerTag(*c)) continue;
        const auto controller = AiTaskUtil::ControllerOf(c.get());
        // The cone is tested against the controller's transform, not the character's.
        if (controller && controller->WasAttacked && Sees(controller->transform()->position())) {
            latched = true;
            return TaskStatus::Success;
        }
    }
    return TaskStatus::Failure;
}

TaskStatus PlayerBeyondDistanceTask::OnUpdate() {
    const engine::Ref<engine::Transform> body = AiTaskUtil::PlayerBody();
    if (!body) return TaskStatus::Running;
    // Exactly the given distance counts as beyond.
    return Result(!(Vector3::Distance(transform()->position(), body->position()) < distance));
}

}  // namespace orvane
