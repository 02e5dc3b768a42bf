/*
 * Runs an event point in two stages. Each frame Update switches the trigger box on or off from the
 * game's state and the entry's flag lists; while the box is on, trigger-stay contacts go through
 * TryFire and CanFire to Accepted, which tests the character against the entry's conditions before
 * the script is played. SetEntry has to supply the entry first, as without one the box stays off.
 * Consumed is a latch: once set, nothing in this class clears it.
 */
#include "field/area/AreaTrigger.h"

#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "character/ai/AiTaskUtil.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "input/InputHub.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "motor/RootMotionBridge.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "rx/ObservableTriggers.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orvane {
namespace {

// Without a battle hub no battle is in progress.
bool BattleInProgress() {
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    return battle && battle->IsBusy();
}

bool FlagCounted(const std::string& key) { return GameState::Flags.GetCount(key, false) > 0; }

// The name the conditions test: the controlled body's object name, or the no-body name.
std::string TestedName() {
    // The name comes from the model name in the BodyData row of the character the player controls,
    // not from the collider that touched the box. If any link on the way is missing, the no-body
    // name is returned, so a condition can ask for that state by listing it in Names.
    const engine::Ref<PlayerController> player = AiTaskUtil::FindPlayer();
    if (player && player->ControlledBody && player->ControlledCharacter && MasterDataHost::HasInstance()) {
        if (const StatusSetup* unit = AiTaskUtil::UnitOf(player->ControlledCharacter.get())) {
            const BodyData row = MasterDataHost::Instance()->Get<BodyData>(unit->Calculator->CharacterId());
            return std::string(BodyData::Text(row->ModelName()));
        }
    }
    return AreaTrigger::NoBodyName;
}

}  // namespace

// Null throws before anything changes. The entry is copied, so later edits to the caller's object
// have no effect here. Only the size is applied; position and rotation are not.
void AreaTrigger::SetEntry(const AreaEventEntry* entry) {
    if (!entry) throw std::invalid_argument("entry");
    Entry = *entry;
    if (Box) Box->set_size(entry->Size);
}

// A missing scene director or missing input actions does not forbid interaction.
bool AreaTrigger::IsInteractionAllowed() {
    if (BattleInProgress()) return false;
    if (SceneDirector::HasInstance() && SceneDirector::Instance()->IsBusy()) return false;
    if (EventScriptPlayer::IsPlaying()) return false;
    IGameInputActions* actions = InputHub::Actions();
    return !actions || actions->Gameplay().enabled();
}

void AreaTrigger::Start() {
    // The box stays off until the first Update has judged the state.
    if (Box) Box->set_enabled(false);
    engine::Ref<AreaTrigger> self(this);
    Subscription = rx::OnTriggerStayAsObservable(this).Subscribe([self](engine::Collider* other) {
        if (self) self->TryFire(other);
    });
    Subscription.AddTo(this);
    // Logs false if SetEntry has not run yet, because CanBeEnabled needs an entry.
    engine::Debug::Log(fmt::format(fmt::runtime(StartLog), gameObjectPtr()->name(), CanBeEnabled()));
}

void AreaTrigger::Update() {
    bool enabled = false;
    if (Consumed) {
        enabled = false;
    } else if (BattleInProgress()) {
        // The latch is set while the battle is still running, so the point stays off after the
        // battle ends. The hub is not null here, as BattleInProgress has just found it busy.
        if (GlobalGameState::BattleHub()->GetConsumesEventPoints()) Consumed = true;
    } else if (IsInteractionAllowed()) {
        enabled = CanBeEnabled();
    }
    if (Box) Box->set_enabled(enabled);
}

bool AreaTrigger::CanBeEnabled() const {
    if (!Entry || Consumed) return false;
    const auto& required = Entry->RequiredCounters;
    const auto& blocking = Entry->BlockingCounters;
    if (required.empty() && blocking.empty()) return true;
    // Blocking keys are tested before required ones, so a counted blocking key wins even when a
    // required key is counted too.
    if (std::any_of(blocking.begin(), blocking.end(), FlagCounted)) return false;
    if (std::any_of(required.begin(), required.end(), FlagCounted)) return true;
    // Reached when nothing is counted: true with only blocking keys listed, false when required
    // keys exist. One counted required key is enough, so with A and B required, B alone turns the
    // box on.
    return required.empty();
}

