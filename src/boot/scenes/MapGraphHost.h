#pragma once

#include "field/area/FieldSwitchPanel.h"
#include "field/map/MapRouteGraph.h"
#include "flow/FlowStepStarter.h"
#include "flow/minigame/FlowMachineOwner.h"
#include "presentation/events/EventScriptLauncher.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace orvane {

// Publishes the scene's route graph in the hub when it wakes, with a new graph built from the master
// data; a later scene's host replaces it.
class MapGraphHost : public engine::MonoBehaviour, public IMapGraphProvider {
public:
    static constexpr const char* NoFacadeLog = "MapGraphHost: no flow facade to begin";

    // Begins the scene's flow-step machine on request; set up with the scene.
    std::shared_ptr<FlowStepStarter> FlowFacade;
    // The machine content gives the scene's facade: on wake, a host without a facade makes one
    // that begins it.
    engine::Ref<FlowMachineOwner> FlowMachine;
    // Set up with the scene; only read here.
    engine::Ref<engine::Object> ExtraObject;
    // The scene's switch panel, through which map changes advance the day cycle; may be unset.
    engine::Ref<FieldSwitchPanel> SwitchPanel;
    // Starts the event a map change leaves pending; may be unset.
    engine::Ref<EventScriptLauncher> ScriptLauncher;

    void Awake() override;
    MapRouteGraph& Graph() override;
    engine::Ref<FieldSwitchPanel> SwitchPanelOf() const override { return SwitchPanel; }
    engine::Ref<EventScriptLauncher> GetScriptLauncher() const override { return ScriptLauncher; }
    const engine::Ref<engine::Object>& Extra() const { return ExtraObject; }
    // What the flow facade answers when begun with the two values; without a facade an error log
    // and an empty subscription.
    rx::Disposable Begin(int32_t first, int32_t second) override;

    static void DescribeFields(engine::Fields<MapGraphHost>& f) {
        f("SwitchPanel", &MapGraphHost::SwitchPanel)("FlowMachine", &MapGraphHost::FlowMachine)(
            "ScriptLauncher", &MapGraphHost::ScriptLauncher);
    }

private:
    std::unique_ptr<MapRouteGraph> graph_;
};

}  // namespace orvane
