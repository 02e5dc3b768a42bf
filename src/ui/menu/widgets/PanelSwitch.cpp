#include "ui/menu/widgets/PanelSwitch.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void PanelSwitch::Show(int32_t mode) {
    const engine::Ref<engine::GameObject> parts[4] = {Part1, Part2, Part3, Part4};
    const auto show = [&parts](int32_t i, bool shown) {
        if (parts[i]) parts[i]->SetActive(shown);
    };
    if (mode == 4) {
        for (int32_t i = 0; i < 4; ++i) show(i, false);
        return;
    }
    if (mode < 0 || mode > 3) return;
    show(mode, true);
    if (mode > 0) show(mode - 1, false);
    if (mode < 3) show(mode + 1, false);
}

void PanelSwitch::RegisterMessages(engine::MessageTable<PanelSwitch>& m) { m.Add("Show", &PanelSwitch::Show); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PanelSwitch, PanelSwitch)
