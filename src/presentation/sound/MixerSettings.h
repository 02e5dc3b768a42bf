#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string_view>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class SoundCatalog;

// The audio mixer and the sound catalog of the audio root. Writes volume percentages into the
// mixer's nine exposed decibel parameters and reads them back; channels 4, 5 and 7 are switches
// (muted = 0 %, else 100 %). Without a mixer every getter reads 0 and every setter does nothing.
struct MixerSettings {
    static constexpr std::string_view Channel1Parameter = "Channel1Volume";
    static constexpr std::string_view Channel2Parameter = "Channel2Volume";
    static constexpr std::string_view Channel3Parameter = "Channel3Volume";
    static constexpr std::string_view Channel4Parameter = "Channel4Volume";
    static constexpr std::string_view Channel5Parameter = "Channel5Volume";
    static constexpr std::string_view Channel6Parameter = "Channel6Volume";
    static constexpr std::string_view Channel7Parameter = "Channel7Volume";
    static constexpr std::string_view Channel8Parameter = "Channel8Volume";
    static constexpr std::string_view Channel9Parameter = "Channel9Volume";

    engine::Ref<engine::AudioMixer> Mixer;
    engine::Ref<SoundCatalog> Catalog;

    // The parameter's level as a percentage; 0 without a mixer or for a name it does not expose.
    int32_t GetVolume(std::string_view parameter) const;
    // Writes the percentage's decibels; the mixer's result, false without a mixer.
    bool SetVolume(std::string_view parameter, int32_t percent) const;

    int32_t GetChannel1Volume() const { return GetVolume(Channel1Parameter); }
    bool SetChannel1Volume(int32_t percent) const { return SetVolume(Channel1Parameter, percent); }
    int32_t GetChannel2Volume() const { return GetVolume(Channel2Parameter); }
    bool SetChannel2Volume(int32_t percent) const { return SetVolume(Channel2Parameter, percent); }
    int32_t GetChannel3Volume() const { return GetVolume(Channel3Parameter); }
    bool SetChannel3Volume(int32_t percent) const { return SetVolume(Channel3Parameter, percent); }
    bool IsChannel4Muted() const { return GetVolume(Channel4Parameter) == 0; }
    void SetChannel4Muted(bool muted) const { SetVolume(Channel4Parameter, muted ? 0 : 100); }
    bool IsChannel5Muted() const { return GetVolume(Channel5Parameter) == 0; }
    void SetChannel5Muted(bool muted) const { SetVolume(Channel5Parameter, muted ? 0 : 100); }
    int32_t GetChannel6Volume() const { return GetVolume(Channel6Parameter); }
    bool SetChannel6Volume(int32_t percent) const { return SetVolume(Channel6Parameter, percent); }
    bool IsChannel7Muted() const { return GetVolume(Channel7Parameter) == 0; }
    void SetChannel7Muted(bool muted) const { SetVolume(Channel7Parameter, muted ? 0 : 100); }
    int32_t GetChannel8Volume() const { return GetVolume(Channel8Parameter); }
    bool SetChannel8Volume(int32_t percent) const { return SetVolume(Channel8Parameter, percent); }
    int32_t GetChannel9Volume() const { return GetVolume(Channel9Parameter); }
    bool SetChannel9Volume(int32_t percent) const { return SetVolume(Channel9Parameter, percent); }

    static void DescribeFields(engine::Fields<MixerSettings>& f);
};

}  // namespace orvane
