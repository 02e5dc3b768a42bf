/*
 * Builds a list of distinct areas from the map rows, works out which of them have something
 * available, and names the area of the active scene. Refresh picks one of two sets of scene names,
 * loads the definitions of that set and fills the availability rows. An area also counts as
 * available through its connectors, the sub areas that map relations join to it. Master data is
 * looked up at each use, and an absent host reads as no rows. Loaded handles stay cached between
 * refreshes until Release.
 */
#include "ui/info/area/AreaNameResolver.h"

#include "boot/AssetAddress.h"
#include "field/area/AreaDefinitionAsset.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/core/text/TextUtil.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "ui/info/text/MenuTextKeys.h"
#include "ui/menu/save/SaveSlotButton.h"
#include "ui/menu/save/SaveSlotLabelTexts.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvane {

namespace {

MasterDataHost* Host() { return MasterDataHost::HasInstance() ? MasterDataHost::Instance().get() : nullptr; }

std::vector<MapRelationData> RelationsOf(int32_t mapId) {
    std::vector<MapRelationData> found;
    const MasterDataHost* host = Host();
    const auto all = host ? host->GetAll<MapRelationData>() : nullptr;
    if (!all) return found;
    for (const MapRelationData& relation : *all)
        if (AreaNameResolver::TouchesMapId(relation, mapId)) found.push_back(relation);
    return found;
}

MapData MapRow(int32_t mapId) {
    const MasterDataHost* host = Host();
    return host ? host->Get<MapData>(mapId) : MapData();
}

// The pointer is borrowed from the definitions, so they must outlive its use; Refresh keeps its
// copy for the whole loop.
const AreaDefinitionAsset* FindNamed(const AreaNameResolver::Definitions& definitions, std::string_view name) {
    for (const engine::Ref<AreaDefinitionAsset>& definition : definitions)
        if (AreaNameResolver::IsAssetNamed(definition.get(), name)) return definition.get();
    return nullptr;
}

}  // namespace

// Duplicates are judged by the day phase at construction, and the first of equal rows stays with
// its map id. Rows 10 (X, Z) and 11 (Y, Z) become one entry, map 10, in phase 0, but two entries
// in any other phase.
AreaNameResolver::AreaNameResolver() {
    const MasterDataHost* host = Host();
    const auto listed = host ? host->FindAll<MapData>(&AreaNameResolver::IsListedMap) : std::nullopt;
    if (!listed) return;
    const AreaEntryComparer comparer;
    for (const MapData& row : *listed) {
        AreaEntry entry = ToAreaEntry(row);
        const bool seen = std::any_of(areas_.begin(), areas_.end(),
                                      [&](const AreaEntry& kept) { return comparer.Equals(kept, entry); });
        if (!seen) areas_.push_back(std::move(entry));
    }
}

AreaEntry AreaNameResolver::ToAreaEntry(const MapData& row) {
    return AreaEntry{row->Id(), NameOf(row, true), NameOf(row, false)};
}

std::string AreaNameResolver::AddressOfNameA(const AreaEntry& entry) { return AssetAddress::AreaDefinition(entry.nameA); }

std::string AreaNameResolver::AddressOfNameB(const AreaEntry& entry) { return AssetAddress::AreaDefinition(entry.nameB); }

bool AreaNameResolver::IsAssetNamed(const AreaDefinitionAsset* asset, std::string_view name) {
    return asset && TextUtil::EqualsIgnoreCase(asset->name(), name);
}

bool AreaNameResolver::TouchesMapOfRow(const MapRelationData& relation, const MapData& map) {
    return map && relation.Touches(map->Id());
}

// The row is dereferenced untested, so callers must rule out an empty one first.
std::string AreaNameResolver::NameOf(const MapData& row, bool first) {
    return std::string(MapData::Text(first ? row->SceneName() : row->SceneNameAlt()));
}

int32_t AreaNameResolver::NameVariant() {
    return ParseUtil::ToInt(GameState::TextTableA.GetValueOrDefault(NameVariantKey, std::string()), 0);
}

// The two tests work as an exclusive or: day phase 1 uses the first names, and variant 1 swaps the
// choice. Phase 1 with variant 0 gives the first names, phase 1 with variant 1 the second, and
// phase 0 with variant 1 the first again.
bool AreaNameResolver::UsesFirstNames() { return (GameState::DayPhase == 1) != (NameVariant() == 1); }

// Here any variant other than 0 swaps the choice, so phase 1 with variant 2 gives the second
// names, where UsesFirstNames gives the first.
bool AreaNameResolver::CurrentUsesFirstNames() { return (GameState::DayPhase == 1) != (NameVariant() != 0); }

bool AreaNameResolver::IsSpecialName(std::string_view name) {
    return std::any_of(SpecialNames.begin(), SpecialNames.end(),
                       [name](std::string_view special) { return TextUtil::EqualsIgnoreCase(special, name); });
}

