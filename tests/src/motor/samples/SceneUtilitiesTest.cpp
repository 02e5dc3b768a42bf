/*
 * Checks scene helpers that answer triggers, clicks, camera height, frame time and the mouse, each
 * in a small scene built in code. Time passes only through Player::Step or RunUntil, and
 * UseFixedSteps makes each frame 0.02 s, so expected distances follow from frame counts.
 * Components are mostly set up before the first step, because that step runs their start. Several
 * checks rely on engine-wide state, such as the screen resolution, the shadow distance, the time
 * scale or the captured log.
 */
#include <gtest/gtest.h>

#include "SamplesFixture.h"

#include "motor/samples/utilities/AlphaClickMask.h"
#include "motor/samples/utilities/AutoMover.h"
#include "motor/samples/cameras/CameraRefocus.h"
#include "motor/samples/utilities/DragBodyWithMouse.h"
#include "motor/samples/utilities/FollowTarget.h"
#include "motor/samples/utilities/FpsReadout.h"
#include "motor/samples/rendering/ShadowRangeTuner.h"
#include "motor/samples/utilities/TriggerActivator.h"

#include "engine/animation/Animation.h"
#include "engine/core/Screen.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Sprite.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <string>
#include <vector>

using namespace samplestest;

namespace {

// Counts the trigger messages that reach its object.
class TriggerReceiver : public MonoBehaviour {
public:
    int received = 0;
    // Answers true only for the activator's own message, so another message neither counts nor
    // passes for handled.
    bool ReceiveMessage(std::string_view methodName, const std::any&) override {
        if (methodName != TriggerActivator::kTriggerMessage) return false;
        ++received;
        return true;
    }
};

// The tag lets the shadow tuner and the body dragger find this camera, as neither is handed a
// reference to it.
Ref<GameObject> MakeMainCamera(const Vector3& at) {
    auto go = GameObject::Create("MainCamera");
    go->set_tag("MainCamera");
    go->transform()->set_position(at);
    go->AddComponent<Camera>();
    return go;
}

// A 100 × 100 image in the middle of a 1920 × 1080 overlay canvas; its 4 × 4 sprite is clear on the
// left half and opaque on the right.
struct MaskedImage {
    Ref<ui::Image> image;
    Ref<Texture2D> texture;
    // Leaves the button inactive with its mask already added, so that a test can still change the
    // texture before Activate lets the mask start.
    explicit MaskedImage(bool withSprite = true) {
        Screen::SetResolution(1920, 1080, FullScreenMode::Windowed);
        auto canvas = GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        auto go = GameObject::Create("Button");
        go->SetActive(false);
        ui::RectTransform* rect = ui::EnsureRectTransform(go.get());
        // Passing false keeps the local values instead of the world pose, which leaves the image
        // centred on the canvas.
        rect->SetParent(canvas->transformPtr(), false);
        rect->set_sizeDelta(Vector2(100, 100));
        image = go->AddComponent<ui::Image>();
        if (withSprite) {
            texture = Object::New<Texture2D>(4, 4);
            std::vector<Color> pixels;
            // Rows are filled with x running fastest, the order SetPixels reads, so the alpha
            // depends on the column alone and every row is alike.
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) pixels.push_back(Color(1, 1, 1, x < 2 ? 0.0f : 1.0f));
            texture->SetPixels(pixels);
            image->set_sprite(Sprite::Create(texture.get(), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f)));
        }
        go->AddComponent<AlphaClickMask>();
    }
    // The step is part of activating: the mask examines the sprite's texture in its start.
    void Activate() {
        image->gameObject()->SetActive(true);
        Player::Step();
    }
    // A click 37.5 px left or right of the centre: on a texel centre of the clear or the opaque half.
    bool Click(bool right) { return image->Raycast(Vector2(right ? 997.5f : 922.5f, 540), {}); }
};

}  // namespace

