/*
 * Looks up scene characters and the player by name, applies quick changes to them, and answers
 * questions about the character under the player's control. Scene lookups go through the registry
 * of the attached holder, so AttachRegistry has to come first; without a registry FindActor and
 * FindPlayer return empty references and the callers do nothing or answer false. The mark methods
 * take another path: they read the name as a numeric id, change the record kept in
 * CharacterStatusRegistry and store it back. RestoreActiveBodyHp also starts from that registry
 * and needs no scene holder.
 */
#include "event/steps/EventActorService.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/commands/CharacterCommandSource.h"
#include "character/player/PlayerController.h"
#include "gameplay/presentation/DecalSpawner.h"
#include "character/status/EffectKindSet.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/parameters/CharacterParameterCalculator.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "save/AchievementService.h"
#include "states/kindd/KindDCharacter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <typeinfo>

namespace orvane {

namespace {

// The character component of a character: its bundle's, else the one on its object.
engine::Ref<CharacterComponent> ProfileOf(const CharacterBase& character) {
    // The bundle's reference spares a component search; the search serves characters whose bundle
    // is absent or not filled in. The result can still be empty, so callers test it before use.
    if (character.Components && character.Components->Component) return character.Components->Component;
    return character.GetComponent<CharacterComponent>();
}

}  // namespace

// ---- Lifecycle and lookup ----

void EventActorService::Initialize() { RegistryHolder = {}; }

// A table that exists already is kept, so names tracked by an earlier script or copied in by
// AttachRegistry survive the start of the next one.
void EventActorService::OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) {
    EventServiceBase::OnScriptStart(script, chained);
    if (!TrackedActors) TrackedActors.emplace();
}

void EventActorService::AttachRegistry(const engine::Ref<SceneDirectoryBase>& holder) {
    // Liveness is compared along with the address, so a stored holder that has died does not pass
    // for a live one. Attaching the current holder again skips the block and keeps the tracked
    // flags as they are.
    if (holder.raw() != RegistryHolder.raw() || holder.alive() != RegistryHolder.alive()) {
        RegistryHolder = holder;
        if (SceneNamedObjectRegistry* registry = Registry()) {
            // The old scene's names are dropped before the new registry's active states are copied
            // in. A new holder without a registry does not get here, and the table stays as it
            // was.
            TrackedActors.emplace();
            for (const auto& [name, active] : registry->GetActiveStates()) (*TrackedActors)[name] = active;
        }
    }
    if (!TrackedActors) TrackedActors.emplace();
}

// The pointer is borrowed from the holder, so use it within the call and don't store it. It is
// null with no holder or with a holder that has no registry.
SceneNamedObjectRegistry* EventActorService::Registry() const {
    return RegistryHolder ? RegistryHolder->Registry.get() : nullptr;
}

engine::Ref<CharacterBase> EventActorService::FindActor(const std::string& name) const {
    SceneNamedObjectRegistry* registry = Registry();
    return registry ? registry->TryGetCharacter(name) : engine::Ref<CharacterBase>();
}

engine::Ref<PlayerController> EventActorService::FindPlayer() const {
    SceneNamedObjectRegistry* registry = Registry();
    if (!registry) return {};
    const engine::Ref<engine::Object> object = registry->TryGetObject(PlayerController::ObjectName);
    // The exact type is compared, so an object of a class derived from PlayerController is refused
    // too. The null test has to come first because typeid needs an object to look at.
    if (!object || typeid(*object.get()) != typeid(PlayerController)) return {};
    return object.As<PlayerController>();
}

// Builds on FindActor, which also returns inactive actors. Use this one when an operation needs an
// actor that is active in the scene, and pass silent when its absence is an expected case.
engine::Ref<CharacterBase> EventActorService::FindActiveActor(const std::string& name, bool silent) const {
    const engine::Ref<CharacterBase> actor = FindActor(name);
    if (!actor || !actor->gameObject()) {
        if (!silent) Warn(NotFoundText, name);
        return {};
    }
    // This is also false when the actor itself is switched on but one of its parents is not.
    if (!actor->gameObject()->activeInHierarchy()) {
        if (!silent) Warn(InactiveText, name);
        return {};
    }
    return actor;
}

