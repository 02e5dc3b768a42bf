/*
 * Divides the sizes of a character's box and capsule colliders on enter and writes the saved sizes
 * back on exit. Both methods look the colliders up afresh, so only the measurements are kept
 * between them, and an exit is meaningful only after an enter.
 */
#include "character/modules/ColliderShrinkModule.h"

#include "character/machine/CharacterStateSupport.h"
#include "character/status/StatusSetup.h"
#include "foundation/character/CharacterBase.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"

namespace orvane {

namespace {
engine::CapsuleCollider& Capsule(const engine::Ref<engine::Component>& holder) {
    return holder->GetComponent<engine::CapsuleCollider>().Checked();
}
engine::BoxCollider& Box(const CharacterBase& character) {
    return CharacterStateSupport::Parameters(character).BoxCollider.Checked();
}
}  // namespace

ColliderShrinkModule::ColliderShrinkModule(engine::Ref<CharacterBase> character,
                                           engine::Ref<engine::Component> capsuleHolder, float factor)
    : character_(std::move(character)), capsuleHolder_(std::move(capsuleHolder)), factor_(factor) {}

void ColliderShrinkModule::OnEnter() {
    engine::CapsuleCollider& capsule = Capsule(capsuleHolder_);
    engine::BoxCollider& box = Box(*character_);
    // Everything is saved before the first write, since exit restores these values rather than
    // multiplying back.
    savedRadius_ = capsule.radius();
    savedHeight_ = capsule.height();
    savedCenter_ = capsule.center();
    savedBoxSize_ = box.size();
    box.set_size(engine::Vector3(savedBoxSize_.x / factor_, savedBoxSize_.y / factor_, savedBoxSize_.z / factor_));
    capsule.set_radius(capsule.radius() / factor_);
    capsule.set_height(capsule.height() / factor_);
    const engine::Vector3 center = capsule.center();
    // Lowering the centre with the height keeps the feet in place: with factor 2, height 2 and
    // centre 1 become 1 and 0.5, so the bottom stays at 0. The box keeps its centre.
    capsule.set_center(engine::Vector3(center.x, center.y / factor_, center.z));
}

void ColliderShrinkModule::OnExit() {
    engine::CapsuleCollider& capsule = Capsule(capsuleHolder_);
    capsule.set_radius(savedRadius_);
    capsule.set_height(savedHeight_);
    capsule.set_center(savedCenter_);
    Box(*character_).set_size(savedBoxSize_);
}

}  // namespace orvane
