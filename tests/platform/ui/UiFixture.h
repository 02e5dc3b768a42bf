#pragma once
// A screen-space canvas with a raycaster and an event system, and helpers to put widgets on it.
#include <string>

#include "engine/Engine.h"
#include "ui/BaseRaycaster.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasRenderer.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace uitest {

struct Ui {
  engine::Ref<ui::Canvas> canvas;
  ui::EventSystem* events = nullptr;

  Ui() {
    engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
    auto cgo = engine::GameObject::Create("Canvas");
    canvas = cgo->AddComponent<ui::Canvas>();
    cgo->AddComponent<ui::GraphicRaycaster>();
    auto ego = engine::GameObject::Create("EventSystem");
    events = ego->AddComponent<ui::EventSystem>().get();
  }

  // A child of the canvas (or of parent) centred at pos (from the canvas centre) with a size.
  engine::Ref<engine::GameObject> Node(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                                       engine::GameObject* parent = nullptr) const {
    auto go = engine::GameObject::Create(name);
    ui::RectTransform* rt = ui::EnsureRectTransform(go.get());
    rt->SetParent(parent ? parent->transformPtr() : canvas->transformPtr(), false);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return go;
  }

  template <class T = ui::Button>
  engine::Ref<T> Widget(const std::string& name, engine::Vector2 pos, engine::Vector2 size = {160, 30},
                        engine::GameObject* parent = nullptr) const {
    auto go = Node(name, pos, size, parent);
    go->AddComponent<ui::Image>();
    return go->AddComponent<T>();
  }

  // The screen point at an offset from the canvas centre.
  static engine::Vector2 Screen(engine::Vector2 fromCentre) { return engine::Vector2(960, 540) + fromCentre; }
};

}  // namespace uitest
