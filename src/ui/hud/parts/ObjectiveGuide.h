#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"
#include "task/Task.h"

#include <memory>

namespace orvane {

class DirectionArrowModel;
class ObjectiveTargetModel;
class RouteExitModel;

// The HUD part that guides the player towards the current objective: the goal marker, the route
// exit marker and the side arrow, each in its own window with its model.
class ObjectiveGuide : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectiveWindowName = "HudObjectiveMarker";
    static constexpr const char* ExitWindowName = "HudRouteExitMarker";
    static constexpr const char* ArrowWindowName = "HudDirectionArrow";

    std::shared_ptr<ObjectiveTargetModel> TargetModel;
    engine::Ref<engine::GameObject> ObjectiveWindow;
    std::shared_ptr<RouteExitModel> ExitModel;
    engine::Ref<engine::GameObject> ExitWindow;
    std::shared_ptr<DirectionArrowModel> ArrowModel;
    engine::Ref<engine::GameObject> ArrowWindow;
    // The HUD gate, copied every frame once the windows are open.
    bool CanShow = true;
    // What the part subscribed; ended by the HUD's teardown.
    rx::CompositeDisposable Subscriptions;

    // Each does nothing while its window is absent.
    void SetObjectiveWindowShown(bool shown) const { SetShown(ObjectiveWindow, shown); }
    void SetExitWindowShown(bool shown) const { SetShown(ExitWindow, shown); }
    void SetArrowWindowShown(bool shown) const { SetShown(ArrowWindow, shown); }
    bool IsObjectiveWindowShown() const { return ObjectiveWindow && ObjectiveWindow->activeSelf(); }
    bool IsExitWindowShown() const { return ExitWindow && ExitWindow->activeSelf(); }

    // The guide of the registered HUD root, or none.
    static engine::Ref<ObjectiveGuide> OfHud();

    // Ends the models and the part's subscriptions (the HUD's teardown).
    void Dispose();

protected:
    void Start() override { StartAsync().Forget(); }
    void OnDestroy() override { Dispose(); }

private:
    static void SetShown(const engine::Ref<engine::GameObject>& window, bool shown) {
        if (window) window->SetActive(shown);
    }
    task::Task<void> StartAsync();
    static task::Task<engine::Ref<engine::GameObject>> OpenWindow(engine::Ref<ObjectiveGuide> self, const char* name);
};

}  // namespace orvane
