/*
 * Plays pointer moves, clicks and direct calls against a highlight manager and checks which
 * effects end up hovered, selected and registered. Most cases build a ManagerScene, place boxes,
 * aim the pointer and step the player, since the manager picks once a frame. An event log notes
 * the name of each raised event with its object and also gives the answer to it, so order and
 * vetoes can both be tested. The selection registry, the cached instance and the last selection
 * frame are static and outlive a scene, which is why the loops destroy their manager before the
 * next round.
 */
#include <gtest/gtest.h>

#include "PickingFixture.h"

#include "rendering/highlight/HighlightTrigger.h"
#include "rendering/highlight/PointerInput.h"

#include "engine/core/RuntimeInitialize.h"
#include "engine/physics/Collider2D.h"
#include "inputsys/InputSystemUIInputModule.h"
#include "inputsys/Touchscreen.h"
#include "engine/core/Application.h"
#include "ui/EventSystem.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace orvane;

namespace highlight_manager_test {

using namespace picking_fixture;
using engine::Player;

// The registry is static, so this tells whether an effect is registered at all, not by which
// manager.
bool Registered(const Ref<HighlightEffect>& e) {
    const auto& list = HighlightManager::SelectedEffects;
    return std::find(list.begin(), list.end(), e) != list.end();
}

// A pick scene with a manager whose select, unselect, hover start and hover end events all go to
// one log, so their order across kinds can be compared.
struct ManagerScene : PickScene {
    Ref<HighlightManager> manager;
    EventLog log;
    // The labels become the first half of a log entry: a hover start on A reads "start:A".
    ManagerScene() {
        manager = GameObject::Create("Manager")->AddComponent<HighlightManager>();
        manager->AddBeforeHighlightHandler(log.Handler("select"));
        manager->AddBeforeUnhighlightHandler(log.Handler("unselect"));
        manager->AddBeforeHoverHighlightHandler(log.Handler("start"));
        manager->AddHoverHighlightEndedHandler(log.Handler("end"));
    }
    // The manager goes first: its disabling raises the events the log listens to.
    ~ManagerScene() {
        // Some tests destroy the manager themselves, hence the check. Doing it in the destructor
        // body means the log, a member, is still alive when the last events arrive.
        if (manager) engine::Object::DestroyImmediate(manager->gameObject().get());
    }
    // A copy would hold the same manager, and the destructor of whichever went first would destroy
    // it under the other.
    ManagerScene(const ManagerScene&) = delete;
    ManagerScene& operator=(const ManagerScene&) = delete;
};


TEST(HighlightManagerTest, HoverMovesBetweenOwnParentAndTemplateEffectsWithEndAndStartEvents) {
    ManagerScene s;
    auto a = s.Box("A", {-2, 0, 10});
    auto parent = s.Box("Parent", {0, 3, 10});
    auto child = s.Box("Child", {0, 0, 0}, false, parent->transformPtr());
    // Box placed the child relative to its parent, so this moves it to a world position beside the
    // parent, where the pointer can hit the child alone.
    child->transform()->set_position({2, 3, 10});
    auto plain = s.Box("Plain", {2, 0, 10}, false);
    const auto aEffect = PickScene::EffectOf(a), parentEffect = PickScene::EffectOf(parent);
    // The template has to exist as soon as the manager does, since hovering an object without an
    // effect depends on it.
    ASSERT_TRUE(s.manager->templateEffect);
    EXPECT_EQ(s.manager->pickCamera, s.camera);

    s.PointAt({-2, 0, 10});
    Player::Step();
    EXPECT_TRUE(aEffect->highlighted);
    EXPECT_EQ(s.manager->hoverObject, a->transform());
    EXPECT_EQ(s.log.names, std::vector<std::string>{"start:A"});
    // The scene had no event system: the pick made one.
    const auto events = GameObject::Find(HighlightManager::EventSystemObjectName);
    ASSERT_TRUE(events);
    EXPECT_TRUE(events->GetComponent<ui::EventSystem>());
    EXPECT_TRUE(events->GetComponent<inputsys::InputSystemUIInputModule>());

    // A child without an effect of its own lights the parent effect that draws it.
    s.PointAt({2, 3, 10});
    Player::Step();
    EXPECT_FALSE(aEffect->highlighted);
    EXPECT_TRUE(parentEffect->highlighted);
    // The parent effect lights up as it is; it must not be retargeted to the child that was hit.
    EXPECT_EQ(parentEffect->target, parent->transform());
    // The old hover ends before the new one starts, so the two are not lit together even for one
    // event.
    EXPECT_EQ(s.log.names, (std::vector<std::string>{"start:A", "end:A", "start:Parent"}));

    // Without any effect the template is retargeted and switched on.
    s.PointAt({2, 0, 10});
    Player::Step();
    EXPECT_FALSE(parentEffect->highlighted);
    EXPECT_EQ(s.manager->templateEffect->target, plain->transform());
    EXPECT_TRUE(s.manager->templateEffect->enabled());
    EXPECT_TRUE(s.manager->templateEffect->highlighted);
    EXPECT_EQ(s.log.names.back(), "start:Plain");

    // A corner of the screen with no box behind it, so the hover has to end without a successor.
    s.PointAtScreen({5, 5});
    Player::Step();
    EXPECT_FALSE(s.manager->templateEffect->highlighted);
    EXPECT_FALSE(s.manager->hoverObject);
    EXPECT_EQ(s.log.names.back(), "end:Plain");

    // A vetoed hover start leaves the effect dark; turning hover off ends a running hover at once.
    s.log.answer = false;
    s.PointAt({-2, 0, 10});
    Player::Step();
    EXPECT_FALSE(aEffect->highlighted);
    // The log agrees again, so the next hover can start; otherwise the check after
    // SetHoverHighlight would find an effect that had been dark all along.
    s.log.answer = true;
    s.PointAt({2, 3, 10});
    Player::Step();
    ASSERT_TRUE(parentEffect->highlighted);
    // No step follows: the running hover must end inside this call and not at the next pick.
    s.manager->SetHoverHighlight(false);
    EXPECT_FALSE(parentEffect->highlighted);
}

TEST(HighlightManagerTest, AUiGraphicUnderThePointerKeepsHoverAndSelection) {
    ManagerScene s;
    s.manager->clickSelects = true;
    auto a = s.Box("A", {0, 0, 10});
    s.PointAt({0, 0, 10});
    Player::Step();
    ASSERT_TRUE(PickScene::EffectOf(a)->highlighted);
    // Added after the hover has begun, so the checks show that the panel freezes the present
    // state, not that it blocked the start.
    PickScene::UiPanel();
    s.Click();
    EXPECT_FALSE(PickScene::EffectOf(a)->isSelected);
    EXPECT_TRUE(PickScene::EffectOf(a)->highlighted);
    // The pointer leaves the box here, which without the panel would end the hover.
    s.PointAtScreen({960, 600});  // off the box, still on the panel
    Player::Step();
    EXPECT_TRUE(PickScene::EffectOf(a)->highlighted);
    EXPECT_EQ(s.manager->hoverObject, a->transform());
}

TEST(HighlightManagerTest, AClickWithClickSelectionOffChangesNothingThatFrame) {
    ManagerScene s;
    auto a = s.Box("A", {-2, 0, 10});
    auto b = s.Box("B", {2, 0, 10});
    s.PointAt({-2, 0, 10});
    Player::Step();
    s.PointAt({2, 0, 10});
    // Pressed on B while the hover is still on A. The press uses up the frame even though click
    // selection is off, so the hover moves to B one frame later, after the release.
    s.mouse->leftButton().Press();
    Player::Step();
    EXPECT_EQ(s.manager->hoverObject, a->transform());
    EXPECT_TRUE(PickScene::EffectOf(a)->highlighted);
    EXPECT_FALSE(PickScene::EffectOf(b)->highlighted);
    EXPECT_FALSE(PickScene::EffectOf(b)->isSelected);
    s.mouse->leftButton().Release();
    Player::Step();
    EXPECT_EQ(s.manager->hoverObject, b->transform());
}

TEST(HighlightManagerTest, ClicksSelectForcedOrToggledAskingOnlyWhenTheStateChanges) {
    // With forced selection the second click finds the object selected already, so nothing changes
    // and nobody is asked. With toggling it unselects, which adds the question "unselect:A".
    const struct {
        bool toggles;
        bool selectedAfterSecondClick;
        std::vector<std::string> asked;
    } cases[] = {{false, true, {"start:A", "select:A"}}, {true, false, {"start:A", "select:A", "unselect:A"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggles);
        ManagerScene s;
        s.manager->clickSelects = true;
        s.manager->clickToggles = c.toggles;
        auto a = s.Box("A", {0, 0, 10});
        s.PointAt({0, 0, 10});
        Player::Step();
        s.Click();
        ASSERT_TRUE(PickScene::EffectOf(a)->isSelected);
        EXPECT_TRUE(Registered(PickScene::EffectOf(a)));
        s.Click();
        EXPECT_EQ(PickScene::EffectOf(a)->isSelected, c.selectedAfterSecondClick);
        EXPECT_EQ(Registered(PickScene::EffectOf(a)), c.selectedAfterSecondClick);
        // Compared before the clean-up below, as destroying the manager would add events of its
        // own.
        EXPECT_EQ(s.log.names, c.asked);
        // The registry and the cached instance are static, so the next round must not find this
        // round's box or manager in them.
        engine::Object::DestroyImmediate(a.get());
        engine::Object::DestroyImmediate(s.manager->gameObject().get());
    }
}

TEST(HighlightManagerTest, ExclusiveSelectionUnselectsEveryRegisteredObjectFirst) {
    ManagerScene s;
    s.manager->exclusiveSelection = true;
    auto a = s.Box("A", {-2, 0, 10});
    auto b = s.Box("B", {2, 0, 10});
    auto c = s.Box("C", {0, 2, 10});
    Player::Step();
    s.manager->Select(a->transform());
    // Selecting B first drops A, so the registry holds B alone and not both.
    s.manager->Select(b->transform());
    EXPECT_FALSE(PickScene::EffectOf(a)->isSelected);
    EXPECT_TRUE(PickScene::EffectOf(b)->isSelected);
    EXPECT_EQ(HighlightManager::SelectedEffects, std::vector<Ref<HighlightEffect>>{PickScene::EffectOf(b)});

    // Unselecting one object also unselects the others first.
    s.manager->exclusiveSelection = false;
    s.manager->Select(c->transform());
    s.manager->exclusiveSelection = true;
    // B is selected, so the toggle unselects it; exclusive mode clears C in the same go, and the
    // registry ends up empty.
    s.manager->ToggleSelection(b->transform());
    EXPECT_FALSE(PickScene::EffectOf(b)->isSelected);
    EXPECT_FALSE(PickScene::EffectOf(c)->isSelected);
    EXPECT_TRUE(HighlightManager::SelectedEffects.empty());
}

TEST(HighlightManagerTest, AnEmptyClickClearsUnlessATriggerChangedTheSelectionThatFrame) {
    ManagerScene s;
    s.manager->clickSelects = true;
    s.manager->keepSelectionOnEmptyClick = false;
    // All layers but number 5, the one the trigger's object is put on below. The manager's pick
    // therefore passes through that object.
    s.manager->pickLayers = ~(1 << 5);
    auto a = s.Box("A", {0, 0, 10});
    auto t = s.Box("T", {3, 0, 10});
    t->set_layer(5);
    auto trigger = t->AddComponent<HighlightTrigger>();
    trigger->triggerMode = TriggerMode::PointerMessages;
    trigger->clickSelects = true;
    // Called by hand once the mode and the click flag are set.
    trigger->Init();

    s.PointAt({0, 0, 10});
    s.Click();
    ASSERT_TRUE(PickScene::EffectOf(a)->isSelected);
    s.PointAtScreen({5, 5});
    s.Click();
    EXPECT_FALSE(PickScene::EffectOf(a)->isSelected) << "an empty click clears";

    s.PointAt({0, 0, 10});
    s.Click();
    ASSERT_TRUE(PickScene::EffectOf(a)->isSelected);
    // The trigger's object lies outside the manager's layers: for the manager the click is empty.
    s.PointAt({3, 0, 10});
    // Both parties see this click in the same frame: the trigger selects T, while the manager
    // finds nothing and would clear A. The recorded selection frame is what holds it back.
    s.Click();
    EXPECT_TRUE(PickScene::EffectOf(t)->isSelected);
    // Click leaves the clock one frame past the one in which the selection changed, hence the
    // minus one.
    EXPECT_EQ(HighlightManager::LastSelectionFrame, engine::Time::frameCount() - 1);
    EXPECT_TRUE(PickScene::EffectOf(a)->isSelected) << "the trigger changed the selection that frame";
}

TEST(HighlightManagerTest, ANear3DHitFallsThroughTo2DAndNoLimitMeansTheFarPlane) {
    ManagerScene s;
    // A 2D layout: the camera 10 in front of the plane z = 0.
    s.camera->transform()->set_position({0, 0, -10});
    // Its centre is 3 in front of the camera, while the flat collider at z = 0 is 10 away and
    // hidden behind it.
    auto near = s.Box("Near", {0, 0, -7});
    auto flat = GameObject::Create("Flat");
    flat->AddComponent<engine::BoxCollider2D>();
    auto flatEffect = flat->AddComponent<HighlightEffect>();
    s.PointAtScreen({960, 540});
    Player::Step();
    EXPECT_EQ(s.manager->hoverObject, near->transform());
    // The box, about 3 away, is now too near to count. The pick must not stop at it but go on to
    // the 2D collider at 10.
    s.manager->minPickDistance = 5.0f;
    Player::Step();
    EXPECT_EQ(s.manager->hoverObject, flat->transform());
    EXPECT_TRUE(flatEffect->highlighted);

    // Only the far plane limits the cast without a maximum; a maximum replaces it.
    s.manager->minPickDistance = 0.0f;
    near->SetActive(false);
    flat->SetActive(false);
    auto far = s.Box("Far", {0, 0, 200});
    const struct {
        // Far's centre is 210 from the camera. A far plane of 1000 reaches it and one of 100 does
        // not; a maximum of 300 reaches it in spite of the plane at 100, and a maximum of 150
        // stops short although the plane lies at 1000.
        float farPlane, maxPick;
        bool picked;
    } cases[] = {{1000, 0, true}, {100, 0, false}, {100, 300, true}, {1000, 150, false}};
    for (const auto& c : cases) {
        // The sums 1000, 100, 400 and 1150 all differ, so a failure names its case.
        SCOPED_TRACE(c.farPlane + c.maxPick);
        s.camera->set_farClipPlane(c.farPlane);
        s.manager->maxPickDistance = c.maxPick;
        Player::Step();
        EXPECT_EQ(s.manager->hoverObject == far->transform(), c.picked);
    }
}

TEST(HighlightManagerTest, AnObjectWithATriggerEnabledOrNotIsNeverPicked) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        ManagerScene s;
        s.manager->clickSelects = true;
        auto t = s.Box("T", {0, 0, 10});
        auto trigger = t->AddComponent<HighlightTrigger>();
        trigger->triggerMode = TriggerMode::TriggerVolume;
        // The mere presence of the component rules the object out. A disabled trigger must keep
        // the manager away just as an enabled one does.
        trigger->set_enabled(enabled);
        s.PointAt({0, 0, 10});
        Player::Step();
        s.Click();
        // Checked after both a plain hover frame and a click, so neither route may have led to the
        // object.
        EXPECT_FALSE(s.manager->hoverEffect);
        EXPECT_FALSE(PickScene::EffectOf(t)->highlighted);
        EXPECT_FALSE(PickScene::EffectOf(t)->isSelected);
        engine::Object::DestroyImmediate(t.get());
        engine::Object::DestroyImmediate(s.manager->gameObject().get());
    }
}

