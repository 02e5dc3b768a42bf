#include "WidgetReport.h"

#include <cstdio>
#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "input/InputHub.h"
#include "ui/Graphic.h"
#include "ui/Text.h"
#include "ui/tmp/TMP_Text.h"

namespace runner {
namespace {

constexpr const char* CanvasName = "WidgetCanvas";

// Shown or hidden, the colour of its graphic when it has one and, with texts, its text.
std::string StateOf(const engine::GameObject& go, bool texts) {
  std::string text = go.activeSelf() ? "on" : "off";
  if (const auto graphic = go.GetComponent<ui::Graphic>()) {
    const engine::Color c = graphic->color();
    char colour[64];
    std::snprintf(colour, sizeof colour, " (%.2f, %.2f, %.2f)", c.r, c.g, c.b);
    text += colour;
  }
  if (texts) {
    if (const auto tmp = go.GetComponent<ui::TMP_Text>()) text += " \"" + tmp->text() + "\"";
    else if (const auto plain = go.GetComponent<ui::Text>()) text += " \"" + plain->text() + "\"";
  }
  return text;
}

}  // namespace

void WidgetReport::AfterFrame() {
  const bool inScene = engine::SceneManager::GetActiveScene().name() == scene_;
  // The board is a menu screen of its own: while it is up the UI map takes the input, as when a menu
  // of the game opens (the field leaves the gameplay map on).
  if (locked_ && !inScene) {
    orvane::InputHub::RemoveLock(orvane::InputLock::Ui);
    locked_ = false;
  }
  if (!inScene) return;
  if (!seen_) {
    const auto canvas = engine::GameObject::Find(CanvasName);
    if (!canvas) return;
    seen_ = true;
    canvas_ = canvas;
    orvane::InputHub::AddLock(orvane::InputLock::Ui);
    locked_ = true;
  }
  if (canvas_) WatchNew(*canvas_->transform());
  for (Watched& w : watched_) {
    if (!w.go) continue;
    std::string now = StateOf(*w.go, texts_);
    if (!w.state.empty() && now != w.state) w.changes.push_back(std::to_string(engine::Time::frameCount()) + " " + now);
    w.state = std::move(now);
  }
}

// The canvas's objects in hierarchy order; those made since the last frame (a list's rows) join the end.
void WidgetReport::WatchNew(engine::Transform& parent) {
  for (int i = 0; i < parent.childCount(); ++i) {
    const auto child = parent.GetChild(i);
    const auto go = child->gameObject();
    if (std::none_of(watched_.begin(), watched_.end(), [&](const Watched& w) { return w.go.get() == go.get(); }))
      watched_.push_back({go->name(), go, {}, {}});
    WatchNew(*child);
  }
}

void WidgetReport::PrintSummary() const {
  for (const Watched& w : watched_) {
    // The last state seen: the road may leave the scene before the summary.
    std::string line = "widget: " + w.object + ": " + w.state;
    if (!w.changes.empty()) {
      line += "; at frames";
      for (size_t i = 0; i < w.changes.size(); ++i) line += (i ? ", " : " ") + w.changes[i];
    }
    std::printf("%s\n", line.c_str());
  }
}

}  // namespace runner
