#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// Switches four part objects by mode: modes 0 to 3 show one part and hide its neighbours, mode 4
// hides all four.
class PanelSwitch : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> Part1;
    engine::Ref<engine::GameObject> Part2;
    engine::Ref<engine::GameObject> Part3;
    engine::Ref<engine::GameObject> Part4;

    // Any other mode does nothing; parts not named keep their state.
    void Show(int32_t mode);

    static void RegisterMessages(engine::MessageTable<PanelSwitch>& m);

    static void DescribeFields(engine::Fields<PanelSwitch>& f) {
        f("Part1", &PanelSwitch::Part1)("Part2", &PanelSwitch::Part2)("Part3", &PanelSwitch::Part3)("Part4", &PanelSwitch::Part4);
    }
};

}  // namespace orvane
