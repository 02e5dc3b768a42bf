#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace runner {

// What the menu widgets of two boards did on the road: the widgets scene's canvas
// (content/scenes/MenuWidgets.json, the runner's --scene MenuWidgets) and the title's more-options
// panel (content/scenes/Title.json, once it has been opened): each object under the board shown or
// hidden, each colour change of a graphic and each move of a scroll view, with its frame.
class WidgetReport {
 public:
  static constexpr const char* SceneName = "MenuWidgets";

  WidgetReport();

  // Notes each board's objects once it is up, then the changes of their state. The widgets scene is a
  // menu screen of its own: while it is active it takes the UI input, and gives it back when left.
  void AfterFrame();
  // A line per object, as last seen: `widget: OBJECT: on|off[ (r, g, b)][ scroll Y][; at frames F STATE, ...]`;
  // nothing for a board never reached.
  void PrintSummary() const;

 private:
  struct Watched {
    std::string object;
    engine::Ref<engine::GameObject> go;
    std::string state;
    std::vector<std::string> changes;
  };
  struct Board {
    std::string scene;
    std::string root;
    // The root itself is watched too (a panel that opens and closes), and it counts as up only once shown.
    bool watchRoot;
    bool takesUiInput;
    std::vector<Watched> watched;
    bool seen = false;
  };
  void Note(Board& board);
  std::vector<Board> boards_;
  bool locked_ = false;
};

}  // namespace runner
