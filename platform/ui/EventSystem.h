#pragma once
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/EventData.h"
#include "ui/UIBehaviour.h"

namespace engine {
template <class T>
class Fields;
}

namespace ui {

// Keeps the selected object and delivers pointer and navigation events. Input reaches it through
// its functions: tests call them directly, the input kit's UI module calls them each frame.
class EventSystem : public UIBehaviour {
 public:
  static void DescribeFields(engine::Fields<EventSystem>& f);
  // The event system of the scene: the most recently enabled one that is still enabled.
  static EventSystem* current();
  static void set_current(EventSystem* es);

  engine::Ref<engine::GameObject> firstSelectedGameObject() const { return firstSelected_; }
  void set_firstSelectedGameObject(engine::Ref<engine::GameObject> go) { firstSelected_ = std::move(go); }
  engine::Ref<engine::GameObject> currentSelectedGameObject() const { return selected_; }
  engine::Ref<engine::GameObject> lastSelectedGameObject() const { return lastSelected_; }
  bool sendNavigationEvents() const { return sendNavigationEvents_; }
  void set_sendNavigationEvents(bool v) { sendNavigationEvents_ = v; }
  int pixelDragThreshold() const { return pixelDragThreshold_; }
  void set_pixelDragThreshold(int v) { pixelDragThreshold_ = v; }
  bool alreadySelecting() const { return alreadySelecting_; }
  bool isFocused() const { return true; }

  // Selects an object: the old one gets OnDeselect, the new one OnSelect. Refused while a selection runs.
  void SetSelectedGameObject(const engine::Ref<engine::GameObject>& selected);
  void SetSelectedGameObject(const engine::Ref<engine::GameObject>& selected, BaseEventData* pointer);

  // Every raycaster's hits under the pointer, best first.
  void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
  // Whether the pointer (-1: the mouse) is over a UI object, as of its last event.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // Pointer input. Move updates hovering (enter and exit); Down presses (and selects); Up releases
  // (and clicks when released over the pressed object); Click is Down then Up.
  void PointerMove(engine::Vector2 position, int pointerId = -1);
  void PointerDown(engine::Vector2 position,
                   PointerEventData::InputButton button = PointerEventData::InputButton::Left, int pointerId = -1);
  void PointerUp(engine::Vector2 position,
                 PointerEventData::InputButton button = PointerEventData::InputButton::Left, int pointerId = -1);
  void Click(engine::Vector2 position, PointerEventData::InputButton button = PointerEventData::InputButton::Left,
             int pointerId = -1);
  void Scroll(engine::Vector2 position, engine::Vector2 delta, int pointerId = -1);
  // Navigation input, sent to the selected object; true when a handler used it.
  bool Navigate(MoveDirection direction);
  bool Submit();
  bool Cancel();
  // The pointer's event data (made on first use).
  PointerEventData& GetPointerData(int pointerId = -1);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void HandlePointerExitAndEnter(PointerEventData& data, const engine::Ref<engine::GameObject>& newEnter);
  void ProcessMove(PointerEventData& data, engine::Vector2 position);

  engine::Ref<engine::GameObject> firstSelected_, selected_, lastSelected_;
  bool sendNavigationEvents_ = true;
  int pixelDragThreshold_ = 10;
  bool alreadySelecting_ = false;
  std::map<int, PointerEventData> pointers_;
};

}  // namespace ui
