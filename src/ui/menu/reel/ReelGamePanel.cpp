/*
 * Turns each phase into visibility changes on the views, and hands digits, strip moves, gauge
 * stops, money counts and the result sequence to the view concerned. Most phase actions change
 * just a few views and leave the others as the phase before left them, so their order matters.
 * Ready ties two steps together: the stake phase clears it, and the result sequence, given this
 * panel as its owner, sets it when it ends.
 */
#include "ui/menu/reel/ReelGamePanel.h"

#include "ui/menu/reel/ReelGameGauge.h"
#include "ui/menu/reel/ReelGameMenuPanel.h"
#include "ui/menu/reel/ReelMoneyCounter.h"
#include "ui/menu/reel/ReelResultPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {

void SetObjectActive(const engine::Component* view, bool active) {
    if (view && view->gameObjectPtr()) view->gameObjectPtr()->SetActive(active);
}

}  // namespace

void ReelGamePanel::ScrollTo(std::int32_t index) {
    if (menu) menu->SetStripIndex(index);
}

void ReelGamePanel::SetDigit(std::int32_t slot, std::int32_t digit) {
    if (menu) menu->SetDigit(slot, digit);
}

float ReelGamePanel::StopAndGetX() { return gauge ? gauge->Stop() : 0.0f; }

void ReelGamePanel::PlayEffect(std::int32_t amount, float seconds) {
    if (counter) counter->AddAnimated(amount, seconds);
}

task::Task<void> ReelGamePanel::PlayAsync(YakuData row, std::int32_t amount) {
    if (!result) co_return;
    co_await result->ShowResultAsync(std::move(row), amount, engine::Ref<ReelGamePanel>(this));
}

bool ReelGamePanel::IsCounterBusy() const { return counter && counter->IsBusy(); }

void ReelGamePanel::ApplyPhase(ReelGamePhase phase) {
    switch (phase) {
        case ReelGamePhase::None: ShowIdle(); break;
        case ReelGamePhase::BetEntry: ShowBetEntry(); break;
        case ReelGamePhase::QuitPrompt: ShowQuitPrompt(); break;
        case ReelGamePhase::BetConfirm: ShowBetConfirm(); break;
        case ReelGamePhase::Stake: ShowStake(); break;
        case ReelGamePhase::Gauge: ShowGauge(); break;
        case ReelGamePhase::Roll: ShowRoll(); break;
        case ReelGamePhase::Result: ShowResult(); break;
        case ReelGamePhase::AfterResult: ShowAfterResult(); break;
        case ReelGamePhase::ContinuePrompt: ShowContinuePrompt(); break;
        case ReelGamePhase::Exit: ShowExit(); break;
    }
}

void ReelGamePanel::ShowIdle() { SetResultActive(false); }

void ReelGamePanel::ShowBetEntry() {
    HideResultViews();
    if (counter) {
        // Draws the values the counter already holds; the wallet isn't read again here.
        counter->Redraw();
        SetObjectActive(counter.get(), true);
    }
    SetBaseActive(false);
    SetMenuActive(true);
    // Restores the parts that HideAll switched off in the quit prompt or stake phase.
    if (menu) menu->ShowBetParts();
}

void ReelGamePanel::ShowQuitPrompt() {
    if (menu) menu->HideAll();
    SetMenuActive(false);
    SetBaseActive(true);
}

void ReelGamePanel::ShowBetConfirm() {
    // Doesn't switch the menu's object on, so it relies on ShowBetEntry having done that.
    if (menu) menu->ShowMenu();
}

void ReelGamePanel::ShowStake() {
    // Cleared before the round's result sequence runs; otherwise the flag left by the last round
    // would read as this one having finished.
    Ready = false;
    HideResultViews();
    if (menu) menu->HideAll();
    SetMenuActive(false);
}

void ReelGamePanel::ShowGauge() {
    SetGaugeActive(true);
    if (gauge) gauge->StartSweep();
}

// Until this phase the gauge stays on screen, with the needle where Stop left it.
void ReelGamePanel::ShowRoll() { SetGaugeActive(false); }

// Switches on the container alone; the digits, banner and prompt appear as PlayAsync runs.
void ReelGamePanel::ShowResult() { SetResultActive(true); }

void ReelGamePanel::ShowContinuePrompt() {
    HideResultViews();
    SetBaseActive(true);
}

void ReelGamePanel::ShowExit() {
    SetBaseActive(false);
    SetResultActive(false);
    gameObject()->SetActive(false);
}

void ReelGamePanel::SetBaseActive(bool active) { SetObjectActive(base.get(), active); }
void ReelGamePanel::SetResultActive(bool active) { SetObjectActive(result.get(), active); }
void ReelGamePanel::SetMenuActive(bool active) { SetObjectActive(menu.get(), active); }
void ReelGamePanel::SetGaugeActive(bool active) { SetObjectActive(gauge.get(), active); }

void ReelGamePanel::DescribeFields(engine::Fields<ReelGamePanel>& f) {
    f("base", &ReelGamePanel::base)("menu", &ReelGamePanel::menu)("gauge", &ReelGamePanel::gauge)(
        "result", &ReelGamePanel::result)("counter", &ReelGamePanel::counter);
}

void ReelGamePanel::HideResultViews() {
    // The contents go off as well as the object, so the next ShowResult starts without the last
    // round's banner or digits.
    if (result) result->HideAll();
    SetResultActive(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ReelGamePanel, ReelGamePanel)
