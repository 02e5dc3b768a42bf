#pragma once

#include <any>

namespace orvane {

// The six listener kinds of a character's animation-event hub (GroundSurfaceEffects). The cue
// listeners receive a new record each event, as std::shared_ptr in the std::any: HitDefinition
// (hit cues), EventRecordB (effect cues), EventRecordC (sound cues), EventRecordD (value cues).
// The action-state base (CharacterState) implements all six as its relay dispatchers.

class IHitCueListener {
public:
    virtual ~IHitCueListener() = default;
    virtual void RaiseRelayEvent1(const std::any& cue) = 0;
};

class IEffectCueListener {
public:
    virtual ~IEffectCueListener() = default;
    virtual void RaiseRelayEvent2(const std::any& cue) = 0;
};

class ISoundCueListener {
public:
    virtual ~ISoundCueListener() = default;
    virtual void RaiseRelayEvent3(const std::any& cue) = 0;
};

class IValueCueListener {
public:
    virtual ~IValueCueListener() = default;
    virtual void RaiseRelayEvent4(const std::any& cue) = 0;
};

class ISignalAListener {
public:
    virtual ~ISignalAListener() = default;
    virtual void RaiseRelayTick1() = 0;
};

class ISignalBListener {
public:
    virtual ~ISignalBListener() = default;
    virtual void RaiseRelayTick2() = 0;
};

}  // namespace orvane
