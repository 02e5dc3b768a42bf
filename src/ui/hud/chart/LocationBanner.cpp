/*
 * Plays a timed banner over the HUD in four steps: show, compose, hide, finish. ShowAsync and
 * Finish form a pair around shared HUD state, namely the sorting order, the banner flag, the
 * transition object and the mute of channel 5. Runs may overlap on one banner, so running_ counts
 * them and only the last Finish restores that state. The text is composed from GameState after the
 * first wait but reaches the screen later, in HideAsync.
 */
#include "ui/hud/chart/LocationBanner.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/localization/StringTableCache.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/chart/HudChartHolder.h"
#include "ui/hud/chart/LocationWatcherHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "localization/StringTable.h"
#include "task/Waits.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/TweenTask.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::LocationBanner, LocationBanner)

namespace orvane {

namespace {

// Looked up again for each use, because the HUD can change or go away during the banner's waits;
// the callers skip their step when it returns none.
engine::Ref<HudPopupSequencer> Manager() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud ? hud->manager : engine::Ref<HudPopupSequencer>();
}

void SetBannerShowing(bool showing) {
    if (const engine::Ref<HudPopupSequencer> manager = Manager(); manager && manager->locationWatcherHost)
        manager->locationWatcherHost->IsBannerShowing = showing;
}

// Also reached from OnDestroy, when the asset manager may already be gone.
void SetChannel5Muted(bool muted) {
    if (AssetManager::HasInstance()) AssetManager::Instance()->Settings().SetChannel5Muted(muted);
}

void SetTransitionShown(bool shown) {
    if (const engine::Ref<HudPopupSequencer> manager = Manager(); manager && manager->transitionObject)
        manager->transitionObject->SetActive(shown);
}

void SetChartShown(bool shown) {
    if (const engine::Ref<HudPopupSequencer> manager = Manager(); manager && manager->chartHolder)
        manager->chartHolder->SetVisible(shown);
}

void SetShown(const engine::Ref<engine::Component>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// The table's entry under the key, or the fallback.
std::string Entry(const engine::Ref<localization::StringTable>& table, const std::string& key, std::string fallback) {
    if (table) {
        if (const localization::StringTableEntry* entry = table->GetEntry(key)) return entry->GetLocalizedString();
    }
    return fallback;
}

}  // namespace

// A full run takes about 8.2 seconds: 1 s of backdrop, 1.2 s until the text, 5 s of hold and a 1 s
// fade. If the banner is destroyed during a wait, the run stops without Finish, and OnDestroy
// gives the mixer channel back instead.
task::Task<void> LocationBanner::PlayAsync() {
    const engine::Ref<LocationBanner> self(this);
    task::Task<void> show = ShowAsync();
    co_await show;
    if (!self) co_return;
    ComposeText();
    task::Task<void> hide = HideAsync();
    co_await hide;
    if (!self) co_return;
    Finish();
}

task::Task<void> LocationBanner::ShowAsync() {
    // Raised before the HUD is touched, so an earlier run that finishes during this one's wait
    // leaves the HUD alone.
    ++running_;
    SetChannel5Muted(true);
    if (const engine::Ref<HudPopupSequencer> manager = Manager()) manager->SetSortingOrder(ShowingSortingOrder);
    SetBannerShowing(true);
    SetTransitionShown(false);
    SetShown(iconA, false);
    SetShown(iconB, false);
    SetShown(textObject, false);
    if (backdrop) {
        // A fade still running from an earlier run would keep lowering the alpha that is set next.
        tween::DOTween::Kill(backdrop.get());
        engine::Color color = backdrop->color();
        // The previous run's fade ends at alpha 0, so the backdrop has to be made opaque again.
        color.a = 1.0f;
        backdrop->set_color(color);
        backdrop->gameObject()->SetActive(true);
    }
    task::Task<void> wait = task::Delay(ShowMilliseconds);
    co_await wait;
}

void LocationBanner::ComposeText() {
    const engine::Ref<localization::StringTable> table = StringTableCache::GetTable(TableName);
    // Two phases make one stage: counts 1 and 2 give stage 1, counts 3 and 4 give stage 2.
    // Multiplying by 0.5 keeps the half that integer division would drop before ceil sees it.
    const auto stage = static_cast<std::int32_t>(std::ceil(GameState::PhaseCount * 0.5));
    const std::string stagePart =
        Entry(table, fmt::format(fmt::runtime(StageKeyFormat), stage), fmt::format(fmt::runtime(StageFallbackFormat), stage));
    const bool first = GameState::DayPhase == 1;
    const std::string phasePart = first ? Entry(table, PhaseKeyA, PhaseFallbackA) : Entry(table, PhaseKeyB, PhaseFallbackB);
    // ShowAsync has hidden both icons, so only the current phase's icon needs turning on.
    SetShown(first ? iconA : iconB, true);
    // Only stored here; HideAsync puts it on screen after its delay. With the fallbacks, phase
    // count 3 and day phase 1 give "Day 2 - Daytime".
    composedText = stagePart + Separator + phasePart;
    if (AssetManager::HasInstance()) {
        const auto sound = first ? AssetManager::Instance()->GetAssetSlot76() : AssetManager::Instance()->GetAssetSlot75();
        if (sound) SoundHelper::PlayInterfaceSound(sound);
    }
    SetChartShown(true);
}

task::Task<void> LocationBanner::HideAsync() {
    const engine::Ref<LocationBanner> self(this);
    task::Task<void> textDelay = task::Delay(TextDelayMilliseconds);
    co_await textDelay;
    if (!self) co_return;
    SetShown(textObject, true);
    if (bannerText) bannerText->set_text(composedText);
    task::Task<void> hold = task::Delay(HoldMilliseconds);
    co_await hold;
    // Without a backdrop there is nothing to fade, but PlayAsync still goes on to Finish.
    if (!self || !backdrop) co_return;
    tween::DOTween::Kill(backdrop.get());
    task::Task<void> fade = tween::ToTask(tween::DOFade(backdrop.get(), 0.0f, FadeSeconds));
    // Nothing of the banner is used after this wait; PlayAsync checks that it still exists.
    co_await fade;
}

void LocationBanner::Finish() {
    // An earlier banner that ends while a later one shows leaves the HUD to the later one.
    if (running_ > 0) --running_;
    // With two runs overlapping, the first Finish lowers the count from 2 to 1 and returns here;
    // the second reaches 0 and restores the HUD.
    if (running_ > 0) return;
    SetBannerShowing(false);
    if (const engine::Ref<HudPopupSequencer> manager = Manager()) manager->SetSortingOrder(0);
    SetTransitionShown(true);
    SetChartShown(false);
    SetChannel5Muted(false);
    // The location watcher shows this notice window when it sees the phase change; the end of the
    // banner takes it away.
    if (const engine::Ref<HudPopupSequencer> manager = Manager(); manager && manager->locationWatcherHost)
        manager->locationWatcherHost->SetWindowVisible(false);
}

void LocationBanner::OnDestroy() {
    // An idle banner holds no mute, so its destruction leaves the channel as it is.
    if (running_ == 0) return;
    running_ = 0;
    SetChannel5Muted(false);
}

void LocationBanner::DescribeFields(engine::Fields<LocationBanner>& f) {
    f("bannerText", &LocationBanner::bannerText)("textObject", &LocationBanner::textObject)(
        "iconB", &LocationBanner::iconB)("iconA", &LocationBanner::iconA)("backdrop", &LocationBanner::backdrop);
}

}  // namespace orvane
