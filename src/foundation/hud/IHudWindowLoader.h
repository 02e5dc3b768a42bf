#pragma once

#include "engine/core/Ref.h"
#include "task/Task.h"

#include <cstdint>
#include <string>

namespace orvane {

class BattleCutInPanel;
class BattleNotice;
class CharacterBase;

// What code below the HUD reaches on the HUD's window loader (battle and game-flow windows). The
// window loader implements it.
class IHudWindowLoader {
public:
    virtual ~IHudWindowLoader() = default;

    virtual void ResetPlaneDistance() = 0;
    virtual void InstantiateBattleBanner() = 0;
    virtual void OpenFlowWindow() = 0;
    virtual void CloseFlowWindow() = 0;
    virtual void CloseExtraWindow() = 0;
    virtual task::Task<void> ShowPopupAsync(std::string kind, std::int32_t value) = 0;
    virtual void CloseWindow(const engine::Ref<BattleNotice>& notice) = 0;
    virtual void OpenUnitWindow(const engine::Ref<CharacterBase>& unit) = 0;
    virtual void CloseUnitWindows() = 0;

    // The battle banner's panel once it has woken; none before.
    virtual engine::Ref<BattleCutInPanel> GetCutInPanel() const = 0;
    // The oldest live battle notice, or none.
    virtual engine::Ref<BattleNotice> FirstNotice() const = 0;
};

}  // namespace orvane
