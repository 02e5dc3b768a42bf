#pragma once
// What the runner tells of the HUD on the HUD road (content/input/hud.txt): each change of what a
// HUD part shows, beside the game state it shows (a gauge's fill beside the body's value, the stat
// comparison's lines beside the panel's texts), so a test can hold one against the other.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ReportText.h"
#include "engine/core/Ref.h"

namespace orvane {
class CharacterComponent;
}

namespace runner {

class HudReport {
 public:
  // The input scripts the report belongs to: the HUD road (hud.txt), the glade road (the level-up, the tracker
  // and the menu panel), the day phase road (the location banner by day), the guard road (the parry's
  // prompt marker and the buff's timed icons) and the village talk road (its talk prompt).
  static constexpr std::array<std::string_view, 5> ScriptNames = {"hud.txt", "hud-glade.txt", "dayphase.txt",
                                                                  "guard.txt", "village-talk.txt"};
  static bool TellsScript(std::string_view fileName) {
    return std::find(ScriptNames.begin(), ScriptNames.end(), fileName) != ScriptNames.end();
  }

  // Tells the item effects and the dishes as the game publishes them.
  HudReport();
  ~HudReport();
  HudReport(const HudReport&) = delete;
  HudReport& operator=(const HudReport&) = delete;

  // Looks at the frame just played and prints a line for each change.
  void AfterFrame();

 private:
  // Prints the line (with the detail after it) when its text differs from the last one printed
  // under the key.
  void Print(const std::string& key, const std::string& text, const std::string& detail = {});
  void ReportHealthDisplays(const engine::Ref<orvane::CharacterComponent>& body);
  void ReportPanelsAndMarkers(const engine::Ref<orvane::CharacterComponent>& body);
  void ReportTimedIconsAndPrompts(const engine::Ref<orvane::CharacterComponent>& body);

  ChangedLines last_;
  // The effect popups already told, by instance id.
  std::vector<int> popupsSeen_;
  struct Subscriptions;
  std::unique_ptr<Subscriptions> subscriptions_;
  bool promptSeen_ = false;
};

}  // namespace runner