TEST(HighlightManagerTest, InstanceSearchesAgainWhileNoneIsCached) {
    // Drops whatever an earlier test left cached, so that the first lookup really finds nothing.
    HighlightManager::ResetStatics();
    EXPECT_FALSE(HighlightManager::Instance());
    auto manager = GameObject::Create("Manager")->AddComponent<HighlightManager>();
    // This test builds no scene and so has no camera, and the manager reports that while it is
    // being added.
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, std::string(HighlightManager::NoCameraError)));
    EXPECT_EQ(HighlightManager::Instance(), manager);
    engine::Object::DestroyImmediate(manager->gameObject().get());
    // A destroyed manager must not be handed out, and this empty result must not be kept either:
    // the second manager is found by the very next call.
    EXPECT_FALSE(HighlightManager::Instance());
    auto second = GameObject::Create("Second")->AddComponent<HighlightManager>();
    EXPECT_EQ(HighlightManager::Instance(), second);

    // The pick camera: the main one, else any camera, else none.
    EXPECT_FALSE(HighlightManager::FindPickCamera());
    // Has no main camera tag, so it is found as the fallback until a tagged one exists.
    auto any = GameObject::Create("Any")->AddComponent<engine::Camera>();
    EXPECT_EQ(HighlightManager::FindPickCamera(), any);
    auto mainObject = GameObject::Create("Main");
    // The tag is what makes the later camera the main one; it then wins over the one created
    // earlier.
    mainObject->set_tag("MainCamera");
    auto main = mainObject->AddComponent<engine::Camera>();
    EXPECT_EQ(HighlightManager::FindPickCamera(), main);
}

