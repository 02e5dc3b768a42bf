#pragma once

#include "field/stage/SystemMenuAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "inputsys/InputAction.h"
#include "task/Task.h"
#include "ui/Canvas.h"

#include <string_view>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace inputsys {
class InputDevice;
}  // namespace inputsys

namespace orvane {

class AnimatedTogglePanel;
class HudCanvasPanel;

// The field HUD's launcher of the system menu. The menu prefab is instantiated once, inactive,
// under the launcher's canvas; the two gameplay menu buttons, a lost device and the platform
// overlay open it, unless a scene change, an event, the battle's phase table or an open menu
// forbids it. Opening pauses the world, hides the HUD panel, takes input lock 4, plays the open
// sound and rumbles; the menu closes itself, and the HUD panel shows again once it has.
class SystemMenuLauncher : public engine::MonoBehaviour, public ISystemMenuLauncher {
public:
    static constexpr std::string_view MenuPrefabName = "SystemMenu";
    static constexpr int CanvasSortingOrder = 5;
    static constexpr float RumbleSpeed = 6.0f;
    static constexpr float RumbleSeconds = 0.3f;

    engine::Ref<engine::GameObject> MenuInstance;
    engine::Ref<AnimatedTogglePanel> MenuPanel;
    engine::Ref<ui::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<HudCanvasPanel> HudPanel;

    void FindHudPanel();
    void Subscribe();
    void Unsubscribe();
    void ReleaseMenu();
    // Instantiates the menu now; nothing when it exists.
    void CreateMenu();
    // The same, awaiting the instantiation; calls that overlap make one menu. A failed
    // instantiation ends the task with its error and the next call tries again.
    task::Task<void> LoadAsync() override;
    // True when the menu was opened; normalStart false opens its panels in direct mode.
    bool TryOpen(bool normalStart) override;
    // The inputs' open: the menu is instantiated on first use (a failure is logged and opens
    // nothing), then TryOpen.
    bool OpenOnUse(bool normalStart);

    void OnOpen();
    void OnSecondaryOpen();
    void OnDeviceLost(inputsys::InputDevice* device);
    void OnOverlayChanged(bool shown);

    void Awake() override { FindHudPanel(); }
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { ReleaseMenu(); }
    // Shows the HUD panel an open hid once the menu has closed.
    void Update() override;

    static void DescribeFields(engine::Fields<SystemMenuLauncher>& f);

private:
    // Takes an instantiated menu: inactive, placed under the canvas, its panel found.
    void Adopt(const engine::Ref<engine::GameObject>& instance);
    engine::Transform* CanvasTransform() const;
    static bool ShiftHeldOnKeyboard();

    bool loading_ = false;
    bool hudHidden_ = false;
};

}  // namespace orvane
