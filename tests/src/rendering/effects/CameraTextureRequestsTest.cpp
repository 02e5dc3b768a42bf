/*
 * Runs three effect components against a camera tagged as the main one and checks what they ask of
 * it: a command buffer that copies the image, a colour texture or a depth texture. The camera is
 * created before the component, because a request is made on the enable or in the first frame
 * after it. Requests are state on the camera, so the tests also check that a disable takes them
 * back and restores what was set earlier. Other tests cover the particle values one component
 * scales, the material and transform another changes, and scenes with no main camera.
 */
#include "rendering/effects/DepthDecalSwitch.h"
#include "rendering/effects/EmissionDensityScaler.h"
#include "rendering/effects/GrabPassCommandBuffer.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Gizmos.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"
#include "render/UniversalAdditionalCameraData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace camera_texture_requests_test {

using namespace engine;

// The tag makes this the main camera, which the components look for. Passing false leaves out the
// data object that holds the texture requests, for the test of a camera without it.
Ref<Camera> MainCamera(bool withPipelineData = true) {
    auto go = GameObject::Create("Main Camera");
    go->set_tag("MainCamera");
    auto cam = go->AddComponent<Camera>();
    if (withPipelineData) go->AddComponent<render::UniversalAdditionalCameraData>();
    return cam;
}

// Returns a plain pointer that owns nothing. Callers dereference it at once, so it is meant for
// cameras made with the pipeline data.
render::UniversalAdditionalCameraData* DataOf(const Ref<Camera>& cam) {
    return cam->GetComponent<render::UniversalAdditionalCameraData>().get();
}

// Looks at one camera event, so an empty result means nothing is attached at that point, not that
// the camera has no buffers at all.
std::vector<CommandBuffer*> GrabBuffers(const Ref<Camera>& cam) {
    return cam->GetCommandBuffers(CameraEvent::BeforeForwardAlpha);
}

TEST(CameraTextureRequests, TheGrabBufferCopiesTheImageIntoRgb565OrTheDefaultFormat) {
    for (const bool rgb565 : {true, false}) {
        // Has to come before the component is added: the commands are inspected without running a
        // frame, so the format is already chosen by then.
        SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat::RGB565, rgb565);
        auto cam = MainCamera();
        cam->gameObject()->AddComponent<GrabPassCommandBuffer>();
        const auto buffers = GrabBuffers(cam);
        // An ASSERT, because the lines below index the first buffer; the command count is guarded
        // in the same way.
        ASSERT_EQ(buffers.size(), 1u);
        EXPECT_EQ(buffers[0]->name(), GrabPassCommandBuffer::GrabBufferName);
        const auto& commands = buffers[0]->commands();
        ASSERT_EQ(commands.size(), 4u);
        const int32_t id = Shader::PropertyToID(GrabPassCommandBuffer::GrabTextureProperty);
        EXPECT_EQ(commands[0].kind, RenderCommand::Kind::GetTemporaryRT);
        EXPECT_EQ(commands[0].nameID, id);
        // A size of -1 stands for the camera's own pixel size, so the buffer needs no rebuild for
        // another resolution. The rendered part below confirms it with 320 by 200.
        EXPECT_EQ(commands[0].descriptor.width, -1);
        EXPECT_EQ(commands[0].descriptor.height, -1);
        EXPECT_EQ(commands[0].descriptor.depthBufferBits, 0);
        EXPECT_EQ(commands[0].filter, FilterMode::Bilinear);
        EXPECT_EQ(commands[0].descriptor.colorFormat,
                  rgb565 ? RenderTextureFormat::RGB565 : RenderTextureFormat::Default);
        EXPECT_EQ(commands[1].kind, RenderCommand::Kind::Blit);
        EXPECT_EQ(commands[1].source.type, BuiltinRenderTextureType::CurrentActive);
        EXPECT_EQ(commands[1].target, RenderTargetIdentifier(id));
        // The last two commands publish the one temporary texture under two global names, so a
        // single blit serves both.
        EXPECT_EQ(commands[2].nameID, Shader::PropertyToID(GrabPassCommandBuffer::GrabGlobalTextureA));
        EXPECT_EQ(commands[3].nameID, Shader::PropertyToID(GrabPassCommandBuffer::GrabGlobalTextureB));
        EXPECT_EQ(commands[3].source, RenderTargetIdentifier(id));
        // Destroyed at once and not at the end of a frame, as no frame runs before the next round
        // creates another main camera.
        Object::DestroyImmediate(cam->gameObject().get());
    }
    // The setting is global and the last round left it false, so it is put back for the tests that
    // follow.
    SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat::RGB565, true);

    // Rendered, the copy lands in a texture of the camera's size under both global names.
    auto cam = MainCamera();
    // Width and height differ, so a swap of the two would show.
    cam->set_pixelRect(Rect(0, 0, 320, 200));
    cam->gameObject()->AddComponent<GrabPassCommandBuffer>();
    Player::Step();
    const auto blits = Graphics::RecordsOf(RenderCommand::Kind::Blit, "Main Camera");
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].buffer, GrabPassCommandBuffer::GrabBufferName);
    Texture* grabbed = Shader::GetGlobalTexture(GrabPassCommandBuffer::GrabGlobalTextureA);
    ASSERT_NE(grabbed, nullptr);
    EXPECT_EQ(grabbed, Shader::GetGlobalTexture(GrabPassCommandBuffer::GrabGlobalTextureB));
    EXPECT_EQ(grabbed->width(), 320);
    EXPECT_EQ(grabbed->height(), 200);
}