engine::Ref<CharacterBase> EventActorService::CurrentOrBody(const PlayerController& player, bool inChildren) {
    // The controlled character wins over the player's own body, so callers reach whichever one the
    // player is steering now.
    if (player.ControlledCharacter) return player.ControlledCharacter;
    const engine::Ref<KindDCharacter> body =
        inChildren ? player.GetComponentInChildren<KindDCharacter>() : player.GetComponent<KindDCharacter>();
    return body;
}

engine::Ref<CharacterBase> EventActorService::GetPlayerCharacter() {
    const engine::Ref<PlayerController> player = FindPlayer();
    return player ? CurrentOrBody(*player, true) : engine::Ref<CharacterBase>();
}

engine::Ref<CharacterCommandSource> EventActorService::MoveInputOf(const engine::Component& component) {
    return component.GetComponent<CharacterCommandSource>();
}

// Publishes a zero vector as the next move input, which replaces the last direction sent. An empty
// input is accepted, so the result of MoveInputOf can be passed on untested.
void EventActorService::ZeroMoveInput(const engine::Ref<CharacterCommandSource>& input) {
    if (input) input->MoveInput.OnNext(engine::Vector2(0.0f, 0.0f));
}

// The accepted states are single values and not a range: 1 and 4 pass, while 2 and 3 do not.
bool EventActorService::IsTurnable(std::int32_t state) {
    return state == 0 || state == 1 || state == 4 || state == 5 || state == 9 || state == 61;
}

// Both ends belong to the range: 72 and 77 pass, 71 and 78 do not.
bool EventActorService::IsReaction(std::int32_t state) { return state >= 72 && state <= 77; }

void EventActorService::Warn(const std::string& text) const {
    // Appended in place: GCC 12 misreads the inlined chain of operator+ as an overflow.
    std::string message(LogPrefix);
    message.append(TypeName).append(text);
    engine::Debug::LogWarning(message);
}

// The text carries its own colon and trailing space, so the name is simply joined on. NotFoundText
// with the name 12 logs "[Event] EventActorService: no actor named 12".
void EventActorService::Warn(const char* text, const std::string& name) const { Warn(std::string(text) + name); }

// ---- Status records ----

std::shared_ptr<CharacterStatus> EventActorService::StatusOf(const std::string& name, std::int64_t& id) {
    id = 0;
    // Actor names are free text, so one that does not parse as a number is an ordinary case and
    // gives no record and no warning.
    if (!ParseUtil::TryParseLong(std::string_view(name), id, 0)) return nullptr;
    std::shared_ptr<CharacterStatus> status;
    // The instance is tested before it is used, and an id the registry does not know ends the same
    // way as a missing registry.
    if (!CharacterStatusRegistry::HasInstance() || !CharacterStatusRegistry::Instance()->TryGetStatus(id, status))
        return nullptr;
    return status;
}

// Uses the registry without testing for it, so call this only after StatusOf has returned a
// record, as SetMark does.
void EventActorService::StoreStatus(std::int64_t id, const std::shared_ptr<CharacterStatus>& status) {
    CharacterStatusRegistry::Instance()->ReplaceStatus(id, status);
}

// One path for the four mark methods: today picks KeepsPosition, otherwise ScriptFlag is written.
// The two flags are independent, so clearing one leaves the other set.
void EventActorService::SetMark(const std::string& name, bool today, bool value) {
    std::int64_t id = 0;
    const std::shared_ptr<CharacterStatus> status = StatusOf(name, id);
    if (!status) return;
    (today ? status->KeepsPosition : status->ScriptFlag) = value;
    // The changed record goes back under the id that StatusOf parsed from the name.
    StoreStatus(id, status);
}

void EventActorService::MarkActor(const std::string& name) { SetMark(name, false, true); }
void EventActorService::MarkActorToday(const std::string& name) { SetMark(name, true, true); }
void EventActorService::UnmarkActorToday(const std::string& name) { SetMark(name, true, false); }
void EventActorService::UnmarkActor(const std::string& name) { SetMark(name, false, false); }

// ---- At once ----

void EventActorService::SpawnDecal(engine::Vector3 position) {
    if (const engine::Ref<DecalSpawner> decals = GlobalGameState::Decals()) decals->Spawn(position, false);
}

