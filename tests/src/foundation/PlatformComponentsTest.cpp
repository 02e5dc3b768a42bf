/*
 * Checks two platform components under desktop rules: one switches its object on or off by
 * per-platform flags, the other writes a default or a desktop pose to the transform. Both act when
 * their object wakes, so a test that sets fields first does so on an inactive object and then
 * activates it.
 */
#include "foundation/core/PlatformActivation.h"
#include "foundation/core/PlatformTransform.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(PlatformComponentsTest, ActivationFollowsTheDesktopRule) {
    auto shown = engine::GameObject::Create("Shown")->AddComponent<PlatformActivation>();
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    // Fields are set before the component wakes: an inactive object wakes when activated.
    auto go = engine::GameObject::Create("Hidden");
    go->SetActive(false);
    auto hidden = go->AddComponent<PlatformActivation>();
    hidden->ActiveOnDesktop = false;
    hidden->ActiveOnSwitch = true;
    EXPECT_FALSE(hidden->ShouldBeActive());
    // Waking applies the rule, so the object is switched off again within this call; the Switch
    // flag does not help on desktop.
    go->SetActive(true);
    EXPECT_FALSE(go->activeSelf());
}

TEST(PlatformComponentsTest, TransformAppliesTheDesktopPoseOrTheDefault) {
    auto go = engine::GameObject::Create("Posed");
    go->SetActive(false);
    auto posed = go->AddComponent<PlatformTransform>();
    posed->DefaultLocalPosition = engine::Vector3(1, 2, 3);
    posed->DesktopPose = PlatformPose{false, engine::Vector3(9, 9, 9), engine::Vector3(0, 90, 0), engine::Vector3(2, 2, 2)};
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(1, 2, 3)) << "a disabled pose gives the default";
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(1, 1, 1));

    // The object is already awake, so the changed pose takes effect only through the explicit
    // Apply() call.
    posed->DesktopPose->Enabled = true;
    posed->Apply();
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(9, 9, 9));
    EXPECT_FLOAT_EQ(go->transform()->localEulerAngles().y, 90.0f);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(2, 2, 2));
}

}  // namespace
}  // namespace orvane
