/*
 * Lets a test run one script command and see which service operations it called, with which
 * arguments. RecordingContext clears the journal, creates the services and binds them into a
 * context; its Make builds a command from a keyword and Run also executes it. The command then
 * calls a service, which writes a journal line or, for message options, stores the whole option in
 * the window. The journal is shared by all contexts, so building a second one wipes what the first
 * has noted.
 */
#pragma once
// Script-context services that note every call in one journal ("Operation arg arg ..."), and a
// context built from them. Step operations answer a step that stays busy until it is advanced, so a
// test sees whether the command kept it.
#include "event/CommandTypeRegistry.h"
#include "event/EventHandlerSet.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/EventScriptContext.h"
#include "event/ScriptCommand.h"
#include "foundation/scripting/StepHandle.h"
#include "foundation/scripting/BacklogRequest.h"

#include "engine/Engine.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace orvane::recording_services {

// A static inside an inline function is one object for the whole program, so the services and the
// test see the same list. Lines pile up until a RecordingContext is built or a test clears them.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Written without blanks, as in "(1,0,2.5)", so a vector stays one word of a journal line.
inline std::string Show(engine::Vector3 v) {
    std::ostringstream text;
    text << "(" << v.x << "," << v.y << "," << v.z << ")";
    return text.str();
}

// Joins the values with blanks into one journal line.
template <class... T>
void Note(const T&... values) {
    // Default stream formatting applies: true is written as 1, false as 0, and 0.5f as 0.5.
    // Expected lines must be spelled that way.
    std::ostringstream line;
    // Only the first value goes without a blank before it. An empty string still gets its
    // separator, so an empty key shows as two blanks in a row.
    bool first = true;
    ((line << (first ? "" : " ") << values, first = false), ...);
    Journal().push_back(line.str());
}

// Every call makes its own step, so advancing one command leaves the others busy.
inline std::shared_ptr<IEventStep> BusyStep() {
    auto step = std::make_shared<StepHandle<>>();
    // It never reports itself done but always agrees to be skipped. A command that kept the step
    // stays running until it is advanced; one that dropped it would not be running at all.
    step->DoneCondition = [] { return false; };
    step->SkipCondition = [] { return true; };
    return step;
}

// One option as the window was given it.
struct Choice {
    // Tells which of the three add operations was called: 0 for the plain one, 1 and 2 for the
    // tagged ones.
    int Tag = 0;
    std::string Text, Condition, Label;
    // Absent for a plain option. A tagged one carries the lists it was given, so an empty list and
    // no list remain distinguishable.
    IEventMessageService::ChoiceFlagList Required, Excluded;
    BacklogRequest Request;
};

// Options go into a list of their own and not into the journal, since tests compare their flag
// lists and backlog request field by field.
class RecordingWindow : public engine::MonoBehaviour, public IEventMessageService {
public:
    std::vector<Choice> Choices;
    void AddChoice(const std::string& text, const std::string& condition, const std::string& label,
                   const BacklogRequest& request) override {
        // The braces follow the field order of Choice. The plain operation has no flag lists, so
        // both are filled in as absent.
        Choices.push_back({0, text, condition, label, std::nullopt, std::nullopt, request});
    }
    void AddChoiceTag1(const std::string& text, const std::string& condition, const ChoiceFlagList& required,
                       const ChoiceFlagList& excluded, const std::string& label, const BacklogRequest& request) override {
        // The label comes after the flag lists in the parameters but before them in Choice, so the
        // order changes here on purpose.
        Choices.push_back({1, text, condition, label, required, excluded, request});
    }
    void AddChoiceTag2(const std::string& text, const std::string& condition, const ChoiceFlagList& required,
                       const ChoiceFlagList& excluded, const std::string& label, const BacklogRequest& request) override {
        Choices.push_back({2, text, condition, label, required, excluded, request});
    }
    std::shared_ptr<IEventStep> AnimateSprite(const std::string& key, float seconds, float from, float to) override {
        Note("AnimateSprite", key, seconds, from, to);
        return BusyStep();
    }
    std::shared_ptr<IEventStep> ClearSprites() override {
        Note("ClearSprites");
        return BusyStep();
    }
};

