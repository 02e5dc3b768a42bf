#pragma once

#include "flow/battle/BattleFlowController.h"

#include "engine/core/Ref.h"
#include "localization/StringTable.h"

#include <cstdint>
#include <string>

namespace orvane {

class IFlowContext;

// A normal phase entry: its win conditions armed, its objective, count window and unit panels
// shown; once a condition is met and the downed units are collected, the next entry or the end.
class BattlePhaseState : public BattleFlowController::State {
public:
    // The string table of the entries' texts and the key formats of an entry's objective and
    // completion texts (filled with the entry's message value).
    static constexpr const char* TextTableName = "BattleText";
    static constexpr const char* MessageKeyFormat = "Battle_Message_{0}";
    static constexpr const char* CompletionKeyFormat = "Battle_Complete_{0}";
    // The kind texts: a clear entry, and the countdown entry.
    static constexpr const char* ClearKind = "DefeatCount";
    static constexpr const char* CountdownKind = "Countdown";
    // Characters carrying this tag (the player's side) are not waited for when an entry without
    // requests ends.
    static constexpr const char* IgnoredTag = "Player";
    // The player's timed effect that a countdown entry removes once the second unit is down.
    static constexpr std::int32_t EffectKey1 = 0;
    static constexpr std::int32_t EffectKey2 = 8;

    engine::Ref<localization::StringTable> Table;
    std::int32_t EntryValue = 0;
    std::string CompletionText;
    bool CompletionTextLoaded = false;
    bool EndReached = false;
    bool EntryCounted = false;
    bool CountWindowShown = false;
    bool RequestsAdded = false;

    void Enter() override;
    void Update() override;
    void Exit() override;
    void CheckEnd();

    // The entry's text of the format filled with the value, or none.
    static bool TryGetText(const engine::Ref<localization::StringTable>& table, const char* format, std::int32_t value,
                           std::string& text);
    // The entry's objective text on the unit panels.
    static engine::Ref<localization::StringTable> ShowEntryMessage(IFlowContext& context, std::int32_t entry);
    // The quest tracker marked completed with the text.
    static void MarkCompleted(IFlowContext& context, const std::string& text);
    // Every registered unit below 1 HP (true without units).
    static bool AllUnitsDown(IFlowContext& context);
    // Clears and rebuilds the HUD's unit panels.
    static void RebuildPanels();
    // The last entry's wait once the player is at rest: the end, or the target-flag wait.
    static void SendFinalEvent(BattleFlowController::Machine& machine, IFlowContext& context);
    // The element of a per-entry list, or the fallback outside it.
    template <class List>
    static typename List::value_type At(const List& list, std::int32_t entry, typename List::value_type fallback = {}) {
        return entry >= 0 && static_cast<std::size_t>(entry) < list.size() ? list[static_cast<std::size_t>(entry)]
                                                                           : fallback;
    }

private:
    bool IsCountdown(IFlowContext& context) const;
    bool WaitForDownedUnits(IFlowContext& context) const;
};

}  // namespace orvane
