/*
 * Holds the serialized poses and the component that applies one of them. Each platform slot is
 * optional and also carries its own switch, so a pose is used only when it is present and enabled;
 * otherwise the default values apply. Both DescribeFields lists give the serializer the names and
 * members to handle.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <optional>

namespace orvane {

// A local pose for one platform.
struct PlatformPose {
    // Off by default, so a newly created pose has no effect until it is enabled.
    bool Enabled = false;
    engine::Vector3 LocalPosition = engine::Vector3(0, 0, 0);
    engine::Vector3 LocalEulerAngles = engine::Vector3(0, 0, 0);  // degrees
    engine::Vector3 LocalScale = engine::Vector3(1, 1, 1);

    static void DescribeFields(engine::Fields<PlatformPose>& f) {
        f("Enabled", &PlatformPose::Enabled)("LocalPosition", &PlatformPose::LocalPosition)(
            "LocalEulerAngles", &PlatformPose::LocalEulerAngles)("LocalScale", &PlatformPose::LocalScale);
    }
};

// Gives its object the local pose of the platform the game runs on, or its default pose.
class PlatformTransform : public engine::MonoBehaviour {
public:
    // The fallback values are applied as a whole: a platform pose replaces all three and is not
    // added to them.
    engine::Vector3 DefaultLocalPosition = engine::Vector3(0, 0, 0);
    engine::Vector3 DefaultLocalEulerAngles = engine::Vector3(0, 0, 0);
    engine::Vector3 DefaultLocalScale = engine::Vector3(1, 1, 1);
    // When false, the editor uses EditorPose and ignores the platform poses; outside the editor it
    // has no effect.
    bool UsePlatformPosesInEditor = true;
    std::optional<PlatformPose> EditorPose;
    std::optional<PlatformPose> DesktopPose;
    std::optional<PlatformPose> SwitchPose;
    std::optional<PlatformPose> PS5Pose;
    std::optional<PlatformPose> XboxOnePose;

    void Apply();

    void Awake() override;
    void OnValidate() override;

    static void DescribeFields(engine::Fields<PlatformTransform>& f) {
        f("DefaultLocalPosition", &PlatformTransform::DefaultLocalPosition)(
            "DefaultLocalEulerAngles", &PlatformTransform::DefaultLocalEulerAngles)(
            "DefaultLocalScale", &PlatformTransform::DefaultLocalScale)(
            "UsePlatformPosesInEditor", &PlatformTransform::UsePlatformPosesInEditor)(
            "EditorPose", &PlatformTransform::EditorPose)("DesktopPose", &PlatformTransform::DesktopPose)(
            "SwitchPose", &PlatformTransform::SwitchPose)("PS5Pose", &PlatformTransform::PS5Pose)(
            "XboxOnePose", &PlatformTransform::XboxOnePose);
    }
};

}  // namespace orvane
