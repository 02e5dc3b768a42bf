/*
 * Drives HighlightTrigger with a simulated pointer and with physics bodies, in raycast, pointer
 * message and trigger volume mode, and checks hovering, selection and the looks that go with them.
 * PickScene supplies the camera, the pointer and the clicks, and TriggerBox the object with its
 * effect, trigger and event log. After the pointer moves, Player::Step lets the trigger react,
 * while the result of a Click is checked without a further step. Selected effects also collect in
 * the static HighlightManager::SelectedEffects, which several tests compare with the effects' own
 * isSelected.
 */
#include <gtest/gtest.h>

#include "PickingFixture.h"

#include "rendering/highlight/HighlightTrigger.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "ui/PhysicsRaycaster.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace orvane;

namespace highlight_trigger_test {

using namespace picking_fixture;
using engine::Player;

// A box with its own effect and a trigger in the given mode, with its events logged.
struct TriggerBox {
    Ref<GameObject> go;
    Ref<HighlightEffect> effect;
    Ref<HighlightTrigger> trigger;
    EventLog log;
    TriggerBox(PickScene& s, const std::string& name, const Vector3& position, TriggerMode mode = TriggerMode::Raycast) {
        go = s.Box(name, position);
        effect = PickScene::EffectOf(go);
        trigger = go->AddComponent<HighlightTrigger>();
        trigger->triggerMode = mode;
        trigger->Init();
        trigger->AddBeforeHighlightHandler(log.Handler("select"));
        trigger->AddBeforeUnhighlightHandler(log.Handler("unselect"));
        trigger->AddBeforeHoverHighlightHandler(log.Handler("start"));
        trigger->AddHoverHighlightEndedHandler(log.Handler("end"));
    }
    // The object goes with the log its events write to.
    ~TriggerBox() {
        // Some tests destroy the object themselves before this runs, hence the check.
        if (go) engine::Object::DestroyImmediate(go.get());
    }
    // The handlers write to this box's own log, and two copies would both destroy the same object.
    TriggerBox(const TriggerBox&) = delete;
    TriggerBox& operator=(const TriggerBox&) = delete;
    // Entries are the handler's label, a colon and the object's name, as in "select:Box".
    size_t Count(const std::string& name) const { return std::count(log.names.begin(), log.names.end(), name); }
};


TEST(HighlightTriggerTest, ThePickLoopHoversAndOneClickTogglesOnceWhateverTheCollidersOnTheRay) {
    PickScene s;
    TriggerBox box(s, "Box", {0, 0, 10});
    auto back = GameObject::Create("Back");
    back->transform()->SetParent(box.go->transformPtr(), false);
    // This collider lies behind the box on the same ray, so one click meets two colliders of one
    // trigger. If each counted, toggling would select the box and unselect it again within the
    // click.
    back->transform()->set_position({0, 0, 12});
    back->AddComponent<engine::BoxCollider>();
    // The child's collider was added after the trigger was set up, so Init has to run again to
    // gather it.
    box.trigger->Init();
    ASSERT_EQ(box.trigger->colliders.size(), 2u);
    box.trigger->clickSelects = true;
    box.trigger->clickToggles = true;

    s.PointAt({0, 0, 10});
    Player::Step(2);  // the loop starts a frame after it is started
    EXPECT_TRUE(box.effect->highlighted);
    // Of the two colliders on the ray, the nearer one is the hover collider.
    EXPECT_EQ(box.trigger->hoverCollider, box.go->GetComponent<engine::BoxCollider>());
    s.Click();
    EXPECT_TRUE(box.effect->isSelected);
    EXPECT_EQ(box.Count("select:Box"), 1u);
    EXPECT_EQ(HighlightManager::SelectedEffects, std::vector<Ref<HighlightEffect>>{box.effect});

    s.PointAtScreen({5, 5});
    Player::Step();
    EXPECT_FALSE(box.trigger->hoverCollider);
    EXPECT_TRUE(box.effect->highlighted) << "selected: it stays lit";
    s.PointAt({0, 0, 10});
    Player::Step();
    s.Click();
    EXPECT_FALSE(box.effect->isSelected);
    EXPECT_TRUE(HighlightManager::SelectedEffects.empty());
}

TEST(HighlightTriggerTest, LeavingRaycastModeEndsTheLoopAndComingBackRestartsIt) {
    PickScene s;
    TriggerBox box(s, "Box", {0, 0, 10});
    s.PointAt({0, 0, 10});
    Player::Step(2);
    ASSERT_TRUE(box.effect->highlighted);
    box.trigger->triggerMode = TriggerMode::TriggerVolume;
    Player::Step();
    // Assigning triggerMode is only a request; after the next frame appliedTriggerMode shows that
    // the trigger has acted on it.
    EXPECT_EQ(box.trigger->appliedTriggerMode, TriggerMode::TriggerVolume);
    s.PointAtScreen({5, 5});
    Player::Step(2);
    EXPECT_TRUE(box.effect->highlighted) << "no loop notices the pointer leaving";
    box.trigger->triggerMode = TriggerMode::Raycast;
    Player::Step(3);
    // The restarted loop takes over the hover left from before the mode change, finds the pointer
    // elsewhere and ends it, with a single end event.
    EXPECT_FALSE(box.effect->highlighted);
    EXPECT_EQ(box.Count("end:Box"), 1u);
}

TEST(HighlightTriggerTest, AUiResultCountsForTheObjectsCollidersWhateverThePickLayers) {
    const struct {
        bool blockByUi;
        bool hovered;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blockByUi);
        PickScene s;
        s.camera->gameObject()->AddComponent<ui::PhysicsRaycaster>();
        TriggerBox box(s, "Box", {0, 0, 10});
        box.go->set_layer(6);
        // The box is on layer 6 and the mask holds every layer but 6, so the trigger's own ray
        // cannot pick it. A hover can come only from the raycaster's UI result, which counts when
        // blockByUi is true and not when it is false.
        box.trigger->pickLayers = ~(1 << 6);
        box.trigger->blockByUi = c.blockByUi;
        s.PointAt({0, 0, 10});
        Player::Step(2);
        EXPECT_EQ(box.effect->highlighted, c.hovered);
        // Results nearer than the minimum are skipped.
        box.trigger->minPickDistance = 50.0f;
        Player::Step();
        EXPECT_FALSE(box.effect->highlighted);
        // The box and the camera are removed by hand so that the next case does not start with
        // this one's objects in the scene.
        engine::Object::DestroyImmediate(box.go.get());
        engine::Object::DestroyImmediate(s.camera->gameObject().get());
    }
}

