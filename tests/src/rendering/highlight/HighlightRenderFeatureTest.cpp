/*
 * Renders whole frames through a pipeline and reads back the records, to check which highlight
 * buffers run, in which order, for which cameras and with which materials. Stage installs the
 * pipeline and the main camera, Lit adds highlighted objects, and Player::Step then renders them.
 * Executed and DrawsWith keep only records of the current frame and the named camera, so they
 * describe the last frame stepped. Two tests also follow state outside the records: the temporary
 * texture counts and the descriptor used while XR renders.
 */
#include <gtest/gtest.h>

#include "HighlightFixture.h"

#include "rendering/highlight/HighlightOccluder.h"
#include "rendering/highlight/HighlightRenderFeature.h"
#include "rendering/highlight/HighlightShaderIds.h"
#include "rendering/highlight/HighlightShaders.h"

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/XRSettings.h"
#include "render/ScriptableRenderer.h"
#include "render/UniversalRenderPipelineAsset.h"

#include <map>
#include <string>
#include <vector>

using namespace orvane;

namespace highlight_render_feature_test {

using namespace highlight_fixture;
using engine::Ref;
using engine::RenderCommand;
using engine::RenderRecord;

// A pipeline whose renderer lists the highlight feature, and a game camera "Main" at z = -10.
struct Stage {
    Ref<render::UniversalRenderPipelineAsset> asset =
        engine::ScriptableObject::CreateInstance<render::UniversalRenderPipelineAsset>();
    Ref<render::UniversalRendererData> data = engine::ScriptableObject::CreateInstance<render::UniversalRendererData>();
    Ref<HighlightRenderFeature> feature = engine::ScriptableObject::CreateInstance<HighlightRenderFeature>();
    engine::Camera* main = nullptr;

