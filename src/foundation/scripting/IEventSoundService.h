#pragma once

#include "foundation/scripting/IEventServiceDisposal.h"

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

// The event scripts' service for music, sound effects, voices and four mixer channels. Operations
// are declared in their place in the interface (the number before each); places 0, 4, 5, 12 and 13
// hold nothing that a script calls. Every operation returns a step: the empty one, except a voice
// that waits. An operation left out by an implementation does nothing.
// The script commands name some of them otherwise: PlaySound is PlayEffect, StopMusic (name, seconds)
// is FadeOutMusicIfLoaded, StopSound is StopEffect, StopVoice (name) is StopVoiceNamed,
// SetChannelNVolume is FadeChannelNVolume (FadeMusicVolume for channel 2) and RestoreChannelNVolume
// is ResetChannelNVolume (ResetMusicVolume for channel 2).
class IEventSoundService : public IEventServiceDisposal {
public:
    virtual ~IEventSoundService() = default;

    // 1. The arguments given as -1 by the commands are ignored.
    virtual std::shared_ptr<IEventStep> PlayMusic(const std::string& /*name*/, float /*volumePercent*/, float /*delay*/,
                                                  float /*ignored*/, float /*fadeInLength*/, float /*ignored2*/,
                                                  float /*startPosition*/) {
        return EmptyEventStep::Instance();
    }
    // 2.
    virtual std::shared_ptr<IEventStep> PlayEffect(const std::string& /*name*/, float /*volumePercent*/, float /*delay*/,
                                                   float /*ignored*/, float /*fadeInLength*/, float /*fadeOutLength*/,
                                                   float /*startPosition*/) {
        return EmptyEventStep::Instance();
    }
    // 3.
    virtual std::shared_ptr<IEventStep> PlayVoice(const std::string& /*name*/, float /*volumePercent*/, float /*delay*/,
                                                  float /*ignored*/, float /*fadeInLength*/, float /*startPosition*/,
                                                  bool /*waitForEnd*/) {
        return EmptyEventStep::Instance();
    }
    // 6.
    virtual std::shared_ptr<IEventStep> FadeOutMusic(float /*duration*/) { return EmptyEventStep::Instance(); }
    // 7.
    virtual std::shared_ptr<IEventStep> FadeOutMusicIfLoaded(const std::string& /*name*/, float /*duration*/) {
        return EmptyEventStep::Instance();
    }
    // 8.
    virtual std::shared_ptr<IEventStep> StopAllEffects() { return EmptyEventStep::Instance(); }
    // 9.
    virtual std::shared_ptr<IEventStep> StopEffect(const std::string& /*name*/) { return EmptyEventStep::Instance(); }
    // 10.
    virtual std::shared_ptr<IEventStep> StopVoice() { return EmptyEventStep::Instance(); }
    // 11.
    virtual std::shared_ptr<IEventStep> StopVoiceNamed(const std::string& /*name*/) { return EmptyEventStep::Instance(); }
    // 14. Percent of the volume saved at the script's start.
    virtual std::shared_ptr<IEventStep> FadeMusicVolume(int32_t /*percent*/, float /*duration*/) {
        return EmptyEventStep::Instance();
    }
    // 15.
    virtual std::shared_ptr<IEventStep> ResetMusicVolume(float /*duration*/) { return EmptyEventStep::Instance(); }
    // 16.
    virtual std::shared_ptr<IEventStep> FadeChannel1Volume(int32_t /*percent*/, float /*duration*/) {
        return EmptyEventStep::Instance();
    }
    // 17.
    virtual std::shared_ptr<IEventStep> ResetChannel1Volume(float /*duration*/) { return EmptyEventStep::Instance(); }
    // 18.
    virtual std::shared_ptr<IEventStep> FadeChannel6Volume(int32_t /*percent*/, float /*duration*/) {
        return EmptyEventStep::Instance();
    }
    // 19.
    virtual std::shared_ptr<IEventStep> ResetChannel6Volume(float /*duration*/) { return EmptyEventStep::Instance(); }
    // 20. An absolute percent, not a share of the saved volume.
    virtual std::shared_ptr<IEventStep> FadeChannel9Volume(int32_t /*percent*/, float /*duration*/) {
        return EmptyEventStep::Instance();
    }
};

}  // namespace orvane
