/*
 * Supplies the test bed on which the run-loop tests play scripts: commands that write down every
 * call they get, a builder for scripts and a gtest fixture. A test describes its lines, plays the
 * script and steps the engine; the player then calls the commands, whose notes gather in one
 * shared journal. The fixture's queries read that journal afterwards to tell what started, when
 * and in which order. Journal, captured log and game state outlive a single test, so SetUp resets
 * them, after registering the commands that scripts refer to by name.
 */
#pragma once
// Recording commands and a fresh player for the run-loop tests. Each command notes
// "<label>:<what>" with the frame and time; RecStep and its kin run for the number of ticks their
// first argument gives (0: done in the step they start, -1: until advanced, skipped or auto-advanced).
#include "event/CommandTypeRegistry.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/EventScriptContext.h"
#include "event/ScriptCommand.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/state/GameState.h"
#include "presentation/widgets/ModePanel.h"
#include "support/GameStateFixture.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "task/Task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane::script_run_test {

// One journal entry. Line "a" being executed gives what = "a:exec", and the queries below compare
// that string whole, so "a:tick" and "ba:tick" stay apart.
struct Record {
    std::string what;
    int frame = 0;
    float time = 0.0f;
};

// The inline function's static gives one journal for every source file that includes this header.
inline std::vector<Record>& Journal() {
    static std::vector<Record> journal;
    return journal;
}

inline void Note(const ScriptCommand& command, const std::string& what) {
    Journal().push_back({command.Label + ":" + what, engine::Time::frameCount(), engine::Time::time()});
}

class RecStep : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        left_ = Args.NextInt(0);
        Note(*this, "exec");
    }
    void Tick() override {
        Note(*this, "tick");
        // Counts above zero go down, so "2" ends after two ticks while -1 stays -1 and is not
        // ended by ticking.
        if (left_ > 0) --left_;
    }
    void OnAutoAdvance() override {
        Note(*this, "auto");
        left_ = 0;
    }
    void Advance(bool fast) override {
        Note(*this, fast ? "skip" : "advance");
        // The note is written before this decision, so a record also exists for an advance that
        // changes nothing. A skip ends the step unless its policy is Interactive; a confirm asks
        // CanAdvance().
        if (fast ? SkipPolicy() != CommandSkipPolicy::Interactive : CanAdvance()) left_ = 0;
    }
    // Compares with zero rather than testing for a positive count, which is what keeps -1 running.
    bool IsRunning() override { return left_ != 0; }

protected:
    int left_ = 0;
};

class RecSkippable final : public RecStep {
public:
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Skippable; }
};

// Its policy makes RecStep::Advance ignore skips, so with -1 it needs a confirm or an auto-advance
// to end.
class RecInteractive final : public RecStep {
public:
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Interactive; }
};

class RecHold final : public RecStep {
public:
    bool HoldsFastForward() const override { return true; }
    // Skipping does not end it: it runs its ticks out (counted down by the skips).
    void Advance(bool fast) override {
        // A confirm press also takes off just one, so "3" needs three advances of either sort; -1
        // is left as it is.
        Note(*this, fast ? "skip" : "advance");
        if (left_ > 0) --left_;
    }
};

// Ends only on a confirm advance: auto and skip advances are noted and ignored.
class RecManual final : public RecStep {
public:
    void OnAutoAdvance() override { Note(*this, "auto"); }
    void Advance(bool fast) override {
        Note(*this, fast ? "skip" : "advance");
        if (!fast) left_ = 0;
    }
};

// Blocks without looking at the other command or at its own count; when that matters is up to the
// player.
class RecBlocker final : public RecStep {
public:
    bool Blocks(const ScriptCommand& /*other*/) const override { return true; }
};

class RecJump final : public ScriptCommand {
public:
    void Execute(PlayMode) override {
        Note(*this, "exec");
        // Without an argument the label becomes the empty string, which the player refuses with a
        // warning.
        EventScriptPlayer::Instance()->JumpToLabel(Args.NextString().value_or(""));
    }
};

class RecCall final : public ScriptCommand {
public:
    void Execute(PlayMode) override {
        Note(*this, "exec");
        EventScriptPlayer::Instance()->CallLabel(Args.NextString().value_or(""));
    }
};

class RecReturn final : public ScriptCommand {
public:
    void Execute(PlayMode) override {
        Note(*this, "exec");
        const auto player = EventScriptPlayer::Instance();
        const std::int32_t index = player->PeekReturnIndex(true);
        // A negative index is not applied, so the script then continues from where it stands.
        if (index >= 0) player->SetCurrentIndex(index);
    }
};

// Throws before noting anything, so the journal gets no "exec" record from it.
class RecThrow final : public ScriptCommand {
public:
    void Execute(PlayMode) override { throw std::runtime_error("broken command"); }
};

class RecTickThrow final : public RecStep {
public:
    void Execute(PlayMode mode) override {
        RecStep::Execute(mode);
        // The fault tests pass no arguments; without this the count could be 0 and the command
        // would be done before its first tick.
        left_ = -1;
    }
    void Tick() override { throw std::runtime_error("broken tick"); }
};

class RecLoadThrow final : public ScriptCommand {
public:
    void Execute(PlayMode) override { Note(*this, "exec"); }
    task::Task<void> LoadAsync() override {
        // The failure travels inside the returned task instead of leaving this call as an
        // exception, so it surfaces where the task is awaited.
        return task::FromException(std::make_exception_ptr(std::runtime_error("broken preparation")));
    }
};

