/*
 * Checks colour conversion between RGB and HSB, then hue changes on single colours and materials,
 * and last a hue change across a whole object tree. The later tests read hues back through the
 * same conversion that the first test checks against tables, so a failure there can make the
 * others fail too. The tree tests share a small effect whose authored materials are kept at hand,
 * to show that recolouring works on copies. Hues are fractions of a full turn: 0 is red, one third
 * green, two thirds blue.
 */
#include "rendering/effects/ColorHelper.h"
#include "rendering/effects/ShaderColorGradient.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace color_helper_test {

using namespace engine;

void ExpectColorNear(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

// A grey or black colour also gives 0, so this alone can't tell red from a colour without
// saturation.
float HueOf(Color c) { return ColorHelper::ColorToHsb(c).h; }

TEST(ColorHelper, ConvertsBetweenRgbAndHsb) {
    struct Case {
        Color rgb;
        HsbColor hsb;
    };
    // Read in both directions. For (1, 0, 0.5) the hue comes out at -30 degrees, which wraps to
    // 330, and 330/360 is 11/12. For (0.5, 0.25, 0.25) the saturation is (0.5 - 0.25)/0.5 = 0.5.
    // Without saturation the hue is 0.
    const Case cases[] = {
        {Color(1, 0, 0, 1), HsbColor(0, 1, 1, 1)},
        {Color(1, 1, 0, 1), HsbColor(1.0f / 6, 1, 1, 1)},  // through the green test
        {Color(0, 1, 0, 0.5f), HsbColor(1.0f / 3, 1, 1, 0.5f)},
        {Color(0, 1, 1, 1), HsbColor(0.5f, 1, 1, 1)},
        {Color(0, 0, 1, 1), HsbColor(2.0f / 3, 1, 1, 1)},
        {Color(1, 0, 1, 1), HsbColor(5.0f / 6, 1, 1, 1)},
        {Color(1, 0, 0.5f, 1), HsbColor(11.0f / 12, 1, 1, 1)},  // blue above green: the hue wraps past 360
        {Color(0.5f, 0.25f, 0.25f, 1), HsbColor(0, 0.5f, 0.5f, 1)},
        {Color(1, 1, 1, 1), HsbColor(0, 0, 1, 1)},
        {Color(0, 0, 0, 0.5f), HsbColor(0, 0, 0, 0.5f)},
    };
    for (const Case& c : cases) {
        const HsbColor k = ColorHelper::ColorToHsb(c.rgb);
        EXPECT_NEAR(k.h, c.hsb.h, 1e-6f) << c.rgb.r << " " << c.rgb.g << " " << c.rgb.b;
        EXPECT_NEAR(k.s, c.hsb.s, 1e-6f);
        EXPECT_NEAR(k.b, c.hsb.b, 1e-6f);
        EXPECT_EQ(k.a, c.hsb.a);
        // Converts the computed value back, not the table's, so the pair of functions is tested as
        // a round trip.
        ExpectColorNear(ColorHelper::HsbToColor(k), c.rgb, "back");
    }

    // Each sixth of the circle, at half saturation and 0.8 brightness (m = 0.4, chroma = 0.4).
    struct Sector {
        float h;
        Color rgb;
    };
    // A hue of 0.125/3 is 15 degrees, a quarter into the first sixth: red is at the top with 0.8,
    // green is 0.4 + 0.4 * 0.25 = 0.5 and blue stays at 0.4. At 0.25, halfway through the second
    // sixth, red has fallen to 0.4 + 0.4 * 0.5 = 0.6.
    const Sector sectors[] = {
        {0.125f / 3, Color(0.8f, 0.5f, 0.4f, 1)},  {0.25f, Color(0.6f, 0.8f, 0.4f, 1)},
        {0.375f, Color(0.4f, 0.8f, 0.5f, 1)},      {0.625f, Color(0.4f, 0.5f, 0.8f, 1)},
        {0.75f, Color(0.6f, 0.4f, 0.8f, 1)},       {11.0f / 12, Color(0.8f, 0.4f, 0.6f, 1)},
    };
    for (const Sector& s : sectors)
        ExpectColorNear(ColorHelper::HsbToColor(HsbColor(s.h, 0.5f, 0.8f, 1)), s.rgb, std::to_string(s.h));

    // A hue past one turn is black, alpha kept; no saturation is grey; channels are clamped, alpha is not.
    EXPECT_EQ(ColorHelper::HsbToColor(HsbColor(1.2f, 1, 1, 0.25f)), Color(0, 0, 0, 0.25f));
    // A saturation as low as 0.0001 already counts as none, so all three channels take the
    // brightness.
    EXPECT_EQ(ColorHelper::HsbToColor(HsbColor(0.3f, 0.0001f, 0.6f, 1)), Color(0.6f, 0.6f, 0.6f, 1));
    EXPECT_EQ(ColorHelper::HsbToColor(HsbColor(0, 1, 3, 2)), Color(1, 0, 0, 2));
}

TEST(ColorHelper, SetHueKeepsBrightnessAboveOneAndAlpha) {
    // HsbToColor clamps channels to 1, so a brightness of 2 survives only because SetHue carries
    // it separately; emission colours depend on this.
    ExpectColorNear(ColorHelper::SetHue(Color(2, 0, 0, 1), 1.0f / 3), Color(0, 2, 0, 1), "bright red to green");
    // Black has no hue to replace and stays black.
    EXPECT_EQ(ColorHelper::SetHue(Color(0, 0, 0, 0.3f), 0.5f), Color(0, 0, 0, 0.3f));
    const Color once = ColorHelper::SetHue(Color(0.9f, 0.3f, 0.2f, 0.7f), 0.6f);
    ExpectColorNear(ColorHelper::SetHue(once, 0.6f), once, "an absolute hue again does not drift");
    EXPECT_NEAR(HueOf(once), 0.6f, 1e-5f);
    EXPECT_EQ(once.a, 0.7f);

    auto material = Object::New<Material>();
    material->SetColor("_TintColor", Color(1, 0, 0, 0.4f));
    // Works on the given material and returns the same pointer; no copy is made here, unlike in
    // ChangeHue.
    EXPECT_EQ(ColorHelper::SetMaterialHue(material.get(), "_TintColor", 0.5f), material.get());
    ExpectColorNear(material->GetColor("_TintColor"), Color(0, 1, 1, 0.4f), "material hue");
    ColorHelper::SetMaterialAlpha(material.get(), "_TintColor", 0.9f);
    ExpectColorNear(material->GetColor("_TintColor"), Color(0, 1, 1, 0.9f), "material alpha");
}

// An effect of a mesh, a particle system with a trail, a light and a gradient component, part of it inactive.
struct HueEffect {
    Ref<GameObject> root;
    Ref<MeshRenderer> mesh;
    Ref<ParticleSystem> particles;
    Ref<ParticleSystemRenderer> particleRenderer;
    Ref<Light> light;
    Ref<ShaderColorGradient> gradient;
    // The authored materials. The tests compare against them to see that a recolouring leaves the
    // assets alone.
    Ref<Material> meshMaterial;
    Ref<Material> trailMaterial;

    HueEffect() {
        root = GameObject::Create("Effect");
        mesh = root->AddComponent<MeshRenderer>();
        meshMaterial = Object::New<Material>();
        meshMaterial->SetColor("_TintColor", Color(1, 0, 0, 0.5f));
        // The brightness of 3 is above one, to check that the intensity survives in the tree as it
        // does for a single colour.
        meshMaterial->SetColor("_EmissionColor", Color(3, 1.5f, 0, 1));
        mesh->set_sharedMaterial(meshMaterial.get());

        auto sparks = GameObject::Create("Sparks");
        sparks->transform()->SetParent(root->transform());
        // Inactive on purpose: a search that visits active children alone would miss the particles
        // and their trail.
        sparks->SetActive(false);
        particles = sparks->AddComponent<ParticleSystem>();
        particleRenderer = sparks->AddComponent<ParticleSystemRenderer>();
        trailMaterial = Object::New<Material>();
        trailMaterial->set_name("Trail");
        trailMaterial->SetColor("_Color", Color(0, 0, 1, 1));
        particleRenderer->set_trailMaterial(trailMaterial.get());

        auto lamp = GameObject::Create("Lamp");
        lamp->transform()->SetParent(root->transform());
        light = lamp->AddComponent<Light>();
        light->set_color(Color(0.5f, 0.25f, 0.25f, 1));
        gradient = lamp->AddComponent<ShaderColorGradient>();
    }
};

TEST(ColorHelper, ChangeHueRecoloursTheWholeHierarchy) {
    HueEffect fx;
    auto main = fx.particles->main();
    main.set_startColor(MinMaxGradient(Color(1, 0, 0, 1), Color(0, 1, 0, 0.5f)));
    Gradient overLife;
    overLife.set_colorKeys({{Color(1, 0, 0, 1), 0.0f}, {ColorHelper::HsbToColor(HsbColor(0.1f, 0.5f, 0.8f, 1)), 0.5f},
                            {ColorHelper::HsbToColor(HsbColor(0.95f, 1, 1, 1)), 1.0f}});
    fx.particles->colorOverLifetime().set_color(MinMaxGradient(overLife));

    ColorHelper::ChangeHue(fx.root.get(), 0.5f);

    // The mesh's own material instance takes the hue, the shared asset does not.
    Material* instance = fx.mesh->material();
    ASSERT_NE(instance, fx.meshMaterial.get());
    ExpectColorNear(instance->GetColor("_TintColor"), Color(0, 1, 1, 0.5f), "tint");
    // The colour (3, 1.5, 0) has full saturation and brightness 3, so at hue 0.5 it becomes (0, 3,
    // 3).
    ExpectColorNear(instance->GetColor("_EmissionColor"), Color(0, 3, 3, 1), "emission keeps its intensity");
    EXPECT_EQ(fx.meshMaterial->GetColor("_TintColor"), Color(1, 0, 0, 0.5f));

    // A two-colour start becomes one constant colour: the maximum colour with the hue.
    const MinMaxGradient start = fx.particles->main().startColor();
    EXPECT_EQ(start.mode(), ParticleSystemGradientMode::Color);
    ExpectColorNear(start.color(), Color(0, 1, 1, 0.5f), "start colour");

    // Key hues 0 and 0.1 become 0.5 and 0.2; the third key moves by the same 0.1 and wraps.
    const auto keys = fx.particles->colorOverLifetime().color().gradient().colorKeys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_NEAR(HueOf(keys[0].color), 0.5f, 1e-5f);
    // The requested 0.5 reaches the first key alone. The others are shifted by 0.1, which equals
    // the distance between the first two hues here: 0.1 + 0.1 = 0.2, and 0.95 + 0.1 = 1.05 wraps
    // to 0.05.
    EXPECT_NEAR(HueOf(keys[1].color), 0.2f, 1e-5f);
    EXPECT_NEAR(ColorHelper::ColorToHsb(keys[1].color).s, 0.5f, 1e-5f);
    EXPECT_NEAR(ColorHelper::ColorToHsb(keys[1].color).b, 0.8f, 1e-5f);
    EXPECT_NEAR(HueOf(keys[2].color), 0.05f, 1e-5f);

    // The light keeps saturation and brightness; the gradient component gets the hue.
    ExpectColorNear(fx.light->color(), Color(0.25f, 0.5f, 0.5f, 1), "light");
    // The component gets the hue as a number and applies it itself while it plays.
    EXPECT_FLOAT_EQ(fx.gradient->hue, 0.5f);
}

TEST(ColorHelper, TheTrailMaterialGetsASuffixedCopyAndAnEarlierCopyIsFreed) {
    HueEffect fx;
    ColorHelper::ChangeHue(fx.root.get(), 1.0f / 3);
    // This reference does not keep the material alive; it turns false once the material is
    // destroyed, which is what the end of the test relies on.
    Ref<Material> first(fx.particleRenderer->trailMaterial());
    ASSERT_TRUE(first);
    EXPECT_NE(first.get(), fx.trailMaterial.get());
    EXPECT_EQ(first->name(), "Trail" + std::string(ColorHelper::InstanceNameSuffix));
    ExpectColorNear(first->GetColor("_Color"), Color(0, 1, 0, 1), "copy");
    EXPECT_EQ(fx.trailMaterial->GetColor("_Color"), Color(0, 0, 1, 1));  // the asset is untouched

    ColorHelper::ChangeHue(fx.root.get(), 0.5f);
    Ref<Material> second(fx.particleRenderer->trailMaterial());
    const std::string suffix(ColorHelper::InstanceNameSuffix);
    // The second copy is made from the first one and not from the asset, so its name carries the
    // suffix twice.
    EXPECT_EQ(second->name(), "Trail" + suffix + suffix);
    ExpectColorNear(second->GetColor("_Color"), Color(0, 1, 1, 1), "second copy");
    // The old copy goes at the end of a frame, so it can't be checked before this step.
    Player::Step();
    EXPECT_FALSE(first);  // replaced by the newer copy, so destroyed
    EXPECT_TRUE(second);
    EXPECT_TRUE(fx.trailMaterial);  // what the effect was authored with is never destroyed
}

TEST(ColorHelper, AGradientWithFewerThanTwoKeysRehuesTheKeysItHas) {
    HueEffect fx;
    Gradient one;
    one.set_colorKeys({{Color(1, 0, 0, 1), 0.0f}});
    fx.particles->colorOverLifetime().set_color(MinMaxGradient(one));
    // With a single key there is no second hue to measure a distance from, so the key takes the
    // requested hue directly: red becomes blue.
    ColorHelper::ChangeHue(fx.root.get(), 2.0f / 3);
    const auto keys = fx.particles->colorOverLifetime().color().gradient().colorKeys();
    ASSERT_EQ(keys.size(), 1u);
    ExpectColorNear(keys[0].color, Color(0, 0, 1, 1), "single key");

    Gradient none;
    // With no keys at all the call must neither read a first key nor add one.
    none.set_colorKeys({});
    fx.particles->colorOverLifetime().set_color(MinMaxGradient(none));
    ColorHelper::ChangeHue(fx.root.get(), 0.25f);
    EXPECT_TRUE(fx.particles->colorOverLifetime().color().gradient().colorKeys().empty());
}

}  // namespace color_helper_test
}  // namespace orvane
