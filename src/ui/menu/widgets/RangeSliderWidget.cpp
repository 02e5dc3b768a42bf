#include "ui/menu/widgets/RangeSliderWidget.h"

#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IIntRange.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"

namespace orvane {

void RangeSliderWidget::DescribeFields(engine::Fields<RangeSliderWidget>& f) {
    f("Slider", &RangeSliderWidget::Slider)("ColouredGraphic", &RangeSliderWidget::ColouredGraphic)(
        "NormalColour", &RangeSliderWidget::NormalColour);
}

void RangeSliderWidget::BindInt(std::shared_ptr<IIntRange> range) {
    intRange_ = std::move(range);
    if (!intRange_ || !Slider) return;
    Slider->set_minValue(static_cast<float>(intRange_->Minimum()));
    Slider->set_maxValue(static_cast<float>(intRange_->Maximum()));
}

void RangeSliderWidget::BindFloat(std::shared_ptr<IFloatRange> range) {
    floatRange_ = std::move(range);
    if (!floatRange_ || !Slider) return;
    Slider->set_minValue(floatRange_->Minimum());
    Slider->set_maxValue(floatRange_->Maximum());
}

float RangeSliderWidget::GetValue() const {
    if (intRange_) return static_cast<float>(intRange_->CurrentValue());
    if (floatRange_) return floatRange_->CurrentValue();
    return 0.0f;
}

void RangeSliderWidget::SetValue(float value) {
    if (intRange_) {
        intRange_->SetValue(static_cast<int32_t>(value));
        return;
    }
    if (floatRange_) floatRange_->SetValue(value);
}

void RangeSliderWidget::ToggleLock() {
    remembered_ = GetValue();
    locked_ = !locked_;
    if (ColouredGraphic) ColouredGraphic->set_color(locked_ ? LockedColour : NormalColour);
}

void RangeSliderWidget::CacheColour() {
    if (!Slider || !Slider->handleRect()) return;
    if (const auto graphic = Slider->handleRect()->gameObject()->GetComponent<ui::Graphic>())
        NormalColour = graphic->color();
}

void RangeSliderWidget::Tick() {
    if (locked_) {
        SetValue(remembered_);
        return;
    }
    if (Slider) Slider->set_value(GetValue());
}

void RangeSliderWidget::RegisterMessages(engine::MessageTable<RangeSliderWidget>& m) {
    m.Add("ToggleLock", &RangeSliderWidget::ToggleLock).Add("CacheColour", &RangeSliderWidget::CacheColour);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::RangeSliderWidget, RangeSliderWidget)
