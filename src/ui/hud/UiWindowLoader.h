#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

class CharacterBase;

// The HUD part that opens and closes the battle's unit windows.
class UiWindowLoader : public engine::MonoBehaviour {
public:
    // The object the unit windows are placed under, or none while no window is open.
    engine::Ref<engine::GameObject> UnitWindowContainer;

    // Destroys the unit-window container when there is one, then the hub's unit panels and their
    // header.
    void CloseUnitWindows();
    // Creates the unit-window container once, then a window for the unit under it.
    void OpenUnitWindow(const engine::Ref<CharacterBase>& unit);
    // Destroys the window's object and takes it out of Windows.
    void CloseWindow(const engine::Ref<engine::GameObject>& window);

    // The container's object name.
    static constexpr const char* UnitWindowContainerName = "UnitWindows";
    // The open windows, oldest first.
    std::vector<engine::Ref<engine::GameObject>> Windows;

    static void DescribeFields(engine::Fields<UiWindowLoader>& f) {
        f("UnitWindowContainer", &UiWindowLoader::UnitWindowContainer);
    }
};

}  // namespace orvane
