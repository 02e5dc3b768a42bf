/*
 * Runs camera components through engine frames and checks where they put the camera, the dragged
 * object or the probe. The orbit tests queue input on virtual devices, step one frame so that it
 * takes effect, and compare the camera with a position computed from pitch, yaw and distance. The
 * drag test feeds mouse events to GUI passes instead of stepping frames, and the probe test counts
 * renders per frame.
 */
#include "rendering/cameras/CameraBoundComponents.h"

#include <gtest/gtest.h>

#include "engine/core/Cursor.h"
#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ReflectionProbe.h"
#include "src/rendering/cameras/CameraDevices.h"

namespace orvane {
namespace camera_bound_components_test {

using namespace engine;
using camera_devices::CameraDevices;

// Where the orbit puts its camera for a pitch, yaw and distance about the origin.
Vector3 OrbitPosition(float pitch, float yaw, float distance) {
    // The camera starts straight behind the origin and is then rotated about it: pitch 0, yaw 0
    // and distance 10 give (0, 0, -10).
    return Quaternion::Euler(pitch, yaw, 0) * Vector3(0, 0, -distance);
}

// Puts the camera at (50, 50, 50), far from any orbit position used here, so the first placement
// can't pass by accident. The destructor removes the camera before the target it refers to.
struct OrbitScene {
    Ref<GameObject> target = GameObject::Create("Target");
    Ref<GameObject> go = GameObject::Create("OrbitCamera");
    Ref<OrbitCamera> orbit;
    OrbitScene() {
        go->transform()->set_position({50, 50, 50});
        orbit = go->AddComponent<OrbitCamera>();
        orbit->target = target;
    }
    ~OrbitScene() {
        Object::DestroyImmediate(go.get());
        Object::DestroyImmediate(target.get());
    }
    Vector3 position() const { return go->transform()->position(); }
};

TEST(OrbitCamera, ClampAngleCorrectsOneTurnEachWayThenClamps) {
    struct Case {
        float angle, want;
    };
    // 370 loses one turn and gives 10, and -370 gains one and gives -10. 720 loses just one turn,
    // so 360 is left and is clamped to 80 rather than becoming 0. -30 needs no turn and is raised
    // to -20.
    for (const Case c : {Case{370, 10}, Case{-370, -10}, Case{720, 80}, Case{-30, -20}, Case{45, 45}})
        EXPECT_FLOAT_EQ(OrbitCamera::ClampAngle(c.angle, -20, 80), c.want) << c.angle;
}

TEST(OrbitCamera, TheFirstFramePlacesTheCameraAndAnUnchangedDistanceDoesNotPlaceItAgain) {
    CameraDevices devices;
    OrbitScene scene;
    Player::Step();
    EXPECT_LT(Vector3::Distance(scene.position(), OrbitPosition(0, 0, 10)), 1e-4f);
    // A position set by hand shows whether the next frame writes to the transform at all.
    scene.go->transform()->set_position({7, 7, 7});
    Player::Step();
    EXPECT_EQ(scene.position(), Vector3(7, 7, 7)) << "no input, no button: no placement";
    // A distance below 2 is lifted at the start of the next frame.
    scene.orbit->distance = 1.5f;
    Player::Step();
    EXPECT_FLOAT_EQ(scene.orbit->distance, 2.0f);
    EXPECT_LT(Vector3::Distance(scene.position(), OrbitPosition(0, 0, 2)), 1e-4f);
    // The zoom axis moves the camera in by twice its value.
    devices.Scroll(5.0f);
    // A scroll of 5 reads as 0.5 on the axis, so the distance becomes 2 - 0.5 × 2 = 1. The lift to
    // 2 runs at the start of a frame, before the zoom, so 1 stands until the next frame.
    Player::Step();
    EXPECT_FLOAT_EQ(scene.orbit->distance, 1.0f);
    EXPECT_LT(Vector3::Distance(scene.position(), OrbitPosition(0, 0, 1)), 1e-4f);
}

TEST(OrbitCamera, AHeldButtonTurnsUpToEightyDegreesAndAReleaseShowsTheCursor) {
    CameraDevices devices;
    OrbitScene scene;
    Player::Step();
    // 1000 from the left lies beyond the corner that blocks rotation, which is 760 wide even at
    // dpi 400.
    devices.PointAt({1000, 100});
    devices.mouse->leftButton().Press();
    devices.MoveMouse({10, -1000});  // yaw += 1 × 250 × 0.02; pitch += 100 × 120 × 0.02
    Player::Step();
    EXPECT_FLOAT_EQ(scene.orbit->yaw, 5.0f);
    // The motion asks for 240 degrees, which is within one turn and so goes straight to the upper
    // limit.
    EXPECT_FLOAT_EQ(scene.orbit->pitch, 80.0f);
    EXPECT_FALSE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    EXPECT_LT(Vector3::Distance(scene.position(), OrbitPosition(80, 5, 10)), 1e-3f);
    devices.mouse->leftButton().Release();
    Player::Step();
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
}

TEST(OrbitCamera, TheShowcaseCornerScaledByDpiBlocksRotationAndZoom) {
    CameraDevices devices;
    OrbitScene scene;
    Player::Step();
    const Vector3 placed = scene.position();
    // 700 from the left and 400 from the top: inside the corner at dpi 400 (760 x 500), outside at 96.
    devices.PointAt({700, static_cast<float>(Screen::height()) - 400});
    devices.mouse->rightButton().Press();
    Screen::SetDpi(400);
    devices.MoveMouse({10, 0});
    devices.Scroll(1.0f);
    // The scroll of 1 reads as 0.1, and twice that takes the distance from 10 to 9.8 even though
    // the blocked frame leaves the camera where it was.
    Player::Step();
    EXPECT_FLOAT_EQ(scene.orbit->yaw, 0.0f);
    EXPECT_FLOAT_EQ(scene.orbit->distance, 9.8f) << "the zoom input is taken";
    EXPECT_EQ(scene.position(), placed) << "but not applied";
    Screen::SetDpi(96);
    devices.MoveMouse({10, 0});
    // The yaw ends at 5, not 10, so the motion made inside the corner is lost, while the distance
    // of 9.8 stored then is applied now.
    Player::Step();
    EXPECT_FLOAT_EQ(scene.orbit->yaw, 5.0f);
    EXPECT_LT(Vector3::Distance(scene.position(), OrbitPosition(0, 5, 9.8f)), 1e-3f);
}

TEST(PointerDragPlacer, DragsOnTheNearPlaneAndIgnoresTheViewsEdges) {
    auto camGo = GameObject::Create("Camera");
    auto cam = camGo->AddComponent<Camera>();
    auto target = GameObject::Create("Dragged");
    auto placer = camGo->AddComponent<PointerDragPlacer>();
    placer->targetCamera = cam;
    placer->target = target->transform();
    const float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());

