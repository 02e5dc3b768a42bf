/*
 * Runs renderer features inside a small pipeline and checks which passes ran and which commands
 * they recorded. Stage makes the pipeline the default and creates two cameras, so a single
 * Player::Step renders both. Passes, Commands and BlitsOf then read the engine's records for that
 * frame, the first two as lines of text, so that one list comparison covers content, order and
 * camera. Several tests also check that no command buffer is left outstanding, or count render
 * target allocations against a baseline.
 */
#include <gtest/gtest.h>

#include "rendering/features/CameraColorCopyFeature.h"
#include "rendering/features/FullScreenBlitFeature.h"
#include "rendering/features/MaterialFloatFeature.h"

#include "engine/Engine.h"
#include "engine/content/AssetFiles.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "render/RenderPipelineManager.h"
#include "render/ScriptableRenderContext.h"
#include "render/ScriptableRenderer.h"
#include "render/UniversalRenderPipelineAsset.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace engine;
using namespace orvane;

namespace game_render_features_test {

using Lines = std::vector<std::string>;

// A pipeline asset whose one renderer lists the given features, a 1920 x 1080 display, and two
// cameras: "Main" (game) and "Second" (game unless a type is given).
struct Stage {
    Ref<render::UniversalRenderPipelineAsset> asset = ScriptableObject::CreateInstance<render::UniversalRenderPipelineAsset>();
    Ref<render::UniversalRendererData> data = ScriptableObject::CreateInstance<render::UniversalRendererData>();
    Camera* main = nullptr;
    Camera* second = nullptr;

