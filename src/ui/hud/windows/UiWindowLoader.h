#pragma once

#include "foundation/hud/IHudWindowLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"
#include "localization/StringTable.h"
#include "task/Task.h"
#include "ui/Canvas.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane {

class BattleCutInPanel;
class BattleNotice;
class CharacterBase;
class UnitWindowHandle;

// The HUD part that makes the screen-space windows of battles and game flow on demand, under its
// own camera-space canvas, and keeps the battle notices, the unit windows and the cut-in panel.
class UiWindowLoader : public engine::MonoBehaviour, public IHudWindowLoader {
public:
    static constexpr const char* OverlayWindowAddress = "UI/Prefab/BattleOverlay";
    static constexpr const char* GenericWindowAddress = "UI/Prefab/BattleWindow";
    static constexpr const char* FlowWindowAddress = "UI/Prefab/BattleFlowWindow";
    static constexpr const char* NoticeAddress = "UI/Prefab/BattleNotice";
    static constexpr const char* UnitWindowContainerAddress = "UI/Prefab/UnitWindows";
    static constexpr const char* UnitWindowAddress = "UI/Prefab/UnitWindow";
    static constexpr const char* BattleBannerAddress = "UI/Prefab/BattleCutIn";
    static constexpr const char* WindowFailedLog = "UiWindowLoader: no window could be made from ";
    static constexpr const char* MissingStringLog = "UiWindowLoader: no localized string for the key ";
    static constexpr const char* FallbackText = "???";
    static constexpr float PlaneDistance = 20.0f;
    static constexpr int SortingOrder = 1;

    engine::Ref<engine::GameObject> overlayWindow;
    engine::Ref<engine::GameObject> flowWindow;
    // Set in the prefab when used; only shown, hidden and destroyed here.
    engine::Ref<engine::GameObject> extraWindow;
    // Written by the HUD root when it wakes.
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<ui::Canvas> canvas;
    // The live battle notices, oldest first.
    std::vector<engine::Ref<BattleNotice>> notices;
    // Holds every unit window; none until the first one.
    engine::Ref<engine::GameObject> unitWindowContainer;
    // The unit window made last.
    std::shared_ptr<UnitWindowHandle> currentUnitWindow;
    // Written and cleared by the panel itself.
    engine::Ref<BattleCutInPanel> cutInPanel;
    localization::TableReference stringTableReference;
    engine::Ref<localization::StringTable> stringTable;

    // Screen space with the UI camera, plane distance 20, sorting order 1.
    void SetupCanvas(ui::Canvas& target) const;
    void ResetPlaneDistance() override;
    // The battle banner under the canvas, waited for; the banner fills cutInPanel as it wakes.
    void InstantiateBattleBanner() override;
    // A generic window under the canvas; the loader keeps no reference.
    engine::Ref<engine::GameObject> OpenWindow();
    void OpenFlowWindow() override;
    void CloseFlowWindow() override;
    void CloseExtraWindow() override;
    void SetWindowsVisible(bool visible);
    // Makes a notice under the canvas and starts its show on the notice it added.
    task::Task<void> ShowPopupAsync(std::string kind, std::int32_t value) override;
    void RegisterWindow(const engine::Ref<BattleNotice>& notice);
    // Destroys the notice's object and takes it out of the notices (if it is there).
    void CloseWindow(const engine::Ref<BattleNotice>& notice) override;
    // Makes the unit-window container once, then a window for the unit in it.
    void OpenUnitWindow(const engine::Ref<CharacterBase>& unit) override;
    void DestroyUnitWindowContainer();
    // Destroys the unit-window container, then tears down the hub's unit panels and their caption.
    void CloseUnitWindows() override;
    engine::Ref<BattleCutInPanel> GetCutInPanel() const override { return cutInPanel; }
    engine::Ref<BattleNotice> FirstNotice() const override;
    // The raw entry of the loader's string table; the fixed fallback (an error logged) without one.
    std::string GetLocalizedString(const std::string& key) const;

    // An instance of the address under parent, waited for; none (an error logged) on failure.
    static engine::Ref<engine::GameObject> InstantiateNow(const std::string& address, engine::Transform* parent);
    static engine::Ref<engine::GameObject> InstantiateNow(const std::string& address, const engine::Vector3& position,
                                                          engine::Transform* parent);
    // The loader of the registered HUD root, or none.
    static engine::Ref<UiWindowLoader> OfHud();

    static void DescribeFields(engine::Fields<UiWindowLoader>& f) {
        f("extraWindow", &UiWindowLoader::extraWindow)("canvas", &UiWindowLoader::canvas)(
            "stringTableReference", &UiWindowLoader::stringTableReference);
    }

protected:
    void Awake() override;

private:
    engine::Transform* CanvasTransform() const;
};

}  // namespace orvane
