#include <gtest/gtest.h>

#include "HighlightFixture.h"

#include "engine/Engine.h"
#include "engine/particles/Gradient.h"
#include "engine/rendering/Texture.h"

#include <memory>
#include <string>
#include <type_traits>

using namespace orvane;

namespace highlight_profile_test {

using namespace highlight_fixture;
using engine::Ref;

Ref<HighlightProfile> NewProfile() { return engine::ScriptableObject::CreateInstance<HighlightProfile>(); }

Ref<HighlightEffect> NewEffect(const std::string& name = "Lit") {
    return MeshObject(name, TriangleMesh())->AddComponent<HighlightEffect>();
}

// A value other than v, of v's type.
struct Changer {
    Ref<engine::Texture> texture = engine::Object::New<engine::Texture2D>(2, 2);
    std::shared_ptr<engine::Gradient> gradient = std::make_shared<engine::Gradient>();

    template <class T>
    T operator()(const T& v) const {
        if constexpr (std::is_same_v<T, bool>) return !v;
        else if constexpr (std::is_floating_point_v<T>) return v + 1.5f;
        else if constexpr (std::is_enum_v<T>) return static_cast<T>(static_cast<int32_t>(v) + 1);
        else if constexpr (std::is_integral_v<T>) return v + 3;
        else if constexpr (std::is_same_v<T, engine::Color>) return engine::Color(v.r * 0.5f, 0.25f, v.b * 0.5f, 0.75f);
        else if constexpr (std::is_same_v<T, engine::LayerMask>) return engine::LayerMask(v.value ^ 0x10);
        else if constexpr (std::is_same_v<T, std::string>) return v + "Changed";
        else if constexpr (std::is_same_v<T, Ref<engine::Texture>>) return texture;
        else return gradient;
    }
};

bool Same(const engine::LayerMask& a, const engine::LayerMask& b) { return a.value == b.value; }
template <class T>
bool Same(const T& a, const T& b) {
    return a == b;
}

// Every look setting, listed apart from the copying code so that a setting it forgets shows.
#define HIGHLIGHT_LOOK(X)                                                                                            \
    X(targetMode) X(targetLayerMask) X(nameFilter) X(combineMeshes) X(alphaCutOff) X(cullBackFaces) X(normalsMode)   \
    X(fadeInDuration) X(fadeOutDuration) X(cameraDistanceFade) X(cameraDistanceFadeNear) X(cameraDistanceFadeFar)    \
    X(constantWidth) X(overlay) X(overlayMode) X(overlayColor) X(overlayAnimationSpeed) X(overlayMinIntensity)       \
    X(overlayBlending) X(overlayTexture) X(overlayTextureUvSpace) X(overlayTextureScale) X(overlayVisibility)        \
    X(outline) X(outlineColor) X(outlineColorStyle) X(outlineGradient) X(outlineGradientInLocalSpace)                \
    X(outlineBlurPasses) X(outlineWidth) X(outlineQuality) X(outlineEdgeMode) X(outlineEdgeThreshold)                \
    X(outlineDownsampling) X(blurredVisibility) X(outlineVisibility) X(outlineDepthPrepass) X(glow) X(glowWidth)     \
    X(glowQuality) X(glowFastBlur) X(glowDownsampling) X(glowBlurredColor) X(glowVectorFlag) X(glowParamZ)           \
    X(glowParamW) X(glowVectorY) X(glowVisibility) X(glowBlendMode) X(glowBlendPasses) X(glowOverObject)             \
    X(innerGlow) X(innerGlowWidth) X(innerGlowBlendMode) X(innerGlowColor) X(innerGlowVisibility) X(marker)          \
    X(markerTexture) X(markerColor) X(markerSpinSpeed) X(markerStartScale) X(markerEndScale) X(markerScaleToBounds)  \
    X(markerOnGround) X(markerGroundRayLength) X(markerGroundLayers) X(markerGroundSlope) X(markerTransitionTime)     \
    X(markerStayTime) X(markerVisibility) X(seeThrough) X(seeThroughOccluderMask) X(seeThroughOccluderMaskDraw)      \
    X(seeThroughCheckSize) X(seeThroughCheckInterval) X(seeThroughCheckPerRenderer) X(seeThroughMinDepth)            \
    X(seeThroughMaxDepth) X(seeThroughIntensity) X(seeThroughTintAlpha) X(seeThroughTintColor) X(seeThroughFactor)   \
    X(seeThroughBorder) X(seeThroughBorderColor) X(seeThroughBorderWidth) X(seeThroughVariant)                       \
    X(seeThroughClearStencil) X(seeThroughTexture) X(seeThroughTextureUvSpace) X(seeThroughTextureScale)             \
    X(seeThroughSortMode) X(flashIntensity) X(flashMode) X(flashDuration) X(flashColor) X(flashRadius)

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

