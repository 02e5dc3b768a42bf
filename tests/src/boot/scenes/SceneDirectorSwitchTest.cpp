/*
 * Runs whole scene switches through the director and checks the journal, the progress shown, the
 * records left behind and the state after a failure. A test builds the director on a first scene,
 * calls SwitchScene, steps frames until the director is idle and then reads the results.
 * FailingRoot throws from inside the switch, while throwing listeners fail from outside it; the
 * two must end differently. Several tests finish with a second switch, which shows that no state
 * from the first blocks the director.
 */
#include "SceneFixture.h"

#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace scenetest {

// A scene root whose first start (FailOnStart) or first left notice throws; the director calls
// both itself, inside its switch routine.
class FailingRoot : public orvane::SceneRoot {
public:
    bool FailOnStart = false;
    // The scene file sets the flag, so one type serves both failure cases.
    static void DescribeFields(engine::Fields<FailingRoot>& f) {
        f.Base<orvane::SceneRoot>()("FailOnStart", &FailingRoot::FailOnStart);
    }
    // The count is shared by all instances, because a root loaded later must know that the failure
    // has already happened. The test sets it back to 0 before each case.
    static int& Failures() {
        static int failures = 0;
        return failures;
    }
    void OnStarted() override {
        // The post-increment yields the old value: the first call sees 0 and throws, a second sees
        // 1 and passes. With the flag off, the && stops early and the count stays untouched.
        if (FailOnStart && Failures()++ == 0) throw std::runtime_error("the root cannot start");
    }
    void OnLeft() override {
        // The flag is tested the other way round, so one instance can fail in just one of the two
        // notices.
        if (!FailOnStart && Failures()++ == 0) throw std::runtime_error("the root cannot leave");
    }

protected:
    // Both routines finish without waiting a frame, which leaves the notices as the one place this
    // root can fail.
    engine::Coroutine EnterRoutine() override { co_return; }
    engine::Coroutine LeaveRoutine() override { co_return; }
};

}  // namespace scenetest

// The macro is used at global scope, which is why the namespace closes above and opens again
// below.
ENGINE_REGISTER_TYPE_NAMED(scenetest::FailingRoot, FailingRoot)

