#pragma once

#include "flow/battle/BattleFlowController.h"

#include "engine/core/Ref.h"
#include "localization/StringTable.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvane {

// A scripted phase entry: the battle override flags copied by the set-up decide its popup and
// whether the units ignore ordinary damage; it ends once a condition is met.
class ScriptedPhaseState : public BattleFlowController::State {
public:
    // The popup of the first set override flag, first to fourth.
    static constexpr std::array<const char*, 4> PopupKeys{"DefeatCount", "ClearCount", "Survive", "BattleNotice"};

    bool EndReached = false;
    bool EntryCounted = false;
    std::string CompletionText;
    engine::Ref<localization::StringTable> Table;

    void Enter() override;
    void Update() override;
    void CheckEnd();
};

}  // namespace orvane
