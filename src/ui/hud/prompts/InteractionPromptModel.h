#pragma once

#include "engine/core/Ref.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>

namespace orvane {

class CharacterBase;
class EventScriptHolder;
class HudPromptHub;
class PlayerController;
class ProximityObject;

// Decides every frame which of the prompt hub's windows show, and publishes what they are about:
// the character the player acts through, the script holder in reach (plain, or listed when the
// quest tracker has an open entry for its owner) and the event point in reach.
class InteractionPromptModel {
public:
    // Subscribes Tick to every frame; the hub is not kept (each tick fetches it anew).
    explicit InteractionPromptModel(HudPromptHub& hub);
    ~InteractionPromptModel() { subscriptions_.Dispose(); }
    InteractionPromptModel(const InteractionPromptModel&) = delete;
    InteractionPromptModel& operator=(const InteractionPromptModel&) = delete;

    engine::Ref<PlayerController> Player;
    rx::ReactiveProperty<engine::Ref<CharacterBase>> CurrentCharacter;
    rx::ReactiveProperty<engine::Ref<EventScriptHolder>> PlainTarget;
    rx::ReactiveProperty<engine::Ref<EventScriptHolder>> ListedTarget;
    int32_t ListedId = -1;
    rx::ReactiveProperty<engine::Ref<ProximityObject>> Proximity;

    void Tick();
    // Whether the holder has a runnable script for the active body (or for no body).
    static bool CanInteractWith(const engine::Ref<EventScriptHolder>& holder);
    // With an active body, whether the current event point can be used.
    bool CanUseProximity(const engine::Ref<ProximityObject>& point) const;
    void UpdateTalkPrompts(HudPromptHub& hub, const engine::Ref<EventScriptHolder>& holder);
    const engine::Ref<EventScriptHolder>& CachedTalkTarget() const { return cachedTalkTarget_; }
    bool IsDisposed() const { return subscriptions_.IsDisposed(); }
    // Forgets the talk target and ends the per-frame tick.
    void Dispose();

private:
    static void HideAll(HudPromptHub& hub);

    rx::CompositeDisposable subscriptions_;
    engine::Ref<EventScriptHolder> cachedTalkTarget_;
};

}  // namespace orvane