    // Fills the renderer data before handing it to the asset, then makes the asset the default
    // pipeline, which is what the cameras render with. The camera pointers are not owning; they
    // stay usable as long as the camera objects live.
    explicit Stage(std::vector<Ref<render::ScriptableRendererFeature>> features,
                   CameraType secondType = CameraType::Game) {
        for (auto& f : features) data->rendererFeatures.push_back(f);
        asset->AddRenderer(data);
        GraphicsSettings::set_defaultRenderPipeline(asset);
        Screen::SetResolution(1920, 1080, true);
        main = GameObject::Create("Main")->AddComponent<Camera>().get();
        second = GameObject::Create("Second")->AddComponent<Camera>().get();
        // The higher depth puts Second after Main, which the expected lists rely on. A target
        // texture overrides this and moves the camera to the front.
        second->set_depth(1);
        second->set_cameraType(secondType);
    }
    render::ScriptableRenderer& renderer() { return *asset->scriptableRenderer(); }
    // The passes of the last frame as "camera:pass@event".
    Lines Passes() {
        Lines out;
        // Records of earlier frames are still in the list, so they are filtered by the current
        // frame number, which stays that of the last step until the next one. The recorded order
        // is kept, so comparing lists also checks the order of execution.
        for (const render::PassRecord& r : renderer().passRecords())
            if (r.frame == Time::frameCount()) out.push_back(r.camera + ":" + r.pass + "@" + std::to_string(r.renderPassEvent));
        return out;
    }
};

// The last frame's commands of these buffers, as "camera|buffer|what".
Lines Commands(const std::vector<std::string>& buffers) {
    Lines out;
    for (const RenderRecord& r : Graphics::records()) {
        if (r.frame != Time::frameCount()) continue;
        // Leaves out commands from buffers the test did not ask about, so the expected lists hold
        // just the lines of the passes under test.
        if (std::find(buffers.begin(), buffers.end(), r.buffer) == buffers.end()) continue;
        const RenderCommand& c = r.command;
        std::string what;
        if (c.kind == RenderCommand::Kind::Blit) {
            // A blit without a material prints "mat:-"; a pass of -1 stands for all passes of the
            // material.
            what = "blit " + c.source.ToString() + ">" + c.target.ToString() + " mat:" +
                   (c.material ? c.material->name() : std::string("-")) + " pass:" + std::to_string(c.pass);
        } else if (c.kind == RenderCommand::Kind::SetGlobalTexture) {
            what = "global " + Shader::IdToName(c.nameID) + "=" + c.source.ToString();
        } else {
            // Other kinds appear by kind alone, which is enough to make an unexpected command
            // break a list comparison.
            what = ToString(c.kind);
        }
        out.push_back(r.camera + "|" + r.buffer + "|" + what);
    }
    return out;
}

// Returns whole commands of the last frame, for the fields that the text of Commands leaves out,
// such as the scale vector and the filter.
std::vector<RenderCommand> BlitsOf(const std::string& buffer) {
    std::vector<RenderCommand> out;
    for (const RenderRecord& r : Graphics::RecordsOf(RenderCommand::Kind::Blit))
        if (r.buffer == buffer && r.frame == Time::frameCount()) out.push_back(r.command);
    return out;
}

// The name is how a test recognises the material later, as in "mat:Fade".
Ref<Material> NamedMaterial(const std::string& name) {
    Ref<Material> m = Object::New<Material>();
    m->set_name(name);
    return m;
}

// Sets the renderer's camera colour target to dynamic scaling while the renderer executes.
class ScaledColorFeature : public render::ScriptableRendererFeature {
public:
    Vector2 factor{1.0f, 1.0f};
    void Create() override {}
    // Called for each camera, so both cameras' colour targets carry the factor by the time the
    // draw reads it.
    void AddRenderPasses(render::ScriptableRenderer& renderer, render::RenderingData&) override {
        renderer.cameraColorTargetHandle()->SetScaling(true, factor);
    }
};

// Stands for the pipeline's own late passes: post-processing (600) and after rendering (1000).
class LatePass : public render::ScriptableRenderPass {
public:
    LatePass(std::string name, int32_t e) {
        set_passName(std::move(name));
        set_renderPassEvent(e);
    }
    // Empty because just the pass's place in the order matters, not what it draws.
    void Execute(render::ScriptableRenderContext&, render::RenderingData&) override {}
};
// The passes are members because the renderer is given plain pointers to them, which must stay
// valid while the frame is rendered.
class LatePassesFeature : public render::ScriptableRendererFeature {
public:
    LatePass post{"PostProcessPass", 600};
    LatePass last{"FinalBlitPass", 1000};
    void Create() override {}
    void AddRenderPasses(render::ScriptableRenderer& renderer, render::RenderingData&) override {
        // Enqueued against their event order, 1000 before 600, so the expected order can come only
        // from sorting by event.
        renderer.EnqueuePass(&last);
        renderer.EnqueuePass(&post);
    }
};


TEST(MaterialFloatFeature, SetsTheValueAtEachExecutionAndDrawsOverTheCameraColour) {
    auto feature = ScriptableObject::CreateInstance<MaterialFloatFeature>();
    Ref<Material> m = NamedMaterial("Fade");
    feature->settings.material = m;
    Stage stage({feature});
    std::map<std::string, float> seen;
    render::RenderPipelineManager::beginCameraRendering() += [&](render::ScriptableRenderContext&, Camera* c) {
        // One feature serves both cameras. Changing the value just before each camera shows
        // whether the pass reads it per camera: a value read once per frame would give both the
        // same number.
        feature->settings.value = c == stage.main ? 0.25f : 0.75f;
    };
    render::RenderPipelineManager::endCameraRendering() += [&](render::ScriptableRenderContext&, Camera* c) {
        // Read at the end of each camera, since the second camera overwrites the property on the
        // shared material.
        seen[c->name()] = m->GetFloat(MaterialFloatPass::kFloatPropertyName);
    };
    Player::Step();
    EXPECT_EQ(seen, (std::map<std::string, float>{{"Main", 0.25f}, {"Second", 0.75f}}));
    EXPECT_EQ(Commands({MaterialFloatPass::kProfilingName}),
              (Lines{"Main|MaterialFloatPass|blit CameraTarget>CameraTarget mat:Fade pass:0",
                     "Second|MaterialFloatPass|blit CameraTarget>CameraTarget mat:Fade pass:0"}));
    // Without a passEvent in the settings the pass sits at 1000, after rendering.
    EXPECT_EQ(stage.Passes(), (Lines{"Main:MaterialFloatPass@1000", "Second:MaterialFloatPass@1000"}));
    // Every command buffer taken from the pool during the frame was given back.
    EXPECT_EQ(render::CommandBufferPool::outstanding(), 0);
}

TEST(MaterialFloatFeature, KeepsThePassItBuiltFirst) {
    auto feature = ScriptableObject::CreateInstance<MaterialFloatFeature>();
    feature->settings.material = NamedMaterial("First");
    feature->settings.passEvent = render::RenderPassEvent::AfterRenderingPostProcessing;
    Stage stage({feature});
    // The first frame must run before the settings change, as it pins the material and the event
    // that the later frame is compared with.
    Player::Step();
    MaterialFloatPass* pass = feature->pass();
    ASSERT_NE(pass, nullptr);

    Ref<Material> later = NamedMaterial("Later");
    feature->settings.material = later;
    feature->settings.passEvent = render::RenderPassEvent::BeforeRenderingOpaques;
    feature->settings.value = 3.0f;
    // Even a validation after the change does not build a new pass: the pointer, event 600 and
    // material "First" all stay.
    feature->OnValidate();
    Player::Step();
    EXPECT_EQ(feature->pass(), pass);
    EXPECT_EQ(stage.Passes(), (Lines{"Main:MaterialFloatPass@600", "Second:MaterialFloatPass@600"}));
    const std::vector<RenderCommand> blits = BlitsOf(MaterialFloatPass::kProfilingName);
    ASSERT_EQ(blits.size(), 2u);
    for (const RenderCommand& b : blits) EXPECT_EQ(b.material->name(), "First");
    // The value is the exception. It is taken from the settings at each run, so the new 3 reaches
    // the old material.
    EXPECT_EQ(pass->material()->GetFloat(MaterialFloatPass::kFloatPropertyName), 3.0f);
    // The later material was never written to; a single write would have added the property.
    EXPECT_FALSE(later->HasProperty(MaterialFloatPass::kFloatPropertyName));
}

TEST(MaterialFloatFeature, SkipsSceneViews) {
    auto feature = ScriptableObject::CreateInstance<MaterialFloatFeature>();
    feature->settings.material = NamedMaterial("Fade");
    Stage stage({feature}, CameraType::SceneView);
    Player::Step();
    // The scene view camera leaves no line at all, while the game camera draws as usual.
    EXPECT_EQ(Commands({MaterialFloatPass::kProfilingName}),
              (Lines{"Main|MaterialFloatPass|blit CameraTarget>CameraTarget mat:Fade pass:0"}));
}

TEST(MaterialFloatFeature, DrawsNothingWithoutAMaterial) {
    auto feature = ScriptableObject::CreateInstance<MaterialFloatFeature>();
    Stage stage({feature});
    Player::Step();
    // The pass is still queued and run for both cameras. The missing material shows only in the
    // absence of a blit, and the command buffer must be returned on that path too.
    EXPECT_EQ(stage.Passes(), (Lines{"Main:MaterialFloatPass@1000", "Second:MaterialFloatPass@1000"}));
    EXPECT_TRUE(BlitsOf(MaterialFloatPass::kProfilingName).empty());
    EXPECT_EQ(render::CommandBufferPool::outstanding(), 0);
}

TEST(CameraColorCopyFeature, DrawsBeforeOpaquesForEveryCameraAndCopiesGameCamerasAfterTransparents) {
    auto feature = ScriptableObject::CreateInstance<CameraColorCopyFeature>();
    feature->settings.material = NamedMaterial("Refract");
    // A preview camera as the second one separates the two passes: it should get the draw but not
    // the copy.
    Stage stage({feature}, CameraType::Preview);
    const std::string name = CameraColorCopyFeature::kDefaultTextureName;
    const std::string target = "tex:" + name;
    const Lines buffers{CameraColorCopyPass::kProfilingName, GlobalTextureDrawPass::kProfilingName};
    // Frame 1 draws before anything was copied; frame 2 draws what frame 1 copied: the copy comes last.
    for (int frame = 0; frame < 2; ++frame) {
        Player::Step();
        // The copy pass is listed for Second as well; it runs there but records nothing, as the
        // command list below shows.
        EXPECT_EQ(stage.Passes(), (Lines{"Main:GlobalTextureDrawPass@250", "Main:CameraColorCopyPass@500",
                                         "Second:GlobalTextureDrawPass@250", "Second:CameraColorCopyPass@500"}));
        // Within the draw, the global texture is bound before the blit that uses it. The copy
        // follows as a plain blit without a material. Both frames record the same lines, as the
        // target exists before its first copy.
        EXPECT_EQ(Commands(buffers),
                  (Lines{"Main|GlobalTextureDraw|global " + name + "=" + target,
                         "Main|GlobalTextureDraw|blit CameraTarget>CurrentActive mat:Refract pass:0",
                         "Main|CameraColorCopy|blit CameraTarget>" + target + " mat:- pass:-1",
                         "Second|GlobalTextureDraw|global " + name + "=" + target,
                         "Second|GlobalTextureDraw|blit CameraTarget>CurrentActive mat:Refract pass:0"}));
    }
    const std::vector<RenderCommand> draws = BlitsOf(GlobalTextureDrawPass::kProfilingName);
    ASSERT_EQ(draws.size(), 2u);
    // Scale 1 and offset 0: the colour target is not dynamically scaled here.
    EXPECT_EQ(draws[0].vector, Vector4(1, 1, 0, 0));
    EXPECT_EQ(BlitsOf(CameraColorCopyPass::kProfilingName).at(0).filter, FilterMode::Point)
        << "the camera target has no texture of its own to filter";
    EXPECT_EQ(Shader::GetGlobalTexture(name), feature->target()->rt());
    // The draw keeps what the target already holds instead of clearing it first.
    EXPECT_EQ(feature->drawPass()->clearFlag(), ClearFlag::None);
    EXPECT_EQ(render::CommandBufferPool::outstanding(), 0);

    // Without a material the draw records nothing; the copy goes on.
    feature->settings.material = {};
    Player::Step();
    // Without a material the global binding goes too, not just the blit, so the copy for Main is
    // the one line left.
    EXPECT_EQ(Commands(buffers), (Lines{"Main|CameraColorCopy|blit CameraTarget>" + target + " mat:- pass:-1"}));
}

TEST(CameraColorCopyFeature, PublishesUnderTheSettingsNameOrTheDefault) {
    // The counters run on across tests, so differences from this point are compared instead of
    // absolute numbers.
    const int total0 = render::RTHandles::totalAllocations();
    const int live0 = render::RTHandles::liveAllocations();  // targets of earlier tests' pipelines
    auto feature = ScriptableObject::CreateInstance<CameraColorCopyFeature>();
    feature->settings.material = NamedMaterial("Refract");
    Stage stage({feature});
    struct Case {
        std::string textureName;
        std::string published;
    };
    // Default, custom, then default again. The return to the first name matters: its target was
    // released in between, so it has to be allocated anew.
    for (const Case& c : {Case{"", CameraColorCopyFeature::kDefaultTextureName}, Case{"_ScreenGrab", "_ScreenGrab"},
                          Case{"", CameraColorCopyFeature::kDefaultTextureName}}) {
        feature->settings.textureName = c.textureName;
        // The changed name is picked up by the next frame without a call to OnValidate.
        Player::Step();
        EXPECT_EQ(feature->target()->name(), c.published);
        EXPECT_EQ(feature->drawPass()->TextureName(), c.published);
        // This query is not limited to the current frame, so the last entry is taken as the
        // newest.
        const auto globals = Graphics::RecordsOf(RenderCommand::Kind::SetGlobalTexture, "Main");
        ASSERT_FALSE(globals.empty());
        EXPECT_EQ(Shader::IdToName(globals.back().command.nameID), c.published);
        EXPECT_EQ(Shader::GetGlobalTexture(c.published), feature->target()->rt());
    }
    EXPECT_EQ(render::RTHandles::totalAllocations() - total0, 3) << "a new name is a new target";
    // Three targets were made but one is alive: each rename releases the target it replaces.
    EXPECT_EQ(render::RTHandles::liveAllocations() - live0, 1);
}

TEST(CameraColorCopyFeature, ScalesTheDrawByTheCameraTargetsDynamicScale) {
    auto scaled = ScriptableObject::CreateInstance<ScaledColorFeature>();
    scaled->factor = Vector2(0.5f, 0.75f);
    auto feature = ScriptableObject::CreateInstance<CameraColorCopyFeature>();
    feature->settings.material = NamedMaterial("Refract");
    // The scaling feature is listed ahead of the copy feature, so the scale is in place before the
    // draw is set up.
    Stage stage({scaled, feature});
    Player::Step();
    const std::vector<RenderCommand> draws = BlitsOf(GlobalTextureDrawPass::kProfilingName);
    ASSERT_EQ(draws.size(), 2u);
    // x and y carry the scale, here 0.5 and 0.75; z and w are the offset and stay 0.
    for (const RenderCommand& d : draws) EXPECT_EQ(d.vector, Vector4(0.5f, 0.75f, 0, 0));
}

TEST(CameraColorCopyFeature, ReallocatesTheTargetOnlyWhenTheCameraSizeChangesAndReleasesItOnDispose) {
    const int total0 = render::RTHandles::totalAllocations();
    const int live0 = render::RTHandles::liveAllocations();
    auto feature = ScriptableObject::CreateInstance<CameraColorCopyFeature>();
    Stage stage({feature}, CameraType::SceneView);
    // Four samples on the pipeline make the check for one sample below meaningful: the copy must
    // not take over the camera's multisampling.
    stage.asset->set_msaaSampleCount(4);
    Player::Step(3);
    ASSERT_TRUE(feature->target());
    const RenderTexture* rt = feature->target()->rt();
    ASSERT_NE(rt, nullptr);
    // Three frames with two cameras of the same size share a single allocation.
    EXPECT_EQ(render::RTHandles::totalAllocations() - total0, 1);
    const RenderTextureDescriptor d = rt->descriptor();
    EXPECT_EQ(d.width, 1920);
    EXPECT_EQ(d.height, 1080);
    EXPECT_EQ(d.msaaSamples, 1);
    // The copy holds colour alone, so it has no depth buffer.
    EXPECT_EQ(d.depthBufferBits, 0);
    EXPECT_EQ(rt->filterMode(), FilterMode::Bilinear);
    EXPECT_EQ(rt->wrapMode(), TextureWrapMode::Clamp);
    EXPECT_EQ(rt->anisoLevel(), 1);

    Screen::SetResolution(1280, 720, true);
    // The first of the two frames replaces the target, the second reuses the new one. That brings
    // the total to 2, with one alive.
    Player::Step(2);
    EXPECT_EQ(render::RTHandles::totalAllocations() - total0, 2);
    EXPECT_EQ(render::RTHandles::liveAllocations() - live0, 1);
    EXPECT_EQ(feature->target()->rt()->width(), 1280);

    // This shared pointer keeps the handle object itself alive after the feature is destroyed, so
    // that its released state can still be read.
    std::shared_ptr<render::RTHandle> target = feature->target();
    Object::DestroyImmediate(feature.get());
    EXPECT_TRUE(target->released());
    EXPECT_EQ(render::RTHandles::liveAllocations(), live0);
    // The renderer data still lists the destroyed feature, and a frame must render with that entry
    // in place.
    Player::Step();
}

TEST(FullScreenBlitFeature, BlitsWhiteThroughEveryPassIntoEachCameraAfterPostProcessing) {
    auto feature = ScriptableObject::CreateInstance<FullScreenBlitFeature>();
    feature->material = NamedMaterial("Vignette");
    // Gives the blit something to come after: without these two passes the list could not show
    // that 1002 runs behind post-processing and the final blit.
    auto late = ScriptableObject::CreateInstance<LatePassesFeature>();
    Stage stage({feature, late});
    Ref<RenderTexture> texture = Object::New<RenderTexture>(320, 180, 0);
    texture->set_name("Minimap");
    // The target texture has two effects here: Second renders before Main, and its blit goes into
    // "Minimap" instead of the camera target.
    stage.second->set_targetTexture(texture.get());
    std::vector<int32_t> submits;
    render::RenderPipelineManager::endContextRendering() +=
        [&](render::ScriptableRenderContext& context, const std::vector<Camera*>&) {
            // Collected in a list, so the check also shows that the callback ran once for the
            // frame.
            submits.push_back(context.submitCount());
        };
    Player::Step();
    // Cameras with a target texture render first.
    EXPECT_EQ(stage.Passes(), (Lines{"Second:PostProcessPass@600", "Second:FinalBlitPass@1000",
                                     "Second:FullScreenBlitPass@1002", "Main:PostProcessPass@600",
                                     "Main:FinalBlitPass@1000", "Main:FullScreenBlitPass@1002"}));
    // The source is the built-in white texture, so the picture comes from the material alone, and
    // -1 runs all of its passes.
    EXPECT_EQ(Commands({FullScreenBlitPass::BlitBufferName}),
              (Lines{"Second|FullScreenBlit|blit tex:UnityWhite>tex:Minimap mat:Vignette pass:-1",
                     "Main|FullScreenBlit|blit tex:UnityWhite>CameraTarget mat:Vignette pass:-1"}));
    // One submit for each camera's blit; the test without a material counts 0.
    EXPECT_EQ(submits, (std::vector<int32_t>{2}));
    EXPECT_EQ(render::CommandBufferPool::outstanding(), 0);
}

TEST(FullScreenBlitFeature, TheBlitGoesIntoTheTextureTheCameraIsDrawingInto) {
    auto feature = ScriptableObject::CreateInstance<FullScreenBlitFeature>();
    feature->material = NamedMaterial("Vignette");
    Stage stage({feature});
    Ref<RenderTexture> target = Object::New<RenderTexture>(320, 180, 0);
    target->set_name("Minimap");
    Ref<RenderTexture> working = Object::New<RenderTexture>(320, 180, 0);
    working->set_name("Working");
    stage.second->set_targetTexture(target.get());
    // The pipeline draws the second camera into a working texture of its own.
    render::RenderPipelineManager::beginCameraRendering() += [&](render::ScriptableRenderContext&, Camera* camera) {
        // Set when the camera begins, before its passes run. The blit must follow this active
        // texture, not the target texture "Minimap" assigned above.
        if (camera == stage.second) camera->SetActiveTexture(working.get());
    };
    Player::Step();
    // Main was given no active texture, so its blit still goes to the camera target.
    EXPECT_EQ(Commands({FullScreenBlitPass::BlitBufferName}),
              (Lines{"Second|FullScreenBlit|blit tex:UnityWhite>tex:Working mat:Vignette pass:-1",
                     "Main|FullScreenBlit|blit tex:UnityWhite>CameraTarget mat:Vignette pass:-1"}));
    EXPECT_FALSE(stage.second->activeTexture()) << "none once the camera has rendered";
}

TEST(FullScreenBlitFeature, WithoutAMaterialThePassRunsAndRecordsNothing) {
    auto feature = ScriptableObject::CreateInstance<FullScreenBlitFeature>();
    Stage stage({feature});
    // Starts at -1 so that the 0 expected below can only come from the callback.
    int32_t submits = -1;
    render::RenderPipelineManager::endContextRendering() +=
        [&](render::ScriptableRenderContext& context, const std::vector<Camera*>&) { submits = context.submitCount(); };
    Player::Step();
    EXPECT_EQ(stage.Passes(), (Lines{"Main:FullScreenBlitPass@1002", "Second:FullScreenBlitPass@1002"}));
    EXPECT_TRUE(Commands({FullScreenBlitPass::BlitBufferName}).empty());
    // With nothing recorded, the pass does not submit the context either.
    EXPECT_EQ(submits, 0);

    // The pass takes the material when the feature is created again.
    feature->material = NamedMaterial("Vignette");
    // Setting the field alone does not reach the pass that already exists, so this frame still
    // records nothing.
    Player::Step();
    EXPECT_TRUE(Commands({FullScreenBlitPass::BlitBufferName}).empty());
    // Validation creates the pass again with the new material, and the next frame has two blits,
    // one per camera. MaterialFloatFeature differs: it keeps its first pass.
    feature->OnValidate();
    Player::Step();
    EXPECT_EQ(Commands({FullScreenBlitPass::BlitBufferName}).size(), 2u);
}

TEST(GameRenderFeatures, LoadFromDataAssetFiles) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "orvane-game-render-features";
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& file, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is returned and loaded.
        std::ofstream(dir / file) << text;
        return dir / file;
    };
    // The settings are a nested object, and the event is given as its number: 600 is read back as
    // AfterRenderingPostProcessing.
    AssetFiles::Loaded a = AssetFiles::DataAsset(write(
        "Fade.json", R"({"type": "MaterialFloatFeature", "fields": {"settings": {"passEvent": 600, "value": 0.5}}})"));
    // The loader returns a general asset, so the cast checks that the "type" text led to the right
    // class. The pointer borrows from the loaded result, which has to outlive it.
    auto* fade = dynamic_cast<MaterialFloatFeature*>(a.asset.get());
    ASSERT_NE(fade, nullptr) << a.error;
    EXPECT_EQ(fade->settings.passEvent, render::RenderPassEvent::AfterRenderingPostProcessing);
    EXPECT_EQ(fade->settings.value, 0.5f);

    AssetFiles::Loaded b = AssetFiles::DataAsset(
        write("Copy.json", R"({"type": "CameraColorCopyFeature", "fields": {"settings": {"textureName": "_Grab"}}})"));
    auto* copy = dynamic_cast<CameraColorCopyFeature*>(b.asset.get());
    ASSERT_NE(copy, nullptr) << b.error;
    EXPECT_EQ(copy->settings.textureName, "_Grab");

    // An empty field list is valid and leaves the feature at its defaults.
    AssetFiles::Loaded c = AssetFiles::DataAsset(write("Blit.json", R"({"type": "FullScreenBlitFeature", "fields": {}})"));
    EXPECT_NE(dynamic_cast<FullScreenBlitFeature*>(c.asset.get()), nullptr) << c.error;
    EXPECT_TRUE(a.problems.empty() && b.problems.empty() && c.problems.empty());
}

}  // namespace game_render_features_test
