#pragma once

#include "character/player/PlayerController.h"
#include "presentation/assets/AssetKeys.h"
#include "presentation/assets/AssetManager.h"
#include "states/kinda/KindAHitParts.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace orvane {

class IStateModule;
class MaterialColorFlash;

// What the kind-A control-switch states read and do on their owner, on top of the hit-chain parts.
struct KindASwitchParts : KindAHitParts {
    // The key parts of the switch-in voice (category, name).
    static constexpr std::string_view SwitchInKeyA = AssetKeys::Category1;
    static constexpr std::string_view SwitchInKeyB = "switch";

    // The player controller the scene's named-object registry holds under its name; none without
    // a registry or one.
    static engine::Ref<PlayerController> FindPlayerController();
    // The scene controller's controlled character while it is alive, else its partner; none
    // without a controller.
    static engine::Ref<CharacterBase> ControllerCharacter();
    // Whether the scene controller's character (ControllerCharacter) is in its default state (0).
    static bool ControllerCharacterIdle();

    // The sound of the asset slot at the owner (nothing without the manager or a sound in it).
    static void PlaySlotSound(const KindACharacter& owner, AssetManager::SoundRef (AssetManager::*slot)() const);

    // The mirrored continuation of a reversed animation: offset (1 - t) x length, t of the info
    // (at most 1 when clamped).
    static float MirroredOffset(const engine::AnimatorStateInfo& info, bool clampToOne);

    // The start of a switch-in: animation in, continued mirrored (t at most 1) when its switch-out
    // out is the current animation, else faded in with the default transition; then the switch-in
    // voice of the owner's sound row.
    static void BeginSwitchIn(KindACharacter& owner, int32_t in, int32_t out);

    // The link's flash prefab and flash point; a null access without the link.
    static const engine::Ref<engine::GameObject>& FlashPrefab(const KindACharacter& owner);
    static const engine::Ref<engine::Transform>& FlashPoint(const KindACharacter& owner);
    // A copy of the flash prefab at the position with the identity rotation, and its flash
    // component; none without the prefab or the component (the switch goes on without its flash).
    static engine::Ref<MaterialColorFlash> SpawnFlash(const KindACharacter& owner, const engine::Vector3& position);
    // A flash at the flash point released out of the owner (MaterialColorFlash::FlashAsync); none
    // without the prefab, the point or the flash component.
    static engine::Ref<MaterialColorFlash> ReleaseFlashAtPoint(KindACharacter& owner);

    // The modules of the switch-outs and the unlinked pose: module flag B raised for the stay,
    // held in place on the ground.
    static void AddHeldModules(std::vector<std::unique_ptr<IStateModule>>& modules, KindACharacter& owner);
    // Held in place on the ground (the module of the switch-ins and the switch wait).
    static void AddGroundLock(std::vector<std::unique_ptr<IStateModule>>& modules, const KindACharacter& owner);
};

// A kind-A state of the control switch.
template <int32_t Id>
class KindASwitchStateOf : public KindAHitStateOf<Id> {
protected:
    using Parts = KindASwitchParts;
};

}  // namespace orvane
