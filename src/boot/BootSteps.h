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

    // Creates the render settings adjuster kept across scene loads. Returns the step set before.
    static Step* SetRenderSettings(Step* step) { return Swap(renderSettings_, step); }
    static void CreateRenderSettings() {
        if (renderSettings_) renderSettings_();
    }

    // Creates the render-scale fitter unless there is one. Returns the step set before.
    static Step* SetRenderScale(Step* step) { return Swap(renderScale_, step); }
    static void CreateRenderScale() {
        if (renderScale_) renderScale_();
    }

private:
    static Step* Swap(Step*& slot, Step* step) {
        Step* previous = slot;
        slot = step;
        return previous;
    }

    static inline constinit Step* recordNames_ = nullptr;
    static inline constinit Step* renderSettings_ = nullptr;
    static inline constinit Step* renderScale_ = nullptr;
};

}  // namespace orvane
