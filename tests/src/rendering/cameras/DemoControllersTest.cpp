/*
 * Checks a first-person walker, a brush that paints a mask as it moves, and a component that
 * switches mask profiles by key. The tests build their objects, queue input on virtual devices and
 * step the engine, since a press or move counts from the next frame. Fixed frame steps turn speeds
 * and ramps into exact per-frame amounts. Because the walker freezes while the pointer is outside
 * the window, its tests place the pointer inside before expecting any motion.
 */
#include "rendering/cameras/DemoControllers.h"

#include <gtest/gtest.h>

#include "engine/core/Cursor.h"
#include "engine/core/ScriptableObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/rendering/Camera.h"
#include "render/WorldSpaceMask.h"
#include "src/rendering/cameras/CameraDevices.h"
#include "ui/Text.h"

namespace orvane {
namespace demo_controllers_test {

using namespace engine;
using camera_devices::CameraDevices;
using inputsys::Key;

// A capsule walker standing on a floor whose top is at y = 0, with the main camera.
struct WalkScene {
    Ref<GameObject> floor = GameObject::Create("Floor");
    Ref<GameObject> camGo = GameObject::Create("Main Camera");
    Ref<GameObject> go = GameObject::Create("Walker");
    Ref<FirstPersonController> walker;
    WalkScene() {
        auto box = floor->AddComponent<BoxCollider>();
        box->set_size({100, 1, 100});
        // The box is 1 high and centred on its transform, so a centre at -0.5 puts the top at 0.
        floor->transform()->set_position({0, -0.5f, 0});
        // The tag makes this the main camera, which the walker takes as its child when it starts.
        camGo->set_tag("MainCamera");
        camGo->AddComponent<Camera>();
        go->transform()->set_position({0, 0.01f, 0});
        walker = go->AddComponent<FirstPersonController>();
    }
    ~WalkScene() {
        Object::DestroyImmediate(go.get());
        Object::DestroyImmediate(camGo.get());
        Object::DestroyImmediate(floor.get());
    }
    // Frames until the capsule reports the ground.
    bool Settle() {
        // The limit makes a walker that never lands return false, so the caller's assertion fails
        // instead of the loop running on.
        for (int frame = 0; frame < 20; ++frame) {
            Player::Step();
            if (walker->grounded) return true;
        }
        return false;
    }
};

TEST(FirstPersonController, StartBuildsTheCapsuleAndParentsTheCamera) {
    CameraDevices devices;
    devices.PointAt({100, 100});
    WalkScene scene;
    Player::Step();
    ASSERT_TRUE(scene.walker->controller);
    EXPECT_FLOAT_EQ(scene.walker->controller->height(), 1.8f);
    EXPECT_EQ(scene.camGo->transform()->parent().get(), scene.go->transform().get());
    // The camera sits at the top of the capsule, so the offset equals its height of 1.8.
    EXPECT_NEAR(scene.camGo->transform()->position().y - scene.go->transform()->position().y, 1.8f, 1e-4f);
    EXPECT_FALSE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
}

TEST(FirstPersonController, APointerOutsideTheWindowFreezesItGravityIncluded) {
    Player::SetFrameStep(0.02);
    CameraDevices devices;
    devices.PointAt({-5, 100});
    WalkScene scene;
    scene.go->transform()->set_position({0, 3, 0});  // in the air
    // Gravity is 20, so five unfrozen frames of 0.02 s would have built up a fall speed of 2. A
    // vertical motion of zero shows that gravity isn't saved up for later either.
    Player::Step(5);
    EXPECT_EQ(scene.go->transform()->position(), Vector3(0, 3, 0));
    EXPECT_FLOAT_EQ(scene.walker->verticalMotion.y, 0.0f);
    devices.PointAt({100, 100});
    Player::Step(2);
    EXPECT_LT(scene.go->transform()->position().y, 3.0f);
}

TEST(FirstPersonController, TheShiftRampTakesATenthOfASecondAndAJumpNeedsGroundAndADownFrame) {
    Player::SetFrameStep(0.025);
    CameraDevices devices;
    devices.PointAt({100, 100});
    WalkScene scene;
    ASSERT_TRUE(scene.Settle());
    devices.Press(Key::LeftShift);
    // The factor climbs from 1 to 2 in 0.1 s, or 0.25 for each frame of 0.025 s. Releasing the key
    // takes the same four frames back down.
    Player::Step(4);  // 0.1 s
    EXPECT_FLOAT_EQ(scene.walker->speedFactor, 2.0f);
    Player::Step();
    EXPECT_FLOAT_EQ(scene.walker->speedFactor, 2.0f) << "held at the top";
    devices.Release(Key::LeftShift);
    Player::Step(4);
    EXPECT_FLOAT_EQ(scene.walker->speedFactor, 1.0f);

    devices.Press(Key::Space);
    // The jump sets 10 and gravity takes 0.025 × 20 = 0.5 in the same frame, leaving 9.5. The
    // airborne frames then give 9, 8.5 and 8.
    Player::Step();
    EXPECT_FLOAT_EQ(scene.walker->verticalMotion.y, 10.0f - 0.025f * 20.0f) << "grounded, Space went down";
    Player::Step();  // still held, now airborne
    EXPECT_FLOAT_EQ(scene.walker->verticalMotion.y, 10.0f - 2 * 0.025f * 20.0f);
    devices.Release(Key::Space);
    Player::Step();
    // Releasing first makes this a new key-down, so only the missing ground can refuse the jump. A
    // second jump would bring the value back to 9.5 instead of 8.
    devices.Press(Key::Space);  // went down again, in the air
    Player::Step();
    EXPECT_FALSE(scene.walker->grounded);
    EXPECT_FLOAT_EQ(scene.walker->verticalMotion.y, 10.0f - 4 * 0.025f * 20.0f);
}

TEST(FirstPersonController, ThePitchStaysWithinEightyFiveDegrees) {
    CameraDevices devices;
    devices.PointAt({100, 100});
    WalkScene scene;
    Player::Step();
    for (const float mouseY : {-3000.0f, 3000.0f}) {
        for (int frame = 0; frame < 3; ++frame) {
            // This queues motion but leaves the pointer at (100, 100), so even a huge sweep
            // doesn't take it out of the window and freeze the walker.
            devices.MoveMouse({0, mouseY});
            Player::Step();
            // Checked after each frame, so an overshoot corrected a frame later would still fail.
            // The second sweep has to cross the full 170 degrees from 85 to -85.
            EXPECT_LE(std::abs(scene.walker->pitch), 85.0f);
        }
        EXPECT_FLOAT_EQ(scene.walker->pitch, mouseY < 0 ? 85.0f : -85.0f) << "moving the mouse up looks up";
    }
}

TEST(MaskBrushMover, PaintsOnItsFirstFrameThenOnlyPastThePaintStep) {
    Player::SetFrameStep(0.025);  // 0.25 units a frame at speed 10
    CameraDevices devices;
    auto maskGo = GameObject::Create("Mask");
    auto mask = maskGo->AddComponent<render::WorldSpaceMask>();
    auto go = GameObject::Create("Brush");
    auto brush = go->AddComponent<MaskBrushMover>();
    brush->mask = mask;
    Player::Step();
    ASSERT_EQ(mask->paints().size(), 1u);
    EXPECT_EQ(mask->paints()[0].position, Vector3::zero());
    EXPECT_FLOAT_EQ(mask->paints()[0].radius, 8.0f);
    EXPECT_FLOAT_EQ(mask->paints()[0].targetAlpha, 0.0f);
    EXPECT_FLOAT_EQ(mask->paints()[0].fadeTime, 0.2f);
    devices.Press(Key::RightArrow);
    // Four frames of 0.25 reach the paint step of 1 without exceeding it. The key stays down, so
    // the fifth frame reaches 1.25 and paints there.
    Player::Step(4);  // exactly 1 unit: not more than the step
    EXPECT_EQ(mask->paints().size(), 1u);
    Player::Step();
    ASSERT_EQ(mask->paints().size(), 2u);
    EXPECT_NEAR(mask->paints()[1].position.x, 1.25f, 1e-5f);
    Object::DestroyImmediate(go.get());
    Object::DestroyImmediate(maskGo.get());
}

TEST(MaskProfileCycler, CyclesItsProfilesOnFAndTogglesTheMaskOnT) {
    CameraDevices devices;
    auto maskGo = GameObject::Create("Mask");
    auto mask = maskGo->AddComponent<render::WorldSpaceMask>();
    auto labelGo = GameObject::Create("Label");
    auto label = labelGo->AddComponent<ui::Text>();
    std::vector<Ref<Object>> profiles;
    for (const char* name : {"Dunes", "Snow", "Ash"}) {
        auto p = ScriptableObject::CreateInstance<ScriptableObject>();
        p->set_name(name);
        profiles.push_back(p);
    }
    // The cycler has its own object, apart from the mask, so it keeps receiving frames while the
    // mask is switched off and can switch it on again.
    auto go = GameObject::Create("Cycler");
    auto cycler = go->AddComponent<MaskProfileCycler>();
    cycler->profiles = profiles;
    cycler->mask = mask;
    cycler->label = label;
    Player::Step();
    struct Want {
        int index;
        float height;
    };
    // The checks come before the key press, so the first row tests the profile applied at start.
    // The last row shows the index wrapping from 2 to 0, and the third that its profile puts the
    // mask at height 0 instead of 25.
    for (const Want w : {Want{0, 25}, Want{1, 25}, Want{2, 0}, Want{0, 25}}) {
        EXPECT_EQ(cycler->current, w.index);
        EXPECT_EQ(mask->profile.get(), profiles[static_cast<size_t>(w.index)].get());
        EXPECT_EQ(label->text(), "Profile: " + profiles[static_cast<size_t>(w.index)]->name());
        EXPECT_FLOAT_EQ(mask->transform()->position().y, w.height);
        EXPECT_FALSE(mask->rebuilds().back().clearMask);
        devices.Press(Key::F);
        Player::Step();
        // The release gets a frame of its own, so the next press counts as a new key-down and not
        // as a held key.
        devices.Release(Key::F);
        Player::Step();
    }
    // One rebuild at start and one for each of the four F presses; the last press comes after the
    // final check of the loop.
    EXPECT_EQ(mask->rebuildCount(), 5);
    devices.Press(Key::T);
    Player::Step();
    EXPECT_FALSE(maskGo->activeSelf());
    devices.Release(Key::T);
    Player::Step();
    devices.Press(Key::T);
    Player::Step();
    EXPECT_TRUE(maskGo->activeSelf());
    Object::DestroyImmediate(go.get());
    Object::DestroyImmediate(labelGo.get());
    Object::DestroyImmediate(maskGo.get());
}

TEST(MaskProfileCycler, WithoutProfilesDoesNothing) {
    CameraDevices devices;
    auto maskGo = GameObject::Create("Mask");
    auto mask = maskGo->AddComponent<render::WorldSpaceMask>();
    auto go = GameObject::Create("Cycler");
    auto cycler = go->AddComponent<MaskProfileCycler>();
    // The profiles and the label are left unset. Neither the start nor the F key may pick an index
    // or rebuild the mask then.
    cycler->mask = mask;
    Player::Step();
    devices.Press(Key::F);
    Player::Step();
    EXPECT_EQ(cycler->current, 0);
    EXPECT_EQ(mask->rebuildCount(), 0);
    Object::DestroyImmediate(go.get());
    Object::DestroyImmediate(maskGo.get());
}

}  // namespace demo_controllers_test
}  // namespace orvane
