/*
 * Replaces the active scene behind a transition and a loading view, and loads or unloads
 * additional scenes through two queues, all as coroutines. A switch lets the old scenes leave,
 * loads the new one from the catalog or else through the engine, lets its root enter and then
 * starts it. Additive scenes that become ready during a switch wait in pending_, and the switch
 * starts them after its own root. An atomic flag for each kind of work is set before its routine
 * starts. The records in active_ and loaded_ carry the catalog handles, which must stay unreleased
 * while their scenes are in use.
 */
#include "boot/scenes/SceneDirector.h"

#include "foundation/core/text/TextUtil.h"

#include "addressables/Addressables.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace orvane {

namespace {

constexpr std::string_view kLog = "SceneDirector: ";
constexpr int kSceneLoadPriority = 100;

void Log(std::string_view text) { engine::Debug::Log(std::string(kLog).append(text)); }

const char* Word(bool value) { return value ? "True" : "False"; }


// Searches the root objects in order and takes the first SceneRoot found. A scene without one
// gives an empty reference, so users of a record test Root before calling it.
engine::Ref<SceneRoot> FindRoot(engine::Scene scene) {
    for (const auto& object : scene.GetRootGameObjects())
        if (auto root = object->GetComponentInChildren<SceneRoot>(false)) return root;
    return {};
}

}  // namespace

// Wraps each handler call in its own try block, so a handler that throws is logged and neither
// stops the remaining handlers nor ends the coroutine that raised the event.
template <class... Args, class... Values>
void SceneDirector::Raise(const engine::Event<Args...>& event, Values&&... values) {
    event.InvokeEach(
        [this](auto&& call) {
            try {
                call();
            } catch (...) {
                engine::Debug::LogException(std::current_exception(), this);
            }
        },
        std::forward<Values>(values)...);
}

void SceneDirector::DescribeFields(engine::Fields<SceneDirector>& f) {
    f("Progress", &SceneDirector::Progress)("Transition", &SceneDirector::Transition);
}

// Throws std::logic_error while busy and std::invalid_argument for a blank scene name, in both
// cases before any state changes. The flag is set before the coroutine starts, so a second request
// made during the out-transition is already refused.
engine::StartedCoroutine SceneDirector::SwitchScene(const SwitchRequest& request) {
    Log("switch requested: " + request.SceneName + " | " + request.LoadingViewName + " | " +
        request.OutTransitionName + " | " + request.InTransitionName);
    if (IsBusy())
        throw std::logic_error(std::string("A scene switch cannot start while the director is busy (switching: ") +
                               Word(IsSwitching()) + ", loading additive: " + Word(IsLoadingAdditive()) +
                               ", unloading: " + Word(IsUnloading()) + ")");
    if (TextUtil::IsNullOrWhiteSpace(request.SceneName)) throw std::invalid_argument("A scene switch needs a scene name");
    switching_.store(true);
    return StartCoroutine(SwitchRoutine(request));
}

