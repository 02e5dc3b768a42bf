// Outside JSON: one parser that reports every fault of the text as an error, the number reader
// that keeps values in range, and each reader of the system refusing a number too large for a
// double with its own clear error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/content/JsonFile.h"
#include "engine/content/JsonText.h"
#include "engine/serialization/PrefabFile.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "localization/LocalizationSettings.h"
#include "localization/LocalizedDatabase.h"
#include "steam/SteamApi.h"
#include "steam/StoreClient.h"
#include "steam/StoreClientSettings.h"

namespace {

namespace fs = std::filesystem;
using engine::JsonText;
using Fault = engine::JsonText::NumberFault;

// Ten bytes whose first number does not fit a double.
constexpr const char* kOverflow = "6E+606E+60";
// The largest double is about 1.8e308. The number ends before the second E, so the error names
// 6E+606 and not all ten bytes.
constexpr const char* kOverflowError = "number out of range at line 1, column 1: 6E+606";

// Each text goes through both the default document type and ordered_json, so the two cannot drift
// apart in what they refuse or in how they word it. Columns count from 1: in {"a": 1,} the brace
// after the stray comma is the ninth character, hence column 9.
TEST(JsonText, EveryFaultOfTheTextIsAnErrorWithItsPlace) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c : std::initializer_list<Case>{
           {kOverflow, kOverflowError},
           {"{\n  \"a\": [1,\n  -2e400]}", "number out of range at line 3, column 3: -2e400"},
           {"", "parse error at line 1, column 1"},
           {"{\"a\": 1,}", "parse error at line 1, column 9"},
           {"[1] 2", "parse error at line 1, column 5"},
           {"\"\xFF\"", "parse error at line 1, column 2"},
       }) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(JsonText::Parse(c.text, error));
    // rfind with position 0 is a prefix test, so a parse error may carry more detail after its
    // place.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    EXPECT_FALSE(JsonText::Parse<nlohmann::ordered_json>(c.text, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  // Starts non-empty to show that a successful parse clears the error of an earlier one.
  std::string error = "old";
  const auto doc = JsonText::Parse<nlohmann::ordered_json>(R"({"b": 1.5e308, "a": [true, null]})", error);
  ASSERT_TRUE(doc);
  EXPECT_EQ(error, "");
  // ordered_json keeps the order of the text. The default json sorts its keys and would give "a"
  // first.
  EXPECT_EQ(doc->begin().key(), "b");
  EXPECT_EQ((*doc)["b"].get<double>(), 1.5e308);
}

// ToNumber tells two faults apart: WrongType for a value of another kind and OutOfRange for a
// number the target cannot hold. The cases sit on the limits of each type and one step past them.
TEST(JsonText, NumbersReadOnlyWhenTheTypeHoldsThem) {
  const auto j = [](const char* text) { return nlohmann::json::parse(text); };
  int32_t i = 7;
  EXPECT_EQ(JsonText::ToNumber(j("-2147483648"), i), Fault::None);
  EXPECT_EQ(i, INT32_MIN);
  // The last value is the largest uint64_t. A plain cast to int32_t would turn it into -1, so the
  // range has to be checked before narrowing.
  for (const char* bad : {"2147483648", "-2147483649", "18446744073709551615"}) {
    // Set again in each round, so the check after the call proves that a refused number leaves the
    // target untouched.
    i = 7;
    EXPECT_EQ(JsonText::ToNumber(j(bad), i), Fault::OutOfRange) << bad;
    EXPECT_EQ(i, 7);
  }
  // 1.0 is refused for an integer although its value is whole: the way the number is written
  // decides, not its value.
  for (const char* bad : {"1.0", "\"3\"", "true", "null", "[1]"}) EXPECT_EQ(JsonText::ToNumber(j(bad), i), Fault::WrongType) << bad;
  uint32_t u = 0;
  // A cast would wrap -1 to 4294967295, the very value that is accepted on the next line.
  EXPECT_EQ(JsonText::ToNumber(j("-1"), u), Fault::OutOfRange);
  EXPECT_EQ(JsonText::ToNumber(j("4294967295"), u), Fault::None);
  EXPECT_EQ(u, 4294967295u);
  int64_t l = 0;
  // This is 2^63, one more than int64_t holds. It parses as an unsigned number, so the signed
  // limit needs its own check.
  EXPECT_EQ(JsonText::ToNumber(j("9223372036854775808"), l), Fault::OutOfRange);
  uint64_t ul = 0;
  EXPECT_EQ(JsonText::ToNumber(j("18446744073709551615"), ul), Fault::None);

  float f = 0;
  EXPECT_EQ(JsonText::ToNumber(j("3e38"), f), Fault::None);
  // A floating-point target also takes a number written as an integer, while an integer target
  // refuses 1.0.
  EXPECT_EQ(JsonText::ToNumber(j("7"), f), Fault::None);
  EXPECT_EQ(f, 7.0f);
  // The largest float is about 3.4028e38, so 3e38 fits and 3.5e38 does not, though all three
  // values here are ordinary doubles.
  for (const char* bad : {"3.5e38", "-1e300", "1e308"}) EXPECT_EQ(JsonText::ToNumber(j(bad), f), Fault::OutOfRange) << bad;
  EXPECT_EQ(JsonText::ToNumber(j("\"NaN\""), f), Fault::WrongType);
  double d = 0;
  EXPECT_EQ(JsonText::ToNumber(j("1e300"), d), Fault::None);
  EXPECT_EQ(d, 1e300);
}