TEST(HighlightTriggerTest, AUiGraphicStopsTheLoopForTheFrame) {
    PickScene s;
    TriggerBox box(s, "Box", {0, 0, 10});
    box.trigger->clickSelects = true;
    s.PointAt({0, 0, 10});
    Player::Step(2);
    ASSERT_TRUE(box.effect->highlighted);
    PickScene::UiPanel();
    s.PointAtScreen({960, 650});
    // The pointer is now over the panel and off the box. With the loop stopped for the frame,
    // neither the leaving nor the click is handled, so the box stays lit and is not selected.
    s.Click();
    EXPECT_TRUE(box.effect->highlighted);
    EXPECT_FALSE(box.effect->isSelected);
}

TEST(HighlightTriggerTest, TriggerVolumesLightOnlyForBodiesOfTheirLayers) {
    const struct {
        // The body is on layer 9, so only the mask with bit 9 lets it in; bit 3 names another
        // layer and 0 names none.
        int32_t volumeLayers;
        bool lit;
    } cases[] = {{0, false}, {1 << 9, true}, {1 << 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volumeLayers);
        // The physics step and the frame step are the same length, so that one Player::Step can
        // carry one physics step and a single frame shows each entry or exit.
        engine::Time::set_fixedDeltaTime(1.0f / 60.0f);
        Player::SetFrameStep(1.0 / 60.0);
        PickScene s;
        TriggerBox volume(s, "Volume", {0, 0, 0}, TriggerMode::TriggerVolume);
        volume.go->GetComponent<engine::BoxCollider>()->set_isTrigger(true);
        volume.trigger->volumeLayers = c.volumeLayers;
        auto body = GameObject::Create("Body");
        body->set_layer(9);
        body->transform()->set_position({-5, 0, 0});
        body->AddComponent<engine::SphereCollider>()->set_radius(0.25f);
        // Forces do not move a kinematic body, so its position is the one the test sets.
        body->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
        Player::Step();
        // The body has spent one step outside at x -5, so this move to the centre is an entry and
        // the later move to x 5 an exit.
        body->transform()->set_position({0, 0, 0});
        Player::Step();
        EXPECT_EQ(volume.effect->highlighted, c.lit);
        body->transform()->set_position({5, 0, 0});
        Player::Step();
        EXPECT_FALSE(volume.effect->highlighted);
        engine::Object::DestroyImmediate(volume.go.get());
        engine::Object::DestroyImmediate(body.get());
    }
}