    effect->LoadProfile(profile);
    EXPECT_EQ(effect->outlineQuality, HighlightQuality::EightOffsets);
    EXPECT_EQ(effect->glowQuality, HighlightQuality::EightOffsets);
}

TEST(HighlightProfile, LoadAndSaveCopyEveryLookSettingAndNothingElse) {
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
    EXPECT_EQ(effect->Profile(), profile);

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
    effect->SaveToProfile();
    const std::vector<GlowPassData> before = effect->glowPasses;
    effect->glow = 0.0f;
    effect->ReloadProfile();
    EXPECT_FLOAT_EQ(effect->glow, 1.25f);
    EXPECT_EQ(effect->glowPasses, before);
    EXPECT_NE(effect->glowPasses.data(), effect->profile->glowPasses.data()) << "its own array";

    effect->SaveToProfile({});
    effect->profile = {};
    effect->SaveToProfile();
    effect->ReloadProfile();
    EXPECT_FLOAT_EQ(effect->glow, 1.25f) << "no profile, nothing happens";

    // The picking components' saved look.
    effect->savedProfile = NewProfile();
    effect->RestoreSavedProfile();
    EXPECT_FLOAT_EQ(effect->glow, 0.0f);
    EXPECT_TRUE(effect->glowPasses.empty());
}

TEST(HighlightProfile, AnEmptyPassListDrawsNoPassUntilTheNextEnable) {
    const auto effect = NewEffect();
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
    engine::Player::Step();
    a->LoadProfile(profile);
    b->LoadProfile(profile);
    EXPECT_EQ(a->outlineGradient, b->outlineGradient);
    EXPECT_EQ(a->overlayTexture, profile->overlayTexture);

    // A change of the shared gradient reaches both at their next material update.
    const engine::Color red(1, 0, 0, 1);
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
    effect->LoadProfile(profile);
    EXPECT_FLOAT_EQ(effect->outlineWidth, 0.0f) << "loaded and updated";
}

TEST(HighlightProfile, ValidationClampsAndGivesDefaultPasses) {
    const auto profile = NewProfile();
    profile->outlineEdgeThreshold = 1.5f;
    for (float* v : {&profile->seeThroughMinDepth, &profile->seeThroughMaxDepth, &profile->seeThroughBorderWidth,
                     &profile->markerGroundSlope, &profile->cameraDistanceFadeNear, &profile->cameraDistanceFadeFar})
        *v = -2.0f;
    profile->OnValidate();
    EXPECT_FLOAT_EQ(profile->outlineEdgeThreshold, 1.0f);
    for (float v : {profile->seeThroughMinDepth, profile->seeThroughMaxDepth, profile->seeThroughBorderWidth,
                    profile->markerGroundSlope, profile->cameraDistanceFadeNear, profile->cameraDistanceFadeFar})
        EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_EQ(profile->glowPasses, HighlightEffect::DefaultGlowPasses());
    EXPECT_TRUE(HighlightProfile::CloneGlowPasses({}).empty());
}

}  // namespace highlight_profile_test
#undef HIGHLIGHT_LOOK
