#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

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

// The handlers of the six volume sliders (channels 3, 2, 6, 8, 1 and 9), wired to the sliders'
// change events: each writes its channel's volume (the value truncated) and shows it on its label.
// While the panel's object is not active in the hierarchy they write nothing, so refreshing a
// hidden page changes no setting.
class VolumeSliderPanel : public engine::MonoBehaviour {
public:
    // Six, in the order of the handlers.
    std::vector<engine::Ref<ui::TMP_Text>> Labels;

    void OnChannel3Changed(float value);
    void OnChannel2Changed(float value);
    void OnChannel6Changed(float value);
    void OnChannel8Changed(float value);
    void OnChannel1Changed(float value);
    void OnChannel9Changed(float value);

    static void DescribeFields(engine::Fields<VolumeSliderPanel>& f);
    static void RegisterMessages(engine::MessageTable<VolumeSliderPanel>& m);

private:
    void Write(std::size_t index, float value);
};

}  // namespace orvane
