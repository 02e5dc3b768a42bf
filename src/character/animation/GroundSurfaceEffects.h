#pragma once

#include "character/animation/CueListeners.h"
#include "character/animation/CueReader.h"
#include "foundation/core/collections/ListenerList.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Component;
class Renderer;
}  // namespace engine

namespace orvane {

class EventRecordB;
class EventRecordC;
class EventRecordD;
class HitDefinition;

// The receiver of the animation events on a character's model (the object with the Animator):
// turns cue events into new cue records for its listeners (the character's current state),
// relays two signals, shows, hides, detaches or copies one attached object, and plays the
// character's footsteps. Cue events and signals are dropped while the component is disabled.
class GroundSurfaceEffects : public engine::MonoBehaviour {
public:
    // The ground the footsteps find: on this tag, through a ray against the ground layer.
    static constexpr const char* GroundTag = "Ground";
    static constexpr float GroundRayLength = 5.0f;
    // The texture of the ground material whose alpha marks where the step effect shows.
    static constexpr const char* SurfaceMaskProperty = "_SurfaceMask";
    static constexpr const char* StepEffectName = "StepDust";
    static constexpr float StepEffectAlpha = 0.5f;
    // The animator states the animated copies play.
    static constexpr const char* CopyStateA = "CopyA";
    static constexpr const char* CopyStateB = "CopyB";

    engine::Ref<engine::GameObject> AttachedObject;

    // Each adds the listener to its own list unless it is there already.
    void AddListener(IHitCueListener* listener) { hitCueListeners_.Add(listener); }
    void AddListener(IEffectCueListener* listener) { effectCueListeners_.Add(listener); }
    void AddListener(ISoundCueListener* listener) { soundCueListeners_.Add(listener); }
    void AddListener(IValueCueListener* listener) { valueCueListeners_.Add(listener); }
    void AddListener(ISignalAListener* listener) { signalAListeners_.Add(listener); }
    void AddListener(ISignalBListener* listener) { signalBListeners_.Add(listener); }
    void RemoveListener(IHitCueListener* listener) { hitCueListeners_.Remove(listener); }
    void RemoveListener(IEffectCueListener* listener) { effectCueListeners_.Remove(listener); }
    void RemoveListener(ISoundCueListener* listener) { soundCueListeners_.Remove(listener); }
    void RemoveListener(IValueCueListener* listener) { valueCueListeners_.Remove(listener); }
    void RemoveListener(ISignalAListener* listener) { signalAListeners_.Remove(listener); }
    void RemoveListener(ISignalBListener* listener) { signalBListeners_.Remove(listener); }
    void ClearListeners();

    const ListenerList<IHitCueListener>& HitCueListeners() const { return hitCueListeners_; }
    const ListenerList<IEffectCueListener>& EffectCueListeners() const { return effectCueListeners_; }
    const ListenerList<ISoundCueListener>& SoundCueListeners() const { return soundCueListeners_; }
    const ListenerList<IValueCueListener>& ValueCueListeners() const { return valueCueListeners_; }
    const ListenerList<ISignalAListener>& SignalAListeners() const { return signalAListeners_; }
    const ListenerList<ISignalBListener>& SignalBListeners() const { return signalBListeners_; }

    // --- animation events ---
    // Each parses its text into a new record and hands it to its listeners, in order; text that
    // is no valid cue is logged as an error and reaches no listener.
    void OnHitCueEvent(const std::string& text);
    void OnEffectCueEvent(const std::string& text);
    void OnSoundCueEvent(const std::string& text);
    void OnValueCueEvent(const std::string& text);
    void RaiseSignalA();
    void RaiseSignalB();
    // Hand a ready record to every listener of its list, in order (what the cue events do after
    // parsing). Nothing while disabled or for a null record.
    void NotifyHitCue(const std::shared_ptr<HitDefinition>& cue) const;
    void NotifyEffectCue(const std::shared_ptr<EventRecordB>& cue) const;
    void NotifySoundCue(const std::shared_ptr<EventRecordC>& cue) const;
    void NotifyValueCue(const std::shared_ptr<EventRecordD>& cue) const;
    // Nothing without an attached object.
    void ShowObject();
    void HideObject();
    // Unparents the attached object into the active scene, where it stays.
    void DetachObject();
    // A copy of the attached object at the parent's position and rotation, activated.
    void SpawnCopy();
    // A copy at the parent's position, unrotated, playing animator state A (B).
    void SpawnAnimatedCopyA();
    void SpawnAnimatedCopyB();

    // A new record from cue text; null (after an error log) for text that is no valid cue.
    template <class Cue>
    static std::shared_ptr<Cue> TryParseCue(std::string_view text) {
        std::string error;
        std::shared_ptr<Cue> cue = CueReader::Read<Cue>(text, error);
        if (!cue) engine::Debug::LogError("GroundSurfaceEffects: " + error);
        return cue;
    }

    // --- sounds and footsteps of a character, given one of its components ---
    static void PlayCueSoundA(const engine::Component& component);
    static void PlayCueSoundB(const engine::Component& component);
    // The footstep of most action states: the step effect where the ground marks it, then the
    // surface sound of table B.
    static void PlayFootstep(const engine::Component& component);
    // The footstep that plays the step-effect sound instead of the surface sound where the effect
    // shows, and the surface sound of table A elsewhere.
    static void PlayStepWithEffectSound(const engine::Component& component);
    // Spawns the step effect at point when the renderer's surface mask has alpha of at least 0.5
    // at the texture coordinate; true then.
    static bool TrySpawnStepEffect(const engine::Component& component, const engine::Renderer& renderer,
                                   const engine::Vector3& point, const engine::Vector2& textureCoordinate,
                                   const engine::Vector3& scale);
    static void PlaySurfaceSoundA(const engine::Component& component, int32_t surfaceId);
    static void PlaySurfaceSoundB(const engine::Component& component, int32_t surfaceId);

    static void DescribeFields(engine::Fields<GroundSurfaceEffects>& f) {
        f("AttachedObject", &GroundSurfaceEffects::AttachedObject);
    }
    static void RegisterMessages(engine::MessageTable<GroundSurfaceEffects>& m);

private:
    // Hands the cue, wrapped, to each listener (nothing while disabled or without a cue).
    template <class Cue, class Listener, class Call>
    void Relay(const std::shared_ptr<Cue>& cue, const ListenerList<Listener>& listeners, Call call) const {
        if (!enabled() || !cue) return;
        const std::any payload = cue;
        listeners.Notify([&](Listener& listener) { call(listener, payload); });
    }
    static int32_t SurfaceMaskPropertyId();
    static void Footstep(const engine::Component& component, bool withEffectSound);
    engine::Ref<engine::GameObject> SpawnCopyAt(bool keepRotation);
    void SpawnAnimatedCopy(const char* state);

    static inline std::optional<int32_t> surfaceMaskPropertyId_;

    ListenerList<IHitCueListener> hitCueListeners_;
    ListenerList<IEffectCueListener> effectCueListeners_;
    ListenerList<ISoundCueListener> soundCueListeners_;
    ListenerList<IValueCueListener> valueCueListeners_;
    ListenerList<ISignalAListener> signalAListeners_;
    ListenerList<ISignalBListener> signalBListeners_;
};

}  // namespace orvane
