#pragma once

#include "engine/core/Ref.h"

#include <utility>

namespace orvane {

class AutoHudPanel;
class BattleCameraDirector;
class BattleCutInPanel;
class BattleNotice;

// The calls behind BattleHud, each on an object that is set.
struct BattleHudHooks {
    void (*SetPanelHidden)(const engine::Ref<AutoHudPanel>& panel, bool hidden) = nullptr;
    // Shows or hides the panel host's second instance, its override part.
    void (*ShowOverridePart)(const engine::Ref<AutoHudPanel>& panel, bool shown) = nullptr;
    void (*IncrementNotice)(const engine::Ref<BattleNotice>& notice) = nullptr;
    // Starts loading side B's images (else side A's) and does not wait for them.
    void (*LoadCutInSide)(const engine::Ref<BattleCutInPanel>& panel, BattleCameraDirector& director,
                          bool sideB) = nullptr;
    // Starts the cut-in's sequence and does not wait for it.
    void (*PlayCutIn)(const engine::Ref<BattleCutInPanel>& panel, BattleCameraDirector& director,
                      float seconds) = nullptr;
    bool (*CutInFinished)(const engine::Ref<BattleCutInPanel>& panel) = nullptr;
    void (*CloseCutIn)(const engine::Ref<BattleCutInPanel>& panel) = nullptr;
};

// What the battle flow does to the HUD's panel host, battle notices and cut-in. The HUD sets the hooks
// at load. Without the object or the hooks nothing happens, and a cut-in counts as finished.
class BattleHud {
public:
    using Hooks = BattleHudHooks;
    // Returns the hooks set before.
    static Hooks SetHooks(const Hooks& hooks) { return std::exchange(hooks_, hooks); }

    static void SetPanelHidden(const engine::Ref<AutoHudPanel>& panel, bool hidden) {
        if (panel && hooks_.SetPanelHidden) hooks_.SetPanelHidden(panel, hidden);
    }
    static void ShowOverridePart(const engine::Ref<AutoHudPanel>& panel, bool shown) {
        if (panel && hooks_.ShowOverridePart) hooks_.ShowOverridePart(panel, shown);
    }
    static void IncrementNotice(const engine::Ref<BattleNotice>& notice) {
        if (notice && hooks_.IncrementNotice) hooks_.IncrementNotice(notice);
    }
    static void LoadCutInSide(const engine::Ref<BattleCutInPanel>& panel, BattleCameraDirector& director, bool sideB) {
        if (panel && hooks_.LoadCutInSide) hooks_.LoadCutInSide(panel, director, sideB);
    }
    static void PlayCutIn(const engine::Ref<BattleCutInPanel>& panel, BattleCameraDirector& director, float seconds) {
        if (panel && hooks_.PlayCutIn) hooks_.PlayCutIn(panel, director, seconds);
    }
    static bool CutInFinished(const engine::Ref<BattleCutInPanel>& panel) {
        return !panel || !hooks_.CutInFinished || hooks_.CutInFinished(panel);
    }
    static void CloseCutIn(const engine::Ref<BattleCutInPanel>& panel) {
        if (panel && hooks_.CloseCutIn) hooks_.CloseCutIn(panel);
    }

private:
    static inline constinit Hooks hooks_{};
};

}  // namespace orvane
