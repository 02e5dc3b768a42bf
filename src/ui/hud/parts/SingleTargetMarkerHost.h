#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"
#include "task/Task.h"

#include <memory>

namespace orvane {

class SingleTargetModel;

// The HUD part that marks one renderer in the world at a time: it owns the marker window and the
// model that holds the renderer.
class SingleTargetMarkerHost : public engine::MonoBehaviour {
public:
    static constexpr const char* WindowName = "HudRendererMarker";

    // What the part's models subscribed; ended by the HUD's teardown.
    rx::CompositeDisposable Subscriptions;
    std::shared_ptr<SingleTargetModel> Model;
    engine::Ref<engine::GameObject> Window;

    void SetWindowShown(bool shown) const {
        if (Window) Window->SetActive(shown);
    }
    // Opens the window, makes the model and registers.
    task::Task<void> StartAsync();
    // Ends the model's renderer value (the HUD's teardown).
    void Dispose();

protected:
    void Start() override { StartAsync().Forget(); }
};

}  // namespace orvane