// Takes the request by value because the routine outlives the call that started it. The switch
// source stands at 0 during the out-transition and the leaving, at 0.1 when loading begins,
// follows the load up to 0.8 and reaches 1 once the new root has entered.
engine::Coroutine SceneDirector::SwitchRoutine(SwitchRequest request) {
    const engine::ThreadPriority priority = engine::Application::backgroundLoadingPriority();
    // A step that throws ends the routine: the director still leaves the switching state, restores
    // the loading priority and removes the switch's progress sources (as the failure path does), so
    // that the next switch is taken.
    struct AbandonedSwitch {
        SceneDirector& director;
        engine::ThreadPriority priority;
        uint64_t resets;
        bool ended = false;
        ~AbandonedSwitch() {
            // A differing count means ResetAll ran after this switch began and has already cleared
            // the state; cleaning up again could disturb a switch started since.
            if (ended || director.resets_ != resets) return;
            director.RemoveProgressSource(director.switchSource_);
            director.RemoveProgressSource(director.active_.Root);
            director.RemoveProgressSource(director.additiveSource_);
            engine::Application::set_backgroundLoadingPriority(priority);
            director.switching_.store(false);
        }
    } abandoned{*this, priority, resets_};
    const std::string from = active_.Scene.name();
    const std::string& to = request.SceneName;
    // The load routines overwrite active_ on success, so this copy keeps the old scene's handle
    // for the release further down.
    const LoadedSceneInfo oldActive = active_;

    switchSource_->SetProgress(0.0f);
    AddProgressSource(switchSource_);
    Raise(SwitchStarted, from, to);
    Log("switch started: " + from + " -> " + to);

    co_yield PlayTransition(request.OutTransitionName);

    Log("showing the loading view");
    ShowLoadingView(request.LoadingViewName);
    Log("loaded scenes leaving");

    // The names are collected while the scenes are still loaded; listeners get them only after the
    // new scene has replaced them.
    std::vector<std::string> released;
    for (const auto& record : loaded_) released.push_back(record.Scene.name());
    co_yield LeaveLoadedRoutine();
    co_yield LeaveActiveRoutine();

    switchSource_->SetProgress(0.1f);
    Raise(SwitchLoading, from, to);
    Log("loading " + to);
    engine::Application::set_backgroundLoadingPriority(engine::ThreadPriority::High);

    bool loaded = false;
    co_yield LoadSceneRoutine(to, loaded);
    // The fallback runs only after the catalog attempt failed. Both attempts leave active_
    // untouched on failure, so the old record is still current when the switch gives up.
    if (!loaded) co_yield LoadSceneFallbackRoutine(to, loaded);
    if (!loaded) {
        Log("scene " + to + " could not be loaded; the switch ends");
        RemoveProgressSource(switchSource_);
        RemoveProgressSource(active_.Root);
        RemoveProgressSource(additiveSource_);
        // The failure path still plays the in-transition, so the screen does not stay covered by
        // the out-transition. SwitchLoaded and SwitchCompleted are not raised on this path.
        HideLoadingView();
        co_yield PlayTransition(request.InTransitionName);
        abandoned.ended = true;
        switching_.store(false);
        engine::Application::set_backgroundLoadingPriority(priority);
        co_return;
    }

    // The old handles are released only now that the new scene has loaded. A failed load returns
    // earlier and keeps both the records and their handles.
    for (const auto& record : loaded_) ReleaseHandle(record);
    loaded_.clear();
    ReleaseHandle(oldActive);
    Raise(AdditiveScenesReleased, released);
    switchSource_->SetProgress(0.8f);
    Log("scene " + to + " loaded");
    AddProgressSource(active_.Root);

    co_yield EnterActiveRoutine(request.Parameter);

    Log("waiting for additive loads");
    auto loadingAdditive = [this] { return IsLoadingAdditive(); };
    // Additive loads requested during the switch must finish entering first. Their routine sees
    // IsSwitching, leaves its scenes in pending_ and clears its flag, which ends this wait.
    co_yield engine::WaitWhile(loadingAdditive);

    switchSource_->SetProgress(1.0f);
    // Lets a frame pass with the switch source at 1 before the sources are removed and the view is
    // hidden.
    co_yield nullptr;

    Log("hiding the loading view");
    RemoveProgressSource(switchSource_);
    RemoveProgressSource(active_.Root);
    HideLoadingView();
    Log("switch loaded: " + from + " -> " + to);
    Raise(SwitchLoaded, from, to);
    // The new scene's own root starts before the roots of the additive scenes, which may therefore
    // rely on it.
    if (active_.Root) active_.Root->OnStarted();

    Log("starting pending scenes");
    std::vector<std::string> started;
    for (const auto& record : pending_) {
        // The additive loader registered the record already; a record is kept once.
        if (std::find(loaded_.begin(), loaded_.end(), record) == loaded_.end()) loaded_.push_back(record);
        started.push_back(record.Scene.name());
        Raise(AdditiveSceneStarted, started.back());
        if (record.Root) record.Root->OnStarted();
        RemoveProgressSource(record.Root);
    }
    Raise(AdditiveScenesStarted, started);
    pending_.clear();
    RemoveProgressSource(additiveSource_);
    engine::Application::set_backgroundLoadingPriority(priority);
    Log("playing the in-transition");

    co_yield PlayTransition(request.InTransitionName);

    // Must precede the event: a SwitchCompleted handler may start the next switch, and the
    // destructor of this routine's guard would otherwise clear that switch's flag and remove its
    // sources.
    abandoned.ended = true;
    switching_.store(false);
    Raise(SwitchCompleted, from, to);
    Log("switch completed: " + from + " -> " + to);
}

