/*
 * Runs one entry of a battle at a time, reading its settings from parallel lists in the phase
 * table, indexed by the controller's EntryCounter. Enter prepares the timer, texts and requests,
 * then activates the units and arms the requests. Update watches for the win condition; once it is
 * met, each update first waits for units that are still going down and then calls CheckEnd.
 * CheckEnd counts the entry and either clears up for the next one or starts the ending. Several
 * flags keep one-time steps from repeating, since these methods run on many updates.
 */
#include "flow/battle/states/BattlePhaseState.h"

#include "character/status/StatusSetup.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/IFlowContext.h"
#include "flow/battle/BattleRequestQueue.h"
#include "flow/battle/BattleUnitPanels.h"
#include "flow/battle/BystanderGroup.h"
#include "flow/battle/PartyGroup.h"
#include "flow/battle/states/BattleFlowTerms.h"
#include "foundation/character/BattlePhaseTable.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/hud/IHudWindowLoader.h"
#include "foundation/state/GameState.h"
#include "gameplay/presentation/CountLabel.h"
#include "input/InputHub.h"
#include "presentation/hud/QuestTrackerHud.h"
#include "presentation/localization/StringTableCache.h"
#include "foundation/time/GameTimer.h"
#include "presentation/time/TimerManager.h"
#include "presentation/time/WorldPauseController.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

#include <fmt/format.h>

#include <string>

