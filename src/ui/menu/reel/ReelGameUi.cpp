/*
 * Connects the minigame's controller to the screen in both directions. Bind gives the controller a
 * reference to this object and subscribes to its phase changes, which reach the panel through
 * ApplyPhase; calls from the game go the other way, through the view overrides to the panel. The
 * subscriptions are held here and released on destruction.
 */
#include "ui/menu/reel/ReelGameUi.h"

#include "flow/minigame/ReelGameController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/menu/reel/ReelGamePanel.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void ReelGameUi::Bind() {
    const engine::Ref<ReelGameController> game = GlobalGameState::ReelGame();
    if (!game) return;
    game->Ui = engine::Ref<ReelGameUi>(this);
    const engine::Ref<ReelGameUi> self(this);
    // Covers the phases by number, so it relies on their values running from 0 without gaps and on
    // Exit being the last.
    for (std::int32_t value = 0; value <= static_cast<std::int32_t>(ReelGamePhase::Exit); ++value) {
        const auto phase = static_cast<ReelGamePhase>(value);
        subscriptions.Add(game->ModeChanged()
                              .Where([phase](const ReelGamePhase& published) { return published == phase; })
                              .Subscribe([self, phase](const ReelGamePhase&) {
                                  // The phase is captured by value, so each subscription keeps its
                                  // own; self and panel are checked at delivery, not at binding.
                                  if (self && self->panel) self->panel->ApplyPhase(phase);
                              }));
    }
}

void ReelGameUi::SetStripIndex(std::int32_t index) {
    if (panel) panel->ScrollTo(index);
}

void ReelGameUi::SetDigit(std::int32_t slot, std::int32_t digit) {
    if (panel) panel->SetDigit(slot, digit);
}

float ReelGameUi::StopGauge() { return panel ? panel->StopAndGetX() : 0.0f; }

void ReelGameUi::StartTimedPanel(std::int32_t amount, float seconds) {
    if (panel) panel->PlayEffect(amount, seconds);
}

task::Task<void> ReelGameUi::RunPanelSequenceAsync(YakuData row, std::int32_t amount) {
    if (!panel) co_return;
    co_await panel->PlayAsync(std::move(row), amount);
}

bool ReelGameUi::IsPanelReady() const { return panel && panel->Ready; }

bool ReelGameUi::IsSubPanelBusy() const { return panel && panel->IsCounterBusy(); }

void ReelGameUi::DescribeFields(engine::Fields<ReelGameUi>& f) { f("panel", &ReelGameUi::panel); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ReelGameUi, ReelGameUi)