namespace scenetest {
namespace {

using orvane::SceneDirector;

TEST_F(SceneFixture, OneSwitchRunsItsPhasesInOrderAndFeedsTheViewWeightedProgress) {
    auto director = Director();
    ASSERT_TRUE(director);
    ASSERT_EQ(director->ActiveSceneName(), "Town");
    ASSERT_TRUE(director->ActiveRecord().Root);
    // Loading runs at another priority, so the value is kept here to check that the switch puts it
    // back.
    const auto priority = engine::Application::backgroundLoadingPriority();

    const auto request = Request("Field");
    // The routine is returned while the switch is still running; its finished state is read after
    // the director goes idle.
    auto routine = director->SwitchScene(request);
    ASSERT_TRUE(routine);
    EXPECT_TRUE(director->IsSwitching());
    EXPECT_TRUE(director->IsBusy());
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_TRUE(routine->finished());

    // Progress is a weighted mean of the sources. Before loading, the switch source stands at 0.1.
    // Field enters in two frames, so after the first its root is at 0.5 and the mean is (0.8 +
    // 0.5) / 2 = 0.65; when both reach 1 the view shows 1.00.
    const std::vector<std::string> expected = {
        "SwitchStarted Town->Field",
        "TransitionStarted", "TransitionFinished",
        "ViewShown",
        "Town leaving", "Town leave done", "Town left",
        "SwitchLoading Town->Field",
        "view 0.10",
        "Released []",
        "Field entering",
        "view 0.40",  // the switch source at 0.8 and the root at 0, weights 1 and 1
        "Field entered",
        "view 0.65",  // the root half-way: the view redraws in LateUpdate what Update handed it
        "view 1.00",
        "ViewHidden",
        "SwitchLoaded Town->Field",
        "Field started",
        "AdditiveStarted []",
        "TransitionStarted", "TransitionFinished",
        "SwitchCompleted Town->Field",
    };
    EXPECT_EQ(Journal(), expected);

    EXPECT_EQ(director->ActiveSceneName(), "Field");
    EXPECT_TRUE(director->ActiveRecord().Handle.IsValid()) << "loaded through the catalog";
    // This list holds the additive scenes; the active scene is kept apart in ActiveRecord().
    EXPECT_TRUE(director->LoadedScenes().empty());
    EXPECT_EQ(director->Progress->SourceCount(), 0u);
    EXPECT_FALSE(director->Progress->IsShowing());
    EXPECT_EQ(engine::Application::backgroundLoadingPriority(), priority);
    EXPECT_FALSE(engine::GameObject::Find("TownRoot")) << "the single-mode load replaced the old scene";
}

TEST_F(SceneFixture, LoadedScenesLeaveInReverseOrderAndEachOnLeftFollowsTheLastLeave) {
    Write("scenes/A.json", SceneWithRoot("A", 1, 1));
    Write("scenes/B.json", SceneWithRoot("B", 1, 3));
    // C has no root, so it adds no leaving lines, but it still has to appear among the released
    // scenes.
    Write("scenes/C.json", R"({"objects": [{"name": "NoRoot"}]})");
    // The scenes are loaded before the director exists, so it must pick them up by itself. Town
    // replaces what was open and becomes the active scene; the other three become the additive
    // records.
    engine::SceneManager::LoadScene("Town");
    engine::SceneManager::LoadScene("A", engine::LoadSceneMode::Additive);
    engine::SceneManager::LoadScene("C", engine::LoadSceneMode::Additive);
    engine::SceneManager::LoadScene("B", engine::LoadSceneMode::Additive);
    auto director = Director("");
    ASSERT_EQ(director->LoadedScenes().size(), 3u);

    director->SwitchScene(Request("Field", false));
    ASSERT_TRUE(StepUntilIdle(director));

    // Without a view, the first three lines are SwitchStarted and the two transition lines.
    // Skipping them and ending at 14 leaves the 11 lines compared here.
    const std::vector<std::string> leaving(Journal().begin() + 3, Journal().begin() + 14);
    // B was loaded last and leaves first, taking three frames, and A follows. "B left" still waits
    // until A's routine is done. The active scene leaves after the additive ones, while the
    // release event lists the names in load order.
    const std::vector<std::string> expected = {
        "B leaving", "B leave done", "A leaving", "A leave done", "B left", "A left",
        "Town leaving", "Town leave done", "Town left", "SwitchLoading Town->Field", "Released [A,C,B]",
    };
    EXPECT_EQ(leaving, expected);
    EXPECT_TRUE(director->LoadedScenes().empty()) << "only pending scenes are kept, and there were none";
    EXPECT_FALSE(engine::GameObject::Find("ARoot"));
}

TEST_F(SceneFixture, TheParameterIsSetBeforeTheFirstEnterStep) {
    auto director = Director();
    // The request is kept in a variable so its parameter can be compared afterwards.
    auto request = Request("Field");
    director->SwitchScene(request);
    ASSERT_TRUE(StepUntilIdle(director));
    auto root = director->ActiveRecord().Root.As<TestRoot>();
    ASSERT_TRUE(root);
    // Shared pointers compare by address, so this asks for the very same object, as seen before
    // the enter routine first yielded.
    EXPECT_EQ(root->SeenParameter, request.Parameter);
    EXPECT_EQ(root->Parameter(), request.Parameter);
}

TEST_F(SceneFixture, ASecondRequestWhileBusyIsRefusedBeforeTheNameIsChecked) {
    auto director = Director();
    director->SwitchScene(Request("Field"));
    struct Case {
        std::string scene;
        bool busy;
    };
    // Town is the active scene and the other two names are blank. All three must meet the busy
    // check first, whatever else is wrong with them.
    for (const Case& c : {Case{"Town", true}, Case{"", true}, Case{"   ", true}}) {
        try {
            director->SwitchScene(Request(c.scene));
            ADD_FAILURE() << "'" << c.scene << "' was accepted while switching";
        } catch (const std::logic_error& e) {
            // std::invalid_argument derives from std::logic_error, so this catch would also take
            // the error for a blank name. The text with the three flags is what tells the two
            // refusals apart.
            EXPECT_NE(std::string(e.what()).find("switching: True, loading additive: False, unloading: False"),
                      std::string::npos)
                << e.what();
        }
    }
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_TRUE(Noted("SwitchCompleted Town->Field")) << "the first switch went on untouched";

    // The director is idle again, so the name check is now reached, and a refused name must not
    // leave it busy.
    for (const std::string blank : {"", " \t "}) {
        EXPECT_THROW(director->SwitchScene(Request(blank)), std::invalid_argument) << "'" << blank << "'";
        EXPECT_FALSE(director->IsBusy());
    }
}

TEST_F(SceneFixture, ASceneNameOfUnicodeSpacesIsRefusedAsBlank) {
    auto director = Director();
    // These are a no-break space, an ideographic space with a paragraph separator, and a next-line
    // character between plain spaces. In UTF-8 the special ones take several bytes, so testing
    // single bytes for ASCII whitespace would miss them.
    for (const std::string blank : {"\u00a0", "\u3000\u2029", " \u0085 "}) {
        EXPECT_THROW(director->SwitchScene(Request(blank)), std::invalid_argument);
        EXPECT_FALSE(director->IsBusy());
    }
}

TEST_F(SceneFixture, AThrowingListenerIsLoggedAndTheSwitchAndTheOtherListenersGoOn) {
    auto director = Director();
    int laterListeners = 0;
    // This listener sits between the fixture's own and the counting one below, so a count of 1
    // shows that the rest of the list still ran after the throw.
    director->SwitchStarted.Add([](const std::string&, const std::string&) { throw std::runtime_error("listener"); });
    director->SwitchStarted.Add([&](const std::string&, const std::string&) { ++laterListeners; });
    director->LoadingViewShown.Add([] { throw std::logic_error("view listener"); });
    director->SwitchCompleted.Add([](const std::string&, const std::string&) { throw std::runtime_error("last"); });
    // The count is compared with its earlier value, so exceptions caught before this point do not
    // matter.
    const auto caught = engine::Player::exceptionsCaught();

    director->SwitchScene(Request("Field"));
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_TRUE(Noted("SwitchCompleted Town->Field")) << "the fixture's listener still ran";
    EXPECT_TRUE(Noted("SwitchLoaded Town->Field"));
    EXPECT_EQ(laterListeners, 1);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Exception, "listener"));
    EXPECT_EQ(engine::Player::exceptionsCaught(), caught) << "nothing reached the player loop";

