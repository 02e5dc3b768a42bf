#pragma once

#include "engine/core/MonoBehaviour.h"

#include <array>
#include <memory>
#include <string_view>

namespace orvane {

class SystemSaveData;

// The component of the hidden object that boots the game. For now it holds the settings steps of the
// boot and the addresses of the button-glyph databases the boot loads.
class BootComponent : public engine::MonoBehaviour {
public:
    static constexpr std::string_view BindSettingsLog = "BootComponent: binding the system settings";
    // The four glyph databases, in the order the boot asks for them.
    static constexpr std::array<std::string_view, 4> InputDisplayAssetNames{
        "Input/Glyphs/KeyboardMouse", "Input/Glyphs/XInput", "Input/Glyphs/DualShock", "Input/Glyphs/SwitchPro"};

    // Binds every settings applier to the settings model (creating the model) and loads it from the
    // system save: the engine first gets the model's creation values, then the stored ones. The asset
    // manager must exist. Called once per run.
    static void BindSettings(const std::shared_ptr<SystemSaveData>& save);
    // Writes the six volume settings into the asset manager's mixer: channels 3, 2, 6, 9, 1, 8.
    static void ApplyVolumes();
};

}  // namespace orvane
