/*
 * Turns the keyword of a script line into a new, initialised command. Classes are collected in one
 * process-wide list behind a mutex; a registry takes a snapshot of it on its first Create and
 * resolves keywords against that snapshot. The snapshot and the keyword cache belong to the
 * registry and have no lock of their own. Blank, unknown and uncreatable keywords end in a warning
 * and a null result, so callers must check for null.
 */
#include "event/CommandTypeRegistry.h"

#include "event/EventScriptContext.h"
#include "foundation/scripting/ScriptLine.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace orvane {

namespace {

// The registration list, made on first use, so that classes may register from any file in any
// order of static initialisation.
struct RegistrationList {
    std::mutex lock;
    std::vector<std::shared_ptr<const CommandTypeRegistry::CommandType>> types;
};

RegistrationList& Registrations() {
    static RegistrationList list;
    return list;
}

// Empty text counts as blank, since all_of holds on an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void CommandTypeRegistry::Add(std::string name, Factory factory) {
    RegistrationList& list = Registrations();
    const std::lock_guard<std::mutex> guard(list.lock);
    list.types.push_back(std::make_shared<const CommandType>(CommandType{std::move(name), std::move(factory)}));
}

std::vector<std::shared_ptr<const CommandTypeRegistry::CommandType>> CommandTypeRegistry::Registered() {
    RegistrationList& list = Registrations();
    const std::lock_guard<std::mutex> guard(list.lock);
    // The copy is complete before the guard lets go, so callers can walk it while other classes
    // register.
    return list.types;
}

void CommandTypeRegistry::ScanTypes(bool force) {
    // Classes registered after the snapshot stay unknown to this registry until a forced scan.
    if (types_ && !force) return;
    types_ = Registered();
}

const CommandTypeRegistry::CommandType* CommandTypeRegistry::Cached(const std::string& keyword) const {
    const auto found = cache_.find(keyword);
    return found == cache_.end() ? nullptr : found->second.get();
}

std::unique_ptr<ScriptCommand> CommandTypeRegistry::Create(const std::string& scriptName, std::int32_t lineIndex,
                                                           const ScriptLine& line,
                                                           const std::shared_ptr<EventScriptContext>& context) {
    ScanTypes(false);
    const std::string& keyword = line.Command;
    if (IsBlank(keyword)) {
        engine::Debug::LogWarning(std::string(BlankKeywordLog));
        return nullptr;
    }
    auto cached = cache_.find(keyword);
    if (cached == cache_.end()) {
        // The match is exact and case-sensitive; of two classes with one name, the first
        // registered wins.
        const auto found = std::find_if(types_->begin(), types_->end(),
                                        [&](const auto& type) { return type->Name == keyword; });
        if (found == types_->end()) {
            engine::Debug::LogWarning(std::string(UnknownKeywordLog) + keyword);
            return nullptr;
        }
        // The cache shares ownership of the type and is consulted first, so a forced scan does not
        // change a keyword already resolved.
        cached = cache_.emplace(keyword, *found).first;
    }
    // A class that cannot be made (an abstract one) is script content gone wrong: the line is left
    // out like an unknown keyword.
    if (!cached->second->Create) {
        engine::Debug::LogWarning(std::string(NotCreatableLog) + keyword);
        return nullptr;
    }
    std::unique_ptr<ScriptCommand> command = cached->second->Create();
    command->Init(scriptName, lineIndex, line, context);
    return command;
}

}  // namespace orvane
