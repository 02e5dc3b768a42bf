#include "WidgetReport.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "input/InputHub.h"
#include "ui/info/widgets/SelectionCursor.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/tmp/TMP_Text.h"

namespace runner {
namespace {

// Shown or hidden, the colour of its graphic when it has one, the vertical position of its scroll view
// when it is one, with texts, its text and, with geometry, its rect's size and place and its slider's value.
std::string StateOf(const engine::GameObject& go, bool texts, bool geometry) {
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
  if (texts) {
    if (const auto tmp = go.GetComponent<ui::TMP_Text>()) text += " \"" + tmp->text() + "\"";
    else if (const auto plain = go.GetComponent<ui::Text>()) text += " \"" + plain->text() + "\"";
  }
  if (geometry) {
    if (const auto rect = go.GetComponent<ui::RectTransform>()) {
      const engine::Vector2 size = rect->sizeDelta();
      const engine::Vector3 at = rect->localPosition();
      char place[96];
      std::snprintf(place, sizeof place, " size %.0f x %.0f at (%.0f, %.0f)", size.x, size.y, at.x, at.y);
      text += place;
    }
    if (const auto slider = go.GetComponent<ui::Slider>()) {
      char value[32];
      std::snprintf(value, sizeof value, " value %.1f", slider->value());
      text += value;
    }
  }
  return text;
}

}  // namespace

WidgetReport::WidgetReport() {
  boards_.push_back({SceneName, "WidgetCanvas", false, true, false, {}, {}});
  boards_.push_back({InfoSceneName, "WidgetCanvas", false, true, true, {}, {}});
  boards_.push_back({"Title", "MorePanel", true, false, false, {}, {}});
  boards_.push_back({SmallSceneName, "WidgetCanvas", false, true, false, {}, {}});
  boards_.back().geometry = true;
}

// The board's objects in hierarchy order; those made since the last frame (a list's rows) join the end.
void WidgetReport::WatchNew(Board& board, engine::Transform& parent) {
  for (int i = 0; i < parent.childCount(); ++i) {
    const auto child = parent.GetChild(i);
    const auto go = child->gameObject();
    if (std::none_of(board.watched.begin(), board.watched.end(),
                     [&](const Watched& w) { return w.go.get() == go.get(); })) {
      Watched watched{go->name(), go, {}, {}, {}, {}};
      // A selection cursor's subscriber: each item it publishes, by name.
      if (const auto cursor = go->GetComponent<orvane::SelectionCursor>(); cursor && board.geometry) {
        watched.published = std::make_shared<std::vector<std::string>>();
        watched.subscription = cursor->SelectedObject->Subscribe(
            [published = watched.published](const engine::Ref<engine::GameObject>& item) {
              published->push_back(item ? item->name() : "none");
            });
      }
      board.watched.push_back(std::move(watched));
    }
    WatchNew(board, *child);
  }
}

void WidgetReport::AfterFrame() {
  const std::string active = engine::SceneManager::GetActiveScene().name();
  // A board scene is a menu screen of its own: while it is up the UI map takes the input, as when a menu
  // of the game opens (the field leaves the gameplay map on).
  if (!lockedScene_.empty() && active != lockedScene_) {
    orvane::InputHub::RemoveLock(orvane::InputLock::Ui);
    lockedScene_.clear();
  }
  for (Board& board : boards_) {
    if (active != board.scene) continue;
    if (!board.seen) {
      const auto root = engine::GameObject::Find(board.root);
      if (!root || (board.watchRoot && !root->activeInHierarchy())) continue;
      board.seen = true;
      board.rootObject = root;
      if (board.watchRoot) board.watched.push_back({root->name(), root, {}, {}, {}, {}});
      if (board.takesUiInput && lockedScene_.empty()) {
        orvane::InputHub::AddLock(orvane::InputLock::Ui);
        lockedScene_ = board.scene;
      }
    }
    if (board.rootObject) WatchNew(board, *board.rootObject->transform());
    for (Watched& w : board.watched) {
      if (!w.go) continue;
      std::string now = StateOf(*w.go, board.texts, board.geometry);
      if (w.published) {
        now += " published";
        for (const std::string& item : *w.published) now += " " + item;
      }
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
