#pragma once

#include "boot/scenes/LoadedSceneInfo.h"
#include "boot/scenes/LoadingProgress.h"
#include "boot/scenes/ScreenTransition.h"
#include "boot/scenes/SimpleProgressSource.h"
#include "boot/scenes/SwitchRequest.h"
#include "foundation/core/services/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// The only component that changes the game's scene; a service kept across scene loads, built from
// the SceneDirectorPrefabAsset in the resources so that it comes with its loading progress and
// screen transition. A switch plays the out-transition, shows the loading view, lets the loaded
// scenes' roots leave, loads the target in single mode through the asset catalog (else through
// the engine by name), enters the new root, hides the view, starts the root and plays the
// in-transition, reporting each phase through its events.
class SceneDirector : public Singleton<SceneDirector> {
public:
    // The resources path of the director's prefab asset.
    static constexpr std::string_view PrefabAssetPath = "Boot/SceneDirector";
    static constexpr SingletonSettingsAttribute SingletonSettings{false, PrefabAssetPath};

    using SwitchEvent = engine::Event<const std::string&, const std::string&>;
    using NamesEvent = engine::Event<const std::vector<std::string>&>;
    using NameEvent = engine::Event<const std::string&>;

    // Set up with the director's object; the director does not create them.
    engine::Ref<orvane::LoadingProgress> Progress;
    engine::Ref<orvane::ScreenTransition> Transition;

    static void DescribeFields(engine::Fields<SceneDirector>& f);

    // The switch events carry (from, to): the active scene's name when the switch began and the
    // requested scene. Raised first when a scene switch begins.
    SwitchEvent SwitchStarted;
    // Raised once the loaded scenes have left, before the target loads.
    SwitchEvent SwitchLoading;
    // Raised once the new root has entered and the loading view is hidden.
    SwitchEvent SwitchLoaded;
    // Raised last, after the switching flag is cleared.
    SwitchEvent SwitchCompleted;
    engine::Event<> AdditiveLoadStarted;
    NamesEvent AdditiveScenesStarted;
    // The names of the scenes a switch replaced.
    NamesEvent AdditiveScenesReleased;
    NameEvent AdditiveSceneLoading;
    NameEvent AdditiveSceneLoaded;
    NameEvent AdditiveSceneStarted;
    engine::Event<> LoadingViewShown;
    engine::Event<> LoadingViewHidden;
    engine::Event<> TransitionStarted;
    engine::Event<> TransitionFinished;

    // Starts a switch and returns its routine's handle. Throws std::logic_error while busy (the
    // three busy flags in the message) and std::invalid_argument for a blank scene name.
    engine::StartedCoroutine SwitchScene(const SwitchRequest& request);

    // Queues an additive load of the request's scene (only SceneName and Parameter are used); a scene
    // loaded already or queued already is dropped. One routine works the queue a request at a time.
    void LoadAdditive(const SwitchRequest& request);
    void LoadAdditive(const std::string& sceneName, std::shared_ptr<SceneParameter> parameter);
    // Queues an unload of a registered, non-active scene; others are dropped. Unloads run in batches.
    void UnloadAdditive(const SwitchRequest& request);
    void UnloadAdditive(const std::string& sceneName);
    // Requests queued since the queue's routine last finished.
    int32_t LoadCounter() const { return loadCounter_.load(); }
    int32_t UnloadCounter() const { return unloadCounter_.load(); }
    size_t QueuedLoads() const { return loadQueue_.size(); }
    // The additive queue's progress source while it runs.
    const std::shared_ptr<SimpleProgressSource>& AdditiveSource() const { return additiveSource_; }

    bool IsSwitching() const { return switching_.load(); }
    bool IsLoadingAdditive() const { return loadingAdditive_.load(); }
    bool IsUnloading() const { return unloading_.load(); }
    bool IsBusy() const { return IsSwitching() || IsLoadingAdditive() || IsUnloading(); }

    engine::Scene ActiveScene() const { return active_.Scene; }
    const std::string& ActiveSceneName() const { return active_.Name; }
    const LoadedSceneInfo& ActiveRecord() const { return active_; }
    // Records of the other loaded scenes, in the order they were registered.
    const std::vector<LoadedSceneInfo>& LoadedScenes() const { return loaded_; }
    // Additive scenes loaded while a switch ran, started by that switch.
    const std::vector<LoadedSceneInfo>& PendingScenes() const { return pending_; }

