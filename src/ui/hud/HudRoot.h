#pragma once

#include "foundation/hud/IHudRoot.h"
#include "ui/hud/HudSharedState.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"

#include <memory>
#include <string>

namespace orvane {

class AutoHudPanel;
class FoodEffectHudGroup;
class HudPanelRegistrant;
class HudPopupSequencer;
class ObjectiveGuide;
class UiWindowLoader;
class UiWindowPool;

// The root of the HUD prefab: registers in the hub when it wakes and survives scene loads; every
// HUD part reaches the manager, the UI camera, the window pool, the panel host and the window
// loader through it.
class HudRoot : public engine::MonoBehaviour, public IHudRoot {
public:
    engine::Ref<UiWindowPool> windowPool;
    // The camera that renders the HUD and UI canvases.
    engine::Ref<engine::Camera> uiCamera;
    // The HUD manager.
    engine::Ref<HudPopupSequencer> manager;
    // The panel host of the field HUD panels.
    engine::Ref<AutoHudPanel> hudPanel;
    engine::Ref<UiWindowLoader> windowLoader;
    // What the HUD's parts share; always present.
    std::shared_ptr<HudSharedState> sharedState = std::make_shared<HudSharedState>();
    // Filled by the objective guide when it starts.
    engine::Ref<ObjectiveGuide> objectiveGuideSlot;
    // Read and written by the character information pages.
    engine::Ref<engine::Component> infoPageState;
    // Filled by the panel registrant when it wakes; game-flow code shows and hides its panel.
    engine::Ref<HudPanelRegistrant> panelRegistrantSlot;
    // The food, combination and buff panels of the HUD.
    engine::Ref<FoodEffectHudGroup> foodEffectGroup;
    // Whether the player panel is shown; cleared while a spent body is released in the field.
    bool PlayerPanelShown = true;

    // A window from the pool: a reused one comes back active, a new one inactive, a failed one none.
    task::Task<engine::Ref<engine::GameObject>> OpenWindowAsync(std::string name, engine::Ref<engine::Transform> parent,
                                                                bool forceNew);
    // An idle window of the name, activated; none without one (or without a pool).
    engine::Ref<engine::GameObject> ShowWindow(const std::string& name);
    // Gives the window back to the pool (deactivates it).
    void HideWindow(const engine::Ref<engine::GameObject>& window);

    // The gate every HUD part polls: a battle context that does not refuse interaction, no event
    // script playing, a running world, and a HUD manager that is neither busy nor under the
    // progress banner.
    static bool IsGameplayActive();

    // Disposes the manager's parts, clears the hub slot and destroys the HUD with its windows.
    void DestroyHud() override;

    engine::Ref<IHudManager> GetManager() const override;
    engine::Ref<IHudWindowLoader> GetWindowLoader() const override;
    engine::Ref<engine::Camera> GetUiCamera() const override { return uiCamera; }
    engine::Ref<AutoHudPanel> GetHudPanel() const override { return hudPanel; }
    bool VisibleDuringEvents() const override { return sharedState && sharedState->VisibleDuringEvents; }
    bool HasBoughtFood(std::int32_t id) const override;
    void SetPlayerPanelShown(bool shown) override { PlayerPanelShown = shown; }
    void MakeCurrent() override;

    static void DescribeFields(engine::Fields<HudRoot>& f);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace orvane