// Scenes leave in reverse order of the list: with A, B and C loaded, C leaves first, then B, then
// A, each waiting for the one before. OnLeft is called only after all of them have finished
// leaving. The loop runs over a copy because loaded_ can change while the routine is suspended.
engine::Coroutine SceneDirector::LeaveLoadedRoutine() {
    std::reverse(loaded_.begin(), loaded_.end());
    const std::vector<LoadedSceneInfo> leaving = loaded_;
    for (const auto& record : leaving) {
        if (record.Root)
            co_yield record.Root->BeginLeave();
        else
            co_yield nullptr;
    }
    for (const auto& record : leaving)
        if (record.Root) record.Root->OnLeft();
}

engine::Coroutine SceneDirector::LeaveActiveRoutine() {
    const engine::Ref<SceneRoot> root = active_.Root;
    if (!active_.Scene.IsValid() || !root) co_return;
    co_yield root->BeginLeave();
    // The root is tested again because it may have been destroyed during the wait.
    if (root) root->OnLeft();
}

// Tries the catalog. The success flag refers to a local of the calling routine, which stays alive
// because that routine is suspended until this one ends. False tells the caller to use the
// engine's own load.
engine::Coroutine SceneDirector::LoadSceneRoutine(std::string sceneName, bool& succeeded) {
    succeeded = false;
    addressables::AsyncOperationHandle<addressables::ResourceLocations> locations;
    try {
        locations = addressables::Addressables::LoadResourceLocationsAsync(sceneName);
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), this);
        co_return;
    }
    co_yield locations.ToYieldInstruction();
    // The result is read before the handle is released, since the locations belong to the
    // operation. An unknown name succeeds with an empty list, hence the check for emptiness.
    const bool located = locations.IsValid() && locations.Status() == addressables::AsyncOperationStatus::Succeeded &&
                         !locations.Result().empty();
    if (locations.IsValid()) addressables::Addressables::Release(locations);
    if (!located) co_return;

    addressables::AsyncOperationHandle<addressables::SceneInstance> load;
    try {
        load = addressables::Addressables::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single, true,
                                                          kSceneLoadPriority);
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), this);
        co_return;
    }
    while (!load.IsDone()) {
        // Maps the load onto 0.1 to 0.8: a load that is half done gives 0.1 + 0.7 * 0.5 = 0.45.
        switchSource_->SetProgress(0.1f + 0.7f * load.PercentComplete());
        co_yield nullptr;
    }
    // A load that finished without success is a failure, so the engine's own load is tried.
    if (load.Status() != addressables::AsyncOperationStatus::Succeeded) {
        if (load.IsValid()) addressables::Addressables::Release(load);
        co_return;
    }
    // The handle is kept in the record instead of being released here, because releasing it would
    // let the scene be unloaded.
    active_ = CreateInfo(sceneName, load);
    succeeded = true;
}

// Loads through the engine, with the same progress range as the catalog load. The record gets no
// catalog handle, so ReleaseHandle later passes over it.
engine::Coroutine SceneDirector::LoadSceneFallbackRoutine(std::string sceneName, bool& succeeded) {
    succeeded = false;
    const auto operation = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    if (!operation) co_return;
    while (!operation->isDone()) {
        switchSource_->SetProgress(0.1f + 0.7f * operation->progress());
        co_yield nullptr;
    }
    active_ = CreateInfo(sceneName);
    succeeded = true;
}

engine::Coroutine SceneDirector::EnterActiveRoutine(std::shared_ptr<SceneParameter> parameter) {
    const engine::Ref<SceneRoot> root = active_.Root;
    if (!root) co_return;
    // The switch adds this root as well; LoadingProgress refuses a source already listed, so its
    // weight counts once.
    AddProgressSource(root);
    root->SetParameter(parameter);
    co_yield root->BeginEnter(parameter);
    switchSource_->SetProgress(1.0f);
}

void SceneDirector::ReleaseHandle(const LoadedSceneInfo& record) {
    if (record.Handle.IsValid()) addressables::Addressables::Release(record.Handle);
}