TEST(HighlightManagerTest, TheLastVetoHandlerDecides) {
    // The answers of the two handlers disagree in both cases, so the result shows which of them
    // counted.
    const struct {
        bool first, last, selected;
    } cases[] = {{false, true, true}, {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // A plain pick scene is used because ManagerScene adds a handler of its own, and just
        // these two should have a say.
        PickScene s;
        auto manager = GameObject::Create("Manager")->AddComponent<HighlightManager>();
        auto a = s.Box("A", {0, 0, 10});
        manager->AddBeforeHighlightHandler([&](GameObject*) { return c.first; });
        const auto last = manager->AddBeforeHighlightHandler([&](GameObject*) { return c.last; });
        manager->Select(a->transform());
        EXPECT_EQ(PickScene::EffectOf(a)->isSelected, c.selected);
        // Without the last one the first decides.
        manager->RemoveBeforeHighlightHandler(last);
        // Leads to the first handler's answer from either state. If the object was selected, the
        // toggle clears it and the Select is refused by false. If it was not, the toggle selects
        // it with true and the Select finds nothing to change.
        manager->ToggleSelection(a->transform());
        manager->Select(a->transform());
        EXPECT_EQ(PickScene::EffectOf(a)->isSelected, c.first);
        engine::Object::DestroyImmediate(a.get());
        engine::Object::DestroyImmediate(manager->gameObject().get());
    }
}

TEST(HighlightManagerTest, SelectedLooksAreAppliedAndTheEarlierLookComesBack) {
    ManagerScene s;
    s.manager->clickSelects = true;
    s.manager->clickToggles = true;
    // Two looks that differ in glow, 2 and 3, next to the effect's own 0.5, so the glow value
    // alone tells which look is applied.
    s.manager->selectedLook = PickScene::Look(2.0f);
    s.manager->selectedHoverLook = PickScene::Look(3.0f);
    auto a = s.Box("A", {0, 0, 10});
    const auto effect = PickScene::EffectOf(a);
    effect->glow = 0.5f;
    s.PointAt({0, 0, 10});
    s.Click();
    EXPECT_TRUE(effect->isSelected);
    EXPECT_FLOAT_EQ(effect->glow, 3.0f) << "hovered and selected";
    // Leaving the object swaps the hovered look for the plain selected one; it must not go back to
    // 0.5 while the selection lasts.
    s.PointAtScreen({5, 5});
    Player::Step();
    EXPECT_FLOAT_EQ(effect->glow, 2.0f);
    EXPECT_TRUE(effect->highlighted) << "a selected object stays lit";
    s.PointAt({0, 0, 10});
    Player::Step();
    s.Click();
    EXPECT_FALSE(effect->isSelected);
    // The pointer is still over the box, yet the glow is back at 0.5: the stored look returns with
    // the unselection, not when the hover ends.
    EXPECT_FLOAT_EQ(effect->glow, 0.5f);

    // Unselecting all, by key or by clearing, also brings the earlier look back.
    using Unselect = void (*)(HighlightManager&, const Ref<Transform>&);
    // Lambdas without captures turn into plain function pointers. They share one signature, so the
    // forms that need no transform or no manager leave that argument unnamed.
    const Unselect ways[] = {[](HighlightManager& m, const Ref<Transform>&) { m.UnselectAll(); },
                             [](HighlightManager& m, const Ref<Transform>& t) { m.Unselect(t); },
                             [](HighlightManager&, const Ref<Transform>&) { HighlightManager::ClearSelection(); }};
    for (const Unselect way : ways) {
        s.manager->Select(a->transform());
        // 3 and not 2, because the pointer still rests on the box from the clicks above.
        ASSERT_FLOAT_EQ(effect->glow, 3.0f);
        way(*s.manager, a->transform());
        EXPECT_FALSE(effect->isSelected);
        EXPECT_FALSE(Registered(effect));
        EXPECT_FLOAT_EQ(effect->glow, 0.5f);
    }
}

TEST(HighlightManagerTest, ResetStaticsRunsBeforeTheFirstSceneAndEmptiesTheRegistry) {
    PickScene s;
    auto manager = GameObject::Create("Manager")->AddComponent<HighlightManager>();
    auto a = s.Box("A", {0, 0, 10});
    manager->Select(a->transform());
    // A leftover value that the reset has to bring back to 0.
    HighlightManager::LastSelectionFrame = 7;
    ASSERT_EQ(HighlightManager::Instance(), manager);
    const auto& methods = engine::RuntimeInitialize::Methods();
    // Each hook is looked up in the engine's list and run from there, which also proves that it is
    // registered, and for the phase before the first scene loads.
    for (const char* name : {"orvane::HighlightManager::ResetStatics", "orvane::HighlightTrigger::ResetStatics"}) {
        const auto hook = std::find_if(methods.begin(), methods.end(),
                                       [&](const engine::RuntimeInitialize::Method& m) { return m.name == name; });
        // Has to stop the test, since the iterator is dereferenced right below.
        ASSERT_NE(hook, methods.end()) << name;
        EXPECT_EQ(hook->phase, engine::RuntimeInitializeLoadType::BeforeSceneLoad);
        hook->fn();
    }
    EXPECT_TRUE(HighlightManager::SelectedEffects.empty());
    EXPECT_EQ(HighlightManager::LastSelectionFrame, 0);
}

TEST(HighlightManagerTest, ClearingEndsTheClearedEffectsOwnHighlight) {
    ManagerScene s;
    auto a = s.Box("A", {-2, 0, 10});
    auto b = s.Box("B", {2, 0, 10});
    Player::Step();
    // ClearSelection is static and gets no manager, so the test first makes sure that the cached
    // instance is the one of this scene.
    ASSERT_EQ(HighlightManager::Instance(), s.manager);
    s.manager->Select(a->transform());
    s.manager->Select(b->transform());
    // B is the manager's hover; A is lit as a selection only.
    ASSERT_EQ(s.manager->hoverEffect, PickScene::EffectOf(b));
    ASSERT_TRUE(PickScene::EffectOf(a)->highlighted);
    // B goes dark as the manager's hover and A through its own effect, since no hover would end
    // it.
    HighlightManager::ClearSelection();
    EXPECT_FALSE(PickScene::EffectOf(a)->highlighted);
    EXPECT_FALSE(PickScene::EffectOf(b)->highlighted);
    EXPECT_EQ(s.log.names.back(), "end:B") << "the hover ends through its manager";

    // Also with no hover at all.
    s.manager->Select(a->transform());
    // Drops the hover by hand. A stays lit because it is selected, which leaves the clearing with
    // no hover to go through.
    s.manager->SwitchHoverTarget({});
    ASSERT_TRUE(PickScene::EffectOf(a)->highlighted);
    HighlightManager::ClearSelection();
    EXPECT_FALSE(PickScene::EffectOf(a)->highlighted);
    EXPECT_FALSE(PickScene::EffectOf(a)->isSelected);
}

TEST(HighlightManagerTest, AVetoedUnselectionStaysRegisteredForALaterOne) {
    ManagerScene s;
    auto a = s.Box("A", {-2, 0, 10});
    auto b = s.Box("B", {2, 0, 10});
    s.manager->Select(a->transform());
    s.manager->Select(b->transform());
    // Refuses for A and agrees for everything else. It is added after the log's handler, and its
    // answer is the one that has to count here.
    const auto veto = s.manager->AddBeforeUnhighlightHandler([](GameObject* go) { return go->name() != "A"; });
    s.manager->UnselectAll();
    EXPECT_TRUE(PickScene::EffectOf(a)->isSelected);
    EXPECT_FALSE(PickScene::EffectOf(b)->isSelected);
    // The refused effect must stay in the registry. If the list were simply emptied, A would be
    // selected with no way for a later UnselectAll to find it.
    EXPECT_EQ(HighlightManager::SelectedEffects, std::vector<Ref<HighlightEffect>>{PickScene::EffectOf(a)});
    // With the veto gone the log's handler answers again, and the unselection of A goes through.
    s.manager->RemoveBeforeUnhighlightHandler(veto);
    s.manager->Unselect(a->transform());
    EXPECT_FALSE(PickScene::EffectOf(a)->isSelected);
    EXPECT_TRUE(HighlightManager::SelectedEffects.empty());
}

TEST(HighlightManagerTest, SelectingAgainKeepsTheLookToComeBackTo) {
    ManagerScene s;
    s.manager->selectedLook = PickScene::Look(2.0f);
    auto parent = s.Box("Parent", {0, 3, 10});
    auto child = s.Box("Child", {0, 0, 0}, false, parent->transformPtr());
    const auto effect = PickScene::EffectOf(parent);
    effect->glow = 0.5f;
    // The effect collects its hierarchy at start. Before this step it would not know the child,
    // and selecting the child would not lead to the parent's effect.
    Player::Step();
    ASSERT_TRUE(effect->IncludesTransform(child->transformPtr()));
    s.manager->Select(child->transform());
    ASSERT_FLOAT_EQ(effect->glow, 2.0f);
    // The glow is 2 by now. Storing the look again at this point would overwrite the 0.5, and the
    // unselection below would bring back 2.
    s.manager->Select(child->transform());
    EXPECT_EQ(std::count(s.log.names.begin(), s.log.names.end(), "select:Child"), 1) << "no change, nothing asked";
    s.manager->ToggleSelection(child->transform());
    EXPECT_FALSE(effect->isSelected);
    EXPECT_FLOAT_EQ(effect->glow, 0.5f);
}

TEST(HighlightManagerTest, AClickThatSelectsAnotherObjectEndsTheEarlierHover) {
    ManagerScene s;
    s.manager->clickSelects = true;
    auto a = s.Box("A", {-2, 0, 10});
    auto b = s.Box("B", {2, 0, 10});
    s.PointAt({-2, 0, 10});
    Player::Step();
    ASSERT_TRUE(PickScene::EffectOf(a)->highlighted);
    // No frame is stepped between the move and the click, so the hover is still on A when the
    // click selects B.
    s.PointAt({2, 0, 10});
    s.Click();
    EXPECT_TRUE(PickScene::EffectOf(b)->isSelected);
    EXPECT_TRUE(PickScene::EffectOf(b)->highlighted);
    EXPECT_FALSE(PickScene::EffectOf(a)->highlighted);
    // Two more frames make sure that the ended hover does not come back with a later pick.
    Player::Step(2);
    EXPECT_FALSE(PickScene::EffectOf(a)->highlighted);
}

TEST(HighlightManagerTest, ObjectsWithoutAnEffectGetOneWithTheTemplatesLookWhenSelected) {
    ManagerScene s;
    s.manager->templateEffect->glow = 1.5f;
    auto plain = s.Box("Plain", {0, 0, 10}, false);
    s.manager->Select(plain->transform());
    // The box was built without an effect, so one found here must have been added by the
    // selection. It carries the template's glow of 1.5.
    const auto effect = PickScene::EffectOf(plain);
    ASSERT_TRUE(effect);
    EXPECT_FLOAT_EQ(effect->glow, 1.5f);
    EXPECT_TRUE(effect->isSelected);
    // The template lends its look and nothing else; it must not be switched on for an object that
    // now has its own effect.
    EXPECT_FALSE(s.manager->templateEffect->enabled());
    // Disabling the manager unselects everything.
    s.manager->set_enabled(false);
    // Disabling goes through the normal unselection, so the event is raised and the log has
    // "unselect:Plain" as its last entry.
    EXPECT_FALSE(effect->isSelected);
    EXPECT_EQ(s.log.names.back(), "unselect:Plain");
}

TEST(HighlightManagerTest, ThePointerIsFreeUnlessTheMouseOrOnAPhoneTheFirstFingerIsOverUi) {
    PickScene s;
    EXPECT_TRUE(HighlightManager::IsPointerFree(true)) << "no event system";
    PickScene::UiPanel();
    auto events = GameObject::Create("Events")->AddComponent<ui::EventSystem>();
    // An event system and a panel exist, but the pointer has not been moved onto the panel yet.
    EXPECT_TRUE(HighlightManager::IsPointerFree(true));
    events->PointerMove({960, 540});
    EXPECT_FALSE(HighlightManager::IsPointerFree(true));
    // With false the pointer counts as free even now, while it is over the panel.
    EXPECT_TRUE(HighlightManager::IsPointerFree(false));
    // Takes the mouse off the panel, so from here on a blocked pointer can be due to the finger
    // alone.
    events->PointerMove({5, 5});
    EXPECT_TRUE(HighlightManager::IsPointerFree(true));

    PointerInput::Initialize();
    auto* screen = inputsys::InputSystem::AddDevice<inputsys::Touchscreen>();
    screen->SetTouch(2, true, {960, 540});
    Player::Step();
    // The last argument matches the touch pressed above, so the event system sees finger 2 over
    // the panel while the mouse stays in the corner.
    events->PointerMove({960, 540}, 2);
    EXPECT_TRUE(HighlightManager::IsPointerFree(true)) << "fingers count on phones only";
    engine::Application::SetMobilePlatform(true);
    EXPECT_FALSE(HighlightManager::IsPointerFree(true));
    // The platform setting is global, so it is put back for the tests that run afterwards.
    engine::Application::SetMobilePlatform(false);
}

}  // namespace highlight_manager_test
