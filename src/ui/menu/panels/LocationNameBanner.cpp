/*
 * Shows the name of the map that belongs to the active scene, with a day and phase text, once per
 * change of scene name. A per-frame subscription made in Start asks ShouldShow and then calls
 * Show, which stores the scene name in LastSceneName; that stored name keeps the gate shut until
 * the scene changes. Independently, Update switches off each part whose animation has ended.
 */
#include "ui/menu/panels/LocationNameBanner.h"

#include "boot/scenes/SceneDirector.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "presentation/localization/StringTableCache.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "localization/LocalizationSettings.h"
#include "localization/StringTable.h"
#include "rx/ObservableTriggers.h"

#include <fmt/format.h>

#include <cmath>

ENGINE_REGISTER_TYPE_NAMED(orvane::LocationNameBanner, LocationNameBanner)

namespace orvane {
namespace {

// The entry's text, or none when the table or the entry is missing.
const localization::StringTableEntry* EntryOf(const engine::Ref<localization::StringTable>& table, const std::string& key) {
    return table ? table->GetEntry(key) : nullptr;
}

}  // namespace

std::string LocationNameBanner::MapName(const MapData& row) {
    const auto table = localization::LocalizationSettings::StringDatabase().GetTable(
        localization::TableReference(MapNameTable));
    if (const auto* entry = EntryOf(table, std::to_string(row->Id()))) return entry->GetLocalizedString();
    return std::string(MapData::Text(row->Name()));
}

void LocationNameBanner::Start() {
    // AddTo ties the subscription to this component, which matters because both lambdas capture
    // this.
    rx::UpdateAsObservable(this)
        .Where([this](const rx::Unit&) { return ShouldShow(); })
        .Subscribe([this](const rx::Unit&) { Show(); })
        .AddTo(this);
}

bool LocationNameBanner::ShouldShow() const {
    if (!SceneDirector::HasInstance()) return false;
    // An empty LastSceneName means nothing was shown yet, so the first scene passes. The name is
    // stored only in Show, so a banner held back by the tests below is delayed, not lost.
    if (!LastSceneName.empty() && LastSceneName == SceneDirector::Instance()->ActiveSceneName()) return false;
    if (GameState::PhaseCount == 0) return false;
    return !EventScriptPlayer::IsPlaying();
}

bool LocationNameBanner::MatchesScene(const MapData& row) const {
    return MapData::Text(row->SceneName()) == LastSceneName || MapData::Text(row->SceneNameAlt()) == LastSceneName;
}

void LocationNameBanner::Show() {
    // Stored before the search because MatchesScene compares against it. It is also stored when no
    // row matches, so a scene without a map row is not searched again every frame.
    LastSceneName = SceneDirector::HasInstance() ? SceneDirector::Instance()->ActiveSceneName() : std::string();
    const MapData row = MasterDataHost::Instance()->Find<MapData>([this](const MapData& r) { return MatchesScene(r); });
    if (row) {
        if (NameText) NameText->set_text(MapName(row));
        if (FirstPart) FirstPart->gameObject()->SetActive(true);
        if (SecondPart) SecondPart->gameObject()->SetActive(true);
        if (Element) Element->Play();
    } else {
        if (NameText) NameText->set_text("");
        if (FirstPart) FirstPart->gameObject()->SetActive(false);
    }
    // Written whether or not a map row was found.
    if (PeriodText) PeriodText->set_text(BuildPeriodText());
}

std::string LocationNameBanner::BuildPeriodText() const {
    const auto table = StringTableCache::GetTable(PeriodTable);
    // Two phases make a day, rounded up: counts 1 and 2 give day 1, and count 3 gives ceil(1.5) =
    // 2.
    const auto day = static_cast<int32_t>(std::ceil(static_cast<double>(GameState::PhaseCount) * 0.5));
    std::string dayPart;
    if (const auto* entry = EntryOf(table, fmt::format(fmt::runtime(DayKeyFormat), day))) dayPart = entry->GetLocalizedString();
    else dayPart = fmt::format(fmt::runtime(DayFallbackFormat), day);
    // Any DayPhase other than 1 counts as the second phase.
    const bool first = GameState::DayPhase == 1;
    std::string phasePart;
    if (const auto* entry = EntryOf(table, first ? FirstPhaseKey : SecondPhaseKey)) phasePart = entry->GetLocalizedString();
    else phasePart = first ? FirstPhaseFallback : SecondPhaseFallback;
    // With PhaseCount 3, DayPhase 1 and no table entries, the result is "Day 2 Morning".
    return dayPart + std::string(PeriodSeparator) + phasePart;
}

void LocationNameBanner::HideFinishedParts() {
    for (const engine::Ref<engine::Animator>& part : {FirstPart, SecondPart}) {
        if (!part || !part->gameObject()->activeSelf()) continue;
        // The normalized time reaches 1 when the state has played through once. Show activates the
        // parts again for the next scene.
        if (part->GetCurrentAnimatorStateInfo(0).normalizedTime() >= 1.0f) part->gameObject()->SetActive(false);
    }
}

void LocationNameBanner::PlayAnimatedPart(std::string_view animation, engine::PlayMode mode) {
    if (Element) Element->Play(animation, mode);
}

}  // namespace orvane
