#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"
#include "task/Task.h"

namespace orvane {

class LocationWatcher;

// The HUD part that owns the progress notice window and its watcher, and carries the flag the
// progress banner sets while it is on screen.
class LocationWatcherHost : public engine::MonoBehaviour {
public:
    static constexpr const char* WindowName = "HudProgressNotice";
    static constexpr const char* NoWindowLog = "LocationWatcherHost: the progress notice window is not loaded";

    // Set and cleared by the progress banner while it is on screen.
    bool IsBannerShowing = false;
    // What the part's models subscribed; ended by the HUD's teardown.
    rx::CompositeDisposable Subscriptions;

    // Made once the window has loaded; none before.
    const std::shared_ptr<LocationWatcher>& Watcher() const { return watcher_; }
    const engine::Ref<engine::GameObject>& Window() const { return window_; }
    // Shows or hides the window (a warning while there is none).
    void SetWindowVisible(bool shown);
    // Ends the watcher's and the models' subscriptions (the HUD's teardown).
    void Dispose();

protected:
    void Start() override { StartAsync().Forget(); }

private:
    task::Task<void> StartAsync();

    std::shared_ptr<LocationWatcher> watcher_;
    engine::Ref<engine::GameObject> window_;
};

}  // namespace orvane
