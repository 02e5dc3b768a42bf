/*
 * Turns a qualifying hit into a short rotation tween with a sound at its end. OnHit switches
 * MainCollider off, and its own first test needs that collider on, so further hits do nothing
 * until something enables it again.
 */
#include "field/objects/ToppleOnHit.h"

#include "foundation/hits/AttackSpec.h"
#include "character/utilities/CharacterUtil.h"
#include "foundation/character/CharacterBase.h"
#include "presentation/assets/AssetManager.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "sound/SoundEvent.h"
#include "tween/ShortcutsTransform.h"
#include "tween/Tween.h"

namespace orvane {

void ToppleOnHit::OnHit(const std::shared_ptr<AttackSpec>& spec) {
    const engine::Ref<CharacterBase> attacker = spec ? spec->Attacker : engine::Ref<CharacterBase>();
    if (!attacker || !attacker->ToppleFlag() || !MainCollider || !MainCollider->enabled()) return;
    MainCollider->set_enabled(false);
    if (SecondCollider) SecondCollider->set_enabled(false);
    // An attacker facing positive x gives a tilt of -90, any other +90, so the object falls away
    // from either side. Only x changes; y and z keep their current angles.
    const float tilt = CharacterUtil::IsFacingPositiveX(attacker->transform()->eulerAngles().y) ? -TiltDegrees : TiltDegrees;
    const engine::Vector3 current = transform()->eulerAngles();
    tween::DORotate(transform().get(), engine::Vector3(tilt, current.y, current.z), ToppleSeconds)->OnComplete([] {
        // Without the asset manager or a loaded topple sound the object tips over silently.
        if (!AssetManager::HasInstance()) return;
        if (const AssetManager::SoundRef sound = AssetManager::Instance()->GetAssetSlot54()) sound->Play2D();
    });
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ToppleOnHit, ToppleOnHit)
