// Script lines become commands by the exact class name of a registered command class; lines that
// name nothing that can be made are warned about and left out.
#include "event/CommandTypeRegistry.h"

#include "event/EventScriptContext.h"
#include "foundation/scripting/ScriptLine.h"
#include "support/Expectations.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace command_registry_test {

struct RegistryProbeCommand : ScriptCommand {
    void Execute(PlayMode) override {}
};
struct RegistryProbeTwin : ScriptCommand {
    void Execute(PlayMode) override {}
};
struct RegistryProbeAbstract : ScriptCommand {
    virtual void Extra() = 0;
};
// Pre-reads an argument with an indexed reader in its Init, after the base.
struct RegistryProbeReader : ScriptCommand {
    int Count = -1;
    void Init(const std::string& scriptName, std::int32_t lineIndex, const ScriptLine& line,
              std::shared_ptr<EventScriptContext> context) override {
        ScriptCommand::Init(scriptName, lineIndex, line, std::move(context));
        Count = Args.IntAt(1, 0);
    }
    void Execute(PlayMode) override {}
};

// The probes join the list as the game's own classes do: one line each, in registration order. The
// twin registers under the first probe's name after it.
ORVANE_REGISTER_SCRIPT_COMMAND(RegistryProbeCommand)
ORVANE_REGISTER_SCRIPT_COMMAND(RegistryProbeAbstract)
ORVANE_REGISTER_SCRIPT_COMMAND(RegistryProbeReader)
[[maybe_unused]] const bool twinRegistered =
    (CommandTypeRegistry::Register<RegistryProbeTwin>("RegistryProbeCommand"), true);

std::size_t Warnings(std::string_view text) { return support::CountLogged(engine::LogType::Warning, text); }

class CommandTypeRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::ClearCaptured(); }
    std::unique_ptr<ScriptCommand> Make(const std::string& keyword, std::vector<std::string> args = {}) {
        return registry.Create("Script", 3, ScriptLine("L", keyword, std::move(args)), context);
    }
    CommandTypeRegistry registry;
    std::shared_ptr<EventScriptContext> context = EventHandlerSet().BuildContext();
};

TEST_F(CommandTypeRegistryTest, TheLandedCommandsAreRegistered) {
    for (const char* name : {"VideoClipLoader", "ServiceResultCommand"}) {
        auto command = Make(name);
        ASSERT_TRUE(command) << name;
        EXPECT_EQ(command->Name, name);
    }
}

TEST_F(CommandTypeRegistryTest, AKeywordFindsItsClassByExactNameAndInitialisesTheCommand) {
    auto command = Make("RegistryProbeReader", {"a", "7"});
    ASSERT_TRUE(dynamic_cast<RegistryProbeReader*>(command.get()));
    EXPECT_EQ(command->ScriptName, "Script");
    EXPECT_EQ(command->LineIndex, 3);
    EXPECT_EQ(command->Label, "L");
    EXPECT_EQ(command->Context, context);
    EXPECT_EQ(static_cast<RegistryProbeReader&>(*command).Count, 7);
    EXPECT_EQ(command->Args.Cursor(), 0u) << "the pre-read leaves the cursor at 0";
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 0u);

    EXPECT_FALSE(Make("registryprobereader"));
    EXPECT_FALSE(Make("RegistryProbeReader "));
    EXPECT_EQ(Warnings(CommandTypeRegistry::UnknownKeywordLog), 2u);
}

TEST_F(CommandTypeRegistryTest, LinesThatNameNothingToMakeAreWarnedAndLeftOut) {
    for (const char* blank : {"", "   ", "\t"}) EXPECT_FALSE(Make(blank)) << "[" << blank << "]";
    EXPECT_EQ(Warnings(CommandTypeRegistry::BlankKeywordLog), 3u);

    // A miss is not cached: every line warns again.
    EXPECT_FALSE(Make("NoSuchCommand"));
    EXPECT_FALSE(Make("NoSuchCommand"));
    EXPECT_EQ(Warnings(std::string(CommandTypeRegistry::UnknownKeywordLog) + "NoSuchCommand"), 2u);
    EXPECT_EQ(registry.Cached("NoSuchCommand"), nullptr);

    // An abstract class is found but cannot be made: the line is left out with a warning, every time.
    EXPECT_FALSE(Make("RegistryProbeAbstract"));
    EXPECT_FALSE(Make("RegistryProbeAbstract"));
    EXPECT_EQ(Warnings(std::string(CommandTypeRegistry::NotCreatableLog) + "RegistryProbeAbstract"), 2u);
}

TEST_F(CommandTypeRegistryTest, TheFirstClassRegisteredUnderANameServesItAndARescanKeepsTheCache) {
    auto first = Make("RegistryProbeCommand");
    EXPECT_TRUE(dynamic_cast<RegistryProbeCommand*>(first.get())) << "the twin registered later";
    const auto* cached = registry.Cached("RegistryProbeCommand");
    ASSERT_NE(cached, nullptr);

    // A class that registers after the scan is seen only by a forced rescan, which keeps the cache.
    // (The list of registered classes is the process's: each run registers under a name of its own.)
    struct LateProbe : ScriptCommand {
        void Execute(PlayMode) override {}
    };
    static int runs = 0;
    const std::string late = "RegistryLateProbe" + std::to_string(++runs);
    const auto scanned = registry.Types()->size();
    CommandTypeRegistry::Register<LateProbe>(late);
    EXPECT_FALSE(Make(late));
    registry.ScanTypes(false);
    EXPECT_EQ(registry.Types()->size(), scanned);
    registry.ScanTypes(true);
    EXPECT_EQ(registry.Types()->size(), scanned + 1);
    EXPECT_EQ(registry.Cached("RegistryProbeCommand"), cached);
    EXPECT_TRUE(Make(late));
    EXPECT_TRUE(dynamic_cast<RegistryProbeCommand*>(Make("RegistryProbeCommand").get()));
}

}  // namespace command_registry_test
}  // namespace orvane
