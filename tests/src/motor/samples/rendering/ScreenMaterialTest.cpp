/*
 * Renders frames through a pipeline holding a single feature and checks the commands that its pass
 * records. The helper wires shader, renderer data, feature, asset, screen and camera together;
 * each `Player::Step()` then renders one frame with the settings as they stand. Tests change those
 * settings between steps, clear the old records where one frame is to be judged alone, and compare
 * what the next frame leaves.
 */
#include <gtest/gtest.h>

#include "motor/samples/rendering/ScreenMaterialFeature.h"

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Shader.h"
#include "render/ScriptableRenderContext.h"
#include "render/ScriptableRenderer.h"
#include "render/UniversalRenderPipelineAsset.h"

#include <limits>
#include <string>
#include <vector>

using namespace engine;
using namespace orvane;

namespace {

// The pipeline with the feature as its one renderer feature, a 1920 × 1080 display and one camera.
struct Pipeline {
    Ref<render::UniversalRenderPipelineAsset> asset;
    Ref<render::UniversalRendererData> data;
    Ref<ScreenMaterialFeature> feature;

    explicit Pipeline(bool withShader = true) {
        if (withShader) Shader::Register(ScreenMaterialPass::kShaderName, {}, 2000, 5);
        asset = ScriptableObject::CreateInstance<render::UniversalRenderPipelineAsset>();
        data = ScriptableObject::CreateInstance<render::UniversalRendererData>();
        feature = ScriptableObject::CreateInstance<ScreenMaterialFeature>();
        data->rendererFeatures.push_back(feature);
        asset->AddRenderer(data);
        GraphicsSettings::set_defaultRenderPipeline(asset);
        Screen::SetResolution(1920, 1080, true);
        GameObject::Create("Main")->AddComponent<Camera>();
    }
    // Returns a reference into the feature itself, so a value written here is what the pass reads
    // in the next frame.
    ScreenMaterialSettings& Settings() { return feature->Settings; }
};

// The frame's blits as "source>target:pass", and the names of the global textures set.
std::vector<std::string> Blits() {
    std::vector<std::string> out;
    // Blits and global texture assignments go into one list in record order, so a texture bound
    // too early or too late shows as a mismatch. For example, "#0>#1:1" is a blit from temporary 0
    // to temporary 1 with pass 1.
    for (const RenderRecord& r : Graphics::records()) {
        const RenderCommand& c = r.command;
        if (c.kind == RenderCommand::Kind::Blit)
            out.push_back(c.source.ToString() + ">" + c.target.ToString() + ":" + std::to_string(c.pass));
        if (c.kind == RenderCommand::Kind::SetGlobalTexture)
            out.push_back(Shader::IdToName(c.nameID) + "=" + c.source.ToString());
    }
    return out;
}

// Copies the commands out in record order, so the result stays usable after the records are
// cleared and its index can be matched with the target's id.
std::vector<RenderCommand> Temporaries() {
    std::vector<RenderCommand> out;
    for (const RenderRecord& r : Graphics::RecordsOf(RenderCommand::Kind::GetTemporaryRT)) out.push_back(r.command);
    return out;
}

}  // namespace

TEST(ScreenMaterialFeature, TheTemporaryTargetsAreTheCameraSizeOverTheDownsample) {
    Pipeline p;
    struct Case {
        int32_t downsample;
        int32_t width, height;
    };
    // A downsample of 2 gives 1920 / 2 = 960 by 1080 / 2 = 540. Zero and negative values behave
    // like 1, which also keeps the division away from zero.
    for (const Case c : {Case{2, 960, 540}, Case{1, 1920, 1080}, Case{0, 1920, 1080}, Case{-3, 1920, 1080}}) {
        p.Settings().Downsample = c.downsample;
        Graphics::ClearRecords();
        Player::Step();
        const std::vector<RenderCommand> targets = Temporaries();
        // Asserted rather than expected, because the loop below indexes three entries.
        ASSERT_EQ(targets.size(), 3u) << c.downsample;
        for (int32_t id = 0; id < 3; ++id) {
            const RenderCommand& t = targets[static_cast<size_t>(id)];
            EXPECT_EQ(t.nameID, id);
            EXPECT_EQ(t.descriptor.width, c.width) << c.downsample;
            EXPECT_EQ(t.descriptor.height, c.height) << c.downsample;
            EXPECT_EQ(t.descriptor.colorFormat, RenderTextureFormat::R16);
            EXPECT_EQ(t.descriptor.msaaSamples, 1);
            EXPECT_EQ(t.filter, FilterMode::Point);
        }
    }
    EXPECT_EQ(p.feature->Pass()->colorAttachment(), RenderTargetIdentifier(2)) << "the last target configured";
    EXPECT_EQ(p.feature->Pass()->renderPassEvent(), render::RenderPassEvent::AfterRenderingPostProcessing);
    // After four rendered frames every command buffer taken from the pool has been returned.
    EXPECT_EQ(render::CommandBufferPool::outstanding(), 0);
}

