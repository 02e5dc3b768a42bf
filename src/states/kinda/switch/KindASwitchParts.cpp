/*
 * Gathers the lookups, sounds, animation starts and modules that the control-switch states use on
 * their owner. The controller is looked up in the scene registry again on each call, and nothing
 * is kept here between calls. Missing scene objects give an empty reference or false, so a state
 * can carry on, while the flash prefab and point need the owner's link.
 */
#include "states/kinda/switch/KindASwitchParts.h"

#include "character/machine/CharacterStateSupport.h"
#include "character/modules/GroundLockModule.h"
#include "character/modules/StateFlagBModule.h"
#include "foundation/scene/SceneDirectoryBase.h"
#include "foundation/character/MaterialColorFlash.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/KindACharacterLink.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "states/shared/SwitchFlash.h"


namespace orvane {

engine::Ref<PlayerController> KindASwitchParts::FindPlayerController() {
    const auto directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    return directory->Registry->TryGetObject(PlayerController::ObjectName).As<PlayerController>();
}

engine::Ref<CharacterBase> KindASwitchParts::ControllerCharacter() {
    const engine::Ref<PlayerController> controller = FindPlayerController();
    if (!controller) return {};
    // The partner stands in when the controlled character's reference tests empty, and it may be
    // empty itself, so callers must test the result.
    return controller->ControlledCharacter ? controller->ControlledCharacter : controller->Partner;
}

bool KindASwitchParts::ControllerCharacterIdle() {
    const engine::Ref<CharacterBase> character = ControllerCharacter();
    return character && character->CurrentStateId() == 0;
}

void KindASwitchParts::PlaySlotSound(const KindACharacter& owner,
                                     AssetManager::SoundRef (AssetManager::*slot)() const) {
    if (!AssetManager::HasInstance()) return;
    // The slot is a pointer to a getter, which lets one function serve every sound slot.
    // HasInstance has to be tested first because the instance is dereferenced here.
    if (const AssetManager::SoundRef sound = (AssetManager::Instance().get()->*slot)())
        sound->Play(owner.transform().get());
}

// With length 2, t = 0.25 gives an offset of 1.5. A t of 1.25 would give -0.5 unclamped, while
// clamping makes it 0, the start of the animation.
float KindASwitchParts::MirroredOffset(const engine::AnimatorStateInfo& info, bool clampToOne) {
    float t = info.normalizedTime();
    if (clampToOne && t > 1.0f) t = 1.0f;
    return (1.0f - t) * info.length();
}

void KindASwitchParts::BeginSwitchIn(KindACharacter& owner, int32_t in, int32_t out) {
    CharacterAnimation& animation = Animation(owner);
    // Read before either CrossFade, since the mirrored offset depends on how far the switch-out
    // had played.
    const engine::AnimatorStateInfo current = animation.GetCurrentStateInfo();
    if (Is(current, out))
        animation.CrossFade(in, 0.0f, MirroredOffset(current, true));
    else
        animation.CrossFade(in, 0.25f, 0.0f);
    CharacterStateSupport::PlayCharacterSound(owner, owner.SoundRowId, SwitchInKeyA, SwitchInKeyB, -1, 1.0f);
}

const engine::Ref<engine::GameObject>& KindASwitchParts::FlashPrefab(const KindACharacter& owner) {
    return owner.Link.Checked().SwitchFlashPrefab;
}

const engine::Ref<engine::Transform>& KindASwitchParts::FlashPoint(const KindACharacter& owner) {
    return owner.Link.Checked().SwitchFlashPoint;
}

engine::Ref<MaterialColorFlash> KindASwitchParts::SpawnFlash(const KindACharacter& owner,
                                                             const engine::Vector3& position) {
    return SpawnSwitchFlash(FlashPrefab(owner), position);
}

engine::Ref<MaterialColorFlash> KindASwitchParts::ReleaseFlashAtPoint(KindACharacter& owner) {
    return ReleaseSwitchFlash(FlashPrefab(owner), FlashPoint(owner), owner.transform());
}

void KindASwitchParts::AddHeldModules(std::vector<std::unique_ptr<IStateModule>>& modules, KindACharacter& owner) {
    modules.push_back(std::make_unique<StateFlagBModule>(engine::Ref<CharacterBase>(&owner)));
    AddGroundLock(modules, owner);
}

void KindASwitchParts::AddGroundLock(std::vector<std::unique_ptr<IStateModule>>& modules,
                                     const KindACharacter& owner) {
    modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Mover(owner))));
}

}  // namespace orvane
