/*
 * The recorders write down each command call as text or stored values for a test to compare
 * afterwards, and answer queries from public fields the test fills in. Some operations return the
 * shared empty step, while choices and endings return StepHandles whose conditions decide when the
 * waiting command may go on. Services owns one recorder of each kind, and Set puts them into an
 * EventHandlerSet by reference. The set and the choice steps point back into those recorders, so
 * the Services object must stay where it is for as long as either is used.
 */
#pragma once
// Recording services for the command tests: each notes what the commands asked of it, and answers
// as the test sets it up.
#include "foundation/scripting/EmptyEventStep.h"
#include "event/EventHandlerSet.h"
#include "foundation/scripting/IEventScreenService.h"
#include "foundation/scripting/IEventValueService.h"
#include "foundation/scripting/StepHandle.h"
#include "event/services/IEventActorService.h"
#include "event/services/IEventService576.h"
#include "event/services/IEventService577.h"
#include "foundation/scripting/IEventMessageService.h"

#include "engine/core/Ref.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvane::command_services {

using Calls = std::vector<std::string>;

// An entry is the operation's name and its arguments, joined by single spaces. An empty argument
// still gets its space: JumpIf with "a", "b" and "" is noted as "JumpIf a b " with a trailing
// space, which an expected string must match.
struct RecordingValues : IEventValueService {
    Calls calls;
    std::shared_ptr<IEventStep> Noop() override {
        calls.push_back("Noop");
        return EmptyEventStep::Instance();
    }
    std::shared_ptr<IEventStep> Jump(std::string_view label) override {
        calls.push_back("Jump " + std::string(label));
        return EmptyEventStep::Instance();
    }
    std::shared_ptr<IEventStep> JumpIf(std::string_view condition, std::string_view labelTrue,
                                       std::string_view labelFalse) override {
        calls.push_back("JumpIf " + std::string(condition) + " " + std::string(labelTrue) + " " +
                        std::string(labelFalse));
        return EmptyEventStep::Instance();
    }
    void EndScript(bool flag) override { calls.push_back(std::string("EndScript ") + (flag ? "true" : "false")); }
    // The answer is true for any name, so a caller sees its request accepted. Only a forced
    // request gets the " forced" suffix.
    bool QueueScript(std::string_view name, bool force) override {
        calls.push_back("QueueScript " + std::string(name) + (force ? " forced" : ""));
        return true;
    }
};

// A choice list: the step waits for Pick (or, with a default index, a skip takes that row).
struct RecordingMessages : IEventMessageService {
    std::vector<std::int32_t> shown;
    std::vector<ChoicePayload> rows;
    std::set<std::int32_t> hudIds;
    std::shared_ptr<StepHandle<ChoicePayload>> step;
    std::optional<std::size_t> picked;

    std::shared_ptr<StepHandle<ChoicePayload>> ShowChoices(std::int32_t defaultIndex) override {
        shown.push_back(defaultIndex);
        // Without this reset, a pick left from an earlier list would complete the new step at
        // once.
        picked.reset();
        step = std::make_shared<StepHandle<ChoicePayload>>();
        // The conditions capture the recorder and read its fields when asked, so a Pick or a
        // change to rows made after this call still counts.
        step->DoneCondition = [this] { return picked.has_value(); };
        // A pick past the last row gives an empty payload instead of reading out of bounds.
        step->ResultGetter = [this] { return picked && *picked < rows.size() ? rows[*picked] : ChoicePayload{}; };
        // A negative default refuses the skip and leaves the step waiting. Otherwise the index is
        // capped at the last row: with three rows, a default of 5 picks row 2. With no rows,
        // size() - 1 wraps to the largest value, so the default index itself is stored and the
        // result getter returns an empty payload.
        step->SkipCondition = [this, defaultIndex] {
            if (defaultIndex < 0) return false;
            picked = std::min<std::size_t>(static_cast<std::size_t>(defaultIndex), rows.size() - 1);
            return true;
        };
        return step;
    }
    bool HasHudEntry(std::int32_t id) override { return hudIds.count(id) != 0; }
    void Pick(std::size_t row) { picked = row; }
};

