/*
 * Checks how look settings move between a HighlightProfile and a HighlightEffect by loading,
 * saving and reloading, and how a profile validates its own values. The copy test expands the
 * HIGHLIGHT_LOOK field list with a different macro for each step, so one list drives the changes
 * and both comparisons, while glowPasses is handled by hand beside it. Gradients and textures end
 * up shared between a profile and its effects, but the pass array is copied. Clamping on the
 * effect's side belongs to the material update, which does nothing until a frame has collected the
 * renderers.
 */
#include <gtest/gtest.h>

#include "HighlightFixture.h"
#include "LookSettings.h"

#include "engine/Engine.h"
#include "engine/particles/Gradient.h"
#include "engine/rendering/Texture.h"

#include <memory>
#include <string>
#include <type_traits>

using namespace orvane;

namespace highlight_profile_test {

using namespace highlight_fixture;
using namespace look_settings;
using engine::Ref;

Ref<HighlightProfile> NewProfile() { return engine::ScriptableObject::CreateInstance<HighlightProfile>(); }

// The object carries a mesh so that the effect has something to collect, but that happens only
// once a frame is stepped.
Ref<HighlightEffect> NewEffect(const std::string& name = "Lit") {
    return MeshObject(name, TriangleMesh())->AddComponent<HighlightEffect>();
}

TEST(HighlightProfile, ANewProfileDiffersFromANewEffectInFiveDefaults) {
    const auto profile = NewProfile();
    const auto effect = NewEffect();
    EXPECT_EQ(effect->outlineQuality, HighlightQuality::FourOffsets);
    EXPECT_EQ(effect->glowQuality, HighlightQuality::FourOffsets);
    EXPECT_EQ(profile->outlineQuality, HighlightQuality::EightOffsets);
    EXPECT_EQ(profile->glowQuality, HighlightQuality::EightOffsets);
    EXPECT_FLOAT_EQ(profile->markerGroundRayLength, 15.0f);
    EXPECT_FLOAT_EQ(effect->markerGroundRayLength, 10.0f);
    EXPECT_FLOAT_EQ(profile->seeThroughCheckSize, 0.4f);
    EXPECT_FLOAT_EQ(effect->seeThroughCheckSize, 0.3f);
    EXPECT_FALSE(profile->markerScaleToBounds);
    EXPECT_TRUE(effect->markerScaleToBounds);
    EXPECT_TRUE(profile->glowPasses.empty()) << "made in code, never validated";

    // The load replaces the effect's own defaults, so both qualities go from FourOffsets to
    // EightOffsets.
    effect->LoadProfile(profile);
    EXPECT_EQ(effect->outlineQuality, HighlightQuality::EightOffsets);
    EXPECT_EQ(effect->glowQuality, HighlightQuality::EightOffsets);
}

TEST(HighlightProfile, LoadAndSaveCopyEveryLookSettingAndNothingElse) {
    // The fields are moved off their defaults before the load; one left at a default shared by
    // both types would compare equal even if the copy missed it.
    const Changer change;
    const auto profile = NewProfile();
#define CHANGE_PROFILE(f) profile->f = change(profile->f);
    HIGHLIGHT_LOOK(CHANGE_PROFILE)
    profile->glowPasses = {{5.0f, 0.5f, engine::Color(0, 0, 1, 1)}};

    // The effect's own settings stay.
    const auto effect = NewEffect();
    effect->cameraLayerMask = 4;
    effect->ignore = true;
    effect->subMeshMask = 2;
    effect->gpuInstancing = false;
    effect->outlineCompositeTinted = true;
    effect->LoadProfile(profile);
#define EXPECT_LOADED(f) EXPECT_TRUE(Same(effect->f, profile->f)) << #f;
    HIGHLIGHT_LOOK(EXPECT_LOADED)
    EXPECT_EQ(effect->glowPasses, profile->glowPasses);
    EXPECT_EQ(effect->cameraLayerMask.value, 4);
    EXPECT_TRUE(effect->ignore);
    EXPECT_EQ(effect->subMeshMask, 2);
    EXPECT_FALSE(effect->gpuInstancing);
    EXPECT_TRUE(effect->outlineCompositeTinted);
    // Loading also makes the profile the effect's current one, besides copying its values.
    EXPECT_EQ(effect->Profile(), profile);

    // The save goes into a second, fresh profile, so equality with the first proves the whole
    // round trip through the effect.
    const auto saved = NewProfile();
    effect->SaveToProfile(saved);
#define EXPECT_SAVED(f) EXPECT_TRUE(Same(saved->f, profile->f)) << #f;
    HIGHLIGHT_LOOK(EXPECT_SAVED)
    EXPECT_EQ(saved->glowPasses, profile->glowPasses);
#undef CHANGE_PROFILE
#undef EXPECT_LOADED
#undef EXPECT_SAVED
}

TEST(HighlightProfile, SaveThenLoadLeavesTheSettingsEqualWithANewPassArray) {
    const auto effect = NewEffect();
    effect->glow = 1.25f;
    effect->glowPasses = {{2.0f, 0.2f, engine::Color(1, 0, 0, 1)}, {1.0f, 0.6f, engine::Color(0, 1, 0, 1)}};
    effect->profile = NewProfile();
    // Without an argument the save goes to the profile assigned to the effect, the one
    // ReloadProfile reads. So glow is stored as 1.25, set to 0 on the effect and comes back as
    // 1.25.
    effect->SaveToProfile();
    const std::vector<GlowPassData> before = effect->glowPasses;
    effect->glow = 0.0f;
    effect->ReloadProfile();
    EXPECT_FLOAT_EQ(effect->glow, 1.25f);
    EXPECT_EQ(effect->glowPasses, before);
    EXPECT_NE(effect->glowPasses.data(), effect->profile->glowPasses.data()) << "its own array";

    // Three calls that must change nothing: a save to an empty profile argument, then a save and a
    // reload with the effect's own profile cleared.
    effect->SaveToProfile({});
    effect->profile = {};
    effect->SaveToProfile();
    effect->ReloadProfile();
    EXPECT_FLOAT_EQ(effect->glow, 1.25f) << "no profile, nothing happens";

    // The picking components' saved look.
    effect->savedProfile = NewProfile();
    // The restore reads savedProfile, not profile, which is empty by now. A fresh profile has glow
    // 0 and no passes, so the 1.25 and both passes are replaced.
    effect->RestoreSavedProfile();
    EXPECT_FLOAT_EQ(effect->glow, 0.0f);
    EXPECT_TRUE(effect->glowPasses.empty());
}

TEST(HighlightProfile, AnEmptyPassListDrawsNoPassUntilTheNextEnable) {
    const auto effect = NewEffect();
    // The load copies the profile's empty list over the passes the effect had. It is enabling, not
    // loading, that fills an empty list with the defaults.
    effect->LoadProfile(NewProfile());
    EXPECT_TRUE(effect->glowPasses.empty());
    effect->set_enabled(false);
    effect->set_enabled(true);
    EXPECT_EQ(effect->glowPasses, HighlightEffect::DefaultGlowPasses());
}

TEST(HighlightProfile, EffectsLoadingOneProfileShareItsGradientAndTextures) {
    const auto profile = NewProfile();
    profile->outlineColorStyle = ColorStyle::Gradient;
    profile->outlineGradient = std::make_shared<engine::Gradient>();
    profile->overlayTexture = engine::Object::New<engine::Texture2D>(2, 2);
    const auto a = NewEffect("A"), b = NewEffect("B");
    // Both effects need a frame to collect their renderers; without entries the material updates
    // below would be skipped and gradientColors would not follow the gradient.
    engine::Player::Step();
    a->LoadProfile(profile);
    b->LoadProfile(profile);
    EXPECT_EQ(a->outlineGradient, b->outlineGradient);
    EXPECT_EQ(a->overlayTexture, profile->overlayTexture);

    // A change of the shared gradient reaches both at their next material update.
    const engine::Color red(1, 0, 0, 1);
    // The keys are changed in place, since assigning a new gradient to the profile would leave
    // both effects holding the old one. Two equal red keys make the gradient constant, so its
    // first sample must be red.
    profile->outlineGradient->SetKeys({{red, 0.0f}, {red, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    a->UpdateMaterialProperties();
    b->UpdateMaterialProperties();
    EXPECT_EQ(a->gradientColors.front(), red);
    EXPECT_EQ(b->gradientColors.front(), red);
}

TEST(HighlightProfile, ALoadBeforeAnyCollectionSkipsTheMaterialWork) {
    const auto profile = NewProfile();
    profile->outlineWidth = -1.0f;
    const auto effect = NewEffect();
    effect->LoadProfile(profile);
    EXPECT_FLOAT_EQ(effect->outlineWidth, -1.0f) << "no entries, no material update";
    engine::Player::Step();
    EXPECT_FLOAT_EQ(effect->outlineWidth, 0.0f) << "the collection's update keeps it at 0 or above";
    // With entries present the load runs the material update itself: -1 is copied in again and
    // raised to 0 before the call returns.
    effect->LoadProfile(profile);
    EXPECT_FLOAT_EQ(effect->outlineWidth, 0.0f) << "loaded and updated";
}

TEST(HighlightProfile, ValidationClampsAndGivesDefaultPasses) {
    const auto profile = NewProfile();
    profile->outlineEdgeThreshold = 1.5f;
    for (float* v : {&profile->seeThroughMinDepth, &profile->seeThroughMaxDepth, &profile->seeThroughBorderWidth,
                     &profile->markerGroundSlope, &profile->cameraDistanceFadeNear, &profile->cameraDistanceFadeFar})
        *v = -2.0f;
    // The threshold has an upper bound of 1, so 1.5 becomes 1. The six other fields have a lower
    // bound of 0, so -2 becomes 0. The empty pass list is filled with the defaults.
    profile->OnValidate();
    EXPECT_FLOAT_EQ(profile->outlineEdgeThreshold, 1.0f);
    for (float v : {profile->seeThroughMinDepth, profile->seeThroughMaxDepth, profile->seeThroughBorderWidth,
                    profile->markerGroundSlope, profile->cameraDistanceFadeNear, profile->cameraDistanceFadeFar})
        EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_EQ(profile->glowPasses, HighlightEffect::DefaultGlowPasses());
    // Cloning keeps an empty list empty; it does not put in the defaults as validation does.
    EXPECT_TRUE(HighlightProfile::CloneGlowPasses({}).empty());
}

}  // namespace highlight_profile_test
#undef HIGHLIGHT_LOOK