    // The throwing listeners are still attached, so the second switch goes through the same
    // failures and brings the count to 2.
    director->SwitchScene(Request("Town"));
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_TRUE(Noted("SwitchCompleted Field->Town")) << "the director takes the next switch";
    EXPECT_EQ(laterListeners, 2);
}

// The old root fails once it has left (before the load), or the new one fails to start (after the
// load, at high loading priority).
class FailingStep : public SceneFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FailingStep, StillLeavesTheDirectorIdle) {
    const bool failOnStart = GetParam();
    // Trap has no catalog entry and is loaded by the engine. The parameter is written into the
    // JSON as a bare true or false.
    Write("scenes/Trap.json", std::string(R"({"objects": [{"name": "TrapRoot", "components": [{"type": "FailingRoot", "fields": {"FailOnStart": )") +
                                  (failOnStart ? "true" : "false") + "}}]}]}");
    FailingRoot::Failures() = 0;
    // To fail on leaving, Trap must be the scene the switch starts from; to fail on starting, it
    // must be the target.
    const std::string from = failOnStart ? "Town" : "Trap";
    const std::string to = failOnStart ? "Trap" : "Field";
    auto director = Director(from);
    // A known value is set first, so the check below can tell a restored priority from one left
    // raised by the load.
    engine::Application::set_backgroundLoadingPriority(engine::ThreadPriority::Low);
    const auto caught = engine::Player::exceptionsCaught();

    director->SwitchScene(Request(to, false));
    ASSERT_TRUE(StepUntilIdle(director, 120)) << "the failed routine leaves the switching state";
    // Unlike a listener's exception, one thrown by a root does reach the player loop, and exactly
    // once.
    EXPECT_EQ(engine::Player::exceptionsCaught(), caught + 1);
    // The leaving failure comes before the load is announced and the starting failure after it, so
    // this line appears in just one of the cases.
    EXPECT_EQ(Noted("SwitchLoading " + from + "->" + to), failOnStart);
    EXPECT_FALSE(Noted("SwitchCompleted " + from + "->" + to));
    EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::ThreadPriority::Low);
    EXPECT_EQ(director->Progress->SourceCount(), 0u) << "the switch's progress sources are gone";

    // Trap has to leave now in both cases. With the flag on its OnLeft does not throw, and with
    // the flag off the count is already 1, so this switch can finish.
    director->SwitchScene(Request("Town", false));
    ASSERT_TRUE(StepUntilIdle(director));
    // Both branches give Trap: it was either loaded before its start failed, or kept because the
    // load was not reached.
    EXPECT_TRUE(Noted("SwitchCompleted " + (failOnStart ? to : from) + "->Town")) << "the next switch is taken";
}

