/*
 * Checks the camera helpers: one shears an orthographic projection, one mirrors another camera's
 * pose and lens, one copies a projection matrix after a delay, and one keeps fog out of a single
 * camera's rendering. The tests set up cameras and components, then either call a method directly
 * or step the player so that the component's own messages do the work. Results are read from the
 * cameras, or for fog from RenderSettings while the cameras render. The number of steps matters
 * where a component waits for frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "character/presentation/cameras/CameraFogToggle.h"
#include "character/presentation/cameras/CameraProjectionRig.h"
#include "character/presentation/cameras/MirrorCameraRig.h"
#include "character/presentation/cameras/ProjectionCopier.h"
#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderSettings.h"
#include "render/RenderPipelineManager.h"
#include "render/ScriptableRenderer.h"
#include "render/UniversalRenderPipelineAsset.h"

namespace {

using namespace engine;
using namespace orvane;

Ref<Camera> MakeCamera(const std::string& name) {
    Screen::SetResolution(1920, 1080, false);
    return GameObject::Create(name)->AddComponent<Camera>();
}

// The fields are filled in after AddComponent, so the projection is to be checked only after Apply
// or a player step.
Ref<CameraProjectionRig> RigOn(const Ref<Camera>& camera, float angle, float factor) {
    auto rig = camera->gameObject()->AddComponent<CameraProjectionRig>();
    rig->Camera = camera;
    rig->Angle = angle;
    rig->Factor = factor;
    return rig;
}

TEST(CameraProjectionRig, ShearsTheOrthographicProjectionByDepth) {
    auto camera = MakeCamera("Cam");
    camera->set_orthographicSize(5);
    camera->set_aspect(2);
    camera->set_nearClipPlane(0.3f);
    camera->set_farClipPlane(100);
    auto rig = RigOn(camera, 0, 0.5f);
    rig->Apply();
    // Size 5 is half the height, and aspect 2 makes half the width 5 * 2 = 10.
    const Matrix4x4 ortho = Matrix4x4::Ortho(-10, 10, -5, 5, 0.3f, 100);
    Matrix4x4 m = camera->projectionMatrix();
    // Angle 0 sends the whole shear to the y row, 0.5 / 5 = 0.1, and leaves none for x.
    EXPECT_FLOAT_EQ(m(0, 2), 0.0f);
    EXPECT_FLOAT_EQ(m(1, 2), -0.1f);  // -factor / size
    // The shear sits in column 2 of rows 0 and 1. The other 14 entries must equal the plain
    // orthographic matrix.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (column != 2 || row > 1) {
                EXPECT_FLOAT_EQ(m(row, column), ortho(row, column)) << row << column;
            }
    EXPECT_FALSE(camera->orthographic());  // the camera's own flag is left alone

    rig->Angle = 45;
    Player::Step();  // applied on the camera's messages
    m = camera->projectionMatrix();
    // At 45 degrees sine and cosine are both sqrt(0.5), about 0.707, so x and y each get about
    // -0.0707.
    EXPECT_NEAR(m(0, 2), -0.1f * std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(m(1, 2), -0.1f * std::sqrt(0.5f), 1e-6f);

    // Size 0 would give an infinite projection: the last one stays.
    camera->set_orthographicSize(0);
    rig->Apply();
    EXPECT_EQ(camera->projectionMatrix(), m);

    rig->Reset();
    camera->set_orthographicSize(5);
    // Reset hands the projection back to the camera's own settings. Its orthographic flag was
    // never set, so the result is a perspective matrix with the aspect and clip planes given
    // above, and the restored size plays no part.
    EXPECT_EQ(camera->projectionMatrix(), Matrix4x4::Perspective(60, 2, 0.3f, 100));
}

struct MirrorScene {
    Ref<GameObject> referenceObject = GameObject::Create("Mirror plane");
    Ref<Camera> source = MakeCamera("Source");
    Ref<Camera> mirror = MakeCamera("Mirror");
    Ref<MirrorCameraRig> rig;

    MirrorScene() {
        // The rig is added to the mirror camera's own object, which is the one it moves.
        rig = mirror->gameObject()->AddComponent<MirrorCameraRig>();
        rig->Reference = referenceObject->transform();
        rig->SourceCamera = source;
        rig->MirrorCamera = mirror;
    }
};

TEST(MirrorCameraRig, ModeOneMirrorsLocalYThroughAReferenceAtTheIdentity) {
    MirrorScene s;
    EXPECT_EQ(s.rig->Scale, Vector3::zero());  // until ApplyMode
    s.source->transform()->SetPositionAndRotation(Vector3(2, 3, 4), Quaternion::Euler(30, 0, 0));
    Player::Step();  // Start applies the mode, the late update moves the rig
    EXPECT_EQ(s.rig->Scale, Vector3(1, -1, 1));
    EXPECT_EQ(s.rig->RotationFactor, Vector3(-1, 1, -1));
    // A reference to the live transform, so the later checks see the pose after each further
    // update.
    const Transform& pose = *s.mirror->transform();
    // The scale of -1 on y turns the source position (2, 3, 4) into (2, -3, 4).
    EXPECT_EQ(pose.position(), Vector3(2, -3, 4));
    // The x angle of 30 times the factor -1 gives -30, which reads back as 330.
    EXPECT_NEAR(pose.eulerAngles().x, 330.0f, 1e-3f);
    EXPECT_NEAR(pose.eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(pose.eulerAngles().z, 0.0f, 1e-3f);

    s.rig->LocalOffset = Vector3(1, 0, 0);
    s.rig->WorldOffset = Vector3(0, 0, 10);
    s.referenceObject->transform()->set_position(Vector3(50, 50, 50));  // its translation is not used
    Player::Step();
    // (2, -3, 4) plus the local (1, 0, 0) and the world (0, 0, 10) gives (3, -3, 14). Had the
    // reference's position counted, the 50s would show here.
    EXPECT_EQ(pose.position(), Vector3(3, -3, 14));

    // A reference turned 90 degrees about y: its local axes carry the offsets.
    s.referenceObject->transform()->set_eulerAngles(Vector3(0, 90, 0));
    s.rig->WorldOffset = Vector3::zero();
    s.rig->UpdatePose();
    // After the turn the reference's local x axis points along world -z, so the local offset (1,
    // 0, 0) becomes (0, 0, -1) and the expected position is (2, -3, 3). The rotation brings
    // rounding, hence a distance instead of equality.
    EXPECT_LT(Vector3::Distance(pose.position(), Vector3(2, -3, 4) + Vector3(0, 0, -1)), 1e-4f);

    s.rig->Mode = 3;
    EXPECT_THROW(s.rig->ApplyMode(), std::out_of_range);
}

TEST(MirrorCameraRig, CopiesTheSourceLens) {
    MirrorScene s;
    s.source->set_fieldOfView(40);
    s.source->set_nearClipPlane(0.5f);
    s.source->set_farClipPlane(80);
    // Applying the mode copies the lens too, without any frame being stepped.
    s.rig->ApplyMode();
    EXPECT_FALSE(s.mirror->orthographic());
    EXPECT_FLOAT_EQ(s.mirror->fieldOfView(), 40);
    EXPECT_FLOAT_EQ(s.mirror->nearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(s.mirror->farClipPlane(), 80);

    s.source->set_orthographic(true);
    s.source->set_orthographicSize(7);
    auto mirrorRig = RigOn(s.mirror, 10, 0.2f);
    s.rig->CopyCameraSettings();  // the source has no rig: the mirror's stays, with a warning
    EXPECT_TRUE(s.mirror->orthographic());
    EXPECT_FLOAT_EQ(s.mirror->orthographicSize(), 7);
    EXPECT_FLOAT_EQ(mirrorRig->Angle, 10);
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "no projection rig"));

    RigOn(s.source, 45, 0.5f);
    s.rig->CopyCameraSettings();
    // Both the angle and the factor of the source's rig arrive with their signs flipped, replacing
    // the 10 and 0.2 set before.
    EXPECT_FLOAT_EQ(mirrorRig->Angle, -45);
    EXPECT_FLOAT_EQ(mirrorRig->Factor, -0.5f);
}

TEST(MirrorCameraRig, DisablesItselfWithoutAReference) {
    MirrorScene s;
    s.rig->Reference = {};
    const Vector3 before = s.mirror->transform()->position();
    // A working rig would carry this move over to the mirror, so the unchanged position below
    // shows that the rig did nothing before it was disabled.
    s.source->transform()->set_position(Vector3(5, 5, 5));
    Player::Step(2);
    EXPECT_FALSE(s.rig->enabled());
    EXPECT_EQ(s.mirror->transform()->position(), before);
}

TEST(ProjectionCopier, CopiesTheProjectionTwoFramesLater) {
    auto source = MakeCamera("Source");
    // An orthographic matrix differs from the target's initial one, so the inequality below really
    // means that nothing has been copied yet.
    source->set_projectionMatrix(Matrix4x4::Ortho(-1, 1, -1, 1, 0, 10));
    auto target = MakeCamera("Target");
    auto copier = target->gameObject()->AddComponent<ProjectionCopier>();
    copier->Source = source;
    copier->Target = target;
    Player::Step(2);  // started in frame 1
    EXPECT_NE(target->projectionMatrix(), source->projectionMatrix());
    Player::Step();
    EXPECT_EQ(target->projectionMatrix(), source->projectionMatrix());

    source->set_projectionMatrix(Matrix4x4::Ortho(-2, 2, -2, 2, 0, 10));
    // The delay is counted anew from this call: one step later the old matrix is still there, and
    // the second step brings the new one.
    EXPECT_FALSE(copier->Refresh());
    Player::Step();
    EXPECT_NE(target->projectionMatrix(), source->projectionMatrix());
    Player::Step();
    EXPECT_EQ(target->projectionMatrix(), source->projectionMatrix());

    // A missing camera ends the copy with a logged exception; a destroyed copier copies nothing.
    copier->Target = {};
    copier->Refresh();
    Player::Step(2);
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 1u);
    copier->Target = target;
    source->set_projectionMatrix(Matrix4x4::Ortho(-3, 3, -3, 3, 0, 10));
    copier->Refresh();
    // The copy is still waiting when the copier is destroyed. Three steps outlast its two-frame
    // delay, and the exception count staying at 1 shows that it ended without another failure.
    Object::Destroy(copier);
    Player::Step(3);
    EXPECT_NE(target->projectionMatrix(), source->projectionMatrix());
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 1u);
}

TEST(CameraFogToggle, OnlyItsCameraRendersWithoutFogAndTheFogReadAtEnableComesBack) {
    auto asset = ScriptableObject::CreateInstance<render::UniversalRenderPipelineAsset>();
    asset->AddRenderer(ScriptableObject::CreateInstance<render::UniversalRendererData>());
    // The camera rendering callbacks come from the render pipeline, so an asset with a renderer
    // has to be active before the first step.
    GraphicsSettings::set_defaultRenderPipeline(asset);
    auto own = MakeCamera("Own");
    auto other = MakeCamera("Other");
    // The higher depth makes Other render after Own. This fixes the order in `seen` and lets Other
    // show whether the fog came back once Own was done.
    other->set_depth(1);
    RenderSettings::set_fog(true);
    auto holder = GameObject::Create("Toggle");
    // The object stays inactive until Camera is set, so that enabling finds the field filled and
    // fog already on.
    holder->SetActive(false);
    auto toggle = holder->AddComponent<CameraFogToggle>();
    toggle->Camera = own;
    holder->SetActive(true);  // reads the fog (on)

    // Handlers added after the toggle's see what each camera renders with.
    std::vector<std::string> seen;
    render::RenderPipelineManager::beginCameraRendering() += [&](render::ScriptableRenderContext&, Camera* c) {
        seen.push_back(c->name() + (RenderSettings::fog() ? " fog" : " clear"));
    };
    Player::Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"Own clear", "Other fog"}));
    EXPECT_TRUE(RenderSettings::fog());

    // The scene turns fog off: the toggle's camera still ends by restoring the value read at enable.
    RenderSettings::set_fog(false);
    seen.clear();
    Player::Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"Own clear", "Other fog"}));
    EXPECT_TRUE(RenderSettings::fog());

    // Fog is on again from the last restore, and a disabled toggle no longer turns it off for Own,
    // so both cameras see it.
    toggle->set_enabled(false);
    seen.clear();
    Player::Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"Own fog", "Other fog"}));
}

}  // namespace
