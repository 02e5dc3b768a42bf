/*
 * Picks one pose for the current platform, or for the editor, and writes it to the transform as
 * local values. Waking and field edits during play both go through Apply, which sets position,
 * rotation and scale together, so no part of an earlier pose remains.
 */
#include "foundation/core/objects/PlatformTransform.h"

#include "foundation/core/objects/PlatformRules.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

namespace orvane {

void PlatformTransform::Apply() {
    // Stays null on a platform without a pose of its own, which leads to the default pose below.
    const std::optional<PlatformPose>* pose = nullptr;
    if (engine::Application::isEditor() && !UsePlatformPosesInEditor) {
        pose = &EditorPose;
    } else {
        switch (CurrentTargetPlatform()) {
            case TargetPlatform::Desktop:
                pose = &DesktopPose;
                break;
            case TargetPlatform::XboxOne:
                pose = &XboxOnePose;
                break;
            case TargetPlatform::Switch:
                pose = &SwitchPose;
                break;
            case TargetPlatform::PS5:
                pose = &PS5Pose;
                break;
            case TargetPlatform::Other:
                break;
        }
    }
    engine::Transform& t = *transformPtr();
    // The order matters: the pointer, then the optional, must be tested before Enabled can be
    // read.
    if (pose && *pose && (*pose)->Enabled) {
        t.set_localPosition((*pose)->LocalPosition);
        t.set_localRotation(engine::Quaternion::Euler((*pose)->LocalEulerAngles));
        t.set_localScale((*pose)->LocalScale);
    } else {
        t.set_localPosition(DefaultLocalPosition);
        t.set_localRotation(engine::Quaternion::Euler(DefaultLocalEulerAngles));
        t.set_localScale(DefaultLocalScale);
    }
}

void PlatformTransform::Awake() { Apply(); }

void PlatformTransform::OnValidate() {
    if (engine::Application::isPlaying()) Apply();
}

ENGINE_REGISTER_TYPE(PlatformTransform)

}  // namespace orvane