// Gives each test an empty folder that is also the persistent data path, so files written here are
// found by readers that look there.
class Readers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder. An
    // old folder left under the same id is removed before use.
    dir_ = fs::temp_directory_path() / ("orvane-json-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    engine::Application::SetPersistentDataPath(dir_);
    engine::Debug::ClearCaptured();
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Creates the parent folders first, since ofstream does not. The stream is a temporary, so the
  // file is flushed and closed before the path is returned and a reader opens it.
  fs::path Write(const fs::path& rel, const std::string& text) {
    const fs::path p = dir_ / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  // Turns a thrown error into its text. Both catches are needed because invalid_argument derives
  // from logic_error, not from runtime_error. An exception of another kind passes through and
  // fails the test, and a read that does not throw gives "(no error)", which matches no expected
  // text.
  static std::string ErrorOf(const std::function<void()>& read) {
    try {
      read();
    } catch (const std::invalid_argument& e) {
      return e.what();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "(no error)";
  }
  static bool Logged(const std::string& text) { return engine::Debug::Contains(engine::LogType::Error, text); }
  fs::path dir_;
};

TEST_F(Readers, ANumberTooLargeForADoubleIsEachReadersOwnError) {
  struct Case {
    const char* reader;
    std::function<std::string()> error;
    const char* expected;
  };
  // Static so that the lambdas below can name it without capturing it.
  static auto asset = inputsys::InputActionAsset::FromJson(R"({"maps":[{"name":"M","actions":[{"name":"A"}]}]})");
  // The readers report in different ways: some throw, which ErrorOf catches, while the content
  // file and prefab parsers return the error in their result. Each case reduces that to one
  // string.
  const std::vector<Case> cases = {
      {"action asset", [] { return ErrorOf([] { inputsys::InputActionAsset::FromJson(kOverflow); }); },
       "input action asset: text: not valid JSON (number out of range at line 1, column 1: 6E+606)"},
      {"binding overrides", [] { return ErrorOf([] { inputsys::LoadBindingOverridesFromJson(*asset, kOverflow); }); },
       "binding overrides: not valid JSON (number out of range at line 1, column 1: 6E+606)"},
      {"content file", [] { return engine::JsonFile::Parse(kOverflow, "Bad.json").error; },
       "Bad.json: number out of range at line 1, column 1: 6E+606"},
      {"prefab", [] { return engine::PrefabFile::Parse(kOverflow, "Bad.json").report.errors.at(0); },
       "Bad.json: number out of range at line 1, column 1: 6E+606"},
      {"store client settings", [] { return ErrorOf([] { steam::StoreClientSettings::Parse(kOverflow); }); },
       "store client settings: number out of range at line 1, column 1: 6E+606"},
      {"animator controller",
       [this] {
         // The file lies under a path that changes with the process id, so the expected text holds
         // only the part that stays the same.
         const fs::path file = Write("Hero.controller", kOverflow);
         return ErrorOf([&] { engine::AnimatorControllerLoader::LoadFile(file); });
       },
       "is not valid JSON: number out of range at line 1, column 1: 6E+606"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    const std::string error = c.error();
    // Searches for the text anywhere in the message, since what stands before it may vary.
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

// These readers do not throw: a bad file leaves its content out and the fault goes to the error
// log.
TEST_F(Readers, FilesWithANumberTooLargeForADoubleAreLoggedAndLeftOut) {
  // Localization settings and tables.
  Write("loc/settings.json", kOverflow);
  Write("loc/en/Common.json", kOverflow);
  localization::LocalizationSettings::SetContentFolder((dir_ / "loc").string());
  EXPECT_TRUE(localization::LocalizationSettings::AvailableLocales().Locales().empty());
  EXPECT_TRUE(Logged("is not valid: number out of range at line 1, column 1: 6E+606"));
  // Made by hand, because the broken settings file leaves no available locales to pick from.
  const auto en = localization::Locale::CreateLocale(localization::LocaleIdentifier("en"));
  EXPECT_FALSE(localization::LocalizationSettings::StringDatabase().GetTable("Common", en));
  EXPECT_TRUE(Logged("is not valid JSON: number out of range at line 1, column 1: 6E+606"));

  // A string table entry whose "smart" flag is no boolean is left out; the others load.
  Write("loc/en/Common.json", R"({"entries": {"a": {"value": "A", "smart": "yes"}, "b": {"value": "B", "smart": true}}})");
  // Set again after the table file was rewritten, so that the lookups below work from the new
  // text. The settings file is still broken, yet the table can be read.
  localization::LocalizationSettings::SetContentFolder((dir_ / "loc").string());
  auto& strings = localization::LocalizationSettings::StringDatabase();
  EXPECT_EQ(strings.GetLocalizedString("Common", "b", en), "B");
  // Fixes only that the value of the bad entry is not used, not what is returned in its place.
  EXPECT_NE(strings.GetLocalizedString("Common", "a", en), "A");
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "\"smart\" is not true or false"));

  // The store client's statistics: kept aside, the client starts empty.
  for (const std::string& bad : {std::string(kOverflow), std::string(R"({"stats": {"kills": 9223372036854775808}})")}) {
    SCOPED_TRACE(bad);
    steam::StoreClient::ResetForTests();
    // Without this, "cannot read" logged in the first round would satisfy the second.
    engine::Debug::ClearCaptured();
    Write(steam::StoreClient::StatsFile().filename(), bad);
    // Starting must succeed in spite of the bad file, which costs the statistics and not the
    // client.
    ASSERT_TRUE(steam::SteamAPI_Init());
    EXPECT_TRUE(Logged("cannot read"));
    // The comparison is by content, as bad is a std::string. It picks the parser's error for the
    // first text and the statistic's own error for the second.
    EXPECT_TRUE(Logged(bad == kOverflow ? kOverflowError : "statistic \"kills\" is out of range"));
    steam::SteamAPI_Shutdown();
  }
}

}  // namespace
