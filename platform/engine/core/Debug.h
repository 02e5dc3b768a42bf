#pragma once
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

class Object;

// The engine's log types, numbered as the engine numbers them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
  LogType type;
  std::string message;
  int32_t contextId;  // instance id of the context object, 0 when none
  int64_t frame;
};

// The engine log, through spdlog. Every entry is also kept in a capture list that tests and the
// runner read back.
class Debug {
 public:
  static void Log(std::string_view message, const Object* context = nullptr);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogError(std::string_view message, const Object* context = nullptr);
  static void LogException(const std::exception& e, const Object* context = nullptr);
  static void LogException(std::exception_ptr e, const Object* context = nullptr);
  static void LogAssertion(std::string_view message, const Object* context = nullptr);
  static void Assert(bool condition, std::string_view message = "Assertion failed", const Object* context = nullptr);

  template <class... A>
  static void LogFormat(fmt::format_string<A...> f, A&&... args) {
    Log(fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void LogWarningFormat(fmt::format_string<A...> f, A&&... args) {
    LogWarning(fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void LogErrorFormat(fmt::format_string<A...> f, A&&... args) {
    LogError(fmt::format(f, std::forward<A>(args)...));
  }

  // The console sink's level: "trace", "debug", "info", "warn", "error", "critical" or "off".
  // False for an unknown level name.
  static bool SetConsoleLevel(std::string_view level);

  // The capture list.
  static std::vector<LogEntry> Captured();
  static size_t CountOf(LogType type);
  // True when some captured entry of this type contains the text.
  static bool Contains(LogType type, std::string_view text);
  static void ClearCaptured();

  static void Write(LogType type, std::string_view message, const Object* context);
};

}  // namespace engine