// Looks only at the additive records; the callers compare with the active scene themselves.
bool SceneDirector::IsLoaded(const std::string& sceneName) const {
    return std::any_of(loaded_.begin(), loaded_.end(),
                       [&](const LoadedSceneInfo& record) { return record.Scene.name() == sceneName; });
}

namespace {

// Appends the request unless its scene is queued already or taken by the running routine (which
// counts as queued until the routine is done with it). True when the routine must be started.
bool Enqueue(std::deque<SwitchRequest>& queue, std::mutex& lock, const std::vector<std::string>& taken,
             std::atomic<int32_t>& counter, const std::atomic<bool>& running, const SwitchRequest& request,
             std::string_view what) {
    // The check and the append share one lock, so two requests for the same scene cannot both be
    // queued. False covers two cases: the request is a duplicate, or the running routine will pick
    // it up.
    std::lock_guard guard(lock);
    const bool queued = std::any_of(queue.begin(), queue.end(),
                                    [&](const SwitchRequest& other) { return other.SceneName == request.SceneName; }) ||
                        std::find(taken.begin(), taken.end(), request.SceneName) != taken.end();
    if (queued) return false;
    Log(std::string(what) + " queued: " + request.SceneName);
    queue.push_back(request);
    // Counts the requests since the queue was last idle, not those still waiting; the routine
    // resets it when it ends.
    counter.fetch_add(1);
    return !running.load();
}

}  // namespace

void SceneDirector::LoadAdditive(const SwitchRequest& request) {
    if (IsLoaded(request.SceneName) || active_.Scene.name() == request.SceneName) return;
    if (!Enqueue(loadQueue_, loadQueueLock_, loadTaken_, loadCounter_, loadingAdditive_, request, "additive load"))
        return;
    // Set before the routine starts, so that requests made by its first event handlers are only
    // queued and do not start a second routine.
    loadingAdditive_.store(true);
    StartCoroutine(AdditiveQueueRoutine());
}

void SceneDirector::LoadAdditive(const std::string& sceneName, std::shared_ptr<SceneParameter> parameter) {
    LoadAdditive(SwitchRequest{sceneName, std::move(parameter), {}, {}, {}});
}

void SceneDirector::UnloadAdditive(const SwitchRequest& request) {
    // Only a registered additive scene can be unloaded this way; a request for the active scene is
    // ignored.
    if (!IsLoaded(request.SceneName) || active_.Scene.name() == request.SceneName) return;
    if (!Enqueue(unloadQueue_, unloadQueueLock_, unloadTaken_, unloadCounter_, unloading_, request, "unload")) return;
    unloading_.store(true);
    StartCoroutine(UnloadQueueRoutine());
}

void SceneDirector::UnloadAdditive(const std::string& sceneName) {
    UnloadAdditive(SwitchRequest{sceneName, nullptr, {}, {}, {}});
}

// Spreads the requests evenly over 0 to 0.9 and leaves the last tenth for entering. With four
// requests, the second one half loaded gives (1 + 0.5) / 4 * 0.9 = 0.3375. A request queued later
// raises the count, so the value can drop: one of one done is 0.9, one of two is 0.45. The minimum
// of 1 avoids dividing by zero.
void SceneDirector::SetAdditiveProgress(int32_t index, float fraction) {
    const int32_t count = std::max<int32_t>(loadCounter_.load(), 1);
    additiveSource_->SetProgress((static_cast<float>(index) + fraction) / static_cast<float>(count) * 0.9f);
}