TEST(CameraTextureRequests, TheGrabBufferIsAttachedExactlyWhileUseGrabIsSet) {
    auto cam = MainCamera();
    auto grab = cam->gameObject()->AddComponent<GrabPassCommandBuffer>();
    // Attached by the enable itself, before any frame has run.
    EXPECT_TRUE(grab->attached);
    // The field is read in the component's update, so a change takes effect with the next frame
    // and not at the assignment.
    grab->useGrab = false;
    Player::Step();
    EXPECT_TRUE(GrabBuffers(cam).empty());
    EXPECT_FALSE(grab->attached);
    // A second frame with the flag still off must neither attach the buffer again nor trip over
    // one already removed.
    Player::Step();
    EXPECT_TRUE(GrabBuffers(cam).empty());
    grab->useGrab = true;
    Player::Step();
    EXPECT_EQ(GrabBuffers(cam).size(), 1u);

    // The camera never keeps the buffer past a disable or the component's end.
    grab->set_enabled(false);
    // Checked without a step: a disable detaches at once, unlike a change of useGrab.
    EXPECT_TRUE(GrabBuffers(cam).empty());
    grab->set_enabled(true);
    EXPECT_EQ(GrabBuffers(cam).size(), 1u);
    Object::Destroy(grab.get());
    // Destroy takes effect at the end of the frame, so the component is still there until this
    // step has run.
    Player::Step();
    EXPECT_FALSE(grab);
    EXPECT_EQ(cam->commandBufferCount(), 0);
    Player::Step();  // renders without the freed buffer
}

TEST(CameraTextureRequests, HdrIsTheMainCamerasSetting) {
    // Needs a scene without a main camera, where the answer is false. A new camera allows HDR
    // until told otherwise.
    EXPECT_FALSE(GrabPassCommandBuffer::IsCameraHdr());
    auto cam = MainCamera();
    EXPECT_TRUE(GrabPassCommandBuffer::IsCameraHdr());
    cam->set_allowHDR(false);
    EXPECT_FALSE(GrabPassCommandBuffer::IsCameraHdr());
}

