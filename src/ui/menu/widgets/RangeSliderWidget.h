#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace ui {
class Graphic;
class Slider;
}  // namespace ui

namespace orvane {

class IFloatRange;
class IIntRange;

// A slider bound to a status range: it follows the status every frame, or, locked, pins the
// status to the value it had when locked.
class RangeSliderWidget : public engine::MonoBehaviour {
public:
    static constexpr engine::Color LockedColour{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Ref<ui::Slider> Slider;
    // Greyed while locked.
    engine::Ref<ui::Graphic> ColouredGraphic;
    engine::Color NormalColour{1.0f, 1.0f, 1.0f, 1.0f};

    // Keep the range and take its bounds as the slider's.
    void BindInt(std::shared_ptr<IIntRange> range);
    void BindFloat(std::shared_ptr<IFloatRange> range);

    // The bound status's value (the int range first); 0 with none bound.
    float GetValue() const;
    // Writes through the bound range, the int range first (truncated toward zero).
    void SetValue(float value);
    void ToggleLock();
    bool IsLocked() const { return locked_; }
    // Remembers the colour of the slider's handle graphic as the normal colour.
    void CacheColour();
    void Tick();

    void Update() override { Tick(); }

    static void DescribeFields(engine::Fields<RangeSliderWidget>& f);
    static void RegisterMessages(engine::MessageTable<RangeSliderWidget>& m);

private:
    std::shared_ptr<IIntRange> intRange_;
    std::shared_ptr<IFloatRange> floatRange_;
    float remembered_ = 0.0f;
    bool locked_ = false;
};

}  // namespace orvane
