/*
 * Holds process-wide application state: paths, opened URLs and the quit decision. Quit asks the
 * wantsToQuit handlers first and, if none refuses, records the request and exit code for
 * isQuitting() and exitCode() to report; it does not raise quitting() itself. The paths, URL list,
 * handlers and event are allocated once and never deleted, so they stay usable during static
 * destruction.
 */
#include "engine/core/Application.h"

#include <cstdlib>

namespace engine {

namespace {
struct Paths {
  std::string persistent;
  std::string data;
  bool persistentSet = false;
};
Paths& paths() {
  static Paths* p = new Paths();
  return *p;
}

std::string DefaultPersistentPath() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orvane";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/orvane";
  return "./orvane-data";
}
}  // namespace

const std::string& Application::persistentDataPath() {
  auto& p = paths();
  // The environment is read on the first call only, and not at all if a path was set before it.
  if (!p.persistentSet) {
    p.persistent = DefaultPersistentPath();
    p.persistentSet = true;
  }
  return p.persistent;
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
  paths().persistent = path.lexically_normal().string();
  paths().persistentSet = true;
}

const std::string& Application::dataPath() { return paths().data; }

void Application::SetDataPath(const std::filesystem::path& path) { paths().data = path.lexically_normal().string(); }

const std::string& Application::version() {
  static const std::string v = "0.1";
  return v;
}

const std::string& Application::productName() {
  static const std::string n = "Orvane";
  return n;
}

namespace {
std::vector<std::string>& openedUrls() {
  static auto* urls = new std::vector<std::string>();
  return *urls;
}
}  // namespace

void Application::OpenURL(const std::string& url) { openedUrls().push_back(url); }

const std::vector<std::string>& Application::OpenedURLs() { return openedUrls(); }

QuitRequestHandlers::HandlerId QuitRequestHandlers::Add(Handler handler) {
  // Ids start at 1 and Clear does not reset the counter, so an old id cannot remove a newer
  // handler.
  const HandlerId id = ++nextId_;
  entries_.push_back(Entry{id, std::make_shared<Handler>(std::move(handler))});
  return id;
}

void QuitRequestHandlers::Remove(HandlerId id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

bool QuitRequestHandlers::Contains(HandlerId id) const {
  for (const Entry& e : entries_)
    if (e.id == id) return true;
  return false;
}

bool QuitRequestHandlers::Ask() const {
  // The copy shares ownership of the functions, so a handler that removes itself stays alive while
  // it runs. One removed by an earlier handler is still asked in this round, and an empty one
  // counts as consent.
  const std::vector<Entry> snapshot = entries_;
  for (const Entry& e : snapshot)
    if (*e.handler && !(*e.handler)()) return false;
  return true;
}

QuitRequestHandlers& Application::wantsToQuit() {
  static auto* handlers = new QuitRequestHandlers();
  return *handlers;
}

Event<>& Application::quitting() {
  static auto* e = new Event<>();
  return *e;
}

void Application::Quit(int exitCode) {
  // A refusal leaves an earlier accepted request and its exit code as they were.
  if (!wantsToQuit().Ask()) return;
  quitRequested_ = true;
  exitCode_ = exitCode;
}

void Application::ResetForTests() {
  playing_ = true;
  quitRequested_ = false;
  exitCode_ = 0;
  platform_ = RuntimePlatform::LinuxPlayer;
  mobilePlatform_ = false;
  runInBackground_ = true;
  backgroundLoadingPriority_ = ThreadPriority::BelowNormal;
  wantsToQuit().Clear();
  targetFrameRate_ = -1;
  quitting().Clear();
  openedUrls().clear();
}

}  // namespace engine