void AreaNameResolver::Refresh() {
    noticeText_ = GameState::ObjectiveText.Value();
    BuildDayLabel();
    availability_.clear();

    const bool first = UsesFirstNames();
    // This must be a reference: the load below is stored in the member, so each set of names is
    // loaded once and reused by later refreshes.
    addressables::AsyncOperationHandle<Definitions>& handle = first ? firstNameDefinitions_ : secondNameDefinitions_;
    if (!handle.IsValid() && !areas_.empty()) {
        std::vector<std::string> addresses;
        for (const AreaEntry& area : areas_) addresses.push_back(first ? AddressOfNameA(area) : AddressOfNameB(area));
        // Union collects the assets found under any of the addresses. The wait blocks, because the
        // rows below need the result at once.
        handle = addressables::Addressables::LoadAssetsAsync<AreaDefinitionAsset>(addresses, {},
                                                                                  addressables::MergeMode::Union);
        handle.WaitForCompletion();
    }
    // Without a successful load the list is empty, and every area then gets an unavailable row.
    const Definitions loaded =
        handle.IsValid() && handle.Status() == addressables::AsyncOperationStatus::Succeeded ? handle.Result()
                                                                                              : Definitions();
    const int32_t v = NameVariant();
    for (const AreaEntry& area : areas_) {
        const std::string& key = first ? area.nameA : area.nameB;
        ApplyEntry(FindNamed(loaded, key), key, area.mapId, GameState::DayPhase == 1, v);
    }
}

void AreaNameResolver::ApplyEntry(const AreaDefinitionAsset* definition, const std::string& key, int32_t areaId,
                                  bool phaseIsOne, int32_t v) {
    if (!definition) {
        // Without a definition the area is unavailable under its own key, and its connectors are
        // not looked at.
        availability_[key] = false;
        return;
    }
    // Connectors are asked first, which may load assets; the area's own entries count only when no
    // connector is available.
    const bool available = HasAvailableConnector(key, areaId, phaseIsOne, v) || definition->AnyEntryAvailable();
    if (!IsSpecialName(key)) {
        availability_[key] = available;
        return;
    }
    // Special areas share the first special key's row, available when any of them is.
    const auto shared = std::find_if(availability_.rbegin(), availability_.rend(),
                                     [](const auto& entry) { return IsSpecialName(entry.first); });
    if (shared == availability_.rend()) {
        availability_[key] = available;
        return;
    }
    // The shared row can only go from false to true. If a first special area is unavailable and a
    // second is available, the first one's row turns true and the second gets no row of its own.
    if (shared->second) return;
    const std::string sharedKey = shared->first;
    availability_[sharedKey] = available;
}

bool AreaNameResolver::HasAvailableConnector(const std::string&, int32_t areaId, bool phaseIsOne, int32_t v) {
    std::set<int32_t> visited;
    std::vector<MapData> connectors;
    CollectConnectors(areaId, visited, connectors);
    for (const MapData& connector : connectors) {
        // This is the same choice as UsesFirstNames, made from the values passed in, so connectors
        // are named from the same set as the areas.
        const std::string name = NameOf(connector, phaseIsOne != (v == 1));
        const AreaDefinitionAsset* definition = nullptr;
        // Connector definitions loaded earlier are searched first, so areas that share a connector
        // load it once.
        for (const auto& held : connectorDefinitions_) {
            if (held.IsValid() && held.Status() == addressables::AsyncOperationStatus::Succeeded &&
                IsAssetNamed(held.Result().get(), name)) {
                definition = held.Result().get();
                break;
            }
        }
        if (!definition) {
            const std::string address = AssetAddress::AreaDefinition(name);
            // Looking up the locations first tells whether the address exists at all; a connector
            // without an asset is skipped instead of starting a load bound to fail. The answer is
            // read before the lookup's handle is released.
            auto locations = addressables::Addressables::LoadResourceLocationsAsync(address);
            locations.WaitForCompletion();
            const bool located = locations.Status() == addressables::AsyncOperationStatus::Succeeded &&
                                 !locations.Result().empty();
            addressables::Addressables::Release(locations);
            if (!located) continue;
            auto loadedConnector = addressables::Addressables::LoadAssetAsync<AreaDefinitionAsset>(address);
            loadedConnector.WaitForCompletion();
            // The handle is kept before its status is tested, so Release gives back failed loads
            // as well.
            connectorDefinitions_.push_back(loadedConnector);
            if (loadedConnector.Status() == addressables::AsyncOperationStatus::Succeeded)
                definition = loadedConnector.Result().get();
        }
        if (definition && definition->AnyEntryAvailable()) return true;
    }
    return false;
}

