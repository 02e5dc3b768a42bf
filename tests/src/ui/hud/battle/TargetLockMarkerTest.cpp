// The target lock marker on a HUD over a battle: the spawner on the canvas, the player's controller
// registered by name with a moving controlled character, and targets of the battle.
#include "ui/hud/battle/TargetLockMarker.h"
#include "ui/hud/battle/TargetLockMarkerSpawner.h"

#include "flow/battle/BattleContext.h"
#include "foundation/state/GameState.h"
#include "ui/hud/HudPopupSequencer.h"

#include "src/presentation/HudFixture.h"

#include "engine/core/Debug.h"
#include "engine/rendering/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace target_lock_marker_test {

using namespace engine;
using namespace orvane;

// Drives a target lock marker through whole frames and checks where it sits, which way the player
// turns and when the marker goes. The scene wires the camera, battle, player and spawner. From
// then on a test acts through GameState::TargetHolder: setting a target makes the spawner create
// or move its marker, and emptying the holder ends it. Player::Step then lets the marker follow
// its target and turn or lock the hero. The holder and the GlobalGameState slots are shared
// between scenes, so the destructor empties them after destroying the marker and its spawner.
struct LockScene : orvane::testing::HudScene {
    Ref<BattleContext> battle;
    Ref<TargetLockMarkerSpawner> spawner;
    Ref<PlayerController> player;
    Ref<chartest::TestCharacter> hero;
    Ref<Transform> heroModel;

    LockScene() {
        hud->uiCamera = GameObject::Create("UiCamera")->AddComponent<Camera>();
        hud->uiCamera->transform()->set_position(Vector3(0, 0, -10));
        hud->manager = canvas->AddComponent<HudPopupSequencer>();
        battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
        // The marker lives while the battle is busy; the retarget test sets this to false to see
        // it leave.
        battle->Busy.SetValue(true);
        player = AddPlayer(Vector3(0, 0, 0));
        hero = player->ControlledCharacter.As<chartest::TestCharacter>();
        player->ControlledBody = hero->transform();
        auto model = GameObject::Create("HeroModel");
        // Parenting with false keeps the model's local pose, so its world yaw equals the hero's
        // and the tests can expect one angle for both.
        model->transform()->SetParent(hero->transformPtr(), false);
        hero->Components = std::make_shared<CharacterComponentBundle>();
        hero->Components->ModelAnimator = model->AddComponent<Animator>();
        heroModel = model->transform();

        auto prefab = GameObject::Create("MarkerPrefab");
        ui::EnsureRectTransform(prefab.get());
        spawner = AddSpawner<TargetLockMarkerSpawner>("Spawner");
        spawner->markerPrefab = prefab->AddComponent<TargetLockMarker>();
        spawner->canvasRect = area;
        // The holder outlives a scene, so it is emptied here to let the spawner start with no
        // target.
        GameState::TargetHolder.SetValue({});
    }
    // The marker is reached through the spawner's field, so it has to go before the spawner does.
    ~LockScene() {
        // The next case's scene starts without this one's marker and subscription.
        if (spawner && spawner->marker) Object::DestroyImmediate(spawner->marker->gameObject().get());
        if (spawner) Object::DestroyImmediate(spawner->gameObject().get());
        GameState::TargetHolder.SetValue({});
        GlobalGameState::SetBattle({});
        GlobalGameState::SetHud({});
    }

    // The unit is added to the battle as well, which makes it a candidate when the marker looks
    // for another target.
    Ref<chartest::TestCharacter> Target(const Vector3& at) {
        auto object = GameObject::Create("Target");
        object->transform()->set_position(at);
        auto target = object->AddComponent<chartest::TestCharacter>();
        battle->AddUnit(target);
        return target;
    }
    Ref<TargetLockMarker> Marker() const { return spawner->marker; }
    Vector3 MarkerAt() const { return spawner->marker->transform()->localPosition(); }
};

