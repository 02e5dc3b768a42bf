/*
 * Queues additive loads and unloads on a live director, steps frames until it is idle, and then
 * checks its counters, its scene records and the order of lines in the shared journal.
 * AdditiveFixture puts notes for the per-scene load events on top of those
 * SceneFixture::Director() already records. QueuingRoot joins the two paths by asking for an
 * additive load from inside a switch. The journal is one list for the whole process, so a test
 * that compares all of it clears it just before the requests it wants to see.
 */
#include "SceneFixture.h"

#include "engine/core/TypeRegistry.h"

namespace scenetest {

// A root that queues an additive load of Queue as it begins to enter.
class QueuingRoot : public TestRoot {
public:
    std::string Queue;

    // The base fields are described first, so the same JSON object can also set Id, EnterFrames
    // and LeaveFrames.
    static void DescribeFields(engine::Fields<QueuingRoot>& f) { f.Base<TestRoot>()("Queue", &QueuingRoot::Queue); }

protected:
    engine::Coroutine EnterRoutine() override {
        // The request is made before the base routine notes anything, so it reaches the director
        // in the middle of its switch.
        orvane::SceneDirector::Instance()->LoadAdditive(Queue, orvane::SceneRoot::CreateParameter());
        co_yield TestRoot::EnterRoutine();
    }
};

namespace {

using orvane::SceneDirector;

class AdditiveFixture : public SceneFixture {
protected:
    // A null director is handed back with no listeners added, so the test's own assertion can
    // report it.
    engine::Ref<SceneDirector> AdditiveDirector() {
        auto director = Director();
        if (!director) return director;
        director->AdditiveLoadStarted.Add([] { Note("LoadStarted"); });
        director->AdditiveSceneLoading.Add([](const std::string& name) { Note("Loading " + name); });
        director->AdditiveSceneLoaded.Add([](const std::string& name) { Note("Loaded " + name); });
        director->AdditiveSceneStarted.Add([](const std::string& name) { Note("Started " + name); });
        return director;
    }