TEST(ScreenMaterialFeature, EachModeRecordsItsBlitChain) {
    Pipeline p;
    // One frame runs first because the expected chains are built from the source identifier that
    // the pass holds after rendering.
    Player::Step();
    const std::string src = p.feature->Pass()->Source().ToString();
    struct Case {
        int32_t mode;
        float extra;
        std::vector<std::string> chain;
    };
    const std::string first = ScreenMaterialPass::kFirstGlobalTexture;
    const std::string second = ScreenMaterialPass::kSecondGlobalTexture;
    // In the last case the result in #0 takes a round trip through #1 (passes 1 and 2) before it
    // is bound as the first global texture. The trip has to be finished by then, since #1 is
    // overwritten by the pass 4 blit right after. Apart from that trip the chain equals that of
    // mode 3.
    for (const Case& c : {Case{0, 0, {src + ">#0:-1", "#0>" + src + ":0"}},
                          Case{1, 0, {src + ">#0:0", "#0>#1:1", "#1>" + src + ":2"}},
                          Case{2, 0, {src + ">#2:3", "#2>" + src + ":-1"}},
                          Case{3, 0, {src + ">#0:0", first + "=#0", src + ">#1:4", second + "=#1", src + ">#2:3",
                                      "#2>" + src + ":-1"}},
                          Case{7, 0.5f, {src + ">#0:0", "#0>#1:1", "#1>#0:2", first + "=#0", src + ">#1:4",
                                         second + "=#1", src + ">#2:3", "#2>" + src + ":-1"}}}) {
        // The cast lets a number without its own case above, such as 7, reach the pass.
        p.Settings().Mode = static_cast<ScreenMaterialMode>(c.mode);
        p.Settings().Extra.Amount = c.extra;
        Graphics::ClearRecords();
        Player::Step();
        EXPECT_EQ(Blits(), c.chain) << c.mode;
    }
}

TEST(ScreenMaterialFeature, TheMaterialGetsTheSettingsEveryFrame) {
    Pipeline p;
    p.Settings().ValueB = 7;
    p.Settings().Extra.Spread = 0.25f;
    p.Settings().Vector = Vector3(2, 3, 4);
    p.Settings().ValueK = 0;
    Player::Step();
    const Ref<Material>& m = p.feature->Pass()->GetMaterial();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->hideFlags(), HideFlags::HideAndDontSave);
    // Properties are addressed by their position in this table, so inserting or reordering names
    // there shifts the meaning of every index below.
    const auto& n = ScreenMaterialPass::kPropertyNames;
    EXPECT_EQ(m->GetFloat(n[0]), 7.0f);
    EXPECT_EQ(m->GetFloat(n[5]), 1.0f) << "value A";
    EXPECT_EQ(m->GetFloat(n[6]), 0.25f);
    EXPECT_EQ(m->GetColor(n[8]), Color(1, 1, 1, 1));
    // Floating-point division by zero gives infinity rather than an error, and that infinity is
    // handed to the material unchanged.
    EXPECT_EQ(m->GetFloat(n[13]), std::numeric_limits<float>::infinity()) << "1 / value K of 0";
    // The three-component setting is widened with a w of 0.
    EXPECT_EQ(m->GetVector(n[15]), Vector4(2, 3, 4, 0));
    p.Settings().ValueK = 4;
    Player::Step();
    EXPECT_EQ(m->GetFloat(n[13]), 0.25f) << "changes apply from the next frame";
}

TEST(ScreenMaterialFeature, WithoutItsShaderEachExecutionFailsLoggedAndGivesItsBufferBack) {
    Pipeline p(false);
    Debug::ClearCaptured();
    const int64_t before = Player::exceptionsCaught();
    Player::Step(2);
    EXPECT_FALSE(p.feature->Pass()->GetMaterial());
    // One logged failure for each of the two frames, plus one for each exception the player itself
    // caught meanwhile. That counter is cumulative, hence the difference from its value before the
    // steps.
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 2u + static_cast<size_t>(Player::exceptionsCaught() - before));
    // The buffer goes back to the pool even when the execution fails.
    EXPECT_EQ(render::CommandBufferPool::outstanding(), 0);
}