// Walks depth first from the map through sub areas only; an ordinary area is neither listed nor
// crossed.
void AreaNameResolver::CollectConnectors(int32_t mapId, std::set<int32_t>& visited, std::vector<MapData>& result) {
    // Visited stops endless recursion on loops of maps. It does not filter the result, so a
    // connector reached by two ways can be listed twice, which does not matter to a caller that
    // only looks for one available entry.
    if (!visited.insert(mapId).second) return;
    for (const MapRelationData& relation : RelationsOf(mapId)) {
        const int32_t other = relation.Other(mapId);
        const MapData row = MapRow(other);
        if (!row || !row->IsSubArea()) continue;
        result.push_back(row);
        CollectConnectors(other, visited, result);
    }
}

// Finds the nearest ordinary area along a chain of sub areas. With relations 5-6 and 6-7, where 5
// and 6 are sub areas, the start at 5 gathers 5 and 6, moves on to 6, gathers 7 as well and
// returns it. An empty row means the walk ran out of maps.
MapData AreaNameResolver::FindAdjacentArea(int32_t mapId) {
    std::set<int32_t> walked;
    while (walked.insert(mapId).second) {
        std::vector<int32_t> ids;
        for (const MapRelationData& relation : RelationsOf(mapId)) {
            for (const int32_t id : {relation->MapIdA(), relation->MapIdB()})
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        }
        for (const int32_t id : ids) {
            const MapData row = MapRow(id);
            if (row && !row->IsSubArea()) return row;
        }
        // The walk goes on from the last map not walked yet, so a loop of connectors ends it.
        const auto next = std::find_if(ids.rbegin(), ids.rend(), [&walked](int32_t id) { return !walked.contains(id); });
        if (next == ids.rend()) break;
        mapId = *next;
    }
    return MapData();
}

// Scene names are matched exactly against both names of each map. An ordinary map answers for
// itself; a sub area takes the name of a listed area it is directly related to, then that of the
// area found by walking on. If nothing fits, the scene's own name is returned with an error
// logged.
std::string AreaNameResolver::CurrentAreaName() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    const MasterDataHost* host = Host();
    const MapData row = host ? host->Find<MapData>([&scene](const MapData& map) {
        return NameOf(map, true) == scene || NameOf(map, false) == scene;
    })
                             : MapData();
    if (!row) {
        engine::Debug::LogError(std::string(NoMapLog) + scene);
        return scene;
    }
    const bool first = CurrentUsesFirstNames();
    if (!row->IsSubArea()) return NameOf(row, first);
    for (const MapRelationData& relation : RelationsOf(row->Id())) {
        const auto area = std::find_if(areas_.begin(), areas_.end(), [&relation](const AreaEntry& entry) {
            return entry.mapId == relation->MapIdA() || entry.mapId == relation->MapIdB();
        });
        if (area != areas_.end()) return first ? area->nameA : area->nameB;
    }
    const MapData adjacent = FindAdjacentArea(row->Id());
    if (adjacent) return NameOf(adjacent, first);
    engine::Debug::LogError(std::string(NoMapLog) + scene);
    return scene;
}

void AreaNameResolver::BuildDayLabel() {
    const int32_t c = GameState::PhaseCount;
    // At count 0 the label keeps its former text.
    if (c == 0) return;
    const bool odd = c % 2 != 0;
    // Two counts make one day, the odd one being its first period: 1 is day 1 first, 2 is day 1
    // second, 3 is day 2 first (3 / 2 + 1 = 2).
    const int32_t day = odd ? c / 2 + 1 : c / 2;
    // The fallback for value_or is built even when the table has the text, so its format must suit
    // an integer in either case.
    const std::string dayText =
        MenuTextKeys::FindEntry(SaveSlotLabelTexts::DayTimeTable,
                                MenuTextKeys::FormatKey(SaveSlotLabelTexts::DayKeyFormat, day))
            .value_or(fmt::format(fmt::runtime(FallbackDayFormat), day));
    const std::string periodText =
        MenuTextKeys::FindEntry(SaveSlotLabelTexts::DayTimeTable,
                                odd ? SaveSlotLabelTexts::FirstPeriodKey : SaveSlotLabelTexts::SecondPeriodKey)
            .value_or(std::string(odd ? FallbackFirstPeriod : FallbackSecondPeriod));
    dayLabel_ = dayText + std::string(SaveSlotButton::SeparatorA) + periodText;
}

void AreaNameResolver::Release() {
    if (firstNameDefinitions_.IsValid()) addressables::Addressables::Release(firstNameDefinitions_);
    if (secondNameDefinitions_.IsValid()) addressables::Addressables::Release(secondNameDefinitions_);
    for (auto& handle : connectorDefinitions_)
        if (handle.IsValid()) addressables::Addressables::Release(handle);
    connectorDefinitions_.clear();
    // Emptying the handles makes the next Refresh load again instead of using released ones.
    firstNameDefinitions_ = {};
    secondNameDefinitions_ = {};
}

}  // namespace orvane
