#pragma once

#include "motor/RigidMoverBody.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The character motor, as far as the character base uses it: jump state, root-motion use and its body.
class MoverCore : public engine::MonoBehaviour {
public:
    // True from a jump's launch until the motor is grounded again after it.
    bool IsJumping() const { return isJumping_; }
    void SetIsJumping(bool value) { isJumping_ = value; }

    // Whether the motor moves by the animator's root motion.
    bool UseRootMotion() const { return useRootMotion_; }
    void SetUseRootMotion(bool value) { useRootMotion_ = value; }

    const engine::Ref<RigidMoverBody>& Body() const { return body_; }
    void SetBody(const engine::Ref<RigidMoverBody>& body) { body_ = body; }

    static void DescribeFields(engine::Fields<MoverCore>& f) {
        f("useRootMotion", &MoverCore::useRootMotion_)("body", &MoverCore::body_);
    }

private:
    bool isJumping_ = false;
    bool useRootMotion_ = true;
    engine::Ref<RigidMoverBody> body_;
};

}  // namespace orvane
