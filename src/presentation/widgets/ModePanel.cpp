/*
 * Turns mode bits and a value flag into what the event panel shows: which object groups are
 * active, whether the gauge keeps its fill, and whether the panel itself is visible. The stored
 * mode persists between calls, so a value-only call evaluates it again with the new flag.
 */
#include "presentation/widgets/ModePanel.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

std::string ToString(ModePanelMode mode) {
    const auto bits = static_cast<int32_t>(mode);
    if (bits == 0) return "None";
    std::string text;
    int32_t rest = bits;
    for (const auto& [bit, name] : {std::pair{ModePanelMode::Second, "Second"}, std::pair{ModePanelMode::First, "First"},
                                    std::pair{ModePanelMode::Third, "Third"},
                                    std::pair{ModePanelMode::ValueOnly, "ValueOnly"}}) {
        if (!HasModeBit(mode, bit)) continue;
        if (!text.empty()) text += ", ";
        text += name;
        rest &= ~static_cast<int32_t>(bit);
    }
    // A bit without a name makes the result numeric: 3 gives "Second, First", but 9 gives "9"
    // because 8 is still left in rest.
    return rest == 0 ? text : std::to_string(bits);
}

namespace {

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& group, bool active) {
    for (const auto& object : group) object->SetActive(active);
}

}  // namespace

void ModePanel::SetMode(ModePanelMode mode, bool value) {
    engine::Debug::LogFormat("ModePanel: mode {} value {}", orvane::ToString(mode), value);
    if (mode != ModePanelMode::ValueOnly) Mode = mode;
    const bool first = HasModeBit(Mode, ModePanelMode::First) && value;
    const bool second = HasModeBit(Mode, ModePanelMode::Second);
    const bool third = HasModeBit(Mode, ModePanelMode::Third);
    SetAllActive(FirstGroup, first);
    SetAllActive(SecondGroup, second);
    SetAllActive(ThirdGroup, third);
    // With First alone stored and value false, no group is left to show, so the gauge is emptied
    // and the panel hidden.
    if (!first) SetScrollValue(0.0f);
    gameObject()->SetActive(first || second || third);
}

void ModePanel::SetScrollValue(float value) {
    if (Gauge) Gauge->set_fillAmount(value);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ModePanel, ModePanel)
