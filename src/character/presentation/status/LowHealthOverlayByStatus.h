#pragma once

#include "character/presentation/status/LowHealthOverlay.h"

namespace orvane {

// The low-health overlay read from the active body's status record, with its own thresholds.
class LowHealthOverlayByStatus : public LowHealthOverlay {
public:
    LowHealthOverlayByStatus() { Thresholds = {0.5f, 0.15f}; }

protected:
    // The record's health; without a record an error is logged and nothing changes.
    bool ReadHealth(float& maximum, float& current) override;
};

}  // namespace orvane