TEST(TargetLockMarkerFrames, FollowsClampsAndTurnsThePlayerPerCase) {
    struct Case {
        const char* what;
        Vector3 targetFrom, targetTo;
        // Yaw 90 faces +x and 270 faces -x. With the hero at x 3, yaw 90 and the target moved to x
        // 1, the hero looks away from it, so a moving hero is turned to 270.
        float heroX, heroYaw;
        bool moving;
        float expectedYaw;
        int edge;  // 0 on screen, 1 right edge, -1 left edge
    };
    const Case cases[] = {
        {"on screen, facing +x right of it: turned to 270", {0, 0, 0}, {1, 0, 0}, 3, 90, true, 270, 0},
        {"facing +x left of it: kept", {0, 0, 0}, {1, 0, 0}, -3, 90, true, 90, 0},
        {"facing -x left of it: turned to 90", {0, 0, 0}, {0, 1, 0}, -3, 270, true, 90, 0},
        {"facing -x right of it: kept", {0, 0, 0}, {0, 1, 0}, 3, 270, true, 270, 0},
        {"standing still: kept", {0, 0, 0}, {0, 0, 0}, 3, 90, false, 90, 0},
        {"off the right edge, rising", {0, 0, 0}, {60, 1, 0}, -3, 90, true, 90, 1},
        {"off the left edge", {0, 0, 0}, {-60, 0, 0}, -3, 270, true, 270, -1},
    };
    for (const Case& c : cases) {
        // A scene for each case: its destructor runs at the end of the loop body, so no lock or
        // yaw carries over.
        LockScene s;
        s.hero->transform()->set_position(Vector3(c.heroX, 0, 0));
        s.hero->transform()->set_rotation(Quaternion::Euler(0, c.heroYaw, 0));
        s.hero->SetIsMoving(c.moving);
        const Ref<chartest::TestCharacter> target = s.Target(c.targetFrom);
        Player::Step();
        GameState::TargetHolder.SetValue(target);
        // No frame runs between setting the holder and this check, so the marker has to be created
        // within SetValue.
        ASSERT_TRUE(s.Marker()) << c.what;
        EXPECT_EQ(s.hud->manager->mapSelectObject, s.Marker()->gameObject()) << c.what;
        // One frame places the marker on the unmoved target, which gives the baseline for the
        // differences below.
        Player::Step();
        const Vector3 before = s.MarkerAt();
        const Vector2 canvasBefore = s.Marker()->WorldToCanvas(c.targetFrom);

        target->transform()->set_position(c.targetTo);
        Player::Step();
        const Vector3 after = s.MarkerAt();
        const Vector2 canvasAfter = s.Marker()->WorldToCanvas(c.targetTo);
        // The y is compared as a change, not as a position, so the marker may keep a constant
        // height offset from its target. The x has no such allowance and is compared directly.
        EXPECT_NEAR(after.y - before.y, canvasAfter.y - canvasBefore.y, 1e-3f) << c.what;
        Camera* camera = Camera::main();
        const Vector3 v = camera->WorldToViewportPoint(c.targetTo);
        if (c.edge == 0) {
            EXPECT_NEAR(after.x, canvasAfter.x, 1e-3f) << c.what;
        } else {
            // The expected edge is the target's own viewport point with x replaced by 1 or 0.
            // Keeping its y and depth matters, because where the edge lies in the world depends on
            // the distance from the camera.
            const float edgeX =
                s.Marker()->WorldToCanvas(camera->ViewportToWorldPoint(Vector3(c.edge > 0 ? 1.0f : 0.0f, v.y, v.z))).x;
            EXPECT_NEAR(after.x, edgeX, 1e-3f) << c.what;
            // Proves that the case really is off screen: the unclamped canvas x lies beyond the
            // marker's x.
            EXPECT_TRUE(c.edge > 0 ? after.x < canvasAfter.x : after.x > canvasAfter.x) << c.what;
        }
        EXPECT_NEAR(s.hero->transform()->eulerAngles().y, c.expectedYaw, 1e-3f) << c.what;
        EXPECT_NEAR(s.heroModel->eulerAngles().y, c.expectedYaw, 1e-3f) << c.what;
        // The lock follows movement, not turning: a moving hero whose yaw is kept is locked too.
        EXPECT_EQ(s.hero->IsTurnLocked(), c.moving) << c.what;
        // Applies to the standing still case, where the y must match exactly, without a tolerance.
        if (c.targetFrom == c.targetTo) {
            EXPECT_EQ(after.y, before.y) << "a target that keeps its canvas y keeps the marker's";
        }
    }
}

TEST(TargetLockMarkerFrames, TheMarkerGoesWithTheTargetRetargetsAtState72AndLeavesWithTheBattle) {
    LockScene s;
    const Ref<chartest::TestCharacter> first = s.Target(Vector3(2, 0, 0));
    const Ref<chartest::TestCharacter> second = s.Target(Vector3(4, 0, 0));
    Player::Step();
    GameState::TargetHolder.SetValue(first);
    // This reference is kept to the end of the marker's life: it tests false once the object is
    // destroyed.
    const Ref<TargetLockMarker> marker = s.Marker();
    ASSERT_TRUE(marker);
    GameState::TargetHolder.SetValue(second);
    EXPECT_EQ(s.Marker(), marker) << "one marker, moved to the next target";
    EXPECT_EQ(marker->target, second);

    // The hero has to move to become locked; otherwise the release checked below would prove
    // nothing.
    s.hero->SetIsMoving(true);
    Player::Step();
    EXPECT_TRUE(s.hero->IsTurnLocked());
    GameState::TargetHolder.SetValue({});
    Player::Step();
    EXPECT_FALSE(marker);
    EXPECT_FALSE(s.hero->IsTurnLocked()) << "the marker's end lets the player turn";
    GameState::TargetHolder.SetValue(first);
    ASSERT_TRUE(s.Marker());
    EXPECT_NE(s.Marker(), marker);

    // The state is set on the target, not on the marker. The marker's next frame then writes the
    // other unit into the holder, so the holder and the marker's target must agree afterwards.
    first->state = TargetLockMarker::RetargetState;
    Player::Step();
    EXPECT_EQ(GameState::TargetHolder.Value(), second) << "the nearest other unit";
    EXPECT_EQ(s.Marker()->target, second);

    const Ref<TargetLockMarker> last = s.Marker();
    // The holder still names the second unit here, so the end of the battle alone has to remove
    // the marker.
    s.battle->Busy.SetValue(false);
    Player::Step(2);
    EXPECT_FALSE(last);
}

TEST(TargetLockMarkerFrames, WithoutAHudCameraTheCanvasPointIsZeroAndWarned) {
    LockScene s;
    const Ref<chartest::TestCharacter> target = s.Target(Vector3(1, 0, 0));
    Player::Step();
    GameState::TargetHolder.SetValue(target);
    ASSERT_TRUE(s.Marker());
    // The camera is taken away after the marker exists, so that its creation is not affected.
    // Clearing the captured log then ties the warning to the WorldToCanvas call.
    s.hud->uiCamera = {};
    Debug::ClearCaptured();
    EXPECT_EQ(s.Marker()->WorldToCanvas(Vector3(1, 0, 0)), Vector2(0, 0));
    EXPECT_TRUE(Debug::Contains(LogType::Warning, TargetLockMarker::NoCanvasLog));
}

}  // namespace target_lock_marker_test
