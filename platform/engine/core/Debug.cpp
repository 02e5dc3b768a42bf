/*
 * Records each log entry in memory and passes it on to the console through spdlog. The public log
 * calls end in Write, which first stores the entry with the current frame and then logs it. The
 * capture list ignores the console level, so the query methods also find entries that the console
 * left out. One mutex guards the list; the queries and ClearCaptured take it too.
 */
#include "engine/core/Debug.h"

#include <atomic>
#include <cxxabi.h>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

struct Capture {
  std::mutex mutex;
  std::vector<LogEntry> entries;
};

Capture& capture() {
  // Left allocated on purpose of lifetime: code that logs during static destruction still finds
  // the list and its mutex.
  static Capture* c = new Capture();
  return *c;
}

spdlog::logger& logger() {
  static std::shared_ptr<spdlog::logger> l = [] {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    // The sink does the filtering while the logger lets everything through, so plain Log entries
    // stay off the console until SetConsoleLevel lowers the sink's level.
    console->set_level(spdlog::level::warn);
    auto lg = std::make_shared<spdlog::logger>("engine", console);
    lg->set_pattern("[%^%l%$] %v");
    lg->set_level(spdlog::level::trace);
    return lg;
  }();
  return *l;
}

spdlog::level::level_enum LevelOf(LogType t) {
  switch (t) {
    case LogType::Log:
      return spdlog::level::info;
    case LogType::Warning:
      return spdlog::level::warn;
    // Error, Assert and Exception share the error level; the capture list still tells them apart.
    default:
      return spdlog::level::err;
  }
}

std::string Describe(std::exception_ptr e) {
  try {
    // An exception_ptr does not show its type, so it is thrown again and caught here to read it.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return TypeRegistry::Demangle(typeid(ex).name()) + ": " + ex.what();
  } catch (...) {
    // Reaches things thrown that are not std::exception, such as an int. It works only inside a
    // handler, and can be null for an exception from another language.
    const std::type_info* t = abi::__cxa_current_exception_type();
    return (t ? TypeRegistry::Demangle(t->name()) : std::string("unknown exception")) + ": (no message)";
  }
}

}  // namespace

void Debug::Write(LogType type, std::string_view message, const Object* context) {
  {
    auto& c = capture();
    // The lock ends with this block, before the slower console output.
    std::lock_guard lock(c.mutex);
    c.entries.push_back(LogEntry{type, std::string(message), context ? context->GetInstanceID() : 0,
                                 Time::state().frameCount});
  }
  // The message is passed as an argument and not as the format string, so braces in it are printed
  // as they are.
  if (context)
    logger().log(LevelOf(type), "{} [{}]", message, context->name());
  else
    logger().log(LevelOf(type), "{}", message);
}

void Debug::Log(std::string_view m, const Object* ctx) { Write(LogType::Log, m, ctx); }
void Debug::LogWarning(std::string_view m, const Object* ctx) { Write(LogType::Warning, m, ctx); }
void Debug::LogError(std::string_view m, const Object* ctx) { Write(LogType::Error, m, ctx); }
void Debug::LogAssertion(std::string_view m, const Object* ctx) { Write(LogType::Assert, m, ctx); }
void Debug::Assert(bool condition, std::string_view m, const Object* ctx) {
  if (!condition) Write(LogType::Assert, m, ctx);
}

void Debug::LogException(const std::exception& e, const Object* ctx) {
  // typeid on the reference gives the thrown object's own class, not std::exception.
  Write(LogType::Exception, TypeRegistry::Demangle(typeid(e).name()) + ": " + e.what(), ctx);
}

void Debug::LogException(std::exception_ptr e, const Object* ctx) {
  if (!e) return;
  Write(LogType::Exception, Describe(e), ctx);
}

bool Debug::SetConsoleLevel(std::string_view level) {
  const auto lv = spdlog::level::from_str(std::string(level));
  // from_str answers off for unknown names; only "off" itself may mean off.
  if (lv == spdlog::level::off && level != "off") return false;
  for (auto& sink : logger().sinks()) sink->set_level(lv);
  return true;
}

std::vector<LogEntry> Debug::Captured() {
  auto& c = capture();
  std::lock_guard lock(c.mutex);
  // Returns a copy made under the lock, so the caller can read it while others log.
  return c.entries;
}

size_t Debug::CountOf(LogType type) {
  auto& c = capture();
  std::lock_guard lock(c.mutex);
  size_t n = 0;
  for (auto& e : c.entries)
    if (e.type == type) ++n;
  return n;
}

bool Debug::Contains(LogType type, std::string_view text) {
  auto& c = capture();
  std::lock_guard lock(c.mutex);
  // The search is case-sensitive, and an empty text matches the first entry of the type.
  for (auto& e : c.entries)
    if (e.type == type && e.message.find(text) != std::string::npos) return true;
  return false;
}

void Debug::ClearCaptured() {
  auto& c = capture();
  std::lock_guard lock(c.mutex);
  c.entries.clear();
}

}  // namespace engine
