#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The HUD part that opens and closes the battle's unit windows.
class UiWindowLoader : public engine::MonoBehaviour {
public:
    // The object the unit windows are placed under, or none while no window is open.
    engine::Ref<engine::GameObject> UnitWindowContainer;

    // Destroys the unit-window container when there is one, then the hub's unit panels and their
    // header.
    void CloseUnitWindows();

    static void DescribeFields(engine::Fields<UiWindowLoader>& f) {
        f("UnitWindowContainer", &UiWindowLoader::UnitWindowContainer);
    }
};

}  // namespace orvane
