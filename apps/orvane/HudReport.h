#pragma once
// What the runner tells of the HUD on the HUD road (content/input/hud.txt): each change of what a
// HUD part shows, beside the game state it shows (a gauge's fill beside the body's value, the stat
// comparison's lines beside the panel's texts), so a test can hold one against the other.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ReportText.h"
#include "engine/core/Ref.h"

namespace orvane {
class CharacterComponent;
}

namespace runner {

class HudReport {
 public:
  // The file name of the input script the report belongs to.
  static constexpr const char* ScriptName = "hud.txt";
  // The glade road's script (content/input/hud-glade.txt), told the same way.
  static constexpr const char* GladeScriptName = "hud-glade.txt";
  // The village talk road (content/input/village-talk.txt): its talk prompt, told the same way.
  static constexpr const char* TalkScriptName = "village-talk.txt";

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

  ChangedLines last_;
  // The effect popups already told, by instance id.
  std::vector<int> popupsSeen_;
  struct Subscriptions;
  std::unique_ptr<Subscriptions> subscriptions_;
};

}  // namespace runner