// Operations that take time return a busy step for the command to wait on. MarkActorToday returns
// nothing, so its journal line is its only trace.
class RecordingActors : public engine::MonoBehaviour, public IEventActorService {
public:
    std::shared_ptr<IEventStep> SpawnActor(std::int64_t body, engine::Vector3 position, bool flag, const std::string& name,
                                           std::int32_t yaw, const engine::Ref<EventScriptAsset>& script,
                                           bool instant) override {
        // The script reference may be empty; it is then noted as "none" instead of being
        // dereferenced for its name.
        Note("SpawnActor", body, Show(position), flag, name, yaw, script ? script->Name() : std::string("none"), instant);
        return BusyStep();
    }
    std::shared_ptr<IEventStep> FaceActorToActor(const std::string& name, const std::string& target) override {
        Note("FaceActorToActor", name, target);
        return BusyStep();
    }
    std::shared_ptr<IEventStep> FaceActorToPlayer(const std::string& name) override {
        Note("FaceActorToPlayer", name);
        return BusyStep();
    }
    void MarkActorToday(const std::string& name) override { Note("MarkActorToday", name); }
};

// Camera moves return a busy step, while RestoreLensShift takes effect at once and leaves only its
// note.
class RecordingCamera : public engine::MonoBehaviour, public IEventService575 {
public:
    std::shared_ptr<IEventStep> MoveCameraToCharacter(float seconds, const std::string& name, bool track) override {
        Note("MoveCameraToCharacter", seconds, name, track);
        return BusyStep();
    }
    std::shared_ptr<IEventStep> MoveCameraToPlayer(float seconds, bool track) override {
        Note("MoveCameraToPlayer", seconds, track);
        return BusyStep();
    }
    void RestoreLensShift() override { Note("RestoreLensShift"); }
};

class RecordingMinigames : public engine::MonoBehaviour, public IEventService577 {
public:
    std::shared_ptr<IEventStep> StartReelGame(std::int32_t key) override {
        Note("StartReelGame", key);
        return BusyStep();
    }
};

// Only the string flag is noted. Other operations of the interface keep the behaviour they inherit
// and leave no trace in the journal.
class RecordingValues : public engine::MonoBehaviour, public IEventValueService {
public:
    void SetStringFlag(std::string_view key, bool on) override { Note("SetStringFlag", key, on); }
};

// Not a component, unlike the services above, so the context holds it through a shared pointer and
// needs no game object for it.
class RecordingFlow : public IEventFlowService {
public:
    void AddAffection(int32_t character, int32_t delta) override { Note("AddAffection", character, delta); }
    void RefreshChart() override { Note("RefreshChart"); }
    void SetCounterBits(int32_t bits) override { Note("SetCounterBits", bits); }
};

class RecordingItems : public IEventService579 {
public:
    void Give(int32_t item, int32_t count) override { Note("Give", item, count); }
    void AddTimedEffectFirst(int32_t item) override { Note("AddTimedEffectFirst", item); }
    void AddTimedEffectSecond(int32_t item) override { Note("AddTimedEffectSecond", item); }
};

class RecordingQuests : public IEventService583 {
public:
    // What the cleared test answers.
    bool Cleared = true;
    void AddIdSecond(int32_t id) override { Note("AddIdSecond", id); }
    void RegisterId(int32_t id) override { Note("RegisterId", id); }
    bool IsContainedOrSecond(int32_t id, bool also) override {
        // The question is noted before it is answered, so the journal also shows that the command
        // asked, whatever the reply.
        Note("IsContainedOrSecond", id, also);
        return Cleared;
    }
};

