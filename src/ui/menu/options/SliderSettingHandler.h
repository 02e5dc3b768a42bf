#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

// The handler of the options screen's spare slider: stores its value (truncated) as the extra
// level, whether or not the slider is shown.
class SliderSettingHandler : public engine::MonoBehaviour {
public:
    void OnValueChanged(float value);

    // The slider's onValueChanged call from content.
    static void RegisterMessages(engine::MessageTable<SliderSettingHandler>& m);
};

}  // namespace orvane