TEST(TriggerActivator, ACountOfThreeActsOnTheThirdEntryAndRepeatOnEveryOne) {
    UseFixedSteps();
    auto door = GameObject::Create("Door");
    auto animation = door->AddComponent<Animation>();
    // Otherwise the clip could play by itself and playCount would no longer count just the
    // activator's work.
    animation->set_playAutomatically(false);
    animation->set_clip(Object::New<AnimationClip>("Open"));
    auto activator = GameObject::Create("Plate")->AddComponent<TriggerActivator>();
    activator->Action = TriggerAction::PlayAnimation;
    activator->Target = door;
    activator->TriggerCount = 3;
    std::vector<int> plays;
    for (int entry = 0; entry < 5; ++entry) {
        activator->Activate();
        plays.push_back(animation->playCount());
    }
    // The count runs down over the first three entries and the third one acts. Without Repeat the
    // fourth and fifth do nothing.
    EXPECT_EQ(plays, (std::vector<int>{0, 0, 1, 1, 1}));
    // With Repeat on, the used-up count no longer blocks: two more entries take the play count
    // from 1 to 3.
    activator->Repeat = true;
    activator->Activate();
    activator->Activate();
    EXPECT_EQ(animation->playCount(), 3);

    // Through the physics: a body falling into the trigger.
    auto trigger = GameObject::Create("Trigger");
    trigger->transform()->set_position(Vector3(10, 0, 0));
    trigger->AddComponent<BoxCollider>()->set_isTrigger(true);
    auto lamp = GameObject::Create("Lamp");
    lamp->SetActive(false);
    auto onTrigger = trigger->AddComponent<TriggerActivator>();
    // Action and TriggerCount keep their defaults, which switch the target on at the first entry.
    onTrigger->Target = lamp;
    auto ball = GameObject::Create("Ball");
    ball->transform()->set_position(Vector3(10, 3, 0));
    ball->AddComponent<SphereCollider>()->set_radius(0.25f);
    ball->AddComponent<Rigidbody>();
    // The limit of 100 frames is two seconds of fixed steps, so a trigger that never fires fails
    // the test instead of hanging it.
    ASSERT_TRUE(Player::RunUntil([&] { return lamp->activeSelf(); }, 100));
}

TEST(TriggerActivator, ActsOnObjectsBehavioursAndItsOwnObject) {
    UseFixedSteps();
    // SendTriggerMessage reaches the target's children; without a target, its own object.
    auto plate = GameObject::Create("Plate");
    auto activator = plate->AddComponent<TriggerActivator>();
    activator->Action = TriggerAction::SendTriggerMessage;
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(plate->transform(), false);
    auto receiver = child->AddComponent<TriggerReceiver>();
    // Target is still unset, so the plate itself is addressed and the message travels down to its
    // child.
    activator->Activate();
    EXPECT_EQ(receiver->received, 1);

    activator->Action = TriggerAction::EnableBehaviour;
    // The message above used up the single default entry. Without Repeat none of the later
    // Activate calls would do anything.
    activator->Repeat = true;
    receiver->set_enabled(false);
    activator->Target = receiver;
    activator->Activate();
    EXPECT_TRUE(receiver->enabled());

    activator->Action = TriggerAction::DeactivateObject;
    // The target is still the receiver, a behaviour, so the action has to go from it to the object
    // that carries it.
    activator->Activate();
    EXPECT_FALSE(child->activeSelf()) << "a behaviour's object";

    // ReplaceObject: nothing without a source; with one, a copy at the target's pose and the target gone.
    auto crate = GameObject::Create("Crate");
    crate->transform()->SetPositionAndRotation(Vector3(1, 2, 3), Quaternion::Euler(0, 45, 0));
    activator->Action = TriggerAction::ReplaceObject;
    activator->Target = crate;
    activator->Activate();
    // Destruction is carried out by the end of the frame, so the crate can be judged only after a
    // step, here and in the second round.
    Player::Step();
    EXPECT_TRUE(crate);
    auto broken = GameObject::CreateAsset("Broken");
    activator->Source = Ref<GameObject>(broken.get());
    activator->Activate();
    Player::Step();
    // A Ref to a destroyed object tests false, although the variable itself was never cleared.
    EXPECT_FALSE(crate);
    // Copies get "(Clone)" added to their name, which tells the new object from its template.
    auto copy = GameObject::Find("Broken(Clone)");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform()->rotation(), Quaternion::Euler(0, 45, 0));
}

TEST(AlphaClickMask, ClicksCountOnlyWhereTheSpriteIsOpaque) {
    MaskedImage m;
    m.Activate();
    // The image spans x from 910 to 1010, so a texel is 25 px wide. The right click at 997.5 lies
    // 87.5 px in, the middle of the last column, and the left one at 922.5 lies 12.5 px in, the
    // middle of the first. The height of 540 falls between two rows, which does not matter as the
    // rows are alike.
    EXPECT_TRUE(m.Click(true));
    EXPECT_FALSE(m.Click(false)) << "alpha 0.1 or less lets the click through";
}

