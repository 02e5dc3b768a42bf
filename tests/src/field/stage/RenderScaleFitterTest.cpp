/*
 * Checks that RenderScaleFitter sets the pipeline's render scale from the reference resolution
 * against the screen, and sizes camera target textures as a share of the screen. Each case sets a
 * screen size and lets a player step or a direct call do the fitting, then reads the pipeline
 * asset, a global shader value and the texture. The asset has to be installed before the fitter is
 * created, since the fitter takes its base scale from it and disables itself without one.
 */
#include "field/stage/RenderScaleFitter.h"

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "render/UniversalRenderPipelineAsset.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using orvane::RenderScaleFitter;

class RenderScaleFitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        asset_ = ScriptableObject::CreateInstance<render::UniversalRenderPipelineAsset>();
        QualitySettings::set_renderPipeline(asset_);
        Screen::SetResolution(1920, 1080, FullScreenMode::FullScreenWindow);
        auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
        // At 100 x 100 it matches none of the expected sizes, so a texture that was never fitted
        // shows. The fixture holds the reference, while the camera is given a plain pointer.
        texture_ = Object::New<RenderTexture>(100, 100, 0);
        camera->set_targetTexture(texture_.get());
    }

    static float Shared() { return Shader::GetGlobalFloat(RenderScaleFitter::GlobalScaleProperty); }
    Vector2Int TextureSize() const { return {texture_->width(), texture_->height()}; }

    Ref<render::UniversalRenderPipelineAsset> asset_;
    Ref<RenderTexture> texture_;
};

TEST_F(RenderScaleFitterTest, EachFrameTheScaleFollowsTheScreenAgainstTheReference) {
    auto fitter = RenderScaleFitter::CreateIfMissing();
    struct Case {
        int width, height;
        bool clamp;
        float scale, shared;
        Vector2Int textures;
    };
    // For 1280 x 720 the ratio is 1920 / 1280 = 1.5; clamping cuts the scale to 1 and the shared
    // value carries the rest, 1 / 1.5. For 1366 x 768 the height decides, 1080 / 768 = 1.40625.
    // Textures take half the screen, whatever the clamp.
    const Case cases[] = {
        {3840, 2160, true, 0.5f, 1.0f, {1920, 1080}},
        {1280, 720, true, 1.0f, 1.0f / 1.5f, {640, 360}},
        {1280, 720, false, 1.5f, 1.0f, {640, 360}},
        {2560, 1080, true, 1.0f, 1.0f, {1280, 540}},
        {1366, 768, true, 1.0f, 1.0f / 1.40625f, {683, 384}},
        {0, 0, true, 1.0f, 1.0f / 1.40625f, {683, 384}},  // a 0 x 0 screen keeps the last values
        {1280, 0, false, 1.0f, 1.0f / 1.40625f, {683, 384}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        fitter->ClampToNative = c.clamp;
        Screen::SetResolution(c.width, c.height, FullScreenMode::FullScreenWindow);
        fitter->Apply(true);  // the texture sizes follow a scale change only
        Player::Step();
        EXPECT_FLOAT_EQ(fitter->CurrentScale, c.scale);
        EXPECT_FLOAT_EQ(asset_->renderScale(), c.scale);
        EXPECT_FLOAT_EQ(Shared(), c.shared);
        EXPECT_EQ(TextureSize(), c.textures);
        EXPECT_TRUE(texture_->IsCreated());
    }
    // The screen is still 1280 x 0 here, so the new texture scale leaves the size as it was.
    fitter->SetTextureScale(0.25f);
    EXPECT_EQ(TextureSize(), (Vector2Int{683, 384})) << "no 0-sized targets";
}

TEST_F(RenderScaleFitterTest, TheBaseScaleOfTheAssetIsKeptAndGivenBackWhenDisabled) {
    // Set before the fitter is created, which is when the base scale is read.
    asset_->set_renderScale(0.8f);
    auto fitter = RenderScaleFitter::CreateIfMissing();
    EXPECT_FLOAT_EQ(fitter->BaseScale, 0.8f);
    Screen::SetResolution(1280, 720, FullScreenMode::FullScreenWindow);
    Player::Step();
    EXPECT_FLOAT_EQ(asset_->renderScale(), 0.64f);  // the base scale squared when clamped
    fitter->set_enabled(false);
    EXPECT_FLOAT_EQ(asset_->renderScale(), 0.8f);
    EXPECT_FLOAT_EQ(fitter->CurrentScale, 0.8f) << "the scale last written";
    fitter->set_enabled(true);
    Player::Step();
    EXPECT_FLOAT_EQ(asset_->renderScale(), 0.64f) << "enabled again, the same screen is fitted again";
}

TEST_F(RenderScaleFitterTest, SettingTheSameReferenceOrTextureScaleAgainChangesNothing) {
    auto fitter = RenderScaleFitter::CreateIfMissing();
    fitter->Apply(true);
    ASSERT_EQ(TextureSize(), (Vector2Int{960, 540}));
    // No frame is stepped from here on, as that would fit the new screen. A refit by the next call
    // would show as a scale of 0.5.
    Screen::SetResolution(3840, 2160, FullScreenMode::FullScreenWindow);
    fitter->SetReferenceResolution(1920, 1080);
    EXPECT_FLOAT_EQ(asset_->renderScale(), 1.0f);
    fitter->SetTextureScale(0.5f);
    EXPECT_EQ(TextureSize(), (Vector2Int{960, 540}));
    fitter->SetTextureScale(0.4f);
    // 0.4 of 3840 x 2160; a changed value is applied inside the call.
    EXPECT_EQ(TextureSize(), (Vector2Int{1536, 864}));
    fitter->SetReferenceResolution(960, 540);
    // 960 / 3840 = 0.25.
    EXPECT_FLOAT_EQ(asset_->renderScale(), 0.25f);
    EXPECT_EQ(fitter->GetReferenceResolution(), (Vector2Int{960, 540}));
}

TEST(RenderScaleFitterWithoutPipeline, DisablesItselfAndScalesNothing) {
    QualitySettings::set_renderPipeline({});
    auto fitter = RenderScaleFitter::CreateIfMissing();
    EXPECT_FALSE(fitter->enabled());
    Screen::SetResolution(3840, 2160, FullScreenMode::FullScreenWindow);
    Player::Step();
    // A working fitter would have reached 0.5 on this screen.
    EXPECT_FLOAT_EQ(fitter->CurrentScale, 1.0f);
}

}  // namespace
