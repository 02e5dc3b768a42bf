/*
 * Resolves HUD parts and character data through chains of references that may break at several
 * links, and answers a missing link with an empty reference, null, -1 or an empty string.
 * PromptHub and CanvasRect build on Manager, which starts from the globally registered HUD root;
 * the character data comes from the component bundle. Nothing is cached here, so a call sees the
 * HUD and the characters as they are at that moment.
 */
#include "ui/hud/prompts/HudPartLookup.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/player/PlayerController.h"
#include "field/objects/EventScriptHolder.h"
#include "field/objects/ProximityObject.h"
#include "field/objects/ViewTarget.h"
#include "character/status/StatusSetup.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudProjection.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/prompts/InteractionPromptModel.h"

namespace orvane {

namespace {

// A character without a bundle gives null just like no character, so callers test one pointer. The
// pointer is borrowed from the bundle and owns nothing.
CharacterComponent* ComponentOf(const CharacterBase* character) {
    if (!character || !character->Components) return nullptr;
    return character->Components->Component.get();
}

}  // namespace

engine::Ref<HudPopupSequencer> HudPartLookup::Manager() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud ? hud->manager : engine::Ref<HudPopupSequencer>();
}

engine::Ref<HudPromptHub> HudPartLookup::PromptHub() {
    const engine::Ref<HudPopupSequencer> manager = Manager();
    return manager ? manager->promptHub : engine::Ref<HudPromptHub>();
}

const ui::RectTransform* HudPartLookup::CanvasRect() {
    const engine::Ref<HudPopupSequencer> manager = Manager();
    return manager ? manager->CanvasRect() : nullptr;
}

// Starts from the HUD root instead of Manager because the camera hangs on the root.
bool HudPartLookup::CanPlace() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud && hud->manager && hud->uiCamera;
}

std::optional<engine::Vector2> HudPartLookup::Project(const engine::Vector3& world) {
    return HudProjection::ToLocalPoint(world, CanvasRect());
}

bool HudPartLookup::Place(engine::Transform& element, const engine::Vector3& world) {
    return HudProjection::Place(element, world, CanvasRect());
}

// The test is on the body but the result is the character: a controlled character whose body is
// not bound yet still yields the partner.
engine::Ref<CharacterBase> HudPartLookup::CurrentCharacterOf(const PlayerController& player) {
    return player.ControlledBody ? player.ControlledCharacter : player.Partner;
}

engine::Ref<ProximityObject> HudPartLookup::NearbyProximityObject(const PlayerController& player) {
    const engine::Ref<ViewTarget>& target = player.ViewTargetInView();
    return target ? target->GetComponent<ProximityObject>() : engine::Ref<ProximityObject>();
}

engine::Ref<engine::Transform> HudPartLookup::AnchorOf(const CharacterBase* character) {
    if (!character || !character->Components) return {};
    return character->Components->OverheadAnchor;
}

// A missing character, bundle, component or calculator ends in -1, which RegistryStatusOf relies
// on to skip its lookup.
int64_t HudPartLookup::CharacterIdOf(const CharacterBase* character) {
    const CharacterComponent* component = ComponentOf(character);
    return component && component->Calculator ? component->Calculator->CharacterId() : -1;
}

int32_t HudPartLookup::BodyIdOf(const CharacterBase* character) {
    const CharacterComponent* component = ComponentOf(character);
    return component && component->Calculator ? component->Calculator->BodyId() : -1;
}

std::string HudPartLookup::NameKeyOf(const CharacterBase* character) {
    const CharacterComponent* component = ComponentOf(character);
    return component && component->Calculator ? component->Calculator->Name() : std::string();
}

// Casts the bundle's own reference, since ComponentOf gives only a raw pointer; a component of
// another type comes back as none.
engine::Ref<StatusSetup> HudPartLookup::StatusSetupOf(const CharacterBase* character) {
    if (!character || !character->Components) return {};
    return character->Components->Component.As<StatusSetup>();
}

std::shared_ptr<CharacterStatus> HudPartLookup::RegistryStatusOf(const CharacterBase* character) {
    // HasInstance is asked first so that Instance() is not dereferenced without a registry.
    if (!character || !CharacterStatusRegistry::HasInstance()) return nullptr;
    const int64_t id = CharacterIdOf(character);
    if (id < 0) return nullptr;
    std::shared_ptr<CharacterStatus> status;
    // The call's result is not tested: status starts null and is returned as the lookup leaves it.
    CharacterStatusRegistry::Instance()->TryGetStatus(id, status);
    return status;
}

std::shared_ptr<InteractionPromptModel> HudPartLookup::FollowPlainTargetOwner(
    std::function<void(const engine::Ref<CharacterBase>&)> set) {
    const engine::Ref<HudPromptHub> hub = PromptHub();
    if (!hub || !hub->PromptModel) return {};
    // The callback is moved into the subscription, which outlives this call, so whatever it
    // captures must live as long or be checked inside it.
    hub->PromptModel->PlainTarget.Subscribe([set = std::move(set)](const engine::Ref<EventScriptHolder>& holder) {
        // A holder at the scene root has no parent, and set then gets none, just as it does for no
        // holder.
        const engine::Ref<engine::Transform> parent = holder ? holder->transformPtr()->parent() : engine::Ref<engine::Transform>();
        set(parent ? parent->gameObject()->GetComponent<CharacterBase>() : engine::Ref<CharacterBase>());
    });
    return hub->PromptModel;
}

}  // namespace orvane