// Without a readable texture the start logs and the image takes every click, where sampling it
// failed on each raycast.
TEST(AlphaClickMask, AMissingOrUnreadableTextureIsLoggedAndLeavesTheImageUnfiltered) {
    for (const bool withSprite : {false, true}) {
        MaskedImage m(withSprite);
        // Must come before Activate, since the mask tests readability when it starts.
        if (withSprite) m.texture->Apply(false, true);  // no longer readable
        // Cleared in each round, or the second round would also count the first one's error.
        Debug::ClearCaptured();
        m.Activate();
        EXPECT_TRUE(Debug::Contains(LogType::Error, AlphaClickMask::kUnreadableText)) << withSprite;
        EXPECT_EQ(Debug::CountOf(LogType::Error), withSprite ? 2u : 1u) << "the exception's message first";
        // Taken after the start, so that only exceptions thrown by the two raycasts could change
        // it.
        const int64_t caught = Player::exceptionsCaught();
        EXPECT_TRUE(m.Click(true));
        EXPECT_TRUE(m.Click(false));
        EXPECT_EQ(Player::exceptionsCaught(), caught);
    }
}

TEST(ShadowRangeTuner, FollowsTheCameraHeightIgnoringSmallChangesAndFadesTheShadowsAtTheTop) {
    UseFixedSteps();
    MakeFloor();
    auto camera = MakeMainCamera(Vector3(0, 0.5f, 0));
    auto sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->set_shadowStrength(0.8f);
    auto tuner = GameObject::Create("Tuner")->AddComponent<ShadowRangeTuner>();
    tuner->Sun = sun;
    Player::Step(5);
    EXPECT_EQ(tuner->InitialShadowStrength(), 0.8f);
    EXPECT_EQ(tuner->SmoothedHeight(), 0.0f) << "0.5 above the ground: within the tolerance";
    // These are the values at height zero, the near end of the range: short shadow distance, full
    // bias and the sun's own strength.
    EXPECT_EQ(QualitySettings::shadowDistance(), 80.0f);
    EXPECT_EQ(sun->shadowBias(), 1.0f);
    EXPECT_EQ(sun->shadowStrength(), 0.8f);
    // Far above open ground: the camera's height itself.
    camera->transform()->set_position(Vector3(500, 2000, 0));
    // The height is smoothed, so it needs many frames, here eight seconds, to climb and come to
    // rest.
    Player::Step(400);
    EXPECT_GT(tuner->SmoothedHeight(), 1000.0f);
    // The far end of the range: the longest distance, the smallest bias and shadows faded out
    // entirely.
    EXPECT_EQ(QualitySettings::shadowDistance(), 10000.0f);
    EXPECT_FLOAT_EQ(sun->shadowBias(), 0.1f);
    EXPECT_EQ(sun->shadowStrength(), 0.0f);
    const float settled = tuner->SmoothedHeight();
    // The offset is taken from the smoothed height, not from the camera's last position, because
    // the tolerance is measured against the smoothed value. A difference of 0.9 must still be
    // ignored.
    camera->transform()->set_position(Vector3(500, settled + 0.9f, 0));
    Player::Step(10);
    EXPECT_EQ(tuner->SmoothedHeight(), settled);
}

TEST(FpsReadout, ShowsSixtyAtASteadySixtyFramesPerSecond) {
    Player::SetFrameRate(60);
    auto go = GameObject::Create("Fps");
    auto text = go->AddComponent<ui::Text>();
    auto readout = go->AddComponent<FpsReadout>();
    // A little over two seconds of frames, so the readout has had time to measure and to write its
    // text.
    Player::Step(125);
    EXPECT_EQ(readout->CurrentValue(), 60);
    EXPECT_EQ(text->text(), "60 FPS");
}

TEST(DragBodyWithMouse, DragsADynamicBodyOnASpringAndLeavesAKinematicOneAlone) {
    UseFixedSteps();
    Devices devices;
    MakeMainCamera(Vector3(0, 1, -10));
    auto dragger = GameObject::Create("Dragger")->AddComponent<DragBodyWithMouse>();
    auto crate = MakeBox("Crate", Vector3(0, 1, 0), Vector3::one());
    auto body = crate->gameObject()->AddComponent<Rigidbody>();
    // Without gravity the crate stays under the cursor, and its later movement comes from the
    // spring alone.
    body->set_useGravity(false);
    body->set_isKinematic(true);
    devices.mouse->WarpCursorPosition(Vector2(960, 540));
    devices.mouse->leftButton().Press();
    Player::Step(2);
    EXPECT_FALSE(dragger->Joint()) << "a kinematic body is not dragged";
    // The button has to be seen released for a frame, or the press below would not count as a new
    // one.
    devices.mouse->leftButton().Release();
    Player::Step();

    body->set_isKinematic(false);
    // A value unlike the one used while held, so that the check after the release proves it was
    // put back.
    body->set_drag(0.5f);
    devices.mouse->leftButton().Press();
    Player::Step();
    ASSERT_TRUE(dragger->Joint());
    EXPECT_EQ(dragger->Joint()->gameObject()->name(), DragBodyWithMouse::kDraggerName);
    EXPECT_EQ(dragger->Joint()->connectedBody().get(), body.get());
    EXPECT_EQ(dragger->Joint()->spring(), DragBodyWithMouse::kSpring);
    EXPECT_EQ(body->drag(), DragBodyWithMouse::kDragWhileHeld);
    // The joint sits on a helper body of its own. Being kinematic, the helper follows the mouse
    // without being pulled back, and only the crate gives way to the spring.
    EXPECT_TRUE(dragger->Joint()->GetComponent<Rigidbody>()->isKinematic());
    devices.mouse->WarpCursorPosition(Vector2(1160, 540));
    Player::Step(100);
    EXPECT_GT(body->position().x, 0.5f) << "pulled after the mouse";
    // The camera is at z = -10 and the crate's front face at -0.5, hence 9.5. On a slanted ray the
    // part before the near plane is slightly longer, which the tolerance allows for.
    EXPECT_NEAR(Vector3::Distance(dragger->Joint()->transform()->position(), Vector3(0, 1, -10)), 9.5f, 0.05f)
        << "kept at the hit distance along the mouse ray (from the near plane)";
    devices.mouse->leftButton().Release();
    Player::Step(2);
    // The joint outlives the drag and only lets go of its body, so it can still be dereferenced
    // here.
    EXPECT_FALSE(dragger->Joint()->connectedBody());
    EXPECT_EQ(body->drag(), 0.5f);
    EXPECT_EQ(body->angularDrag(), 0.05f);
}