INSTANTIATE_TEST_SUITE_P(SceneFixture, FailingStep, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "OnStart" : "OnLeft"; });

// A switch that completes, whichever way the target was found.
struct CompletedCase {
    // Becomes part of the test's name, so it must be unique and made of characters GoogleTest
    // accepts.
    const char* name;
    const char* scene;
    // Makes the catalog load fail for a scene that the catalog does list.
    bool failCatalogLoad;
    bool withView;
    // Expected validity of the active record's handle; it is false when the engine did the
    // loading.
    bool catalogHandle;
    const char* root;  // the new root's id, empty for none
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const CompletedCase& c, std::ostream* out) { *out << c.name; }

class CompletedSwitch : public SceneFixture, public ::testing::WithParamInterface<CompletedCase> {};

TEST_P(CompletedSwitch, Completes) {
    const CompletedCase& c = GetParam();
    if (c.failCatalogLoad) addressables::Addressables::SetFailingKey(c.scene);
    auto director = Director();
    director->SwitchScene(Request(c.scene, c.withView));
    ASSERT_TRUE(StepUntilIdle(director));

    const std::string pair = std::string("Town->") + c.scene;
    EXPECT_TRUE(Noted("SwitchLoaded " + pair));
    EXPECT_TRUE(Noted("SwitchCompleted " + pair));
    EXPECT_EQ(director->ActiveSceneName(), c.scene);
    EXPECT_EQ(director->ActiveRecord().Handle.IsValid(), c.catalogHandle);
    // Both view events must follow the flag, so a view that is shown is also hidden again.
    EXPECT_EQ(Noted("ViewShown"), c.withView);
    EXPECT_EQ(Noted("ViewHidden"), c.withView);
    // Tests the first character, so an empty id selects the branch for a target without a root.
    if (*c.root) {
        EXPECT_TRUE(Noted(std::string(c.root) + " entered"));
        EXPECT_TRUE(Noted(std::string(c.root) + " started"));
    } else {
        EXPECT_FALSE(director->ActiveRecord().Root);
    }
    EXPECT_EQ(director->Progress->SourceCount(), 0u);
}

// Cellar has a file but no catalog entry, and the failing Field has an entry that cannot be used.
// Both end in an engine load with an invalid handle, while Bare loads through the catalog and has
// no root to enter.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompletedSwitch,
    ::testing::Values(CompletedCase{"ThroughTheCatalog", "Field", false, true, true, "Field"},
                      CompletedCase{"SceneOnlyTheEngineKnows", "Cellar", false, true, false, "Cellar"},
                      CompletedCase{"FailedCatalogLoadFallsBackToTheEngine", "Field", true, true, false, "Field"},
                      CompletedCase{"WithoutALoadingView", "Field", false, false, true, "Field"},
                      CompletedCase{"TargetWithoutARoot", "Bare", false, true, true, ""}),
    [](const ::testing::TestParamInfo<CompletedCase>& info) { return std::string(info.param.name); });

TEST_F(SceneFixture, TheSwitchSourceAloneDrivesTheViewWhenTheTargetHasNoRoot) {
    auto director = Director();
    director->SwitchScene(Request("Bare"));
    ASSERT_TRUE(StepUntilIdle(director));
    std::vector<std::string> shown;
    // Matching at position 0 with a small v and a space keeps the progress lines and leaves out
    // ViewShown and ViewHidden.
    for (const auto& line : Journal())
        if (line.rfind("view ", 0) == 0) shown.push_back(line);
    // With no root there is no second source to average with, so 0.8 is shown as it is and not
    // halved to 0.40.
    EXPECT_EQ(shown, (std::vector<std::string>{"view 0.10", "view 0.80", "view 1.00"}))
        << "0.1 before loading, 0.8 after, 1.0 for the frame before the view is hidden";
}

