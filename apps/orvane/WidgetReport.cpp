#include "WidgetReport.h"

#include <cstdio>
#include <functional>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "input/InputHub.h"
#include "ui/Graphic.h"
#include "ui/ScrollRect.h"

namespace runner {
namespace {

// Shown or hidden, the colour of its graphic when it has one, and the vertical position of its scroll
// view when it is one.
std::string StateOf(const engine::GameObject& go) {
  std::string text = go.activeSelf() ? "on" : "off";
  if (const auto graphic = go.GetComponent<ui::Graphic>()) {
    const engine::Color c = graphic->color();
    char colour[64];
    std::snprintf(colour, sizeof colour, " (%.2f, %.2f, %.2f)", c.r, c.g, c.b);
    text += colour;
  }
  if (const auto scroll = go.GetComponent<ui::ScrollRect>()) {
    char position[32];
    std::snprintf(position, sizeof position, " scroll %.1f", scroll->normalizedPosition().y);
    text += position;
  }
  return text;
}

}  // namespace

WidgetReport::WidgetReport() {
  boards_.push_back({SceneName, "WidgetCanvas", false, true, {}});
  boards_.push_back({"Title", "MorePanel", true, false, {}});
}

void WidgetReport::Note(Board& board) {
  const auto root = engine::GameObject::Find(board.root);
  if (!root || (board.watchRoot && !root->activeInHierarchy())) return;
  board.seen = true;
  if (board.watchRoot) board.watched.push_back({root->name(), root, {}, {}});
  const std::function<void(engine::Transform&)> add = [&](engine::Transform& parent) {
    for (int i = 0; i < parent.childCount(); ++i) {
      const auto child = parent.GetChild(i);
      board.watched.push_back({child->gameObject()->name(), child->gameObject(), {}, {}});
      add(*child);
    }
  };
  add(*root->transform());
}

void WidgetReport::AfterFrame() {
  const std::string active = engine::SceneManager::GetActiveScene().name();
  // The board is a menu screen of its own: while it is up the UI map takes the input, as when a menu
  // of the game opens (the field leaves the gameplay map on).
  if (locked_ && active != SceneName) {
    orvane::InputHub::RemoveLock(orvane::InputLock::Ui);
    locked_ = false;
  }
  for (Board& board : boards_) {
    if (active != board.scene) continue;
    if (!board.seen) {
      Note(board);
      if (!board.seen) continue;
      if (board.takesUiInput && !locked_) {
        orvane::InputHub::AddLock(orvane::InputLock::Ui);
        locked_ = true;
      }
    }
    for (Watched& w : board.watched) {
      if (!w.go) continue;
      std::string now = StateOf(*w.go);
      if (!w.state.empty() && now != w.state)
        w.changes.push_back(std::to_string(engine::Time::frameCount()) + " " + now);
      w.state = std::move(now);
    }
  }
}

void WidgetReport::PrintSummary() const {
  for (const Board& board : boards_)
    for (const Watched& w : board.watched) {
      // The last state seen: the road may leave the board's scene before the summary.
      std::string line = "widget: " + w.object + ": " + w.state;
      if (!w.changes.empty()) {
        line += "; at frames";
        for (size_t i = 0; i < w.changes.size(); ++i) line += (i ? ", " : " ") + w.changes[i];
      }
      std::printf("%s\n", line.c_str());
    }
}

}  // namespace runner
