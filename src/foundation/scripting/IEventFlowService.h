#pragma once

#include "foundation/scripting/IEventServiceDisposal.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace orvane {

class SoulSkillFlags;

// The event scripts' service for game flow outside the script: navigation target, counter bits,
// affection, battle and HUD flags, the rollback checkpoint, the chart and character set-up.
class IEventFlowService : public IEventServiceDisposal {
public:
    virtual ~IEventFlowService() = default;

    virtual void Bind(const engine::Ref<SoulSkillFlags>&) {}
    virtual bool SetNavigationTarget(const std::string&, const std::string&, int32_t, const std::string&,
                                     const std::string&) {
        return false;
    }
    virtual void SetCounterBits(int32_t) {}
    virtual void AddAffection(int32_t, int32_t) {}
    virtual void SetBattleFlag(int32_t) {}
    virtual void SetAlternateHudMode(int32_t) {}
    virtual void RestoreCheckpoint() {}
    virtual void RefreshChart() {}
    virtual void SetupCharacter(const std::string&, int32_t, const std::string&, int32_t) {}
};

}  // namespace orvane
