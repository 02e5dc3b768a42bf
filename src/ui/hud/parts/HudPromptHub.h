#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"
#include "task/Task.h"

#include <array>
#include <memory>

namespace orvane {

class InteractionPromptModel;
class StatCompareModel;

// The HUD part that owns the field prompts: it opens the nine prompt windows, makes the two models
// that decide what they show, and keeps a per-frame copy of the gameplay gate.
class HudPromptHub : public engine::MonoBehaviour {
public:
    // The nine windows in the order they open.
    enum Window : int { Compare, Character, Interact, ListedTarget, Proximity, ProximityAction, Self, TalkA, TalkB };
    static constexpr std::array<const char*, 9> WindowNames{
        "HudPromptCompare",   "HudPromptCharacter", "HudPromptInteract", "HudPromptListed", "HudPromptProximity",
        "HudPromptProximityAction", "HudPromptSelf", "HudPromptTalkA", "HudPromptTalkB"};

    // What the part's models subscribed besides their own containers; ended by the HUD's teardown.
    rx::CompositeDisposable Subscriptions;
    std::shared_ptr<StatCompareModel> StatModel;
    std::shared_ptr<InteractionPromptModel> PromptModel;
    std::array<engine::Ref<engine::GameObject>, 9> Windows;
    // The gate as it stood this frame (true until the first frame after start).
    bool CanShow = true;

    // Shows or hides one window; nothing while it is absent.
    void SetShown(Window window, bool shown) const;
    void SetCompareWindowShown(bool shown) const { SetShown(Compare, shown); }
    void SetCharacterPromptShown(bool shown) const { SetShown(Character, shown); }
    void SetInteractPromptShown(bool shown) const { SetShown(Interact, shown); }
    void SetListedTargetPromptShown(bool shown) const { SetShown(ListedTarget, shown); }
    void SetProximityPromptShown(bool shown) const { SetShown(Proximity, shown); }
    void SetProximityActionPromptShown(bool shown) const { SetShown(ProximityAction, shown); }
    void SetSelfPromptShown(bool shown) const { SetShown(Self, shown); }
    void SetTalkPromptAShown(bool shown) const { SetShown(TalkA, shown); }
    void SetTalkPromptBShown(bool shown) const { SetShown(TalkB, shown); }
    // The window's own active flag; false while it is absent.
    bool IsShown(Window window) const;
    bool IsCompareWindowShown() const { return IsShown(Compare); }
    bool IsInteractPromptShown() const { return IsShown(Interact); }

    // Registers, opens the windows one after another, makes the models and follows the gate.
    task::Task<void> StartAsync();
    // Ends both models (the HUD's teardown).
    void Dispose();

protected:
    void Start() override { StartAsync().Forget(); }
    void OnDestroy() override { Subscriptions.Dispose(); }

private:
    static task::Task<engine::Ref<engine::GameObject>> OpenWindow(engine::Ref<HudPromptHub> self, int index);
};

}  // namespace orvane