// Also covers the time between the start of a consuming battle and the Update that sets the latch.
bool AreaTrigger::IsConsumed() const {
    if (Consumed) return true;
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    return battle && battle->IsBusy() && battle->GetConsumesEventPoints();
}

bool AreaTrigger::TryFire(const engine::Collider* other) {
    // Acceptance also guarantees that Entry and its script exist, which the Play call below relies
    // on.
    if (!CanFire(other)) return false;
    const engine::Ref<EventScriptPlayer> player = EventScriptPlayer::Instance();
    player->EnsureInitialized();
    return player->Play(Entry->Script, false);
}

bool AreaTrigger::CanFireWith(const engine::Collider* other) const { return Entry && Accepted(other); }

// Despite being const this acts on the character's motor, so use CanFireWith for a mere query. A
// character without components, or whose motor is not a RootMotionBridge, is accepted without the
// lock.
bool AreaTrigger::CanFire(const engine::Collider* other) const {
    CharacterBase* character = Accepted(other);
    if (!character) return false;
    // The character stops sliding while its event starts.
    if (character->Components)
        if (auto* bridge = dynamic_cast<RootMotionBridge*>(character->Components->Motor.get())) bridge->LockHorizontalPosition();
    return true;
}

// The checks run from the general state to the single character, and the first failure ends the
// test. The box may still report a contact after the state has changed since the last Update, so
// interaction is checked again here.
CharacterBase* AreaTrigger::Accepted(const engine::Collider* other) const {
    if (!IsInteractionAllowed()) return nullptr;
    if (!gameObjectPtr()->activeInHierarchy() || !enabled()) return nullptr;
    if (!other) return nullptr;
    // Tested before the tags, so contact by any collider logs the error, not just the player's.
    if (!Entry || !Entry->Script) {
        engine::Debug::LogError(MissingScriptLog);
        return nullptr;
    }
    const EventScriptAsset& script = *Entry->Script;
    const engine::GameObject& object = *other->gameObjectPtr();
    if (!object.CompareTag(PlayerTag) && !object.CompareTag(DrivenBodyTag)) return nullptr;
    // A mark refuses even a repeatable script, unlike the count tested at the end.
    if (GameState::Flags.HasMark(script.Name())) return nullptr;
    if (BattleInProgress()) return nullptr;
    const engine::Ref<CharacterBase> character = object.GetComponent<CharacterBase>();
    const StatusSetup* unit = AiTaskUtil::UnitOf(character.get());
    if (!unit) return nullptr;
    const int64_t characterId = unit->Calculator->CharacterId();
    const std::string name = TestedName();
    bool accepted = false;
    // One matching condition is enough, and an entry without conditions accepts nobody. The id
    // tested is that of the character in the box, while the name is that of the player's
    // controlled body.
    for (const AreaEventCondition& condition : Entry->Conditions) {
        if (!condition.RequirementsMet() || !condition.NotBlocked()) continue;
        if (condition.CharacterId != 0 && condition.CharacterId != characterId) continue;
        if (!condition.Names.empty() && !condition.ContainsName(name)) continue;
        accepted = true;
        break;
    }
    if (!accepted) return nullptr;
    // A passive effect of kind 26 bars the character only from scripts with the reserved prefix.
    if (unit->PassiveEffects && unit->PassiveEffects->IndexOfKind(26) != -1 && script.HasReservedPrefix()) return nullptr;
    if (Entry->CharacterId != 0) {
        std::shared_ptr<CharacterStatus> status;
        // A character with no registered status does not hold the point back.
        if (CharacterStatusRegistry::Instance()->TryGetStatus(Entry->CharacterId, status) && status && status->KeepsPosition)
            return nullptr;
    }
    // A script that is not repeatable is refused once its name has a count in the flags.
    if (!script.Repeatable && GameState::Flags.GetCount(script.Name(), false) > 0) return nullptr;
    return character.get();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaTrigger, AreaTrigger)
