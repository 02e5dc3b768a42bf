/*
 * Routes the six slider events through one Write, which stores the value in the settings model and
 * then updates the matching label. The handlers differ only in the index they pass.
 */
#include "ui/menu/options/VolumeSliderPanel.h"

#include "boot/settings/SystemSettingsModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <array>
#include <string>

namespace orvane {

void VolumeSliderPanel::OnChannel3Changed(float value) { Write(0, value); }
void VolumeSliderPanel::OnChannel2Changed(float value) { Write(1, value); }
void VolumeSliderPanel::OnChannel6Changed(float value) { Write(2, value); }
void VolumeSliderPanel::OnChannel8Changed(float value) { Write(3, value); }
void VolumeSliderPanel::OnChannel1Changed(float value) { Write(4, value); }
void VolumeSliderPanel::OnChannel9Changed(float value) { Write(5, value); }

// The index must be 0 to 5, since the channel table is read without a bounds check.
void VolumeSliderPanel::Write(std::size_t index, float value) {
    if (!gameObject()->activeInHierarchy()) return;
    const engine::Ref<SystemSettingsModel> model = SystemSettingsModel::Instance();
    // Ordered like the handlers and Labels, not by channel number: channel 6 is index 2 and
    // channel 1 is index 4. A change here must be made in all three places.
    const std::array<SystemSettingsModel::IntProperty*, 6> channels{
        &model->Channel3Volume, &model->Channel2Volume, &model->Channel6Volume,
        &model->Channel8Volume, &model->Channel1Volume, &model->Channel9Volume};
    SystemSettingsModel::IntProperty& property = *channels[index];
    property->SetValue(static_cast<int32_t>(value));
    // Shows the value read back from the property, not the slider's: 7.9 is stored as 7. A short
    // list or an empty label skips only the text; the setting is already written.
    if (index < Labels.size() && Labels[index]) Labels[index]->set_text(std::to_string(property->Value()));
}

void VolumeSliderPanel::RegisterMessages(engine::MessageTable<VolumeSliderPanel>& m) {
    m.Add("OnChannel3Changed", &VolumeSliderPanel::OnChannel3Changed)
        .Add("OnChannel2Changed", &VolumeSliderPanel::OnChannel2Changed)
        .Add("OnChannel6Changed", &VolumeSliderPanel::OnChannel6Changed)
        .Add("OnChannel8Changed", &VolumeSliderPanel::OnChannel8Changed)
        .Add("OnChannel1Changed", &VolumeSliderPanel::OnChannel1Changed)
        .Add("OnChannel9Changed", &VolumeSliderPanel::OnChannel9Changed);
}

void VolumeSliderPanel::DescribeFields(engine::Fields<VolumeSliderPanel>& f) {
    f("Labels", &VolumeSliderPanel::Labels);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::VolumeSliderPanel, VolumeSliderPanel)
