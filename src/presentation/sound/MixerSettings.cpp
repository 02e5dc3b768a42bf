/*
 * Moves volume levels between the game's percentages and the mixer's decibels, with VolumeMath
 * doing both conversions.
 */
#include "presentation/sound/MixerSettings.h"

#include "presentation/assets/SoundCatalog.h"
#include "presentation/sound/VolumeMath.h"

#include "engine/serialization/Fields.h"

namespace orvane {

int32_t MixerSettings::GetVolume(std::string_view parameter) const {
    if (!Mixer) return 0;
    float decibel = 0.0f;
    // A failed read must return here: the initial 0 dB would otherwise convert to 100 %.
    if (!Mixer->GetFloat(parameter, decibel)) return 0;
    return VolumeMath::DecibelToPercent(decibel);
}

bool MixerSettings::SetVolume(std::string_view parameter, int32_t percent) const {
    if (!Mixer) return false;
    // 50 % is written as about -6.02 dB.
    return Mixer->SetFloat(parameter, VolumeMath::PercentToDecibel(percent));
}

void MixerSettings::DescribeFields(engine::Fields<MixerSettings>& f) {
    f("Mixer", &MixerSettings::Mixer)("Catalog", &MixerSettings::Catalog);
}

}  // namespace orvane
