#pragma once

#include <cstdint>

namespace orvane {

// The status object a character's component holds: which status data it was set up for, and a
// second setting that scripts write. Recomputing the figures from the status data joins with the
// character status set-up.
class CharacterStatusObject {
public:
    // The status data id of the last set-up; 0 before one.
    int32_t StatusDataId() const { return statusDataId_; }
    void SetupById(int32_t statusDataId) { statusDataId_ = statusDataId; }

    int32_t SecondSetting = 0;

private:
    int32_t statusDataId_ = 0;
};

}  // namespace orvane
