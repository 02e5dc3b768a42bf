#pragma once

namespace orvane {

// Steps of the bootstrap that higher folders own; each sets its step at load. A step that is not
// set is skipped.
class BootSteps {
public:
    using Step = void();

    // Gives the play records their name lookup (items, foods, characters and skills).
    static void SetRecordNames(Step* step) { recordNames_ = step; }
    static void InstallRecordNames() {
        if (recordNames_) recordNames_();
    }

private:
    static inline constinit Step* recordNames_ = nullptr;
};

}  // namespace orvane
