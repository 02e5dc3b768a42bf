#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class RuntimePlatform {
  WindowsPlayer = 2,
  LinuxPlayer = 13,
  XboxOne = 27,
  Switch = 32,
  PS5 = 38,
};
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// The handlers asked before the application quits, in the order added. Asking calls a snapshot of
// them, so a handler may remove itself (or another) while it runs; the first that answers false
// cancels the quit and the later ones are not asked. Removing a handler that is not there does nothing.
class QuitRequestHandlers {
 public:
  using Handler = std::function<bool()>;
  using HandlerId = uint64_t;

  HandlerId Add(Handler handler);
  HandlerId operator+=(Handler handler) { return Add(std::move(handler)); }
  void Remove(HandlerId id);
  void operator-=(HandlerId id) { Remove(id); }
  bool Contains(HandlerId id) const;
  void Clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // True when every handler lets the quit go on.
  bool Ask() const;

 private:
  struct Entry {
    HandlerId id;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Entry> entries_;
  HandlerId nextId_ = 0;
};

// The application's settings and its quit path.
class Application {
 public:
  // The user data folder: set by the runner or tests; by default $XDG_DATA_HOME/orvane, else ~/.local/share/orvane.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(const std::filesystem::path& path);
  // The content folder.
  static const std::string& dataPath();
  static void SetDataPath(const std::filesystem::path& path);
  static std::string streamingAssetsPath() { return dataPath() + "/StreamingAssets"; }

  static int targetFrameRate() { return targetFrameRate_; }
  static void set_targetFrameRate(int v) { targetFrameRate_ = v; }
  // True in the player; a test may play the editor's stopped state.
  static bool isPlaying() { return playing_; }
  static void SetPlaying(bool playing) { playing_ = playing; }
  static bool isEditor() { return false; }
  static bool isFocused() { return true; }
  static bool runInBackground() { return runInBackground_; }
  static void set_runInBackground(bool v) { runInBackground_ = v; }
  // The player's platform: Linux, unless a test or the runner plays another.
  static RuntimePlatform platform() { return platform_; }
  static void SetPlatform(RuntimePlatform platform) { platform_ = platform; }
  // False, as on the desktop players; tests may pretend to run on a mobile device.
  static bool isMobilePlatform() { return mobilePlatform_; }
  static void SetMobilePlatform(bool mobile) { mobilePlatform_ = mobile; }
  static const std::string& version();
  static const std::string& productName();
  static ThreadPriority backgroundLoadingPriority() { return backgroundLoadingPriority_; }
  static void set_backgroundLoadingPriority(ThreadPriority p) { backgroundLoadingPriority_ = p; }

  // Opens a web page: recorded only (the headless player has no browser), in order of the calls.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& OpenedURLs();

  // Handlers asked before quitting; any that answers false cancels the quit.
  static QuitRequestHandlers& wantsToQuit();
  static Event<>& quitting();
  // Asks to quit: the player ends the run at the end of the frame unless a handler refuses.
  static void Quit(int exitCode = 0);
  static bool isQuitting() { return quitRequested_; }
  static int exitCode() { return exitCode_; }
  // As a fresh process starts: playing, no quit asked, no quit handlers or listeners, no pages opened, the
  // Linux player; the paths stay (tests set their own).
  static void ResetForTests();

 private:
  static inline int targetFrameRate_ = -1;
  static inline RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
  static inline bool runInBackground_ = true;
  static inline ThreadPriority backgroundLoadingPriority_ = ThreadPriority::BelowNormal;
  static inline bool mobilePlatform_ = false;
  static inline bool playing_ = true;
  static inline bool quitRequested_ = false;
  static inline int exitCode_ = 0;
};

}  // namespace engine