TEST(CameraTextureRequests, TheScalerHalvesCountsRatesAndBurstsAndKeepsOnes) {
    auto go = GameObject::Create("Smoke");
    go->SetActive(false);
    auto ps = go->AddComponent<ParticleSystem>();
    ps->main().set_maxParticles(101);
    // The lower constant is larger than the upper one here: 4 is halved to 2, while the 1 is kept
    // and does not become 0.5.
    ps->emission().set_rateOverTime(MinMaxCurve(4.0f, 1.0f));
    ps->emission().set_rateOverDistance(MinMaxCurve(3.0f, 6.0f));
    // A burst holds a time and a count, or a time with a lower and an upper count. Halves are
    // truncated and a 1 stays: 3 and 1 become 1 and 1, 2 and 5 become 1 and 2.
    const std::vector<ParticleSystem::Burst> bursts = {{0.0f, 30}, {0.5f, 1}, {1.0f, 3, 1}, {1.5f, 2, 5}};
    ps->emission().SetBursts(bursts);
    go->AddComponent<EmissionDensityScaler>();
    go->SetActive(true);
    // The scaling happens once, in the component's start, so the values have to be set before this
    // frame.
    Player::Step();  // start

    EXPECT_EQ(ps->main().maxParticles(), 50);
    EXPECT_FLOAT_EQ(ps->emission().rateOverTime().constantMin(), 2.0f);
    EXPECT_FLOAT_EQ(ps->emission().rateOverTime().constantMax(), 1.0f);
    EXPECT_FLOAT_EQ(ps->emission().rateOverDistance().constantMin(), 1.5f);
    EXPECT_FLOAT_EQ(ps->emission().rateOverDistance().constantMax(), 3.0f);
    std::vector<std::pair<int, int>> counts;
    for (int32_t i = 0; i < ps->emission().burstCount(); ++i)
        counts.emplace_back(ps->emission().GetBurst(i).minCount(), ps->emission().GetBurst(i).maxCount());
    EXPECT_EQ(counts, (std::vector<std::pair<int, int>>{{15, 15}, {1, 1}, {1, 1}, {1, 2}}));

    // A limit of 1 stays 1; a constant rate (lower constant 0) scales its upper one; the rate over
    // distance only with a lower constant above 1; a system that does not emit keeps its rates.
    auto scaler = go->GetComponent<EmissionDensityScaler>();
    ps->main().set_maxParticles(1);
    ps->emission().set_rateOverTime(10.0f);
    ps->emission().set_rateOverDistance(MinMaxCurve(1.0f, 8.0f));
    // The factor works on the current values, not on the authored ones. Burst 0 went from 30 to 15
    // at the start and falls to 7 here, so repeated calls thin the system further.
    scaler->ScaleEmission(0.5f);
    EXPECT_EQ(ps->main().maxParticles(), 1);
    EXPECT_FLOAT_EQ(ps->emission().rateOverTime().constant(), 5.0f);
    EXPECT_FLOAT_EQ(ps->emission().rateOverDistance().constantMax(), 8.0f);
    EXPECT_EQ(ps->emission().GetBurst(0).minCount(), 7);  // 7.5 truncated
    ps->main().set_maxParticles(40);
    // With emission off the particle limit is still halved, from 40 to 20, but rates and bursts
    // keep the results of the previous call.
    ps->emission().set_enabled(false);
    scaler->ScaleEmission(0.5f);
    EXPECT_EQ(ps->main().maxParticles(), 20);
    EXPECT_FLOAT_EQ(ps->emission().rateOverTime().constant(), 5.0f);
    EXPECT_EQ(ps->emission().GetBurst(0).minCount(), 7);
}

TEST(CameraTextureRequests, TheScalerRequestsTheColourTextureWhileEnabledAndOnlyWithAMainCamera) {
    // No main camera, then one without the pipeline's data: no request and no error.
    auto first = GameObject::Create("Haze")->AddComponent<EmissionDensityScaler>();
    Player::Step();
    // The disable has to cope as well: there is no camera whose earlier setting could be restored.
    first->set_enabled(false);
    auto bare = MainCamera(false);
    auto second = GameObject::Create("Haze")->AddComponent<EmissionDensityScaler>();
    Player::Step();
    second->set_enabled(false);
    // The component must not add the missing data to the camera by itself.
    EXPECT_FALSE(bare->GetComponent<render::UniversalAdditionalCameraData>());
    // Removed so that the lookup below finds the complete camera and not this one.
    Object::DestroyImmediate(bare->gameObject().get());

    auto cam = MainCamera();
    auto scaler = GameObject::Create("Haze")->AddComponent<EmissionDensityScaler>();
    EXPECT_TRUE(DataOf(cam)->requiresColorTexture());
    // Holds the camera's flag as it was before the request, which is what a disable writes back.
    EXPECT_FALSE(scaler->savedColorRequest);
    scaler->set_enabled(false);
    EXPECT_FALSE(DataOf(cam)->requiresColorTexture());

    // With the flag already set by someone else, a disable that simply cleared it would cancel
    // that other request.
    DataOf(cam)->set_requiresColorTexture(true);
    scaler->set_enabled(true);
    scaler->set_enabled(false);
    EXPECT_TRUE(DataOf(cam)->requiresColorTexture());  // the earlier request comes back
}

