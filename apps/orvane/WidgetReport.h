#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "rx/Disposable.h"

namespace runner {

// What the widgets of the boards did on the road: the menu widgets scene's canvas
// (content/scenes/MenuWidgets.json, the runner's --scene MenuWidgets), the information board's canvas
// (content/scenes/InfoBoard.json, with each object's text) and the title's more-options panel
// (content/scenes/Title.json, once it has been opened) and the small widgets board
// (content/scenes/SmallWidgets.json, with each object's size and place, each slider's value and what each
// selection cursor published): each object under the board shown or hidden, each colour change of a
// graphic, each move of a scroll view and, where texts are watched, each text, with its frame.
class WidgetReport {
 public:
  static constexpr const char* SceneName = "MenuWidgets";
  static constexpr const char* InfoSceneName = "InfoBoard";
  static constexpr const char* SmallSceneName = "SmallWidgets";

  WidgetReport();

  // Notes each board's objects once it is up (and those made under it later), then the changes of their
  // state. A board scene of its own is a menu screen: while it is active it takes the UI input, and gives
  // it back when left.
  void AfterFrame();
  // A line per object, as last seen:
  // `widget: OBJECT: on|off[ (r, g, b)][ scroll Y][ "text"][; at frames F STATE, ...]`;
  // nothing for a board never reached.
  void PrintSummary() const;

 private:
  struct Watched {
    std::string object;
    engine::Ref<engine::GameObject> go;
    std::string state;
    std::vector<std::string> changes;
    // A selection cursor's published items, as the report's subscription saw them.
    std::shared_ptr<std::vector<std::string>> published;
    rx::Disposable subscription;
  };
  struct Board {
    std::string scene;
    std::string root;
    // The root itself is watched too (a panel that opens and closes), and it counts as up only once shown.
    bool watchRoot;
    bool takesUiInput;
    bool texts;
    engine::Ref<engine::GameObject> rootObject;
    std::vector<Watched> watched;
    bool seen = false;
    bool geometry = false;
  };
  static void WatchNew(Board& board, engine::Transform& parent);
  std::vector<Board> boards_;
  std::string lockedScene_;
};

}  // namespace runner
