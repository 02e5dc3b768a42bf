#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace runner {

// What the menu widgets of the widgets scene (content/scenes/MenuWidgets.json, the runner's --scene
// MenuWidgets) did on the road: each object of the scene's canvas shown or hidden, and each colour
// change of a graphic, with its frame.
class WidgetReport {
 public:
  static constexpr const char* SceneName = "MenuWidgets";

  // Once the widgets scene is active: takes the UI input for it, notes each canvas object, then the
  // changes of its state; gives the input back when the scene is left.
  void AfterFrame();
  // A line per object, as last seen in the scene: `widget: OBJECT: on|off[ (r, g, b)][; at frames F STATE, ...]`;
  // nothing when the scene was never reached.
  void PrintSummary() const;

 private:
  struct Watched {
    std::string object;
    engine::Ref<engine::GameObject> go;
    std::string state;
    std::vector<std::string> changes;
  };
  std::vector<Watched> watched_;
  bool seen_ = false;
  bool locked_ = false;
};

}  // namespace runner
