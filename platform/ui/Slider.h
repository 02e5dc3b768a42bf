#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "ui/Button.h"
#include "ui/Selectable.h"
#include "ui/UnityEvent.h"

namespace engine {
template <class T>
class Fields;
}

namespace ui {

class RectTransform;

// A value between minValue and maxValue (whole numbers on request), shown by a fill and a handle.
// The calls of its "onValueChanged" field become the event's persistent listeners when it wakes, each
// sent the new value; one the target has no message for logs an error.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  static void DescribeFields(engine::Fields<Slider>& f);
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Slider();

  float minValue() const { return minValue_; }
  void set_minValue(float v);
  float maxValue() const { return maxValue_; }
  void set_maxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void set_wholeNumbers(bool v);
  float value() const;
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // Writes the range fields alone, as code reaching the slider's private fields does: no re-clamp
  // of the value, no notification, no visual refresh.
  void WriteRangeFields(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
  }
  float normalizedValue() const;
  void set_normalizedValue(float v);
  Direction direction() const { return direction_; }
  void set_direction(Direction d);
  UnityEvent<float>& onValueChanged() { return onValueChanged_; }
  engine::Ref<RectTransform> fillRect() const { return fillRect_; }
  void set_fillRect(engine::Ref<RectTransform> r);
  engine::Ref<RectTransform> handleRect() const { return handleRect_; }
  void set_handleRect(engine::Ref<RectTransform> r);

  void OnMove(AxisEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
  void OnEnable() override;
  void Awake() override;

 protected:
  virtual void Set(float input, bool sendCallback);

 private:
  float ClampValue(float input) const;
  float stepSize() const;
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);

  float minValue_ = 0, maxValue_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  UnityEvent<float> onValueChanged_;
  std::vector<PersistentCall> calls_;
  engine::Ref<RectTransform> fillRect_, handleRect_;
};

// A handle over a track: value (0..1) is where the handle sits, size how much of the track it covers.
class Scrollbar : public Selectable, public IDragHandler, public IBeginDragHandler {
 public:
  static void DescribeFields(engine::Fields<Scrollbar>& f);
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float value() const;
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return size_; }
  void set_size(float s);
  int numberOfSteps() const { return numberOfSteps_; }
  void set_numberOfSteps(int n);
  Direction direction() const { return direction_; }
  void set_direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
  }
  UnityEvent<float>& onValueChanged() { return onValueChanged_; }
  engine::Ref<RectTransform> handleRect() const { return handleRect_; }
  void set_handleRect(engine::Ref<RectTransform> r) {
    handleRect_ = std::move(r);
    UpdateVisuals();
  }

  void OnMove(AxisEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override { OnDrag(eventData); }
  void OnDrag(PointerEventData& eventData) override;
  void OnEnable() override;

 protected:
  virtual void Set(float input, bool sendCallback);

 private:
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  void UpdateVisuals();

  float value_ = 0, size_ = 0.2f;
  int numberOfSteps_ = 0;
  Direction direction_ = Direction::LeftToRight;
  UnityEvent<float> onValueChanged_;
  engine::Ref<RectTransform> handleRect_;
};

}  // namespace ui
