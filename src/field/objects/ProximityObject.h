#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Renderer.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <string>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class EventScriptAsset;

// An event point of the field: a sphere trigger with a marker that plays its script when the player
// interacts with it. The HUD's interaction markers ask whether interaction is possible. While
// watching, it shows its marker and trigger only while no script plays and no battle runs.
class ProximityObject : public engine::MonoBehaviour {
public:
    engine::Ref<EventScriptAsset> Script;
    // The interaction area; may be missing.
    engine::Ref<engine::SphereCollider> Trigger;
    bool WatchVisibility = false;
    // The marker's renderer; the object shown and hidden is its parent. May be missing.
    engine::Ref<engine::Renderer> Marker;
    // A residual-thoughts quest row id, read by the HUD.
    int32_t QuestId = 0;
    // The HUD shows the proximity prompt for it (else the action prompt while a body is active).
    bool ShowsPrompt = false;
    rx::CompositeDisposable Subscriptions;

    // Twice the trigger's radius plus its centre's height: where the HUD marker stands.
    float GetMarkerHeight() const;
    float MarkerHeight() const { return GetMarkerHeight(); }
    int32_t GetQuestId() const { return QuestId; }
    // Enables the trigger, shows the marker's renderer unless a quest is active, and, when watching,
    // runs UpdateVisibility every frame.
    void OnEnable() override;
    // Disables the trigger and ends the per-frame work.
    void OnDisable() override;
    void OnDestroy() override;
    // Plays the script (the event player is made when missing) when CanInteract allows.
    void Interact();
    // Enabled, no scene switch, no script playing, no battle in progress.
    bool CanInteract() const;
    // QuestId becomes the id of the last quest row that names this object; unchanged without one.
    void SetQuestByName(const std::string& name);
    // The per-frame step: the marker shows while a quest holds it during a script; an active quest
    // changes nothing; a playing script or a battle hides the marker and the trigger, else both show.
    // A missing marker or trigger is skipped.
    void UpdateVisibility();

    static void DescribeFields(engine::Fields<ProximityObject>& f);

private:
    void SetMarkerShown(bool shown) const;
    void SetTriggerEnabled(bool enabled) const;
};

}  // namespace orvane
