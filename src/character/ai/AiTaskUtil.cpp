/*
 * Finds the objects that tree tasks work with and holds the small geometric rules they share.
 * Lookups start either from a character, through its component container, or from the scene
 * registry, through the player object, and a missing link yields null, an empty reference or an
 * empty string instead of an error. Nothing found is cached, so a changed scene or player shows up
 * on the next call.
 */
#include "character/ai/AiTaskUtil.h"

#include "character/ai/BehaviourTreeSwitch.h"
#include "character/status/StatusSetup.h"
#include "character/player/PlayerController.h"
#include "character/ai/AiNavigationController.h"
#include "foundation/scene/SceneDirectoryBase.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"

#include <cmath>

namespace orvane {

StatusSetup* AiTaskUtil::UnitOf(const CharacterBase* character) {
    if (!character || !character->Components) return nullptr;
    // The cast gives null both for a missing component and for one of another class. The pointer
    // is not owning and lasts only as long as the component.
    return dynamic_cast<StatusSetup*>(character->Components->Component.get());
}

CharacterParameterCalculator* AiTaskUtil::CalculatorOf(const CharacterBase* character) {
    if (!character || !character->Components || !character->Components->Component) return nullptr;
    // Works for a component of whatever class, unlike UnitOf, which accepts only a StatusSetup.
    return character->Components->Component->Calculator.get();
}

engine::Ref<AiNavigationController> AiTaskUtil::ControllerOf(const CharacterBase* character) {
    StatusSetup* unit = UnitOf(character);
    return unit ? unit->AiController : engine::Ref<AiNavigationController>();
}

std::string AiTaskUtil::RegisteredNameOf(const CharacterBase& character) {
    const CharacterParameterCalculator* calculator = CalculatorOf(&character);
    // An id of 1042 gives "1042".
    return calculator ? std::to_string(calculator->CharacterId()) : std::string();
}

SceneNamedObjectRegistry* AiTaskUtil::Registry() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    return directory ? directory->Registry.get() : nullptr;
}

engine::Ref<PlayerController> AiTaskUtil::FindPlayer() {
    SceneNamedObjectRegistry* registry = Registry();
    if (!registry) return {};
    // Built once, so repeated lookups do not construct the string again.
    static const std::string name = kPlayerObjectName;
    const engine::Ref<engine::Object> object = registry->TryGetObject(name);
    if (!object) return {};
    // The typeid test also turns away classes derived from PlayerController. The new reference
    // shares the found object's liveness, so it notices that object's destruction.
    if (auto* player = dynamic_cast<PlayerController*>(object.get()); player && typeid(*player) == typeid(PlayerController))
        return engine::Ref<PlayerController>(object.liveness(), player);
    return {};
}

engine::Ref<CharacterBase> AiTaskUtil::PlayerCharacter() {
    const engine::Ref<PlayerController> player = FindPlayer();
    return player ? player->ControlledCharacter : engine::Ref<CharacterBase>();
}

engine::Ref<engine::Transform> AiTaskUtil::PlayerBody() {
    const engine::Ref<PlayerController> player = FindPlayer();
    return player ? player->ControlledBody : engine::Ref<engine::Transform>();
}

bool AiTaskUtil::HasPlayerTag(const CharacterBase& character) { return character.gameObject()->CompareTag(kPlayerTag); }

bool AiTaskUtil::InCone(const engine::Transform& from, const engine::Vector3& target, float radius, float halfAngle) {
    const engine::Vector3 offset = target - from.position();
    // Compares squares to avoid a root, with the edge included: at radius 3 an offset of (2, 0, 2)
    // gives 8 against 9 and passes, while (3, 0, 1) gives 10 and fails.
    if (offset.sqrMagnitude() > radius * radius) return false;
    // The angle has no sign, so a halfAngle of 70 opens the cone 70 degrees to either side, 140 in
    // all. Height differences count too.
    return engine::Vector3::Angle(Facing(from), offset) <= halfAngle;
}

engine::Vector2 AiTaskUtil::TurnMove(int32_t direction) {
    if (direction == 0) return engine::Vector2(-0.01f, 0.0f);
    if (direction == 1) return engine::Vector2(0.01f, 0.0f);
    return engine::Vector2(0.0f, 0.0f);
}

void AiTaskUtil::SetSwitchTarget(BehaviourTreeSwitch& treeSwitch, const engine::Ref<engine::GameObject>& target) {
    treeSwitch.Target = target;
    // Assigning Target alone does not reach the tree; Refresh pushes it, and skips a target that
    // was already applied.
    treeSwitch.Refresh();
}

}  // namespace orvane
