#pragma once

#include "foundation/core/Singleton.h"

#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The player's system settings in memory, one reactive property per setting; a service kept across
// scene loads. The properties exist from the initialisation hook to the release hook.
class SystemSettingsModel : public Singleton<SystemSettingsModel> {
public:
    using IntProperty = std::shared_ptr<rx::ReactiveProperty<int32_t>>;

    // The format version of the system save the settings were loaded from.
    int32_t SaveVersion = 0;
    // Volume percents of the mixer channels 3, 2 (music), 6, 8, 1 and 9, in the order of the save.
    IntProperty Channel3Volume;
    IntProperty Channel2Volume;
    IntProperty Channel6Volume;
    IntProperty Channel8Volume;
    IntProperty Channel1Volume;
    IntProperty Channel9Volume;

protected:
    void OnInitialize() override;
    void OnRelease() override;
};

}  // namespace orvane
