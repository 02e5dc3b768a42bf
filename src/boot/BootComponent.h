#pragma once

#include "engine/core/MonoBehaviour.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace orvane {

class SystemSaveData;

// The component of the hidden boot object. The engine's start-up calls Bootstrap once; the component
// it creates (or finds) starts the boot sequence and owns the booted flag that scene controllers
// wait for. A BootComponent that wakes after the boot has finished destroys its own object.
class BootComponent : public engine::MonoBehaviour {
public:
    static constexpr std::string_view BootstrapLog = "Boot: start-up";
    static constexpr std::string_view BootstrapPlatformLog = "Boot: opening the platform services";
    static constexpr std::string_view BootstrapSaveLog = "Boot: preparing the save service";
    static constexpr std::string_view BootstrapObjectLog = "Boot: creating the boot object";
    static constexpr std::string_view StartBootLog = "Boot: starting the boot sequence";
    static constexpr std::string_view BindSettingsLog = "BootComponent: binding the system settings";
    // The prefab in the resources that lives for the whole run, and the hidden object's name.
    static constexpr std::string_view BootPrefabPath = "Boot/BootPrefab";
    static constexpr std::string_view HiddenObjectName = "Boot";
    // The four glyph databases, in the order the boot asks for them.
    static constexpr std::array<std::string_view, 4> InputDisplayAssetNames{
        "Input/Glyphs/KeyboardMouse", "Input/Glyphs/XInput", "Input/Glyphs/DualShock", "Input/Glyphs/SwitchPro"};

    // The start-up entry (the engine's runtime-initialisation hook, before the first scene loads):
    // platform services, the save service, the render settings adjuster, the boot prefab and, unless
    // a BootComponent exists, the hidden object (hide flags 61) with a new BootComponent. A missing boot prefab throws
    // std::invalid_argument and creates no hidden object.
    static void Bootstrap();
    // Instantiates the boot prefab and keeps its clone across scene loads.
    static void LoadBootPrefab();

    // False until the boot sequence's last step; never cleared.
    static bool IsBooted() { return isBooted_; }
    static void SetBooted(bool booted) { isBooted_ = booted; }

    // The engine's real time since start-up in whole milliseconds (truncated).
    static int64_t ElapsedMilliseconds();

    // Wake: destroys this component's object when the boot has finished.
    void DestroyIfBooted();
    // Start: starts the boot sequence without waiting for it.
    void StartBoot();

    // Binds every settings applier to the settings model (creating the model) and loads it from the
    // system save: the engine first gets the model's creation values, then the stored ones. The asset
    // manager must exist. Called once per run.
    static void BindSettings(const std::shared_ptr<SystemSaveData>& save);
    // Writes the six volume settings into the asset manager's mixer: channels 3, 2, 6, 9, 1, 8.
    static void ApplyVolumes();

protected:
    void Awake() override { DestroyIfBooted(); }
    void Start() override { StartBoot(); }

private:
    static inline bool isBooted_ = false;
};

}  // namespace orvane