// Works in two phases: the queued scenes load one after another, then the roots of all that loaded
// enter side by side. They are started only when every one has entered, either here or by a
// running switch.
engine::Coroutine SceneDirector::AdditiveQueueRoutine() {
    Log("additive queue started");
    additiveSource_->SetProgress(0.0f);
    AddProgressSource(additiveSource_);
    Raise(AdditiveLoadStarted);
    // Keeps the requests after they leave the queue, because their parameters are needed again
    // when the roots enter.
    std::vector<SwitchRequest> processed;
    int32_t index = 0;

    while (!loadQueue_.empty()) {
        SwitchRequest request = loadQueue_.front();
        loadQueue_.pop_front();
        processed.push_back(request);
        const std::string name = request.SceneName;
        // The request has left the queue but its scene is not registered yet; the taken name makes
        // Enqueue refuse a duplicate in between.
        loadTaken_.assign(1, name);
        Log("additive load: " + name);
        Raise(AdditiveSceneLoading, name);

        bool loaded = false;
        co_yield LoadAdditiveRoutine(name, index, loaded);
        if (!loaded) co_yield LoadAdditiveFallbackRoutine(name, index, loaded);
        if (loaded) {
            const auto found = std::find_if(loaded_.begin(), loaded_.end(),
                                            [&](const LoadedSceneInfo& record) { return record.Scene.name() == name; });
            Raise(AdditiveSceneLoaded, name);
            SetAdditiveProgress(index, 1.0f);
            if (found != loaded_.end() && found->Scene.IsValid()) pending_.push_back(*found);
        }
        loadTaken_.clear();
        // Advances for a failed load too, so the progress keeps moving through the queue.
        ++index;
    }

    Log("additive scenes entering");
    // Shared by the enter routines and the wait below, each of which keeps the counter alive. With
    // nothing pending the condition 0 >= 0 holds at once.
    auto finished = std::make_shared<int32_t>(0);
    const size_t entering = pending_.size();
    for (const auto& record : pending_) {
        AddProgressSource(record.Root);
        std::shared_ptr<SceneParameter> parameter;
        const std::string name = record.Scene.name();
        const auto request = std::find_if(processed.begin(), processed.end(),
                                          [&](const SwitchRequest& r) { return r.SceneName == name; });
        if (request != processed.end()) parameter = request->Parameter;
        StartCoroutine(EnterRootRoutine(record.Root, parameter, finished));
    }
    auto allEntered = [finished, entering] { return static_cast<size_t>(*finished) >= entering; };
    auto waitEntered = engine::WaitUntil(allEntered);
    co_yield std::move(waitEntered);
    additiveSource_->SetProgress(1.0f);
    co_yield engine::WaitForEndOfFrame{};

    if (IsSwitching()) {
        // The switch starts the pending scenes after its own root.
        loadCounter_.store(0);
        // Clearing the flag releases the switch from its wait. The pending records and the
        // additive source stay in place, because the switch still needs them and removes them
        // itself.
        loadingAdditive_.store(false);
    } else {
        Log("starting additive scenes");
        RemoveProgressSource(additiveSource_);
        std::vector<std::string> started;
        for (const auto& record : pending_) {
            started.push_back(record.Scene.name());
            Raise(AdditiveSceneStarted, started.back());
            if (record.Root) {
                record.Root->OnStarted();
                RemoveProgressSource(record.Root);
            }
        }
        loadCounter_.store(0);
        loadingAdditive_.store(false);
        Raise(AdditiveScenesStarted, started);
        pending_.clear();
    }
    Log("additive queue finished");
}

// Asks for the scene directly, without looking up locations first. The record enters loaded_ only
// with a valid scene; on every failure after the load was issued the handle is released here,
// since no record will carry it.
engine::Coroutine SceneDirector::LoadAdditiveRoutine(std::string sceneName, int32_t index, bool& succeeded) {
    succeeded = false;
    addressables::AsyncOperationHandle<addressables::SceneInstance> load;
    try {
        load = addressables::Addressables::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive, true,
                                                          kSceneLoadPriority);
    } catch (...) {
        // A key the catalog does not know: the engine's own load is tried.
        co_return;
    }
    while (!load.IsDone()) {
        SetAdditiveProgress(index, load.PercentComplete());
        co_yield nullptr;
    }
    if (load.Status() != addressables::AsyncOperationStatus::Succeeded) {
        if (load.IsValid()) addressables::Addressables::Release(load);
        co_return;
    }
    LoadedSceneInfo record = CreateInfo(sceneName, load);
    if (!record.Scene.IsValid()) {
        addressables::Addressables::Release(load);
        co_return;
    }
    loaded_.push_back(std::move(record));
    succeeded = true;
}