TEST(HighlightTriggerTest, PointerMessagesHoverAndSelectWhileTheTriggerIsEnabled) {
    PickScene s;
    TriggerBox box(s, "Box", {0, 0, 10}, TriggerMode::PointerMessages);
    box.trigger->clickSelects = true;
    s.PointAt({0, 0, 10});
    // One frame is enough in this mode, since there is no pick loop that must start first.
    Player::Step();
    EXPECT_TRUE(box.effect->highlighted);
    s.Click();
    EXPECT_TRUE(box.effect->isSelected);
    // With toggling on, a click that got through would unselect the box, so a box still selected
    // proves that the disabled trigger ignored it.
    box.trigger->clickToggles = true;
    box.trigger->set_enabled(false);
    s.Click();
    EXPECT_TRUE(box.effect->isSelected) << "a disabled trigger ignores the messages";
    box.trigger->set_enabled(true);
    s.Click();
    EXPECT_FALSE(box.effect->isSelected);
    s.PointAtScreen({5, 5});
    Player::Step();
    EXPECT_FALSE(box.effect->highlighted);
}

TEST(HighlightTriggerTest, AnEmptyClickClearsAtTheEndOfTheFrameUnlessATriggerToggledInIt) {
    PickScene s;
    TriggerBox a(s, "A", {-2, 0, 10});
    TriggerBox b(s, "B", {2, 0, 10});
    for (TriggerBox* t : {&a, &b}) t->trigger->clickSelects = true;
    // Only A gives up its selection on an empty click; B keeps its default.
    a.trigger->keepSelectionOnEmptyClick = false;
    // Gives both pick loops the frame they need to start before the first click.
    Player::Step();
    s.PointAt({-2, 0, 10});
    s.Click();
    ASSERT_TRUE(a.effect->isSelected);
    // Neither box is under this point, so the click is empty and clears A within the frame.
    s.PointAtScreen({960, 900});
    s.Click();
    EXPECT_FALSE(a.effect->isSelected);
    EXPECT_TRUE(HighlightManager::SelectedEffects.empty());

    s.PointAt({-2, 0, 10});
    s.Click();
    ASSERT_TRUE(a.effect->isSelected);
    // A's loop finds nothing under the pointer, but B's toggled in the same frame.
    s.PointAt({2, 0, 10});
    s.Click();
    EXPECT_TRUE(b.effect->isSelected);
    // Had B's click counted as empty for A, A would have been cleared here as it was above.
    EXPECT_TRUE(a.effect->isSelected);
}