    Stage() {
        data->rendererFeatures.push_back(feature);
        asset->AddRenderer(data);
        // The asset becomes the default only after feature, renderer data and asset are linked, so
        // the pipeline is complete when it is first used.
        engine::GraphicsSettings::set_defaultRenderPipeline(asset);
        // The size is fixed because the XR test expects a width of 640 once XR is off again.
        engine::Screen::SetResolution(640, 360, true);
        main = AddCamera("Main");
    }
    // The cameras all stand at the same point, so a difference in what two of them draw comes from
    // their type or layer.
    engine::Camera* AddCamera(const std::string& name, engine::CameraType type = engine::CameraType::Game, int layer = 0) {
        auto go = engine::GameObject::Create(name);
        go->set_layer(layer);
        go->transform()->set_position({0.5f, 0.5f, -10.0f});
        engine::Camera* c = go->AddComponent<engine::Camera>().get();
        c->set_cameraType(type);
        return c;
    }
    HighlightRenderPass* pass() { return feature->pass(); }
};

// A highlighted object at x with an outline, drawn whether visible or not.
struct Lit {
    Ref<engine::GameObject> go;
    Ref<HighlightEffect> fx;
    explicit Lit(const std::string& name, float x = 0.0f) {
        go = MeshObject(name, TriangleMesh(1));
        go->transform()->set_position({x, 0, 0});
        fx = go->AddComponent<HighlightEffect>();
        fx->drawWhenInvisible = true;
        fx->outline = 1.0f;
        fx->SetHighlighted(true);
    }
    // The buffer is known by its object's name, so objects in one test need different names to be
    // told apart in the records.
    std::string buffer() const { return std::string(HighlightEffect::kCommandBufferPrefix) + go->name(); }
};

// The buffers executed this frame for a camera, in order, each once.
std::vector<std::string> Executed(const std::string& camera) {
    std::vector<std::string> out;
    std::string last;
    for (const RenderRecord& r : engine::Graphics::records()) {
        if (r.frame != engine::Time::frameCount() || r.camera != camera) continue;
        // rfind from position 0 can match only at the start, which makes this a prefix test. Only
        // the previous name is compared: records A, A, B give A, B, but A, B, A would list A
        // twice.
        if (r.buffer.rfind(HighlightEffect::kCommandBufferPrefix, 0) != 0 || r.buffer == last) continue;
        out.push_back(r.buffer);
        last = r.buffer;
    }
    return out;
}

// Counts this frame's mesh and renderer draws for one camera by material name. The material is
// tested before its name is read, because a command may carry none.
size_t DrawsWith(const std::string& materialName, const std::string& camera = "Main") {
    size_t n = 0;
    for (const RenderRecord& r : engine::Graphics::records()) {
        if (r.frame != engine::Time::frameCount() || r.camera != camera) continue;
        const RenderCommand& c = r.command;
        if ((c.kind == RenderCommand::Kind::DrawMesh || c.kind == RenderCommand::Kind::DrawRenderer) && c.material &&
            c.material->name() == materialName)
            ++n;
    }
    return n;
}

TEST(HighlightRenderFeature, WithoutEffectsNothingRunsAndTheCounterStays) {
    Stage stage;
    engine::Player::Step(3);
    ASSERT_NE(stage.pass(), nullptr);
    // Three frames without an effect leave the counter at 0, whereas two frames with effects bring
    // it to 2 in the next test.
    EXPECT_EQ(stage.pass()->frameCounter(), 0);
    EXPECT_EQ(static_cast<int32_t>(stage.pass()->renderPassEvent()), 500);
    EXPECT_EQ(stage.pass()->input(), render::ScriptableRenderPassInput::Depth);
}

TEST(HighlightRenderFeature, DrawsFarthestFirstAndGivesTheStencilClearToTheFirstBufferOnly) {
    Stage stage;
    stage.feature->clearStencil = true;
    // From the camera at x 0.5 and z -10, Near is about 10 units away and Far about 31. Far must
    // therefore be recorded first although it is created second.
    Lit near("Near", 0.0f), far("Far", 30.0f);
    engine::Player::Step(2);
    EXPECT_EQ(Executed("Main"), (std::vector<std::string>{far.buffer(), near.buffer()}));
    size_t clears = 0;
    std::string clearedIn;
    // A stencil clear is recognised as a mesh drawn with the shared clear material in pass 0. No
    // camera filter is needed, since Main is the only camera here.
    for (const RenderRecord& r : engine::Graphics::records())
        if (r.frame == engine::Time::frameCount() && r.command.kind == RenderCommand::Kind::DrawMesh &&
            r.command.material == HighlightEffect::clearStencilMaterial && r.command.pass == 0) {
            ++clears;
            clearedIn = r.buffer;
        }
    EXPECT_EQ(clears, 1u);
    EXPECT_EQ(clearedIn, far.buffer());
    EXPECT_EQ(stage.pass()->frameCounter(), 2);
}

TEST(HighlightRenderFeature, ReflectionCamerasAndCameraMasks) {
    Stage stage;
    stage.AddCamera("Mirror", engine::CameraType::Reflection);
    stage.AddCamera("Layer5", engine::CameraType::Game, 5);
    Lit shown("Shown"), hidden("Hidden", 2.0f);
    shown.fx->renderInReflections = true;
    // The mask holds every bit except 5, so the camera on layer 5 skips Hidden while Main, on
    // layer 0, still draws it. Mirror skips it for another reason: only Shown has
    // renderInReflections set.
    hidden.fx->cameraLayerMask = ~(1 << 5);
    engine::Player::Step(2);
    EXPECT_EQ(Executed("Mirror"), (std::vector<std::string>{shown.buffer()}));
    EXPECT_EQ(Executed("Layer5"), (std::vector<std::string>{shown.buffer()}));
    EXPECT_EQ(Executed("Main").size(), 2u);
}

TEST(HighlightRenderFeature, BlurredEffectsReleaseEveryTemporaryTexture) {
    Stage stage;
    Lit lit("Blur");
    lit.fx->glow = 1.0f;
    lit.fx->glowQuality = HighlightQuality::Blurred;
    lit.fx->outlineQuality = HighlightQuality::Blurred;
    // Brings the materials in line with the fields set directly above.
    lit.fx->UpdateMaterialProperties();
    const auto before = engine::RenderTexture::temporaryStats();
    engine::Player::Step(2);
    const auto after = engine::RenderTexture::temporaryStats();
    // The rise in requests shows that the blur really ran; zero outstanding textures would also
    // hold if none had ever been taken.
    EXPECT_GT(after.gets, before.gets + 10);
    EXPECT_EQ(after.outstanding, 0);
    EXPECT_EQ(after.refusedReleases, 0);
    // The draw may use the shared material or an instance of it, whose name ends in (Clone). Both
    // names are counted, and together they must give a single compose draw.
    EXPECT_EQ(DrawsWith("Orvane/Highlight/ComposeGlow(Clone)") + DrawsWith("Orvane/Highlight/ComposeGlow"), 1u);
}

TEST(HighlightRenderFeature, WhileXrRendersTheMaskTakesTheEyeTextureAndCompositionFlips) {
    Stage stage;
    Lit lit("Blur");
    lit.fx->glow = 1.0f;
    lit.fx->glowQuality = HighlightQuality::Blurred;
    lit.fx->flipInXr = true;
    lit.fx->UpdateMaterialProperties();
    EXPECT_FALSE(engine::XRSettings::enabled());
    // 800 by 600 differs from the 640 by 360 screen, so the mask's size tells which source it was
    // taken from.
    engine::XRSettings::SetEyeTextureDesc(engine::RenderTextureDescriptor(800, 600, engine::RenderTextureFormat::ARGB32));
    engine::XRSettings::set_enabled(true);
    engine::Player::Step(2);
    EXPECT_TRUE(HighlightEffect::xrActive);
    EXPECT_EQ(lit.fx->sourceDescriptor.width, 800);
    EXPECT_EQ(lit.fx->sourceDescriptor.height, 600);
    // Only the size follows the eye texture; the mask keeps its single-channel format instead of
    // ARGB32.
    EXPECT_EQ(lit.fx->sourceDescriptor.colorFormat, engine::RenderTextureFormat::R8);
    EXPECT_EQ(lit.fx->glowComposeMaterial->GetVector(HighlightShaderIds::FlipId()), engine::Vector4(1, -1, 0, 0));

    engine::XRSettings::set_enabled(false);
    engine::Player::Step();
    EXPECT_FALSE(HighlightEffect::xrActive);
    EXPECT_EQ(lit.fx->sourceDescriptor.width, 640) << "the camera's pixel size";
    // With flipInXr set, the flip vector is (1, -1) only while XR renders, and one frame without
    // it brings back (0, 1).
    EXPECT_EQ(lit.fx->glowComposeMaterial->GetVector(HighlightShaderIds::FlipId()), engine::Vector4(0, 1, 0, 0));
}

TEST(HighlightRenderFeature, StencilOccludersAreDrawnOnceForTwoEffects) {
    Stage stage;
    Lit a("A"), b("B", 2.0f);
    for (Lit* l : {&a, &b}) {
        // Both effects ask to be seen through occluders, so each has a reason to have the wall
        // drawn. Sharing that work gives 2 draws for its two sub-meshes, where drawing per effect
        // would give 4.
        l->fx->seeThrough = SeeThroughMode::AlwaysWhenOccluded;
        l->fx->UpdateMaterialProperties();
    }
    auto wall = MeshObject("Wall", TriangleMesh(2));
    // Between the cameras at z -10 and the highlighted objects at z 0.
    wall->transform()->set_position({0, 0, -5});
    wall->AddComponent<HighlightOccluder>();
    engine::Player::Step(2);  // the wall's renderer is visible from the second frame
    EXPECT_EQ(DrawsWith(std::string(HighlightShaders::Occluder)), 2u) << "two sub-meshes, once";
    EXPECT_EQ(Executed("Main").size(), 2u);
}

TEST(HighlightRenderFeature, AHandlerThatDisablesEffectsDuringThePassIsSafe) {
    Stage stage;
    Lit first("First", 30.0f), second("Second", 20.0f), third("Third", 0.0f);
    first.fx->fadeOutDuration = 0.1f;
    // First is the farthest and so is recorded first. Its handler disables the other two while
    // they still wait their turn in the same pass, so the pass has to cope with effects that leave
    // during its loop.
    first.fx->highlightEnded.Add([&](engine::GameObject*) {
        second.fx->set_enabled(false);
        third.fx->set_enabled(false);
        return true;
    });
    engine::Player::Step();
    first.fx->SetHighlighted(false);
    // The player catches exceptions itself, so one thrown in the pass would show up only as a
    // higher count.
    const int64_t caught = engine::Player::exceptionsCaught();
    engine::Player::Step(10);  // the fade-out ends while the first effect records
    EXPECT_EQ(engine::Player::exceptionsCaught(), caught);
    EXPECT_FALSE(first.fx->highlighted);
    // First is still enabled and is the one instance left, but its highlight has ended, so no
    // buffer runs for it.
    EXPECT_TRUE(HighlightEffect::instances.size() == 1u);
    EXPECT_TRUE(Executed("Main").empty());
}

}  // namespace highlight_render_feature_test
