#pragma once

#include "ui/info/pages/SkillListPanel.h"
#include "ui/info/pages/StatusGaugePanel.h"

#include "engine/core/Behaviour.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace orvane {

class CharacterComponent;
class StatusSetup2;

// The status page's panel pair: the gauges beside the stat lines and growth counters. Its
// pause-following behaviour runs only while the world runs (synced when the set is enabled).
class StatusPanelSet : public engine::MonoBehaviour {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    engine::Ref<StatusGaugePanel> GaugePanel;
    engine::Ref<SkillListPanel> ListPanel;
    engine::Ref<engine::Behaviour> PauseFollower;
    std::vector<engine::Ref<SkillRow>> SkillRows;

    void ShowSimple(const CharacterComponent* status, int32_t cost, const Pairs& pairs);
    // levelOwner null: no growth counters.
    void ShowFull(const CharacterComponent* status, const StatusGaugePanel::BuffEntries& buffs,
                  const StatusGaugePanel::ItemEffectEntries& items, const StatusSetup2* levelOwner, int32_t cost,
                  const Pairs& pairs);
    void SyncWithWorldPause();

    static void DescribeFields(engine::Fields<StatusPanelSet>& f);

protected:
    void OnEnable() override { SyncWithWorldPause(); }
};

}  // namespace orvane