// A missing operation or an invalid scene leaves succeeded false; the queue then skips the scene
// and goes on with the next request.
engine::Coroutine SceneDirector::LoadAdditiveFallbackRoutine(std::string sceneName, int32_t index, bool& succeeded) {
    succeeded = false;
    const auto operation = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!operation) {
        Log("scene " + sceneName + " could not be loaded additively");
        co_return;
    }
    while (!operation->isDone()) {
        SetAdditiveProgress(index, operation->progress());
        co_yield nullptr;
    }
    LoadedSceneInfo record = CreateInfo(sceneName);
    if (!record.Scene.IsValid()) co_return;
    loaded_.push_back(std::move(record));
    succeeded = true;
}

engine::Coroutine SceneDirector::EnterRootRoutine(engine::Ref<SceneRoot> root, std::shared_ptr<SceneParameter> parameter,
                                                  std::shared_ptr<int32_t> finished) {
    if (root)
        co_yield root->BeginEnter(parameter);
    else
        co_yield nullptr;
    // Counted even when the root is missing; otherwise the queue routine would wait forever for
    // the total.
    ++*finished;
}

// Takes the whole queue as a batch: all roots of the batch leave side by side, then the scenes are
// unloaded one by one. Requests that arrive meanwhile form the next batch of the outer loop.
engine::Coroutine SceneDirector::UnloadQueueRoutine() {
    Log("unload queue started");
    std::vector<std::string> unloaded;
    while (!unloadQueue_.empty()) {
        const std::vector<SwitchRequest> batch(unloadQueue_.begin(), unloadQueue_.end());
        unloadQueue_.clear();
        unloadTaken_.clear();
        // The queue is already empty, so these names are what keeps a scene of this batch from
        // being queued again.
        for (const auto& request : batch) unloadTaken_.push_back(request.SceneName);
        Log("unloading a batch of " + std::to_string(batch.size()));
        auto finished = std::make_shared<int32_t>(0);
        // The root is found through the live scene. If the scene is gone the record is empty, and
        // LeaveRootRoutine still counts it after a frame.
        for (const auto& request : batch)
            StartCoroutine(LeaveRootRoutine(CreateInfo(request.SceneName).Root, finished));
        const size_t count = batch.size();
        auto allFinished = [finished, count] { return static_cast<size_t>(*finished) >= count; };
        auto waitFinished = engine::WaitUntil(allFinished);
        co_yield std::move(waitFinished);

        for (const auto& request : batch) {
            const std::string& name = request.SceneName;
            // The registered record carries the catalog handle, which a record made from the scene
            // alone lacks: it is taken by the scene's name so that it leaves the list and its handle
            // is released.
            const auto found = std::find_if(loaded_.begin(), loaded_.end(),
                                            [&](const LoadedSceneInfo& record) { return record.Scene.name() == name; });
            LoadedSceneInfo record;
            if (found != loaded_.end()) {
                // Copied before the erase, so that the handle survives until the unload has
                // finished.
                record = *found;
                loaded_.erase(found);
            }
            unloaded.push_back(name);
            Log("unloading " + name);
            const auto operation = engine::SceneManager::UnloadSceneAsync(name);
            if (operation) {
                auto done = [operation] { return operation->isDone(); };
                auto waitDone = engine::WaitUntil(done);
                co_yield std::move(waitDone);
            } else
                co_yield nullptr;
            ReleaseHandle(record);
        }
        unloadTaken_.clear();
        co_yield engine::WaitForEndOfFrame{};
    }
    unloadCounter_.store(0);
    // Cleared before the event, so that a handler asking for another unload starts a new routine.
    unloading_.store(false);
    Raise(AdditiveScenesReleased, unloaded);
    Log("unload queue finished");
}

// Calls OnLeft only if the root outlived its own leaving, and counts in either case so that the
// batch can go on.
engine::Coroutine SceneDirector::LeaveRootRoutine(engine::Ref<SceneRoot> root, std::shared_ptr<int32_t> finished) {
    if (root)
        co_yield root->BeginLeave();
    else
        co_yield nullptr;
    if (root) root->OnLeft();
    ++*finished;
}

// Takes over the scenes that are already open: the active one becomes active_, the others count as
// additive. Their records have no catalog handle, as this class did not load them through the
// catalog.
void SceneDirector::Initialize() {
    Log("initialising");
    if (Progress) Progress->Initialize();
    if (Transition) Transition->Initialize();
    const engine::Scene activeScene = engine::SceneManager::GetActiveScene();
    active_ = CreateInfo(activeScene);
    loaded_.clear();
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
        if (scene != activeScene) loaded_.push_back(CreateInfo(scene));
    }
}