    // Records the engine's scenes: the active one, and the others in the engine's order.
    void Initialize();
    // Stops every routine, clears the busy flags, releases the catalog handles and forgets the
    // records. Progress sources stay registered and a shown loading view stays shown.
    void ResetAll();

    static LoadedSceneInfo CreateInfo(engine::Scene scene);
    static LoadedSceneInfo CreateInfo(engine::Scene scene,
                                      const addressables::AsyncOperationHandle<addressables::SceneInstance>& handle);
    // The record of the engine's scene of that name; an empty record when there is none.
    static LoadedSceneInfo CreateInfo(const std::string& sceneName);
    static LoadedSceneInfo CreateInfo(const std::string& sceneName,
                                      const addressables::AsyncOperationHandle<addressables::SceneInstance>& handle);

    void ShowLoadingView(const std::string& name);
    void HideLoadingView();
    void AddProgressSource(const std::shared_ptr<IProgressSource>& source);
    void AddProgressSource(const engine::Ref<IProgressSource>& source);
    void RemoveProgressSource(const std::shared_ptr<IProgressSource>& source);
    void RemoveProgressSource(const engine::Ref<IProgressSource>& source);
    void ClearProgressSources();

    // A routine to wait on: plays the named transition at the end of the frame and ends once no
    // effect plays, raising TransitionStarted and TransitionFinished.
    engine::Coroutine PlayTransition(std::string name);
    void StopTransition(bool notify);
    bool IsTransitionPlaying() const;

    // The director's own progress source while a switch runs.
    const std::shared_ptr<SimpleProgressSource>& SwitchSource() const { return switchSource_; }

protected:
    void OnInitialize() override { Initialize(); }
    void OnRelease() override { ResetAll(); }

private:
    // Fires the event's listeners one by one: a listener that throws is logged as an exception and
    // the others still run.
    template <class... Args, class... Values>
    void Raise(const engine::Event<Args...>& event, Values&&... values);

    engine::Coroutine SwitchRoutine(SwitchRequest request);
    engine::Coroutine LeaveLoadedRoutine();
    engine::Coroutine LeaveActiveRoutine();
    engine::Coroutine LoadSceneRoutine(std::string sceneName, bool& succeeded);
    engine::Coroutine LoadSceneFallbackRoutine(std::string sceneName, bool& succeeded);
    engine::Coroutine EnterActiveRoutine(std::shared_ptr<SceneParameter> parameter);
    void ReleaseHandle(const LoadedSceneInfo& record);
    engine::Coroutine AdditiveQueueRoutine();
    engine::Coroutine LoadAdditiveRoutine(std::string sceneName, int32_t index, bool& succeeded);
    engine::Coroutine LoadAdditiveFallbackRoutine(std::string sceneName, int32_t index, bool& succeeded);
    engine::Coroutine EnterRootRoutine(engine::Ref<SceneRoot> root, std::shared_ptr<SceneParameter> parameter,
                                       std::shared_ptr<int32_t> finished);
    engine::Coroutine UnloadQueueRoutine();
    engine::Coroutine LeaveRootRoutine(engine::Ref<SceneRoot> root, std::shared_ptr<int32_t> finished);
    void SetAdditiveProgress(int32_t index, float fraction);
    bool IsLoaded(const std::string& sceneName) const;

    LoadedSceneInfo active_;
    std::vector<LoadedSceneInfo> loaded_;
    std::vector<LoadedSceneInfo> pending_;
    std::shared_ptr<SimpleProgressSource> switchSource_ = std::make_shared<SimpleProgressSource>();
    std::shared_ptr<SimpleProgressSource> additiveSource_ = std::make_shared<SimpleProgressSource>();
    std::atomic<bool> switching_{false};
    // Counts the resets: a switch routine that a reset stopped leaves the clean-up to the reset.
    uint64_t resets_ = 0;
    std::atomic<bool> loadingAdditive_{false};
    std::atomic<bool> unloading_{false};
    std::deque<SwitchRequest> loadQueue_;
    std::deque<SwitchRequest> unloadQueue_;
    std::mutex loadQueueLock_;
    std::mutex unloadQueueLock_;
    // Names the routines have taken from their queues and not yet registered or unloaded.
    std::vector<std::string> loadTaken_;
    std::vector<std::string> unloadTaken_;
    std::atomic<int32_t> loadCounter_{0};
    std::atomic<int32_t> unloadCounter_{0};
};

}  // namespace orvane