// A decal quad with its own shared material.
struct Decal {
    Ref<GameObject> go;
    Ref<Material> material;
    Ref<DepthDecalSwitch> decal;
    // Also runs one frame, so a test that needs a main camera has to create it before constructing
    // a Decal.
    explicit Decal(bool useDepth) {
        go = GameObject::Create("Scorch");
        go->SetActive(false);
        // The three coordinates differ, so a shift on the wrong axis would be noticed.
        go->transform()->set_localPosition(Vector3(1, 2, 3));
        go->transform()->set_localScale(Vector3(2, 2, 2));
        material = Object::New<Material>();
        go->AddComponent<MeshRenderer>()->set_sharedMaterial(material.get());
        decal = go->AddComponent<DepthDecalSwitch>();
        decal->useDepthTexture = useDepth;
        go->SetActive(true);
        Player::Step();  // start
    }
};

TEST(CameraTextureRequests, TheDecalSwitchSetsItsMaterialAndFlattensWithoutTheDepthTexture) {
    auto cam = MainCamera();
    Decal deep(true);
    EXPECT_TRUE(DataOf(cam)->requiresDepthTexture());
    EXPECT_FALSE(deep.material->IsKeywordEnabled(DepthDecalSwitch::DepthDecalKeyword));
    EXPECT_EQ(deep.material->GetInt(DepthDecalSwitch::DepthDecalTestProperty), 5);
    EXPECT_EQ(deep.go->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(deep.go->transform()->localScale(), Vector3(2, 2, 2));
    deep.decal->set_enabled(false);
    EXPECT_FALSE(DataOf(cam)->requiresDepthTexture());  // the request from before the start

    // The first decal has handed its depth request back by now, so a request seen below could only
    // come from this one.
    Decal flat(false);
    EXPECT_FALSE(DataOf(cam)->requiresDepthTexture());
    EXPECT_TRUE(flat.material->IsKeywordEnabled(DepthDecalSwitch::DepthDecalKeyword));
    EXPECT_EQ(flat.material->GetInt(DepthDecalSwitch::DepthDecalTestProperty), 4);
    // Flattening moves the decal 0.1 along its local z and squeezes its y scale from 2 to 0.001; x
    // and z scale stay.
    EXPECT_EQ(flat.go->transform()->localPosition(), Vector3(1, 2, 3.1f));
    EXPECT_EQ(flat.go->transform()->localScale(), Vector3(2, 0.001f, 2));

    // Its gizmo is a unit cube in the object's own space.
    Gizmos::DrawScene();
    ASSERT_FALSE(Gizmos::Recorded().empty());
    // Takes the last record, so it relies on this decal's gizmo being drawn last.
    const GizmoRecord& cube = Gizmos::Recorded().back();
    EXPECT_EQ(cube.shape, GizmoShape::WireCube);
    EXPECT_EQ(cube.size, Vector3::one());
    EXPECT_EQ(cube.color, Color::white());
    const Transform& t = *flat.go->transform();
    // The cube itself has size one; the world matrix gives it the flattened shape and the place of
    // the object.
    EXPECT_EQ(cube.matrix, Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale()));
}

TEST(CameraTextureRequests, TheDecalSwitchWorksWithoutAMainCamera) {
    // No camera exists, yet the material is still switched, and the disable must not need one
    // either.
    Decal flat(false);
    EXPECT_EQ(flat.material->GetInt(DepthDecalSwitch::DepthDecalTestProperty), 4);
    flat.decal->set_enabled(false);
}

}  // namespace camera_texture_requests_test
}  // namespace orvane
