#pragma once

#include "foundation/scripting/EventServiceBase.h"
#include "foundation/scripting/IEventFlowService.h"

#include "engine/core/Ref.h"

namespace orvane {

class SoulSkillFlags;

// Event scripts' game-flow service. Every neighbour it reaches through the hub may be missing: the
// operation then does what it can without it.
class EventFlowService : public EventServiceBase, public IEventFlowService {
public:
    static constexpr const char* TargetSeparator = " ";
    static constexpr const char* MissingCharacterLog = " is not a character of this scene";

    engine::Ref<SoulSkillFlags> CounterObject;

    void Bind(const engine::Ref<SoulSkillFlags>& counter) override { CounterObject = counter; }
    // Writes the non-empty label, a known map id and a non-empty key, then searches the route
    // (false without a map graph).
    bool SetNavigationTarget(const std::string& label, const std::string& ignored, int32_t mapId,
                             const std::string& key, const std::string& suffix) override;
    // Nothing until a counter is bound.
    void SetCounterBits(int32_t bits) override;
    void AddAffection(int32_t characterId, int32_t delta) override;
    // Nothing without a battle context.
    void SetBattleFlag(int32_t value) override;
    void SetAlternateHudMode(int32_t value) override;
    // In a battle, closes the HUD's current popup and its unit windows; then the player lets go of
    // what it carries and the rollback snapshot is applied.
    void RestoreCheckpoint() override;
    // Refreshes the state of the HUD's chart (HudChartHolder::RefreshChartState) when there is one.
    void RefreshChart() override;
    // The named character (logged when missing): a non-zero status id sets its component's status
    // object up again and refreshes the component; a non-empty behaviour address is loaded into the
    // AI navigation controller of its status set-up (when it has one); a non-zero value becomes the
    // status object's second setting.
    void SetupCharacter(const std::string& name, int32_t statusId, const std::string& address, int32_t value) override;

    void OnScriptEnd(bool keepState) override;
};

}  // namespace orvane