// Sets the pending flow value through the context, as the value command does.
class RecFlowValue final : public ScriptCommand {
public:
    void Execute(PlayMode) override { Context->Service573->SetFlowValue(Args.NextInt(-1)); }
};

inline void RegisterCommands() {
    // The static initialiser runs once per process, so SetUp can call this for each test without
    // registering a name twice.
    static const bool registered = [] {
        CommandTypeRegistry::Register<RecStep>("RecStep");
        CommandTypeRegistry::Register<RecSkippable>("RecSkippable");
        CommandTypeRegistry::Register<RecInteractive>("RecInteractive");
        CommandTypeRegistry::Register<RecHold>("RecHold");
        CommandTypeRegistry::Register<RecBlocker>("RecBlocker");
        CommandTypeRegistry::Register<RecManual>("RecManual");
        CommandTypeRegistry::Register<RecJump>("RecJump");
        CommandTypeRegistry::Register<RecCall>("RecCall");
        CommandTypeRegistry::Register<RecReturn>("RecReturn");
        CommandTypeRegistry::Register<RecThrow>("RecThrow");
        CommandTypeRegistry::Register<RecTickThrow>("RecTickThrow");
        CommandTypeRegistry::Register<RecLoadThrow>("RecLoadThrow");
        CommandTypeRegistry::Register<RecFlowValue>("RecFlowValue");
        return true;
    }();
    static_cast<void>(registered);
}

// Tests fill this by position, as in {"b", "RecStep", {"0"}, false, 2.0f}: no waiting, two seconds
// of delay. Reordering the fields would change those scripts.
struct Line {
    std::string label;
    std::string command;
    std::vector<std::string> args;
    bool wait = true;
    float delay = 0.0f;
};

inline engine::Ref<EventScriptAsset> MakeScript(const std::string& name, const std::vector<Line>& lines,
                                                bool repeatable = false) {
    auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    // The read counts in GameState::Flags are looked up under this name.
    script->SetName(name);
    script->Repeatable = repeatable;
    script->Lines.clear();
    for (const Line& line : lines) {
        ScriptLine made(line.label, line.command, line.args);
        made.Wait = line.wait;
        made.Delay = line.delay;
        script->Lines.push_back(made);
    }
    return script;
}

// Counts captured entries of one type that contain the text, so a log prefix alone matches
// whatever label follows it.
inline size_t Logged(engine::LogType type, const std::string& text) {
    size_t count = 0;
    for (const auto& entry : engine::Debug::Captured())
        count += entry.type == type && entry.message.find(text) != std::string::npos;
    return count;
}

class ScriptRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCommands();
        gstest::ResetGameState();
        // Cleared after the state reset, so anything the reset itself writes is not counted.
        Journal().clear();
        engine::Debug::ClearCaptured();
        player = EventScriptPlayer::Instance();
        panel = engine::GameObject::Create("ModePanel")->AddComponent<ModePanel>();
        player->ModeIndicator = panel;
        // The handlers capture this fixture and may run only while it lives.
        EventScriptPlayer::EventStarted().Add([this] { events.push_back("started"); });
        EventScriptPlayer::EventFinished().Add([this] { events.push_back("finished"); });
    }
    void TearDown() override { gstest::ResetGameState(); }

    // Steps until no script plays; false when one still plays after the frames.
    static bool RunToEnd(int maxFrames = 600) {
        // The second check asks for the state itself, so a script that ended with the last allowed
        // frame still counts as ended.
        return engine::Player::RunUntil([] { return !EventScriptPlayer::IsPlaying(); }, maxFrames) ||
               !EventScriptPlayer::IsPlaying();
    }
    // The pointer leads into the journal's vector and is invalid after the next note or clear.
    static const Record* First(const std::string& what) {
        for (const auto& record : Journal())
            if (record.what == what) return &record;
        return nullptr;
    }
    // Reports the first start when a line runs several times, and -1 when it has not started,
    // which tests use as "not yet".
    static int StartFrame(const std::string& label) {
        const Record* record = First(label + ":exec");
        return record ? record->frame : -1;
    }
    static float StartTime(const std::string& label) {
        const Record* record = First(label + ":exec");
        return record ? record->time : -1.0f;
    }
    static int Count(const std::string& what) {
        return static_cast<int>(
            std::count_if(Journal().begin(), Journal().end(), [&](const Record& r) { return r.what == what; }));
    }
    // The position of the last record of the kind in the journal, -1 without one.
    static int LastIndex(const std::string& what) {
        // Journal positions also order records of the same frame, which frame numbers cannot.
        int found = -1;
        for (int i = 0; i < static_cast<int>(Journal().size()); ++i)
            if (Journal()[static_cast<std::size_t>(i)].what == what) found = i;
        return found;
    }
    // The labels of the started commands, in start order.
    static std::vector<std::string> Starts() {
        std::vector<std::string> labels;
        // ":exec" has five characters, so "sub:exec" gives "sub". A line that starts twice is
        // listed twice.
        for (const auto& record : Journal())
            if (record.what.ends_with(":exec")) labels.push_back(record.what.substr(0, record.what.size() - 5));
        return labels;
    }

    engine::Ref<EventScriptPlayer> player;
    engine::Ref<ModePanel> panel;
    std::vector<std::string> events;
};

}  // namespace orvane::script_run_test