    // Names keep the order of the records, so comparing the result checks the load order as well.
    static std::vector<std::string> LoadedNames(const SceneDirector& director) {
        std::vector<std::string> names;
        for (const auto& record : director.LoadedScenes()) names.push_back(record.Scene.name());
        return names;
    }
};

TEST_F(AdditiveFixture, LoadsAreQueuedOnceAndALoadDuringTheRunIsTakenByIt) {
    auto director = AdditiveDirector();
    ASSERT_TRUE(director);
    Journal().clear();

    // Three calls leave the counter at 1: the second Field repeats a pending request, and Town is
    // already active.
    director->LoadAdditive("Field", orvane::SceneRoot::CreateParameter());
    director->LoadAdditive("Field", orvane::SceneRoot::CreateParameter());
    director->LoadAdditive("Town", nullptr);  // the active scene
    EXPECT_EQ(director->LoadCounter(), 1);
    // The counter still holds a load that is running, while the queue holds what the routine has
    // yet to take.
    EXPECT_EQ(director->QueuedLoads(), 0u) << "the routine took the request as it started";
    EXPECT_TRUE(director->IsLoadingAdditive());
    EXPECT_TRUE(director->IsBusy());
    // The refusal is thrown from the call itself, so no frame has to pass before it shows.
    EXPECT_THROW(director->SwitchScene(Request("Bare")), std::logic_error);

    // Waiting for this line puts the Cellar request inside the running load, after Field was taken
    // and before the run ends.
    ASSERT_TRUE(engine::Player::RunUntil([] { return Noted("Loading Field"); }, 60));
    director->LoadAdditive("Cellar", nullptr);  // known to the engine only
    EXPECT_EQ(director->LoadCounter(), 2);
    ASSERT_TRUE(StepUntilIdle(director));

    // Both scenes load before either enters. Field needs two frames to enter and Cellar one, so
    // Cellar is done first, yet the start notices go back to load order.
    const std::vector<std::string> expected = {
        "LoadStarted",  "Loading Field",  "Loaded Field",   "Loading Cellar", "Loaded Cellar",
        "Field entering", "Cellar entering", "Cellar entered", "Field entered",
        "Started Field", "Field started", "Started Cellar", "Cellar started", "AdditiveStarted [Field,Cellar]",
    };
    EXPECT_EQ(Journal(), expected) << "one run took both loads";
    EXPECT_EQ(LoadedNames(*director), (std::vector<std::string>{"Field", "Cellar"}));
    EXPECT_TRUE(director->LoadedScenes()[0].Handle.IsValid()) << "the catalog loaded Field";
    EXPECT_FALSE(director->LoadedScenes()[1].Handle.IsValid()) << "the engine loaded Cellar";
    EXPECT_TRUE(director->PendingScenes().empty());
    EXPECT_EQ(director->LoadCounter(), 0);
    // The source keeps its final value of 1 even though it is no longer registered with the
    // progress object, as the next check shows.
    EXPECT_FLOAT_EQ(director->AdditiveSource()->Progress(), 1.0f);
    EXPECT_EQ(director->Progress->SourceCount(), 0u);

    director->LoadAdditive("Field", nullptr);
    EXPECT_FALSE(director->IsLoadingAdditive()) << "a loaded scene is not loaded again";
}

TEST_F(AdditiveFixture, AnUnloadRemovesTheRecordAndReleasesItsHandleSoTheSceneCanLoadAgain) {
    auto director = AdditiveDirector();
    director->LoadAdditive("Field", nullptr);
    director->LoadAdditive("Cellar", nullptr);
    ASSERT_TRUE(StepUntilIdle(director));
    // Copied now because the record goes away with the unload; the copy must turn invalid when the
    // handle is released.
    const auto handle = director->LoadedScenes()[0].Handle;
    ASSERT_TRUE(handle.IsValid());

    director->UnloadAdditive("Town");     // the active scene
    director->UnloadAdditive("Nowhere");  // not registered
    EXPECT_FALSE(director->IsUnloading());
    EXPECT_EQ(director->UnloadCounter(), 0);

    Journal().clear();
    // The repeated Field request is dropped, so with Cellar the counter reaches 2, not 3.
    director->UnloadAdditive("Field");
    director->UnloadAdditive("Field");
    // This overload takes a whole request; the scene name is the part filled in here.
    director->UnloadAdditive(orvane::SwitchRequest{"Cellar", nullptr, {}, {}, {}});
    EXPECT_EQ(director->UnloadCounter(), 2);
    EXPECT_TRUE(director->IsUnloading());
    ASSERT_TRUE(StepUntilIdle(director));

    // Field has left completely before Cellar starts to leave, but a single release event names
    // both.
    const std::vector<std::string> expected = {
        "Field leaving", "Field leave done", "Field left", "Cellar leaving", "Cellar leave done", "Cellar left",
        "Released [Field,Cellar]",
    };
    EXPECT_EQ(Journal(), expected) << "the routine took Field at once; Cellar came as the next batch of the same run";
    EXPECT_TRUE(director->LoadedScenes().empty());
    EXPECT_FALSE(handle.IsValid()) << "the catalog handle was released";
    EXPECT_FALSE(engine::GameObject::Find("FieldRoot"));
    EXPECT_FALSE(engine::GameObject::Find("CellarRoot"));

    director->LoadAdditive("Field", nullptr);
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_EQ(LoadedNames(*director), (std::vector<std::string>{"Field"})) << "the unloaded scene loads again";
}

TEST_F(AdditiveFixture, ASwitchWaitsForTheLoadsItsNewSceneQueuedAndStartsThemAfterItsRoot) {
    // Hub has a scene file but no catalog entry, so the engine has to load it, as it does Cellar.
    Write("scenes/Hub.json", R"({"objects": [{"name": "HubRoot", "components": [{"type": "QueuingRoot", "fields": )"
                             R"({"Id": "Hub", "EnterFrames": 1, "LeaveFrames": 1, "Queue": "Cellar"}}]}]})");
    auto director = AdditiveDirector();
    Journal().clear();
    director->SwitchScene(Request("Hub"));
    ASSERT_TRUE(StepUntilIdle(director));

    // Gives the index of a line's first occurrence, so the order of two events becomes a
    // comparison of two numbers.
    auto at = [](const std::string& line) {
        return std::find(Journal().begin(), Journal().end(), line) - Journal().begin();
    };
    ASSERT_TRUE(Noted("Cellar entered"));
    EXPECT_LT(at("Cellar entered"), at("ViewHidden")) << "the view stays while the additive scene enters";
    EXPECT_LT(at("Hub started"), at("Started Cellar"));
    EXPECT_LT(at("Started Cellar"), at("Cellar started"));
    EXPECT_LT(at("Cellar started"), at("AdditiveStarted [Cellar]"));
    // The switch is reported complete after the scenes queued during it have started.
    EXPECT_LT(at("AdditiveStarted [Cellar]"), at("SwitchCompleted Town->Hub"));
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Cellar started"), 1);
    EXPECT_EQ(director->ActiveSceneName(), "Hub");
    EXPECT_EQ(LoadedNames(*director), (std::vector<std::string>{"Cellar"})) << "registered once";
    EXPECT_TRUE(director->PendingScenes().empty());
    EXPECT_EQ(director->Progress->SourceCount(), 0u);
}

TEST_F(AdditiveFixture, ResetAllEmptiesTheQueuesAndClearsTheCounters) {
    auto director = AdditiveDirector();
    director->LoadAdditive("Field", nullptr);
    director->LoadAdditive("Cellar", nullptr);
    // At this point the routine has taken Field and Cellar is still queued, so the reset has to
    // stop running work as well as empty the queue.
    director->ResetAll();
    EXPECT_FALSE(director->IsBusy());
    EXPECT_EQ(director->LoadCounter(), 0);
    EXPECT_EQ(director->QueuedLoads(), 0u);
}

}  // namespace
}  // namespace scenetest

// The second argument is the type name that Hub.json uses; without it the scene's component could
// not be found by that name.
ENGINE_REGISTER_TYPE_NAMED(scenetest::QueuingRoot, QueuingRoot)