void EventActorService::SendPartnerEvent5() {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (player && player->Partner) player->Partner->ReceiveCommand(5);
}

void EventActorService::SendPartnerEvent39() {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (player && player->Partner) player->Partner->ReceiveCommand(39);
}

void EventActorService::RestoreActiveBodyHp() {
    if (!CharacterStatusRegistry::HasInstance()) return;
    const engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
    if (!registry->ActiveBody) return;
    // The registry's own reference is preferred, and the body's children are searched only when it
    // is empty.
    engine::Ref<CharacterComponent> profile = registry->ActiveBodyComponent;
    if (!profile) profile = registry->ActiveBody->GetComponentInChildren<CharacterComponent>();
    if (!profile || !profile->Status) return;
    profile->Status->SetValue(profile->Status->Maximum());
    // Reached only once the value has been raised to its maximum; each early return above skips
    // the unlock as well.
    AchievementService::Instance()->Unlock28();
}

void EventActorService::SetPlayerHighlight(HighlightKind kind) {
    const engine::Ref<CharacterBase> target = GetPlayerCharacter();
    // The player's own body, a KindDCharacter, is left out, so only another character under
    // control takes the highlight. ClearPlayerHighlight makes the same test and must stay in step
    // with this one.
    if (!target || target.As<KindDCharacter>()) return;
    target->SetHighlightOverride(static_cast<std::int32_t>(kind));
}

void EventActorService::ClearPlayerHighlight() {
    const engine::Ref<CharacterBase> target = GetPlayerCharacter();
    if (!target || target.As<KindDCharacter>()) return;
    target->ClearHighlightOverride();
}

void EventActorService::SetActorHighlight(const std::string& name, HighlightKind kind) {
    // Uses FindActor, so an inactive actor gets the override as well, and an unknown name passes
    // without a warning.
    if (const engine::Ref<CharacterBase> actor = FindActor(name)) actor->SetHighlightOverride(static_cast<std::int32_t>(kind));
}

void EventActorService::ClearActorHighlight(const std::string& name) {
    if (const engine::Ref<CharacterBase> actor = FindActor(name)) actor->ClearHighlightOverride();
}

// ---- Queries ----

bool EventActorService::HasControlledCharacter() {
    const engine::Ref<PlayerController> player = FindPlayer();
    return player && player->ControlledCharacter;
}

bool EventActorService::ControlledNumberIs(std::int32_t value) {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (!player || !player->ControlledCharacter) return false;
    // A value below 1 asks for any controlled character: 0 is true for whichever one is
    // controlled, but still false when there is none, because that test comes first.
    if (value < 1) return true;
    const engine::Ref<CharacterComponent> profile = ProfileOf(*player->ControlledCharacter);
    return profile && profile->Calculator && profile->Calculator->BodyNumber() == value;
}

// Unlike ControlledNumberIs there is no wildcard here; an id of 0 is compared like any other.
bool EventActorService::ControlledIdIs(std::int64_t id) {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (!player || !player->ControlledCharacter) return false;
    const engine::Ref<CharacterComponent> profile = ProfileOf(*player->ControlledCharacter);
    return profile && profile->Calculator && profile->Calculator->CharacterId() == id;
}

bool EventActorService::ControlledEntityKindIs(std::int32_t value) {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (!player || !player->ControlledCharacter) return false;
    const engine::Ref<CharacterComponent> profile = ProfileOf(*player->ControlledCharacter);
    // Master data may not be loaded yet, and then the answer is false, the same as for a kind that
    // differs.
    if (!profile || !profile->Calculator || !MasterDataHost::HasInstance()) return false;
    const BodyData row = MasterDataHost::Instance()->Get<BodyData>(profile->Calculator->CharacterId());
    // HasBuffer tells whether a row was found for the id, and must be tested before the row is
    // read.
    return row.HasBuffer() && row->Kind() == value;
}

bool EventActorService::ControlledHasEffectKind(std::int32_t kind) {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (!player || !player->ControlledCharacter) return false;
    const engine::Ref<CharacterComponent> profile = ProfileOf(*player->ControlledCharacter);
    // IndexOfKind answers -1 for a kind that is not in the set, so index 0 counts as found.
    return profile && profile->PassiveSet && profile->PassiveSet->IndexOfKind(kind) != -1;
}

}  // namespace orvane