    GUI::QueueMouseDown({w / 2, h / 2});
    GUI::RunPass();
    EXPECT_TRUE(placer->dragging);
    const Vector3 centre = cam->ScreenToWorldPoint({w / 2, h / 2, cam->nearClipPlane()});
    EXPECT_LT(Vector3::Distance(target->transform()->position(), centre), 1e-4f);

    // Points exactly on x = 0, y = h and x = w, each with its other coordinate well inside, so a
    // single bound has to refuse the event.
    for (const Vector2 edge : {Vector2(0, h / 2), Vector2(w / 3, h), Vector2(w, h / 3)}) {
        target->transform()->set_position({9, 9, 9});
        GUI::QueueMouseDown(edge);
        GUI::RunPass();
        EXPECT_EQ(target->transform()->position(), Vector3(9, 9, 9)) << edge.x << "," << edge.y;
    }
    // This point is inside the view, so the target stays put because of the release and not
    // because of an edge.
    GUI::QueueMouseUp({w / 4, h / 4});
    GUI::RunPass();
    EXPECT_FALSE(placer->dragging);
    EXPECT_EQ(target->transform()->position(), Vector3(9, 9, 9)) << "released: the pointer no longer drags";
    Object::DestroyImmediate(camGo.get());
    Object::DestroyImmediate(target.get());
}

TEST(MirroredReflectionProbe, SitsBelowTheMainCameraAndRendersEachFrameOnceACameraExists) {
    auto probeGo = GameObject::Create("Probe");
    auto probe = probeGo->AddComponent<ReflectionProbe>();
    probeGo->AddComponent<MirroredReflectionProbe>();
    Player::Step(2);  // no main camera yet: nothing happens
    EXPECT_EQ(probe->renderCount(), 0);

    auto camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->AddComponent<Camera>();
    camGo->transform()->set_position({1, 3, 2});
    Player::Step();
    EXPECT_EQ(probeGo->transform()->position(), Vector3(1, -3, 2));
    camGo->transform()->set_position({-4, 0.5f, 6});
    // With the single step before, these two make three frames with a camera, hence three renders.
    // The probe copies x and z and negates y, so 0.5 becomes -0.5.
    Player::Step(2);
    EXPECT_EQ(probeGo->transform()->position(), Vector3(-4, -0.5f, 6));
    EXPECT_EQ(probe->renderCount(), 3);
    Object::DestroyImmediate(camGo.get());
    Object::DestroyImmediate(probeGo.get());
}

}  // namespace camera_bound_components_test
}  // namespace orvane
