/*
 * Fans animation cues and signals out to six separate listener lists. Each Notify or Raise method
 * hands its list and a small callback to Relay, which walks a copy of the list, so listeners may
 * join or leave while they are being told.
 */
#include "character/GroundSurfaceEffects.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

// Called from inside a callback, this also stops the rest of that relay, because Relay looks each
// listener up in the live list first.
void GroundSurfaceEffects::ClearListeners() {
    HitCueListeners.clear();
    EffectCueListeners.clear();
    SoundCueListeners.clear();
    ValueCueListeners.clear();
    SignalAListeners.clear();
    SignalBListeners.clear();
}

// Capturing cue by reference is enough, since Relay runs the callback before it returns.
void GroundSurfaceEffects::NotifyHitCue(const std::shared_ptr<HitDefinition>& cue) {
    Relay(HitCueListeners, [&cue](IHitCueListener& l) { l.OnHitCue(cue); });
}

void GroundSurfaceEffects::NotifyEffectCue(const std::shared_ptr<EventRecordB>& cue) {
    Relay(EffectCueListeners, [&cue](IEffectCueListener& l) { l.OnEffectCue(cue); });
}

void GroundSurfaceEffects::NotifySoundCue(const std::shared_ptr<EventRecordC>& cue) {
    Relay(SoundCueListeners, [&cue](ISoundCueListener& l) { l.OnSoundCue(cue); });
}

void GroundSurfaceEffects::NotifyValueCue(const std::shared_ptr<EventRecordD>& cue) {
    Relay(ValueCueListeners, [&cue](IValueCueListener& l) { l.OnValueCue(cue); });
}

void GroundSurfaceEffects::RaiseSignalA() {
    Relay(SignalAListeners, [](ISignalAListener& l) { l.OnSignalA(); });
}

void GroundSurfaceEffects::RaiseSignalB() {
    Relay(SignalBListeners, [](ISignalBListener& l) { l.OnSignalB(); });
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::GroundSurfaceEffects, GroundSurfaceEffects)