TEST_F(SceneFixture, ASceneNeitherLoadFindsEndsTheSwitchCleanly) {
    auto director = Director();
    director->SwitchScene(Request("Nowhere"));
    ASSERT_TRUE(StepUntilIdle(director));

    // Town has already left by the time both loads fail. The director still hides the view and
    // runs the closing transition, so the screen does not stay covered.
    const std::vector<std::string> expected = {
        "SwitchStarted Town->Nowhere",
        "TransitionStarted", "TransitionFinished",
        "ViewShown",
        "Town leaving", "Town leave done", "Town left",
        "SwitchLoading Town->Nowhere",
        "ViewHidden",
        "view 0.10",  // handed over in the frame the loads failed, redrawn after the hide
        "TransitionStarted", "TransitionFinished",
    };
    EXPECT_EQ(Journal(), expected) << "no loaded or completed event, and the old root does not enter again";
    EXPECT_FALSE(director->IsBusy());
    // The failed load replaced nothing, so the old scene remains the active record and is the
    // "from" name of the next switch.
    EXPECT_EQ(director->ActiveSceneName(), "Town");
    EXPECT_EQ(director->Progress->SourceCount(), 0u);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Scene 'Nowhere' couldn't be loaded"));

    director->SwitchScene(Request("Field"));
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_TRUE(Noted("SwitchCompleted Town->Field")) << "the director takes the next switch";
}

TEST_F(SceneFixture, ResetAllDuringASwitchStopsItAndForgetsTheScenes) {
    auto director = Director();
    director->SwitchScene(Request("Field"));
    // Stops after Field has loaded but before it has entered, while the view is up and the
    // progress sources are registered.
    ASSERT_TRUE(engine::Player::RunUntil([] { return Noted("Field entering"); }, 200));
    // Marks the end of the journal so far, so the loop below looks just at lines added after the
    // reset.
    const size_t noted = Journal().size();

    director->ResetAll();
    EXPECT_FALSE(director->IsBusy());
    EXPECT_FALSE(director->ActiveRecord().Scene.IsValid());
    EXPECT_TRUE(director->LoadedScenes().empty());
    EXPECT_TRUE(director->Progress->IsShowing()) << "a shown view stays shown";
    EXPECT_GT(director->Progress->SourceCount(), 0u) << "the sources stay registered";
    // Gives a routine that was still running thirty frames in which to raise another switch event.
    engine::Player::Step(30);
    for (size_t i = noted; i < Journal().size(); ++i)
        EXPECT_EQ(Journal()[i].rfind("Switch", 0), std::string::npos) << Journal()[i];

    director->SwitchScene(Request("Town"));
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_TRUE(Noted("SwitchCompleted ->Town")) << "from is empty after the reset";
}

TEST_F(SceneFixture, TheDirectorComesFromItsPrefabAssetWithItsProgressAndTransition) {
    // Off comes first but is inactive, and Second has its root directly on the top object. Finding
    // "first" shows that inactive children are skipped and that one top object is searched to its
    // depth before the next.
    Write("scenes/Two.json", R"({"objects": [
      {"name": "First", "children": [{"name": "Off", "active": false, "components": [{"type": "TestRoot", "fields": {"Id": "off"}}]},
                                     {"name": "Deep", "components": [{"type": "TestRoot", "fields": {"Id": "first"}}]}]},
      {"name": "Second", "components": [{"type": "TestRoot", "fields": {"Id": "second"}}]}]})");
    auto director = Director("Two");
    ASSERT_TRUE(director);
    EXPECT_EQ(director->gameObject()->name(), "SceneDirector") << "the prefab's own name";
    ASSERT_TRUE(director->Progress);
    ASSERT_TRUE(director->Transition);
    EXPECT_TRUE(director->Progress->IsInitialized());
    EXPECT_TRUE(director->Transition->IsInitialized());
    // The director lives in the persistent scene, because a single-mode load would otherwise
    // destroy it in the middle of its own switch.
    EXPECT_EQ(director->gameObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());

    auto root = director->ActiveRecord().Root.As<TestRoot>();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Id, "first") << "the first root object's active children are searched first";
    // Weight 1 and progress 0 are the starting values of a root that has not entered, and the
    // averages in the first test build on them.
    EXPECT_FLOAT_EQ(root->Weight(), 1.0f);
    EXPECT_FLOAT_EQ(root->Progress(), 0.0f);

    // A scene that is not loaded gives a record with an invalid scene, whereas a loaded one gives
    // a record equal to the director's own.
    EXPECT_FALSE(SceneDirector::CreateInfo(std::string("Nowhere")).Scene.IsValid());
    EXPECT_EQ(SceneDirector::CreateInfo(std::string("Two")), director->ActiveRecord());
}

}  // namespace
}  // namespace scenetest