TEST(AutoMover, MovesAtItsRatesInScaledOrRealTimeAndAFollowerKeepsItsOffset) {
    UseFixedSteps();
    auto mover = GameObject::Create("Mover")->AddComponent<AutoMover>();
    mover->Translation.Value = Vector3(1, 0, 0);
    // World space matters because the mover also turns: along its own axes the path would curve
    // and x would not reach 1.
    mover->Translation.Space = Space::World;
    mover->Rotation.Value = Vector3(0, 90, 0);
    auto follower = GameObject::Create("Follower")->AddComponent<FollowTarget>();
    follower->Target = mover->transform();
    // Fifty steps of 0.02 s make one second, so the rates themselves are the expected values: 1
    // unit and 90 degrees.
    Player::Step(50);
    EXPECT_NEAR(mover->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(mover->transform()->eulerAngles().y, 90.0f, 1e-3f);
    // The offset is the follower's default. Exact equality holds only if the follower copies the
    // position after the mover has moved in the same frame.
    EXPECT_EQ(follower->transform()->position(), mover->transform()->position() + Vector3(0, 7.5f, 0));
    Time::set_timeScale(0);
    Player::Step(10);
    EXPECT_NEAR(mover->transform()->position().x, 1.0f, 1e-4f) << "paused";
    // Sixty frames have passed by now. The first unscaled frame makes up 60 steps and the other
    // nine add one each: 69 × 0.02 = 1.38 on top of 1.
    mover->IgnoreTimeScale = true;
    Player::Step(10);
    // The first frame counts the real time since its start (frames 1 to 61), then each frame's.
    EXPECT_NEAR(mover->transform()->position().x, 1.0f + 69 * kStep, 1e-3f);
}

TEST(CameraRefocus, LooksAtWhatTheParentPointsAtAndKeepsItsAimOnAMiss) {
    UseFixedSteps();
    MakeBox("Wall", Vector3(0, 0, 5), Vector3(10, 10, 1));
    auto camera = MakeMainCamera(Vector3(3, 0, 0))->GetComponent<Camera>();
    auto parent = GameObject::Create("Parent")->transform();
    CameraRefocus refocus(camera, parent, Vector3(0, 1, 0));
    refocus.GetFocusPoint();
    EXPECT_TRUE(refocus.Refocus);
    // The parent looks along +z and hits the wall's front face at z = 5 - 0.5 = 4.5, then the
    // offset (0, 1, 0) is added to the hit.
    EXPECT_EQ(refocus.FocusPoint, Vector3(0, 1, 4.5f));
    refocus.SetFocusPoint();
    // The camera stands at (3, 0, 0), so the direction to the focus point is (0, 1, 4.5) - (3, 0,
    // 0).
    EXPECT_NEAR(Vector3::Angle(camera->transform()->forward(), Vector3(-3, 1, 4.5f)), 0.0f, 0.05f);
    const Quaternion aim = camera->transform()->rotation();
    // Facing -z there is nothing to hit. GetFocusPoint clears Refocus, and SetFocusPoint then
    // leaves the camera's rotation alone.
    parent->set_rotation(Quaternion::Euler(0, 180, 0));
    refocus.GetFocusPoint();
    EXPECT_FALSE(refocus.Refocus);
    refocus.SetFocusPoint();
    EXPECT_EQ(camera->transform()->rotation(), aim);
}
