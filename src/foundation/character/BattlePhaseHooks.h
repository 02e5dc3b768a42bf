#pragma once

#include <string>
#include <string_view>

namespace addressables {
class AssetReference;
}

namespace orvane {

// The asset side of the battle phase tables, set by the boot's asset code when the library loads:
// the addresses of a table and of a phase row by name, and the registration of a phase's music with
// the asset manager. Left unset, an address is empty and a registration fails.
struct BattlePhaseHooks {
    using TableAddressFn = std::string(std::string_view name);
    inline static constinit TableAddressFn* TableAddress = nullptr;
    using RowAddressFn = std::string(std::string_view name);
    inline static constinit RowAddressFn* RowAddress = nullptr;
    using RegisterPhaseMusicFn = bool(addressables::AssetReference* reference);
    inline static constinit RegisterPhaseMusicFn* RegisterPhaseMusic = nullptr;
};

}  // namespace orvane
