/*
 * Checks that PlatformActivation and PlatformTransform act as soon as their object wakes, with the
 * desktop settings chosen over the Switch ones. Objects that need field values come from prefab
 * JSON through Spawn, so the fields are already filled in when the clone's components wake.
 */
#include "foundation/core/objects/PlatformActivation.h"
#include "foundation/core/objects/PlatformTransform.h"

#include "engine/Engine.h"
#include "engine/serialization/PrefabFile.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

engine::Ref<engine::GameObject> Spawn(const char* json) {
    // The Ref given to Instantiate is made from a raw pointer, so this variable is what holds the
    // prefab. The next call replaces it and lets the earlier prefab go.
    static std::shared_ptr<engine::GameObject> prefab;  // kept while its clone lives
    auto result = engine::PrefabFile::Parse(json, "test.prefab.json");
    EXPECT_TRUE(result.prefab) << "prefab parses";
    prefab = result.prefab;
    return engine::Object::Instantiate(engine::Ref<engine::GameObject>(prefab.get()));
}

TEST(PlatformComponentsTest, ActivationFollowsTheDesktopRuleWhenTheObjectWakes) {
    EXPECT_TRUE(engine::GameObject::Create("Shown")->AddComponent<PlatformActivation>()->gameObject()->activeSelf());
    auto hidden = Spawn(R"({"root": {"name": "Hidden", "components": [
        {"type": "PlatformActivation", "fields": {"ActiveOnDesktop": false, "ActiveOnSwitch": true}}]}})");
    EXPECT_FALSE(hidden->activeSelf());
}

TEST(PlatformComponentsTest, TransformAppliesTheDesktopPoseOrTheDefault) {
    auto defaulted = Spawn(R"({"root": {"components": [{"type": "PlatformTransform", "fields": {
        "DefaultLocalPosition": [1, 2, 3],
        "DesktopPose": {"Enabled": false, "LocalPosition": [9, 9, 9], "LocalScale": [2, 2, 2]}}}]}})");
    // The disabled pose differs from the default in position and scale, so using it by mistake
    // would show in both checks.
    EXPECT_EQ(defaulted->transform()->localPosition(), engine::Vector3(1, 2, 3)) << "a disabled pose gives the default";
    EXPECT_EQ(defaulted->transform()->localScale(), engine::Vector3(1, 1, 1));

    // Both poses are enabled, so the platform alone decides: (5, 5, 5) would mean the Switch pose
    // was taken.
    auto posed = Spawn(R"({"root": {"components": [{"type": "PlatformTransform", "fields": {
        "SwitchPose": {"Enabled": true, "LocalPosition": [5, 5, 5]},
        "DesktopPose": {"Enabled": true, "LocalPosition": [9, 9, 9], "LocalEulerAngles": [0, 90, 0],
                        "LocalScale": [2, 2, 2]}}}]}})");
    EXPECT_EQ(posed->transform()->localPosition(), engine::Vector3(9, 9, 9));
    EXPECT_FLOAT_EQ(posed->transform()->localEulerAngles().y, 90.0f);
    EXPECT_EQ(posed->transform()->localScale(), engine::Vector3(2, 2, 2));
}

}  // namespace
}  // namespace orvane
