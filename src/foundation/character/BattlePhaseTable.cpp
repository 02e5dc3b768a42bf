/*
 * Builds a battle's phase lists from one table asset and one row asset per phase, waiting for each
 * load to complete. Load resolves the table's address through BattlePhaseHooks, validates the list
 * lengths, settles the row ids and then appends phase by phase. Problems with the table or the
 * battle context throw before anything is appended, while a bad row costs only its own phase.
 * Repeated loads add to the same lists.
 */
#include "foundation/character/BattlePhaseTable.h"

#include "foundation/character/BattlePhaseHooks.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/character/BattlePhaseRowAsset.h"
#include "foundation/character/BattlePhaseTableAsset.h"
#include "foundation/core/services/GlobalGameState.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace orvane {

namespace {

// Longer lists pass; their surplus entries are never read, because Load stops at the phase count.
template <class V>
void CheckLength(const std::vector<V>& list, std::size_t count, const char* field, const std::string& address) {
    if (list.size() < count)
        throw std::runtime_error("Battle phase table '" + address + "': " + field + " has " +
                                 std::to_string(list.size()) + " entries, " + std::to_string(count) + " phases");
}

// PhaseKeys sets the phase count. PhaseAssets is left out on purpose of the check's rule, as it
// may be shorter and Load tests its size itself.
void CheckLists(const BattlePhaseTableAsset& a, const std::string& address) {
    const std::size_t n = a.PhaseKeys.size();
    CheckLength(a.PhaseValuesA, n, "PhaseValuesA", address);
    CheckLength(a.PhaseRowIds, n, "PhaseRowIds", address);
    CheckLength(a.PhaseValuesB, n, "PhaseValuesB", address);
    CheckLength(a.PhaseTextsA, n, "PhaseTextsA", address);
    CheckLength(a.PhaseTextsB, n, "PhaseTextsB", address);
    CheckLength(a.PhaseValuesC, n, "PhaseValuesC", address);
    CheckLength(a.PhaseTextsC, n, "PhaseTextsC", address);
    CheckLength(a.PhaseLongs, n, "PhaseLongs", address);
    CheckLength(a.PhaseValuesD, n, "PhaseValuesD", address);
    CheckLength(a.PhaseTextsD, n, "PhaseTextsD", address);
    CheckLength(a.PhaseValuesE, n, "PhaseValuesE", address);
    CheckLength(a.PhaseTextsE, n, "PhaseTextsE", address);
    // The F lists are optional as a pair: an empty PhaseValuesF means neither is read, otherwise
    // both must cover all phases.
    if (!a.PhaseValuesF.empty()) {
        CheckLength(a.PhaseValuesF, n, "PhaseValuesF", address);
        CheckLength(a.PhaseTextsF, n, "PhaseTextsF", address);
    }
}

}  // namespace

