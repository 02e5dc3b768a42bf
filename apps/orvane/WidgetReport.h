#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace runner {

// What the widgets of a board scene (the menu widgets, content/scenes/MenuWidgets.json; the information
// widgets, content/scenes/InfoBoard.json) did on the road: each object of the scene's canvas shown or
// hidden, and each colour change of a graphic (and, with texts, each text), with its frame.
class WidgetReport {
 public:
  static constexpr const char* SceneName = "MenuWidgets";
  static constexpr const char* InfoSceneName = "InfoBoard";

  explicit WidgetReport(std::string scene = SceneName, bool texts = false) : scene_(std::move(scene)), texts_(texts) {}

  // Once the board scene is active: takes the UI input for it, notes each canvas object (and those made
  // under it later), then the changes of its state; gives the input back when the scene is left.
  void AfterFrame();
  // A line per object, as last seen in the scene:
  // `widget: OBJECT: on|off[ (r, g, b)][ "text"][; at frames F STATE, ...]`;
  // nothing when the scene was never reached.
  void PrintSummary() const;

 private:
  struct Watched {
    std::string object;
    engine::Ref<engine::GameObject> go;
    std::string state;
    std::vector<std::string> changes;
  };
  void WatchNew(engine::Transform& parent);

  std::string scene_;
  bool texts_ = false;
  engine::Ref<engine::GameObject> canvas_;
  std::vector<Watched> watched_;
  bool seen_ = false;
  bool locked_ = false;
};

}  // namespace runner
