#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialization/Fields.h"

#include <string_view>

namespace orvane {

// Drives a second animator (a rider, a shadow rig) from a character: each frame it copies one float
// of the character's animator and sets a moving flag from the body's velocity.
class AnimatorMotionSync : public engine::MonoBehaviour {
public:
    static constexpr std::string_view StartFlagParameter = "SyncStart";
    // The source is a character's animator: its move speed, as CharacterAnimation writes it.
    static constexpr std::string_view SourceFloatParameter = "MoveSpeed";
    static constexpr std::string_view TargetFloatParameter = "MoveBlend";
    static constexpr std::string_view MovingParameter = "IsMoving";
    // Squared speed from which the body counts as moving.
    static constexpr float MovingThreshold = 1e-10f;

    engine::Ref<engine::Rigidbody> Body;
    // An animator, or a component whose object or children hold the source animator.
    engine::Ref<engine::Component> Source;
    engine::Ref<engine::Animator> Target;
    bool InitialFlag = false;

    // The animator read each frame; none without a source.
    engine::Ref<engine::Animator> SourceAnimator() const;

    static void DescribeFields(engine::Fields<AnimatorMotionSync>& f) {
        f("Body", &AnimatorMotionSync::Body)("Source", &AnimatorMotionSync::Source)("Target", &AnimatorMotionSync::Target)(
            "InitialFlag", &AnimatorMotionSync::InitialFlag);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace orvane
