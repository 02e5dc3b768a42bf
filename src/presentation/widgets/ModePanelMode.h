#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// Which groups the event mode panel shows. ValueOnly is a command: it keeps the stored mode and
// changes only the value flag; it is never stored.
enum class ModePanelMode : int32_t {
    None = 0,
    Second = 1,
    First = 2,
    Third = 4,
    All = 7,
    ValueOnly = 16,
};

constexpr bool HasModeBit(ModePanelMode mode, ModePanelMode bit) {
    return (static_cast<int32_t>(mode) & static_cast<int32_t>(bit)) != 0;
}

// The flag names joined by ", " ("None" for 0), the number for bits without a name.
std::string ToString(ModePanelMode mode);

}  // namespace orvane
