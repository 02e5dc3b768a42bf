/*
 * Checks the light data a gatherer publishes as global shader values. A test places its lights,
 * adds the gatherer and steps one frame so that it starts and publishes, then reads the light
 * count and the two parallel arrays back through the shader globals. Entry i of the vector array
 * and entry i of the colour array describe the same light. Colour space, ambient colour and scene
 * objects are shared by the whole process, so the fixture puts them back after each test.
 */
#include "rendering/effects/SceneLightGatherer.h"

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/PlayerSettings.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Shader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace scene_light_gatherer_test {

using namespace engine;

// A gatherer at the origin; the lights are made before it starts, so it finds them in the scene.
struct Gathered : ::testing::Test {
    // Holds root objects only. A light made under a parent is destroyed together with that parent.
    std::vector<Ref<GameObject>> made;
    Ref<SceneLightGatherer> gatherer;
    // Read when the fixture is constructed, before the test body can change it, and written back
    // in TearDown.
    Color ambient = RenderSettings::ambientLight();

    void TearDown() override {
        PlayerSettings::set_colorSpace(ColorSpace::Linear);
        RenderSettings::set_ambientLight(ambient);
        for (auto& o : made) {
            if (o) Object::DestroyImmediate(o.get());
        }
    }

    // The position is set after parenting, so it is in world space for child lights too. With the
    // gatherer at the origin, a light's x is its distance, and the range of x + 0.5 identifies it:
    // a light at x = 3 has range 3.5.
    Ref<Light> MakeLight(LightType type, Vector3 at, float intensity = 1.0f, GameObject* parent = nullptr) {
        auto o = GameObject::Create(type == LightType::Directional ? "Sun" : "Lamp");
        if (parent) o->transform()->SetParent(parent->transform().get(), false);
        o->transform()->set_position(at);
        auto light = o->AddComponent<Light>();
        light->set_type(type);
        light->set_intensity(intensity);
        light->set_range(at.x + 0.5f);
        if (!parent) made.push_back(o);
        return light;
    }
    void StartGatherer() {
        auto o = GameObject::Create("Gatherer");
        made.push_back(o);
        gatherer = o->AddComponent<SceneLightGatherer>();
        // The component starts and publishes during this frame. Lights and fields it should see
        // must be in place before it.
        Player::Step();
    }
    static float Count() { return Shader::GetGlobalFloat(SceneLightGatherer::LightCountProperty); }
    static std::vector<Vector4> Vectors() {
        return Shader::GetGlobalVectorArray(Shader::PropertyToID(SceneLightGatherer::LightVectorsProperty));
    }
    static std::vector<Vector4> Colours() {
        return Shader::GetGlobalVectorArray(Shader::PropertyToID(SceneLightGatherer::LightColorsProperty));
    }
};

TEST_F(Gathered, DirectionalLightsComeFirstThenTheNearestPointLightsUpToEight) {
    MakeLight(LightType::Directional, {0, 0, 0}, 2.0f);
    MakeLight(LightType::Directional, {0, 0, 0}, 3.0f);
    // Created from the farthest to the nearest, so an array left in creation order would fail. Of
    // the ten, only x = 1 to 6 fit beside the two directional lights.
    for (int d = 10; d >= 1; --d) MakeLight(LightType::Point, {static_cast<float>(d), 0, 0});
    StartGatherer();
    EXPECT_FLOAT_EQ(Count(), 8.0f);
    const std::vector<Vector4> v = Vectors();
    const std::vector<Vector4> c = Colours();
    ASSERT_EQ(v.size(), 8u);
    ASSERT_EQ(c.size(), 8u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(v[i].z, -1.0f) << "the reversed forward axis";
        EXPECT_FLOAT_EQ(v[i].w, 0.0f);
        EXPECT_FLOAT_EQ(c[i].w, 0.0f);
    }
    // Only the sum is checked, 2 + 3, because the order of the two directional lights does not
    // matter here.
    EXPECT_FLOAT_EQ(c[0].x + c[1].x, 5.0f);  // colour times intensity
    // Slot 2 holds the light at x = 1 with range 1.5, and slot 7 the one at x = 6 with range 6.5.
    // The colour's w is 1 for a point light and 0 for a directional one.
    for (int i = 2; i < 8; ++i) {
        EXPECT_FLOAT_EQ(v[i].x, static_cast<float>(i - 1)) << "nearest first";
        EXPECT_FLOAT_EQ(v[i].w, static_cast<float>(i - 1) + 0.5f) << "the range";
        EXPECT_FLOAT_EQ(c[i].w, 1.0f);
    }
}

TEST_F(Gathered, NoLightsPublishZeroArraysAndTheClearingLeavesOneZeroEntry) {
    StartGatherer();
    EXPECT_FLOAT_EQ(Count(), 0.0f);
    // The arrays keep their full length of eight with unused entries at zero, so a reader has to
    // go by the count.
    EXPECT_EQ(Vectors(), std::vector<Vector4>(8, Vector4(0, 0, 0, 0)));
    EXPECT_EQ(Colours(), std::vector<Vector4>(8, Vector4(0, 0, 0, 0)));
    // Disabling swaps the full arrays for arrays of a single zero entry and sets the ambient to
    // opaque black.
    gatherer->set_enabled(false);
    EXPECT_EQ(Vectors(), std::vector<Vector4>(1, Vector4(0, 0, 0, 0)));
    EXPECT_EQ(Shader::GetGlobalVector(SceneLightGatherer::AmbientColorProperty), Vector4(0, 0, 0, 1));
}

TEST_F(Gathered, NineDirectionalLightsLeaveNoRoomForAPointLight) {
    for (int i = 0; i < 9; ++i) MakeLight(LightType::Directional, {0, 0, 0});
    MakeLight(LightType::Point, {1, 0, 0});
    StartGatherer();
    // The ninth directional light is dropped as well, and every w of 0 shows that the point light
    // took no slot.
    EXPECT_FLOAT_EQ(Count(), 8.0f);
    for (const Vector4& c : Colours()) EXPECT_FLOAT_EQ(c.w, 0.0f);
}

TEST_F(Gathered, APriorityLightComesBeforeNearerOnesAndAHierarchyLightCountsOnce) {
    for (int d = 1; d <= 3; ++d) MakeLight(LightType::Point, {static_cast<float>(d), 0, 0});
    Ref<Light> far = MakeLight(LightType::Point, {50, 0, 0});
    auto o = GameObject::Create("Gatherer");
    made.push_back(o);
    // The gatherer can find this light twice, below its own root and in the scene. Counted twice,
    // it would make the total 6 and not 5.
    Ref<Light> own = MakeLight(LightType::Point, {4, 0, 0}, 1.0f, o.get());  // under the root and in the scene
    gatherer = o->AddComponent<SceneLightGatherer>();
    gatherer->priorityLights = {far};
    Player::Step();
    EXPECT_FLOAT_EQ(Count(), 5.0f);
    const std::vector<Vector4> v = Vectors();
    // The sixth value is read past the count on purpose: it must be the zero of an unused entry,
    // not a repeat of the light at x = 4.
    const std::vector<float> order = {v[0].x, v[1].x, v[2].x, v[3].x, v[4].x, v[5].x};
    EXPECT_EQ(order, (std::vector<float>{50, 1, 2, 3, 4, 0}));
}

TEST_F(Gathered, TheAmbientIsDesaturatedInLinearSpaceAndGammaConvertedOtherwise) {
    RenderSettings::set_ambientLight(Color(0.6f, 0.3f, 0.0f, 1.0f));  // no probes: the ambient colour
    // The grey level is 0.33 times the channel sum, 0.33 * (0.6 + 0.3 + 0) = 0.297.
    const float avg = 0.33f * 0.9f;
    // A strength of 0.5 goes halfway from each value to the grey: x is (0.6 + 0.297) / 2 = 0.4485.
    // The w starts at 3 and is blended the same way, giving 1.6485.
    const Vector4 linear = SceneLightGatherer::AmbientFromProbes({0, 0, 0}, 0.5f);
    EXPECT_NEAR(linear.x, (0.6f + avg) / 2, 1e-6f);
    EXPECT_NEAR(linear.z, avg / 2, 1e-6f);
    EXPECT_NEAR(linear.w, (3.0f + avg) / 2, 1e-6f);
    EXPECT_NEAR(SceneLightGatherer::AmbientFromProbes({0, 0, 0}, 7.0f).x, avg, 1e-6f) << "clamped to 1";

    PlayerSettings::set_colorSpace(ColorSpace::Gamma);
    // Outside linear space the strength has no effect: each channel is only converted to gamma and
    // w stays 3.
    const Vector4 gamma = SceneLightGatherer::AmbientFromProbes({0, 0, 0}, 0.5f);
    EXPECT_NEAR(gamma.x, Mathf::LinearToGammaSpace(0.6f), 1e-6f);
    EXPECT_NEAR(gamma.y, Mathf::LinearToGammaSpace(0.3f), 1e-6f);
    EXPECT_FLOAT_EQ(gamma.z, 0.0f);
    EXPECT_FLOAT_EQ(gamma.w, 3.0f);
}

}  // namespace scene_light_gatherer_test
}  // namespace orvane
