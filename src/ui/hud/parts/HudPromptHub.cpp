/*
 * Opens the prompt windows one at a time and builds the two models as soon as the window each one
 * follows has been tried. Windows is the shared state: StartAsync fills it by enum index, and
 * SetShown and IsShown read it, treating an empty slot as hidden. Once the loop ends, a per-frame
 * subscription copies the gameplay gate into CanShow.
 */
#include "ui/hud/parts/HudPromptHub.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/ModelFactory.h"
#include "ui/hud/prompts/InteractionPromptModel.h"
#include "ui/hud/prompts/StatCompareModel.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::HudPromptHub, HudPromptHub)

namespace orvane {

void HudPromptHub::SetShown(Window window, bool shown) const {
    if (const engine::Ref<engine::GameObject>& object = Windows[window]) object->SetActive(shown);
}

bool HudPromptHub::IsShown(Window window) const {
    const engine::Ref<engine::GameObject>& object = Windows[window];
    return object && object->activeSelf();
}

task::Task<void> HudPromptHub::StartAsync() {
    const engine::Ref<HudPromptHub> self(this);
    // Registration comes before the first await, so the sequencer can reach the hub while its
    // slots are still empty.
    if (const engine::Ref<HudRoot> hud = GlobalGameState::Hud(); hud && hud->manager) hud->manager->promptHub = self;
    for (int i = Compare; i <= TalkB; ++i) {
        engine::Ref<engine::GameObject> window = co_await OpenWindow(self, i);
        // The hub can be destroyed while a window opens; self then tests false, and the routine
        // must stop before touching a member.
        if (!self) co_return;
        Windows[i] = std::move(window);
        // Compare is index 0 and Character index 1, so PromptModel is created while slots 2 to 8
        // are still empty.
        if (i == Compare) {
            ModelFactory<std::shared_ptr<StatCompareModel>> factory(
                [self] { return std::make_shared<StatCompareModel>(*self); });
            StatModel = factory.Get();
        } else if (i == Character) {
            ModelFactory<std::shared_ptr<InteractionPromptModel>> factory(
                [self] { return std::make_shared<InteractionPromptModel>(*self); });
            PromptModel = factory.Get();
        }
    }
    rx::UpdateAsObservable(this)
        .Subscribe([this](const rx::Unit&) {
            if (GlobalGameState::Hud()) CanShow = HudRoot::IsGameplayActive();
        })
        .AddTo(this);
}

task::Task<engine::Ref<engine::GameObject>> HudPromptHub::OpenWindow(engine::Ref<HudPromptHub> self, int index) {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    // Without a HUD the slot stays empty, and the loop still goes on to the remaining windows and
    // models.
    if (!hud || !self) co_return engine::Ref<engine::GameObject>();
    co_return co_await hud->OpenWindowAsync(WindowNames[index], self->transform(), false);
}

void HudPromptHub::Dispose() {
    if (StatModel) StatModel->Dispose();
    if (PromptModel) PromptModel->Dispose();
    Subscriptions.Dispose();
}

}  // namespace orvane
