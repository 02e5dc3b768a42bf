/*
 * Shows a prefab instance in the owner's hand on one call and destroys it on the next, with
 * itemShown deciding which, while the update turns the owner only as long as the item has a
 * parent.
 */
#include "states/kinda/skills/state24/ActionState24_10.h"

#include "states/kinda/skills/KindASkillActs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace orvane {

void ActionState24_10::OnEnter() {
    // Cleared before the base entry so that each run starts with the showing step.
    itemShown = false;
    KindASkillState::OnEnter();
    if (!prefabSource) prefabSource = Owner().GetComponent<PrefabList>();
}

void ActionState24_10::OnUpdate() {
    if (heldItem && heldItem->transform()->parent()) KindASkillActs::FacePlayerUnit(Owner());
}

void ActionState24_10::ShowOrRemove() {
    if (itemShown) {
        if (heldItem) engine::Object::Destroy(heldItem->gameObject().get());
        return;
    }
    heldItem = prefabSource->Instantiate(PrefabIndex)->GetComponent<engine::ParentConstraint>();
    KindASkillActs::HoldOnBone(Owner(), *heldItem, BoneName, true);  // keeping its world pose
    itemShown = true;
}

void ActionState24_10::OnExit() {
    KindASkillState::OnExit();
    if (heldItem) engine::Object::Destroy(heldItem->gameObject().get());
}

}  // namespace orvane