class RecordingEffects : public IEventEffectService {
public:
    std::shared_ptr<IEventStep> ChangeMap(const std::string& mapId, bool withTransition) override {
        Note("ChangeMap", mapId, withTransition);
        return BusyStep();
    }
    std::shared_ptr<IEventStep> Notify(int32_t value) override {
        Note("Notify", value);
        return BusyStep();
    }
    std::shared_ptr<IEventStep> SpawnEffect(const std::string& name, engine::Vector3 position, engine::Vector3 rotation,
                                            engine::Vector3 scale, const std::string& key, float seconds) override {
        Note("SpawnEffect", name, Show(position), Show(rotation), Show(scale), key, seconds);
        return BusyStep();
    }
    void SpawnPooledEffect(int32_t kind, engine::Vector3 position, engine::Vector3 rotation, engine::Vector3 scale) override {
        Note("SpawnPooledEffect", kind, Show(position), Show(rotation), Show(scale));
    }
    // Always reports success, so a command sees its marker as placed.
    bool SpawnMarkerAt(engine::Vector3 position) override {
        Note("SpawnMarkerAt", Show(position));
        return true;
    }
};

// Key "greeting" has a text; any other key answers the fallback.
class RecordingTexts : public ITextResolver {
public:
    // With the key "greeting" the fallback is ignored; with any other, an empty one included, the
    // caller gets its own text back. Both outcomes can thus be told apart in a test.
    std::string Get(std::string_view key, const std::string& fallback) override {
        return key == "greeting" ? std::string("Good day") : fallback;
    }
};

// Every recording service in one context.
struct RecordingContext {
    // Must stay the first member: the initialisers below add components to it, and members are
    // initialised in the order they are declared.
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Services");
    engine::Ref<RecordingWindow> window = object->AddComponent<RecordingWindow>();
    engine::Ref<RecordingActors> actors = object->AddComponent<RecordingActors>();
    engine::Ref<RecordingCamera> camera = object->AddComponent<RecordingCamera>();
    engine::Ref<RecordingMinigames> minigames = object->AddComponent<RecordingMinigames>();
    engine::Ref<RecordingValues> values = object->AddComponent<RecordingValues>();
    // Kept with its concrete type so that a test can set Cleared. The services created directly in
    // the constructor are visible only through the journal.
    std::shared_ptr<RecordingQuests> quests = std::make_shared<RecordingQuests>();
    std::shared_ptr<EventScriptContext> context;
    CommandTypeRegistry registry;

    RecordingContext() {
        // Emptied before anything is bound, so a test that builds its own context starts from a
        // blank journal whatever ran earlier.
        Journal().clear();
        EventHandlerSet set;
        // Components are passed as references to their interfaces, the rest as shared pointers. A
        // service left out here could not be recorded.
        set.WithMessageService(engine::Ref<IEventMessageService>(window))
            .WithActorService(engine::Ref<IEventActorService>(actors))
            .WithService575(engine::Ref<IEventService575>(camera))
            .WithService577(engine::Ref<IEventService577>(minigames))
            .WithValueService(engine::Ref<IEventValueService>(values))
            .WithFlowService(std::make_shared<RecordingFlow>())
            .WithService579(std::make_shared<RecordingItems>())
            .WithService583(quests)
            .WithEffectService(std::make_shared<RecordingEffects>())
            .WithTextResolver(std::make_shared<RecordingTexts>());
        context = set.BuildContext();
    }

    // The line's command, made as the player makes it; none for an unknown keyword.
    std::unique_ptr<ScriptCommand> Make(const std::string& keyword, std::vector<std::string> args,
                                        const std::string& label = "") {
        // Each command belongs to a script named "Script" at index 0, which is the name that
        // backlog requests are expected to carry.
        return registry.Create("Script", 0, ScriptLine(label, keyword, std::move(args)), context);
    }
    // Made and executed, as the player starts it.
    std::unique_ptr<ScriptCommand> Run(const std::string& keyword, std::vector<std::string> args) {
        auto command = Make(keyword, std::move(args));
        // An unknown keyword gives no command, and the empty pointer is handed on so that the test
        // can assert on it.
        if (!command) return command;
        // The argument cursor goes back to the start, so a command that reads its arguments one
        // after another begins with the first, even if its creation already read some.
        command->Args.Reset();
        command->Execute(PlayMode::Normal);
        return command;
    }
};

}  // namespace orvane::recording_services