TEST(HighlightTriggerTest, SelectingAgainAsksAgainButKeepsTheLookToComeBackTo) {
    PickScene s;
    TriggerBox box(s, "Box", {0, 0, 10});
    box.trigger->clickSelects = true;
    box.trigger->selectedLook = PickScene::Look(2.0f);
    box.trigger->selectedHoverLook = PickScene::Look(3.0f);
    // The glow tells the looks apart: 0.5 is the effect's own, 2 the selected look and 3 the
    // selected look while hovered.
    box.effect->glow = 0.5f;
    s.PointAt({0, 0, 10});
    Player::Step(2);
    s.Click();
    // Without toggling, a second click selects again and logs a second event. The look to return
    // to must stay the one saved at the first click; saving it again now would store a selected
    // look, and the final 0.5 would be lost.
    s.Click();
    EXPECT_EQ(box.Count("select:Box"), 2u);
    EXPECT_FLOAT_EQ(box.effect->glow, 3.0f);
    box.trigger->clickToggles = true;
    s.Click();
    EXPECT_FALSE(box.effect->isSelected);
    EXPECT_FLOAT_EQ(box.effect->glow, 0.5f);
}

TEST(HighlightTriggerTest, ExclusiveSelectionClearsTheOthersWithTheirEarlierLooks) {
    PickScene s;
    TriggerBox a(s, "A", {-2, 0, 10});
    TriggerBox b(s, "B", {2, 0, 10});
    for (TriggerBox* t : {&a, &b}) {
        t->trigger->clickSelects = true;
        t->trigger->exclusiveSelection = true;
        t->trigger->selectedLook = PickScene::Look(2.0f);
        t->effect->glow = 0.5f;
    }
    Player::Step();
    s.PointAt({-2, 0, 10});
    s.Click();
    ASSERT_TRUE(a.effect->isSelected);
    s.PointAt({2, 0, 10});
    // Selecting B unselects A, which also gets back its glow of 0.5 from before it was selected. A
    // goes dark as well, because the pointer is no longer over it.
    s.Click();
    EXPECT_FALSE(a.effect->isSelected);
    EXPECT_FALSE(a.effect->highlighted);
    EXPECT_FLOAT_EQ(a.effect->glow, 0.5f);
    EXPECT_TRUE(b.effect->isSelected);
    EXPECT_EQ(HighlightManager::SelectedEffects, std::vector<Ref<HighlightEffect>>{b.effect});
}

TEST(HighlightTriggerTest, TheStartCheckReportsAMissingCameraOrAddsAMeshCollider) {
    // No PickScene is made in this test, so there is no camera for Lonely's trigger to find.
    auto lonely = highlight_fixture::MeshObject("Lonely", highlight_fixture::TriangleMesh());
    lonely->AddComponent<HighlightEffect>();
    lonely->AddComponent<HighlightTrigger>();
    auto mesh = highlight_fixture::MeshObject("Meshed", highlight_fixture::TriangleMesh());
    mesh->AddComponent<HighlightEffect>();
    // The mode is set before the first frame, ahead of the start check. Pointer messages do not
    // lead to the camera error but still need a collider.
    mesh->AddComponent<HighlightTrigger>()->triggerMode = TriggerMode::PointerMessages;
    Player::Step(2);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error,
                                        std::string(HighlightTrigger::NoCameraErrorPrefix) + "Lonely" +
                                            std::string(HighlightTrigger::NoCameraErrorSuffix)));
    // The trigger without a camera only reports the error and gets no collider.
    EXPECT_FALSE(lonely->GetComponent<engine::Collider>());
    const auto added = mesh->GetComponent<engine::MeshCollider>();
    ASSERT_TRUE(added);
    // The added collider uses the very mesh that the object's filter shows, not a copy.
    EXPECT_EQ(added->sharedMesh().get(), mesh->GetComponent<engine::MeshFilter>()->sharedMesh());
}

}  // namespace highlight_trigger_test
