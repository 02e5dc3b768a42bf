#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvane {

// The kind part of the asset manager's (kind, name) key. Any (0) is never stored: operations given
// it try every other kind in ascending order. Single (3) is the kind shared with the sound groups.
enum class AssetKind : int32_t {
    Any = 0,
    Music = 1,
    Effect = 2,
    Single = 3,
    Interface = 4,
    Extra = 5,
};

// The kind's text form: its enumerator name, the first part of the address of a sound loaded by name.
constexpr std::string_view ToString(AssetKind kind) {
    switch (kind) {
        case AssetKind::Any: return "Any";
        case AssetKind::Music: return "Music";
        case AssetKind::Effect: return "Effect";
        case AssetKind::Single: return "Single";
        case AssetKind::Interface: return "Interface";
        case AssetKind::Extra: return "Extra";
    }
    return "Unknown";
}

}  // namespace orvane