namespace orvane {

namespace {

// Null both when there is no timer and when the timer is another ITimer type; callers then skip
// the clock handling.
GameTimer* PhaseTimerOf(const BattleFlowController& owner) { return dynamic_cast<GameTimer*>(owner.PhaseTimer.get()); }

}  // namespace

bool BattlePhaseState::TryGetText(const engine::Ref<localization::StringTable>& table, const char* format,
                                  std::int32_t value, std::string& text) {
    if (!table) return false;
    // The value fills the key's placeholder: 12 with CompletionKeyFormat looks up
    // "Battle_Complete_12". If the table or entry is missing, text is left unchanged.
    localization::StringTableEntry* entry = table->GetEntry(fmt::format(fmt::runtime(format), value));
    if (!entry) return false;
    text = entry->LocalizedValue();
    return true;
}

engine::Ref<localization::StringTable> BattlePhaseState::ShowEntryMessage(IFlowContext& context, std::int32_t entry) {
    const std::int32_t value = At(context.GetPhaseTable().PhaseKeys(), entry);
    engine::Ref<localization::StringTable> table = StringTableCache::GetTable(TextTableName);
    if (!table) return table;
    if (localization::StringTableEntry* message = table->GetEntry(fmt::format(fmt::runtime(MessageKeyFormat), value)))
        if (const auto panels = BattleUnitPanels::Current()) panels->ShowMessageText(*message);
    // The table is returned even when the message is missing, because Enter still uses it to look
    // up the completion text.
    return table;
}

void BattlePhaseState::MarkCompleted(IFlowContext& context, const std::string& text) {
    const auto tracker = context.GetQuestTracker();
    if (!tracker) return;
    tracker->FlagProperty.SetValue(true);
    tracker->ValueProperty.SetValue(std::make_shared<std::string>(text));
}

// An empty reference has 0 HP by BattleFlowTerms::Hp, so it counts as down and cannot block the
// result.
bool BattlePhaseState::AllUnitsDown(IFlowContext& context) {
    for (const auto& unit : context.GetUnits())
        if (BattleFlowTerms::Hp(unit) >= 1) return false;
    return true;
}

void BattlePhaseState::RebuildPanels() {
    const auto panels = BattleUnitPanels::Current();
    if (!panels) return;
    panels->ClearPanels();
    panels->Rebuild();
}

void BattlePhaseState::SendFinalEvent(BattleFlowController::Machine& machine, IFlowContext& context) {
    const engine::Ref<CharacterBase>& player = context.GetPlayerUnit();
    // Returning without an event is the waiting case: CheckEnd calls this again on later updates
    // until the player is in a posture state and not gated.
    if (!player || !BattleFlowTerms::IsIdle(*player) || BattleFlowTerms::IsGated(player)) return;
    const auto tracker = context.GetQuestTracker();
    const bool target = tracker && tracker->GetTargetFlag();
    machine.SendEvent(target ? BattleFlowEvent::BattleOver : BattleFlowEvent::TargetFlagWait);
}

bool BattlePhaseState::IsCountdown(IFlowContext& context) const {
    return At(context.GetPhaseTable().PhaseTextsA(), Owner().EntryCounter) == CountdownKind;
}

void BattlePhaseState::Enter() {
    BattleFlowController& owner = Owner();
    IFlowContext& context = *owner.Context;
    const BattlePhaseTable& table = context.GetPhaseTable();
    const std::int32_t entry = owner.EntryCounter;

    // One timer serves the entries of a battle: it is made at entry 0, or when missing, and later
    // entries go on with the same one.
    if (entry == 0 || !owner.PhaseTimer) {
        const auto timers = GlobalGameState::Timers();
        // A timer of an earlier battle is released first.
        if (owner.PhaseTimer) {
            if (timers) timers->ReleaseTimer(*owner.PhaseTimer);
            else owner.PhaseTimer->Dispose();
        }
        // Without a timer service the controller gets a GameTimer of its own, so the clock still
        // works.
        owner.PhaseTimer = timers ? std::shared_ptr<ITimer>(timers->CreateTimer()) : std::make_shared<GameTimer>();
    }
    Table = ShowEntryMessage(context, entry);

    // At returns an empty string or 0 when a list is too short for this entry, so an absent
    // setting matches no kind and adds no request.
    const std::string kind = At(table.PhaseTextsA(), entry);
    const std::int32_t seconds = At(table.PhaseValuesB(), entry);
    const bool countdown = kind == CountdownKind;
    BattleRequestQueue& requests = context.GetRequestQueue();
    // Requests already waiting in the queue take precedence, and the table's requests are then not
    // added. CheckEnd empties the queue before moving on, which lets the following entry add its
    // own.
    if (!requests.HasAny()) {
        IHudWindowLoader* loader = IHudRoot::CurrentWindowLoader().get();
        if (kind == ClearKind) {
            context.AddClearRequest(At(table.PhaseTextsB(), entry));
            if (loader) loader->ShowPopupAsync(kind, 0).Forget();
        } else if (countdown) {
            context.AddTimerRequest(At(table.PhaseTextsB(), entry), seconds);
            if (requests.PhaseCount() > 1 && loader) loader->ShowPopupAsync(kind, seconds).Forget();
        }
        if (const std::int32_t target = At(table.PhaseValuesC(), entry); target != 0) {
            context.AddTargetRequest(At(table.PhaseTextsC(), entry), std::to_string(target));
            // Makes WaitForDownedUnits take its shorter path, which looks at the registered units
            // only.
            RequestsAdded = true;
        }
        if (const std::int64_t hpTarget = At(table.PhaseLongs(), entry); hpTarget != 0) {
            context.AddHpRequest(At(table.PhaseTextsD(), entry), std::to_string(hpTarget), At(table.PhaseValuesD(), entry));
            RequestsAdded = true;
        }
        if (const std::int32_t count = At(table.PhaseValuesE(), entry); count != 0) {
            context.AddCountRequest(At(table.PhaseTextsE(), entry), count);
            RequestsAdded = true;
        }
    }

    BattleFlowTerms::EnableAreaBarriers();
    context.ActivateUnits();
    context.ActivateParty();
    context.ArmRequests();

    EntryValue = At(table.PhaseKeys(), entry);
    CompletionTextLoaded = TryGetText(Table, CompletionKeyFormat, EntryValue, CompletionText);
    // The clock starts from zero at entry 0 and otherwise resumes from where Exit paused it, so
    // the time between entries is not counted.
    if (GameTimer* timer = PhaseTimerOf(owner)) {
        if (entry == 0) timer->ResetClock();
        else timer->Resume();
    }

    // The window needs several phases or a countdown, and a unit count other than the excluded
    // one. CountWindowShown is not cleared in Exit, so later entries of this state object do not
    // open it again.
    if ((context.GetPhaseCount() > 1 || countdown) && At(table.PhaseValuesA(), entry) != BattleFlowTerms::NoCountWindowUnits &&
        !CountWindowShown) {
        CountWindowShown = true;
        if (IHudWindowLoader* loader = IHudRoot::CurrentWindowLoader().get()) loader->OpenFlowWindow();
    }
    RebuildPanels();
    if (CountWindowShown)
        if (const auto label = GlobalGameState::ListenerToggle()) label->SetCount(seconds);
    BattleFlowTerms::ReselectTarget(context);
}

// True means keep waiting. CheckEnd is not reached until this returns false, so units are not
// removed halfway through going down.
bool BattlePhaseState::WaitForDownedUnits(IFlowContext& context) const {
    // A unit is still going down when its HP is at the minimum but it has not yet reached state
    // 77.
    const auto downing = [](const engine::Ref<CharacterBase>& unit) {
        return unit && BattleFlowTerms::IsAtMinimum(unit) && unit->CurrentStateId() != BattleFlowTerms::DownedState;
    };
    // All units are checked before collecting, so nothing is collected in an update where one of
    // them is still going down.
    if (RequestsAdded) {
        for (const auto& unit : context.GetUnits())
            if (downing(unit)) return true;
        context.CollectDownedUnits();
        return false;
    }
    for (const auto& unit : IFlowContext::UnitList(context.GetUnits())) {
        if (downing(unit)) return true;
        context.CollectDownedUnits();
    }
    // The field's empty battle is begun before the area's characters are placed, so one standing in its
    // posture was never collected and would hold the field in the battle for as long as it stands.
    if (context.IsEmptyBattle()) return false;
    const auto directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return false;
    const auto& units = context.GetUnits();
    PartyGroup& party = context.GetPartyGroup();
    // Looks beyond the registered units: an active character in a posture state that is neither a
    // unit, a party member nor tagged as ignored also delays the end.
    for (const auto& character : directory->Registry->Characters()) {
        if (!character || std::find(units.begin(), units.end(), character) != units.end()) continue;
        if (character->gameObject()->CompareTag(IgnoredTag)) continue;
        if (std::find(party.Members.begin(), party.Members.end(), character) != party.Members.end()) continue;
        if (character->gameObject()->activeInHierarchy() && BattleFlowTerms::IsIdle(*character)) return true;
    }
    return false;
}

void BattlePhaseState::Update() {
    const auto pause = GlobalGameState::WorldPause();
    // While the world is paused, neither the win condition nor the countdown label is processed.
    if (pause && !pause->IsRunning()) return;
    BattleFlowController& owner = Owner();
    IFlowContext& context = *owner.Context;
    // Checked before the win condition, so the tracker is already marked when the same update goes
    // on to end the entry.
    if (CompletionTextLoaded && AllUnitsDown(context)) MarkCompleted(context, CompletionText);
    if (context.GetConditionMet()) {
        if (WaitForDownedUnits(context)) return;
        CheckEnd();
        return;
    }
    const bool countdown = IsCountdown(context);
    if (countdown)
        if (const auto label = GlobalGameState::ListenerToggle())
            label->SetCount(engine::Mathf::RoundToInt(context.GetWatchTimerRemaining()));
    context.CollectDownedUnits();
    context.GetBystanders().Resolve();
    const engine::Ref<CharacterBase>& player = context.GetPlayerUnit();
    // Both are required: the downed state alone does not end the battle while the player's status
    // gate is still open.
    if (player && player->CurrentStateId() == BattleFlowTerms::DownedState && BattleFlowTerms::IsGated(player)) {
        Machine().SendEvent(BattleFlowEvent::BattleOver);
        return;
    }
    if (!countdown) return;
    // A countdown entry is not over when its units run out; a new set is spawned and must be
    // activated here, as Enter activated only the first.
    if (context.GetUnits().empty()) {
        context.SpawnPhaseUnits();
        context.ActivateUnits();
    }
    const auto second = context.GetSecondUnit();
    if (second && BattleFlowTerms::IsGated(second) && player && player->Components) {
        const auto* extended = dynamic_cast<const StatusSetup*>(player->Components->Component.get());
        // Reached only when the player's own setup has an AI controller and timed effects;
        // otherwise the effect is left alone.
        if (extended && extended->AiController && extended->TimedEffects)
            extended->TimedEffects->RemoveSingle(EffectKey1, EffectKey2);
    }
}

void BattlePhaseState::CheckEnd() {
    BattleFlowController& owner = Owner();
    IFlowContext& context = *owner.Context;
    // CheckEnd repeats on each update while the last entry waits for the player, so without this
    // flag the same entry would be counted again and again.
    if (!EntryCounted) {
        owner.CountPhaseEntry();
        EntryCounted = true;
    }
    // Compared after the count above: equality means this was the last entry, otherwise the code
    // below prepares the next one.
    if (context.GetPhaseCount() == owner.EntryCounter) {
        BattleFlowController::BattleTime = context.GetTimerValue();
        // A named phase leaves at once for the timed wait, without holding the units or waiting
        // for the player's posture.
        if (owner.PhaseName != BattleFlowController::DefaultPhaseName) {
            Machine().SendEvent(BattleFlowEvent::TimedWait);
            return;
        }
        // Done once, while SendFinalEvent below is tried on each update until it can send its
        // event.
        if (!EndReached) {
            InputHub::RemoveLock(InputLock::Gameplay);
            if (const auto& player = context.GetPlayerUnit()) {
                player->HoldFlag = true;
                BattleFlowTerms::StopUnit(*player);
            }
            BattleFlowTerms::HoldAll(context);
            EndReached = true;
        }
        SendFinalEvent(Machine(), context);
        return;
    }
    while (!context.GetUnits().empty()) context.RemoveUnit(IFlowContext::UnitList(context.GetUnits()).front());
    // Must be empty before the next Enter, which adds an entry's requests only when the queue has
    // none.
    context.GetRequestQueue().ClearAll();
    Machine().SendEvent(BattleFlowEvent::NextEntry);
}

void BattlePhaseState::Exit() {
    // Paused rather than reset, so the next entry can resume the running total.
    if (GameTimer* timer = PhaseTimerOf(Owner())) timer->Pause();
    // Cleared so that the next entry is counted and can run its own ending steps.
    EndReached = false;
    EntryCounted = false;
}

}  // namespace orvane
