#pragma once

namespace orvane {

// Creation settings of a plain service. A service type declares
//   static constexpr ServiceSingletonSettingsAttribute ServiceSingletonSettings{manualCreation};
struct ServiceSingletonSettingsAttribute {
    constexpr explicit ServiceSingletonSettingsAttribute(bool manualCreation) : manualCreation_(manualCreation) {}

    constexpr bool ManualCreation() const { return manualCreation_; }  // true refuses automatic creation
    constexpr void SetManualCreation(bool value) { manualCreation_ = value; }

private:
    bool manualCreation_;
};

}  // namespace orvane