struct RecordingMinigame : IEventService577 {
    Calls calls;
    std::int32_t money = 0;
    bool limitReached = false;
    std::int32_t total = 0;
    void SendReelEvent(ReelGamePhase event) override {
        calls.push_back("SendReelEvent " + std::to_string(static_cast<int>(event)));
    }
    bool HasMoney(std::int32_t amount) override {
        calls.push_back("HasMoney " + std::to_string(amount));
        // The amount itself is enough: with money at 5, HasMoney(5) is true and HasMoney(6) is
        // false.
        return money >= amount;
    }
    void EvaluateRollLimit() override { calls.push_back("EvaluateRollLimit"); }
    // This query and DiceTotal leave no entry in calls, so a test's expected list holds the
    // evaluations and HasMoney but not these two.
    bool RollLimitReached() override { return limitReached; }
    void EvaluateDiceTotal() override { calls.push_back("EvaluateDiceTotal"); }
    std::int32_t DiceTotal() override { return total; }
};

// Each ending step stays busy until the test finishes it.
struct RecordingEnding : IEventService576 {
    Calls calls;
    std::vector<std::shared_ptr<StepHandle<>>> steps;
    std::shared_ptr<IEventStep> LeaveToFixedScene() override { return Busy("LeaveToFixedScene"); }
    std::shared_ptr<IEventStep> ShowEnding() override { return Busy("ShowEnding"); }
    // Replaces the condition of the steps handed out so far. A step requested afterwards starts
    // busy again and needs another call.
    void FinishAll() {
        for (auto& step : steps) step->DoneCondition = [] { return true; };
    }

private:
    std::shared_ptr<IEventStep> Busy(const std::string& name) {
        calls.push_back(name);
        auto step = std::make_shared<StepHandle<>>();
        step->DoneCondition = [] { return false; };
        steps.push_back(step);
        return step;
    }
};

struct RecordingActors : IEventActorService {
    std::set<std::int32_t> kinds;
    bool ControlledHasEffectKind(std::int32_t kind) override { return kinds.count(kind) != 0; }
};

struct RecordingScreen : IEventScreenService {
    struct Fade {
        engine::Color from;
        engine::Color to;
        float seconds = 0.0f;
    };
    std::vector<Fade> fades;
    std::shared_ptr<IEventStep> FadeFromTo(engine::Color from, engine::Color to, float seconds) override {
        fades.push_back({from, to, seconds});
        return EmptyEventStep::Instance();
    }
};

// The recorders, kept alive with the handler set that holds them.
struct Services {
    RecordingValues values;
    RecordingMessages messages;
    RecordingMinigame minigame;
    RecordingEnding ending;
    RecordingActors actors;
    RecordingScreen screen;

    // Every recorder in its slot; without the value recorder, the set keeps the default value
    // service (the event player puts its own there).
    EventHandlerSet Set(bool recordValues = true) {
        // Each call builds a new set over the same recorders, so two sets from one Services share
        // their notes and answers.
        EventHandlerSet set;
        if (recordValues) set.WithValueService(Hold<IEventValueService>(&values));
        set.WithMessageService(Hold<IEventMessageService>(&messages))
            .WithService577(Hold<IEventService577>(&minigame))
            .WithService576(Hold<IEventService576>(&ending))
            .WithActorService(Hold<IEventActorService>(&actors))
            .WithScreenService(Hold<IEventScreenService>(&screen));
        return set;
    }

private:
    template <class I>
    engine::Ref<I> Hold(I* service) {
        // The reference gets a plain pointer to a member plus the common liveness token; the
        // recorder itself still belongs to Services.
        return engine::Ref<I>(liveness_, service);
    }
    // Declared last, so this member is destroyed before the recorders that the references point
    // to.
    std::shared_ptr<engine::detail::Liveness> liveness_ = std::make_shared<engine::detail::Liveness>();
};

}  // namespace orvane::command_services