void SceneDirector::ResetAll() {
    Log("resetting");
    // Raised before the coroutines are stopped, so that the guard of a switch destroyed by the
    // stop sees the change and leaves the state to this method.
    ++resets_;
    StopAllCoroutines();
    switching_.store(false);
    loadingAdditive_.store(false);
    unloading_.store(false);
    {
        std::lock_guard lock(loadQueueLock_);
        loadQueue_.clear();
    }
    {
        std::lock_guard lock(unloadQueueLock_);
        unloadQueue_.clear();
    }
    loadCounter_.store(0);
    unloadCounter_.store(0);
    loadTaken_.clear();
    unloadTaken_.clear();
    // Handles are released before the records are dropped, because the records are what the
    // director finds them by.
    ReleaseHandle(active_);
    for (const auto& record : loaded_) ReleaseHandle(record);
    active_ = LoadedSceneInfo{};
    loaded_.clear();
    pending_.clear();
}

LoadedSceneInfo SceneDirector::CreateInfo(engine::Scene scene) { return LoadedSceneInfo{scene, scene.name(), FindRoot(scene), {}}; }

LoadedSceneInfo SceneDirector::CreateInfo(engine::Scene scene,
                                          const addressables::AsyncOperationHandle<addressables::SceneInstance>& handle) {
    LoadedSceneInfo record = CreateInfo(scene);
    record.Handle = handle;
    return record;
}

LoadedSceneInfo SceneDirector::CreateInfo(const std::string& sceneName) {
    const engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
    return scene.IsValid() ? CreateInfo(scene) : LoadedSceneInfo{};
}

// An invalid scene gives an empty record without the handle, so releasing it then remains the
// caller's task.
LoadedSceneInfo SceneDirector::CreateInfo(const std::string& sceneName,
                                          const addressables::AsyncOperationHandle<addressables::SceneInstance>& handle) {
    const engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
    return scene.IsValid() ? CreateInfo(scene, handle) : LoadedSceneInfo{};
}

void SceneDirector::ShowLoadingView(const std::string& name) {
    if (!Progress) return;
    Progress->ShowView(name);
    // A name that matches no view leaves none shown, and then no event is raised.
    if (Progress->IsShowing()) Raise(LoadingViewShown);
}

void SceneDirector::HideLoadingView() {
    if (!Progress) return;
    // Read before hiding, since afterwards nothing tells whether a view had been up.
    const bool shown = Progress->IsShowing();
    Progress->HideView();
    if (shown) Raise(LoadingViewHidden);
}

void SceneDirector::AddProgressSource(const std::shared_ptr<IProgressSource>& source) {
    if (Progress) Progress->AddSource(source);
}

void SceneDirector::AddProgressSource(const engine::Ref<IProgressSource>& source) {
    if (Progress) Progress->AddSource(source);
}

void SceneDirector::RemoveProgressSource(const std::shared_ptr<IProgressSource>& source) {
    if (Progress) Progress->RemoveSource(source);
}

void SceneDirector::RemoveProgressSource(const engine::Ref<IProgressSource>& source) {
    if (Progress) Progress->RemoveSource(source);
}

void SceneDirector::ClearProgressSources() {
    if (Progress) Progress->ClearSources();
}

// Completes only when the transition has stopped playing, so a routine that yields on it continues
// after the effect. Without a Transition both events are still raised and the wait ends at once.
engine::Coroutine SceneDirector::PlayTransition(std::string name) {
    co_yield engine::WaitForEndOfFrame{};
    if (Transition) Transition->Play(name);
    Raise(TransitionStarted);
    auto playing = [this] { return IsTransitionPlaying(); };
    co_yield engine::WaitWhile(playing);
    Raise(TransitionFinished);
}

// A PlayTransition still waiting raises TransitionFinished itself once IsTransitionPlaying turns
// false; notify raises the event here immediately, in addition to that.
void SceneDirector::StopTransition(bool notify) {
    if (Transition) Transition->Stop();
    if (notify) Raise(TransitionFinished);
}

bool SceneDirector::IsTransitionPlaying() const { return Transition && Transition->IsPlaying(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneDirector, SceneDirector)
