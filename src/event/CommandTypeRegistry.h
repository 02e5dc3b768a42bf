#pragma once

#include "event/ScriptCommand.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace orvane {

class EventScriptContext;
struct ScriptLine;

// Finds the command class a script line names and makes the command. Command classes join a
// registration list, one line each (ORVANE_REGISTER_SCRIPT_COMMAND), in the order they register; a
// registry scans that list once and caches each keyword it resolved.
class CommandTypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<ScriptCommand>()>;

    // A command class: its simple name and how to make one (none for an abstract class).
    struct CommandType {
        std::string Name;
        Factory Create;
    };

    static constexpr std::string_view BlankKeywordLog = "CommandTypeRegistry: a script line names no command.";
    static constexpr std::string_view UnknownKeywordLog = "CommandTypeRegistry: no command class ";
    static constexpr std::string_view NotCreatableLog = "CommandTypeRegistry: command class cannot be created: ";

    // Adds a class to the registration list (registration order is the scan order).
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<ScriptCommand, T> && !std::is_same_v<ScriptCommand, T>,
                      "a command class derives from ScriptCommand");
        Factory factory;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            factory = [] { return std::unique_ptr<ScriptCommand>(std::make_unique<T>()); };
        Add(std::move(name), std::move(factory));
    }
    static void Add(std::string name, Factory factory);
    // Every class registered so far, in registration order.
    static std::vector<std::shared_ptr<const CommandType>> Registered();

    // Takes the registration list when the registry has none yet, or when forced; the cache stays.
    void ScanTypes(bool force);
    // The initialised command of the line, or none when the line names no class that can be made
    // (a warning then; a miss is not cached, so every such line warns).
    std::unique_ptr<ScriptCommand> Create(const std::string& scriptName, std::int32_t lineIndex,
                                          const ScriptLine& line, const std::shared_ptr<EventScriptContext>& context);

    // The classes of the last scan (none before the first).
    const std::optional<std::vector<std::shared_ptr<const CommandType>>>& Types() const { return types_; }
    // The class a keyword resolved to, or null.
    const CommandType* Cached(const std::string& keyword) const;

private:
    std::unordered_map<std::string, std::shared_ptr<const CommandType>> cache_;
    std::optional<std::vector<std::shared_ptr<const CommandType>>> types_;
};

}  // namespace orvane

// Joins a command class to the registration list under its simple name; used in the class's own
// source file, inside namespace orvane.
#define ORVANE_REGISTER_SCRIPT_COMMAND(T)                                                                 \
    namespace {                                                                                           \
    [[maybe_unused]] const bool orvaneCommandRegistered_##T = (::orvane::CommandTypeRegistry::Register<T>(#T), true); \
    }