void BattlePhaseTable::Load(int32_t battleKey) {
    const std::string address = BattlePhaseHooks::TableAddress ? BattlePhaseHooks::TableAddress(std::to_string(battleKey)) : std::string();
    auto handle = addressables::Addressables::LoadAssetAsync<BattlePhaseTableAsset>(address);
    engine::Ref<BattlePhaseTableAsset> asset = handle.WaitForCompletion();
    if (!asset) {
        addressables::Addressables::Release(handle);
        throw engine::NullReferenceException("Battle phase table asset not found: " + address);
    }
    // Must run before the loop, which indexes the lists without bounds checks.
    CheckLists(*asset, address);

    // The battle's encounter value replaces the first row id of this load only; the shared asset keeps
    // its own ids, so a later load without a new value uses the table's key again.
    engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    if (!battle) throw engine::NullReferenceException("BattlePhaseTable.Load: no battle context");
    // Works on a copy: with PhaseRowIds 11, 12 and an encounter value of 40, this load uses rows
    // 40 and 12, and the asset still holds 11, 12.
    std::vector<int32_t> rowIds = asset->PhaseRowIds;
    if (battle->GetEncounterValue() != 0) {
        if (!rowIds.empty()) rowIds[0] = battle->GetEncounterValue();
        battle->SetEncounterValue(0);
    }
    const std::size_t phaseCount = asset->PhaseKeys.size();
    for (std::size_t i = 0; i < phaseCount; ++i) {
        const int32_t rowId = rowIds[i];
        const std::string rowAddress = BattlePhaseHooks::RowAddress ? BattlePhaseHooks::RowAddress(std::to_string(rowId)) : std::string();
        auto rowHandle = addressables::Addressables::LoadAssetAsync<BattlePhaseRowAsset>(rowAddress);
        engine::Ref<BattlePhaseRowAsset> rowAsset = rowHandle.WaitForCompletion();
        if (!rowAsset) {
            // The failed handle is released before moving on to the next phase.
            addressables::Addressables::Release(rowHandle);
            engine::Debug::LogErrorFormat("Battle phase row asset {} not found", rowId);
            continue;
        }
        // The row is built before the first push_back, so a malformed one leaves no half-added
        // phase and the lists stay aligned. Indices count loaded phases: if the row of the second
        // of three phases is missing, index 1 holds the third.
        BattlePhaseRow row;
        try {
            row = BattlePhaseRow(*rowAsset);
        } catch (const std::runtime_error& e) {
            engine::Debug::LogError(e.what());
            continue;
        }

        // Table-wide values, set again with each loaded phase; when no phase loads, they keep
        // their earlier contents.
        option1_ = asset->Option1;
        option2_ = asset->Option2;
        option3_ = asset->Option3;
        option4_ = asset->Option4;
        option5_ = asset->Option5;
        name_ = asset->Name;
        option6_ = asset->Option6;
        option7_ = asset->Option7;

        phaseValuesA_.push_back(asset->PhaseValuesA[i]);
        phaseKeys_.push_back(asset->PhaseKeys[i]);
        phaseValuesB_.push_back(asset->PhaseValuesB[i]);
        // Stores the id actually loaded, which for the first phase may be the encounter value.
        phaseRowIds_.push_back(rowId);
        phaseRows_.push_back(std::move(row));
        phaseTextsA_.push_back(asset->PhaseTextsA[i]);
        phaseValuesC_.push_back(asset->PhaseValuesC[i]);
        phaseTextsC_.push_back(asset->PhaseTextsC[i]);
        phaseLongs_.push_back(asset->PhaseLongs[i]);
        phaseValuesD_.push_back(asset->PhaseValuesD[i]);
        phaseTextsD_.push_back(asset->PhaseTextsD[i]);
        phaseValuesE_.push_back(asset->PhaseValuesE[i]);
        phaseTextsE_.push_back(asset->PhaseTextsE[i]);
        if (!asset->PhaseValuesF.empty()) {
            phaseValuesF_.push_back(asset->PhaseValuesF[i]);
            phaseTextsF_.push_back(asset->PhaseTextsF[i]);
        }
        phaseTextsB_.push_back(asset->PhaseTextsB[i]);

        engine::Ref<sound::SoundEvent> phaseAsset;
        if (i < asset->PhaseAssets.size()) {
            // Taken by reference, so the hook receives the shared asset's own entry and Asset() is
            // read from that same object after registration.
            addressables::AssetReference& reference = asset->PhaseAssets[i];
            if (BattlePhaseHooks::RegisterPhaseMusic && BattlePhaseHooks::RegisterPhaseMusic(&reference))
                phaseAsset = engine::Ref<sound::SoundEvent>(dynamic_cast<sound::SoundEvent*>(reference.Asset().get()));
        }
        // Pushed even when empty (no reference, failed registration or an asset that is no
        // SoundEvent), so the music stays in step with the other lists.
        phaseAssets_.push_back(phaseAsset);
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattlePhaseTableAsset, BattlePhaseTableAsset)
ENGINE_REGISTER_TYPE_NAMED(orvane::BattlePhaseRowAsset, BattlePhaseRowAsset)
