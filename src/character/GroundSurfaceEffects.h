#pragma once

#include "foundation/character/EventRecordB.h"
#include "foundation/character/EventRecordC.h"
#include "foundation/character/EventRecordD.h"
#include "foundation/character/HitDefinition.h"

#include "engine/core/MonoBehaviour.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace orvane {

// Listeners of the relay's six lists, one method each.
class IHitCueListener {
public:
    virtual ~IHitCueListener() = default;
    virtual void OnHitCue(const std::shared_ptr<HitDefinition>& cue) = 0;
};
class IEffectCueListener {
public:
    virtual ~IEffectCueListener() = default;
    virtual void OnEffectCue(const std::shared_ptr<EventRecordB>& cue) = 0;
};
class ISoundCueListener {
public:
    virtual ~ISoundCueListener() = default;
    virtual void OnSoundCue(const std::shared_ptr<EventRecordC>& cue) = 0;
};
class IValueCueListener {
public:
    virtual ~IValueCueListener() = default;
    virtual void OnValueCue(const std::shared_ptr<EventRecordD>& cue) = 0;
};
class ISignalAListener {
public:
    virtual ~ISignalAListener() = default;
    virtual void OnSignalA() = 0;
};
class ISignalBListener {
public:
    virtual ~ISignalBListener() = default;
    virtual void OnSignalB() = 0;
};

// The animation-event relay on a character's model object: hands each cue record of an animation
// event to every listener of its list (the character's current action state) and relays the two
// signals. Listeners join and leave as states enter and exit. While the component is disabled,
// cues and signals are dropped.
class GroundSurfaceEffects : public engine::MonoBehaviour {
public:
    // Each adds the listener unless it is in the list already.
    void AddListener(IHitCueListener* listener) { Add(HitCueListeners, listener); }
    void AddListener(IEffectCueListener* listener) { Add(EffectCueListeners, listener); }
    void AddListener(ISoundCueListener* listener) { Add(SoundCueListeners, listener); }
    void AddListener(IValueCueListener* listener) { Add(ValueCueListeners, listener); }
    void AddListener(ISignalAListener* listener) { Add(SignalAListeners, listener); }
    void AddListener(ISignalBListener* listener) { Add(SignalBListeners, listener); }
    void RemoveListener(IHitCueListener* listener) { std::erase(HitCueListeners, listener); }
    void RemoveListener(IEffectCueListener* listener) { std::erase(EffectCueListeners, listener); }
    void RemoveListener(ISoundCueListener* listener) { std::erase(SoundCueListeners, listener); }
    void RemoveListener(IValueCueListener* listener) { std::erase(ValueCueListeners, listener); }
    void RemoveListener(ISignalAListener* listener) { std::erase(SignalAListeners, listener); }
    void RemoveListener(ISignalBListener* listener) { std::erase(SignalBListeners, listener); }
    void ClearListeners();

    // The records of the animation events, to every listener of their list in list order.
    void NotifyHitCue(const std::shared_ptr<HitDefinition>& cue);
    void NotifyEffectCue(const std::shared_ptr<EventRecordB>& cue);
    void NotifySoundCue(const std::shared_ptr<EventRecordC>& cue);
    void NotifyValueCue(const std::shared_ptr<EventRecordD>& cue);
    void RaiseSignalA();
    void RaiseSignalB();

    std::vector<IHitCueListener*> HitCueListeners;
    std::vector<IEffectCueListener*> EffectCueListeners;
    std::vector<ISoundCueListener*> SoundCueListeners;
    std::vector<IValueCueListener*> ValueCueListeners;
    std::vector<ISignalAListener*> SignalAListeners;
    std::vector<ISignalBListener*> SignalBListeners;

private:
    template <class L>
    static void Add(std::vector<L*>& list, L* listener) {
        if (listener && std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
    }
    // Calls every listener of a snapshot of the list that is still listed when its turn comes.
    template <class L, class Call>
    void Relay(const std::vector<L*>& list, Call call) {
        if (!isActiveAndEnabled() || list.empty()) return;
        const std::vector<L*> snapshot = list;
        for (L* listener : snapshot)
            if (std::find(list.begin(), list.end(), listener) != list.end()) call(*listener);
    }
};

}  // namespace orvane
