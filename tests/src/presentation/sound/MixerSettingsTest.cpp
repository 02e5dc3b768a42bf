/*
 * Tests the conversion between volume percentages and decibels, and the settings object that
 * applies it to named mixer parameters. Six channels take a percentage, while three are switches
 * between silence at -80 dB and full level at 0 dB. The mixer records each write, so the tests can
 * check the parameter name and the value that reached it. Without a usable mixer or an exposed
 * name, writes are refused and volumes read as 0.
 */
#include "presentation/sound/MixerSettings.h"
#include "presentation/sound/VolumeMath.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace orvane {
namespace {

using namespace engine;

// The parameters start at 0 dB, which reads as 100 percent, and their names must match those the
// settings write to.
Ref<AudioMixer> NineChannelMixer() {
    auto mixer = Object::New<AudioMixer>();
    for (int i = 1; i <= 9; ++i) mixer->ExposeParameter("Channel" + std::to_string(i) + "Volume", 0.0f);
    return mixer;
}

// Needs at least one recorded write, since back() on an empty list is undefined.
float Written(const Ref<AudioMixer>& mixer) { return mixer->Recorded().back().value; }

TEST(VolumeMath, PercentToDecibelAndBack) {
    struct Case {
        int32_t percent;
        float decibel;
        int32_t readBack;
    };
    // The level is 20 x log10(percent / 100): 50 gives -6.0206 and 1 gives -40. Zero has no
    // logarithm, so 0 and below become the floor of -80, which reads back as 0. Anything over 150
    // is capped at 3.5218.
    const Case cases[] = {{-1, -80.0f, 0},      {0, -80.0f, 0},       {1, -40.0f, 1},          {50, -6.0206f, 50},
                          {100, 0.0f, 100},     {150, 3.5218f, 150},  {1000, 3.5218f, 150}};
    for (const Case& c : cases) {
        const float decibel = VolumeMath::PercentToDecibel(c.percent);
        EXPECT_NEAR(decibel, c.decibel, 1e-4f) << c.percent;
        EXPECT_EQ(VolumeMath::DecibelToPercent(decibel), c.readBack) << c.percent;
    }
    EXPECT_EQ(VolumeMath::PercentToDecibel(150), VolumeMath::PercentToDecibel(1000));
    // Each whole percentage must survive the round trip exactly, so the way back has to absorb the
    // small float error of the logarithm.
    for (int32_t p = 0; p <= 150; ++p) EXPECT_EQ(VolumeMath::DecibelToPercent(VolumeMath::PercentToDecibel(p)), p) << p;
    // A value set on the mixer by other means never overflows the percentage.
    EXPECT_EQ(VolumeMath::DecibelToPercent(1000.0f), INT32_MAX);
}

TEST(MixerSettings, EachChannelWritesItsOwnParameterAndSwitchesMute) {
    MixerSettings settings;
    settings.Mixer = NineChannelMixer();
    struct Channel {
        const char* parameter;
        std::function<bool(int32_t)> set;
        std::function<int32_t()> get;
    };
    const Channel channels[] = {
        {"Channel1Volume", [&](int32_t p) { return settings.SetChannel1Volume(p); }, [&] { return settings.GetChannel1Volume(); }},
        {"Channel2Volume", [&](int32_t p) { return settings.SetChannel2Volume(p); }, [&] { return settings.GetChannel2Volume(); }},
        {"Channel3Volume", [&](int32_t p) { return settings.SetChannel3Volume(p); }, [&] { return settings.GetChannel3Volume(); }},
        {"Channel6Volume", [&](int32_t p) { return settings.SetChannel6Volume(p); }, [&] { return settings.GetChannel6Volume(); }},
        {"Channel8Volume", [&](int32_t p) { return settings.SetChannel8Volume(p); }, [&] { return settings.GetChannel8Volume(); }},
        {"Channel9Volume", [&](int32_t p) { return settings.SetChannel9Volume(p); }, [&] { return settings.GetChannel9Volume(); }},
    };
    // Each channel gets another value, 10, 30 and so on up to 110, so a getter reading the wrong
    // channel would return a different number.
    int32_t percent = 10;
    for (const Channel& c : channels) {
        EXPECT_TRUE(c.set(percent));
        EXPECT_EQ(settings.Mixer->Recorded().back().name, c.parameter);
        EXPECT_EQ(c.get(), percent) << c.parameter;
        percent += 20;
    }
    struct Switch {
        const char* parameter;
        std::function<void(bool)> set;
        std::function<bool()> muted;
    };
    const Switch switches[] = {
        {"Channel4Volume", [&](bool m) { settings.SetChannel4Muted(m); }, [&] { return settings.IsChannel4Muted(); }},
        {"Channel5Volume", [&](bool m) { settings.SetChannel5Muted(m); }, [&] { return settings.IsChannel5Muted(); }},
        {"Channel7Volume", [&](bool m) { settings.SetChannel7Muted(m); }, [&] { return settings.IsChannel7Muted(); }},
    };
    for (const Switch& s : switches) {
        s.set(true);
        EXPECT_EQ(settings.Mixer->Recorded().back().name, s.parameter);
        EXPECT_FLOAT_EQ(Written(settings.Mixer), -80.0f);
        EXPECT_TRUE(s.muted());
        s.set(false);
        // Unmuting writes full level and does not bring back an earlier one, so a switch channel
        // keeps no volume of its own.
        EXPECT_FLOAT_EQ(Written(settings.Mixer), 0.0f);
        EXPECT_FALSE(s.muted());
    }
}

TEST(MixerSettings, WithoutAMixerOrAnExposedNameNothingIsWritten) {
    MixerSettings none;
    EXPECT_FALSE(none.SetChannel2Volume(50));
    EXPECT_EQ(none.GetChannel2Volume(), 0);
    EXPECT_TRUE(none.IsChannel5Muted());  // a switch without a mixer reads as muted

    MixerSettings partial;
    partial.Mixer = Object::New<AudioMixer>();
    // Exposes one name, so the same settings object has a working channel 2 and a channel 3 whose
    // writes are refused.
    partial.Mixer->ExposeParameter("Channel2Volume", -6.0206f);
    EXPECT_EQ(partial.GetChannel2Volume(), 50);
    EXPECT_FALSE(partial.SetChannel3Volume(50));
    EXPECT_EQ(partial.GetChannel3Volume(), 0);

    // The settings still hold their reference, but its object is gone. Reads and writes must then
    // act as if no mixer had been set.
    Object::DestroyImmediate(partial.Mixer.get());
    EXPECT_FALSE(partial.SetChannel2Volume(80));
    EXPECT_EQ(partial.GetChannel2Volume(), 0);
}

}  // namespace
}  // namespace orvane
