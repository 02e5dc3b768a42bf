#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace ui {
class TMP_Text;
}  // namespace ui

namespace orvane {

// The frame-rate slider's handler: writes the frame rate (the value truncated) and shows it, while
// its object is active in the hierarchy.
class FrameRateSliderHandler : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> Label;

    void OnValueChanged(float value);

    static void DescribeFields(engine::Fields<FrameRateSliderHandler>& f);
    static void RegisterMessages(engine::MessageTable<FrameRateSliderHandler>& m);
};

}  // namespace orvane
