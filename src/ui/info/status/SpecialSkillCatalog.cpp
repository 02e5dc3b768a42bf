/*
 * Builds an ordered map of skills in the constructor from two master data tables, then answers
 * lookups by key or by position in that map. A list position has to go through KeyAt before
 * IsAcquired, which takes the key. The animation value lookup is static and uses none of the map:
 * it loads an asset, reads one event and releases the handle before returning.
 */
#include "ui/info/status/SpecialSkillCatalog.h"

#include "boot/AssetAddress.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/special_skill.h"
#include "masterdata/tables/special_skill_type_group.h"
#include "ui/info/pages/NormalSkillTable.h"
#include "ui/info/status/AnimationEventRecord.h"

#include "addressables/Addressables.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorOverrideController.h"

#include <algorithm>
#include <iterator>

namespace orvane {

namespace {

float FirstEventValue(const engine::AnimationClip* clip) {
    if (!clip) return 0.0f;
    for (const engine::AnimationEvent& event : clip->events()) {
        if (event.functionName != SpecialSkillCatalog::ValueEventName) continue;
        const std::optional<AnimationEventRecord> record = AnimationEventRecord::FromJson(event.stringParameter);
        // The first event with the matching name decides: if its record does not parse the result
        // is 0, and later events are not tried. A Value of 0.25 gives 25.
        return record ? record->Value * 100.0f : 0.0f;
    }
    return 0.0f;
}

}  // namespace

SpecialSkillCatalog::SpecialSkillCatalog() {
    if (!MasterDataHost::HasInstance()) return;
    const engine::Ref<MasterDataHost> host = MasterDataHost::Instance();
    const auto skills = host->GetAll<special_skill>();
    if (!skills) return;
    const auto groups = host->GetAll<special_skill_type_group>();
    // Stands in when the group table is absent, so the skills are still listed.
    const std::vector<special_skill_type_group> noGroups;
    for (const special_skill& row : special_skill::Listed(*skills)) {
        SpecialSkillEntry entry;
        entry.NameKey = std::string(special_skill::Text(row->NameKey()));
        entry.TextKey = std::string(special_skill::Text(row->SubText()));
        entry.Value = static_cast<float>(row.Number());
        entry.IdText = std::to_string(row->Id());
        entry.Types = row.TypeMarks(groups ? *groups : noGroups);
        entry.PictureAddress = AssetAddress::SpecialSkillImage(special_skill::Text(row->AssetName()));
        // emplace keeps the entry already stored under a key, so of two rows with the same list
        // order only the first gets in.
        Entries.emplace(row->ListOrder(), std::move(entry));
    }
}

bool SpecialSkillCatalog::IsAcquired(int32_t key) const {
    const auto found = Entries.find(key);
    if (found == Entries.end()) return false;
    // The key only orders the list; possession is matched on the row id as text, so id 12 counts
    // as possessed when the list holds "12".
    const std::vector<std::string>& possessed = GameState::PossessedBodyNames;
    return std::find(possessed.begin(), possessed.end(), found->second.IdText) != possessed.end();
}

const SpecialSkillEntry* SpecialSkillCatalog::EntryAt(std::size_t position) const {
    if (position >= Entries.size()) return nullptr;
    // Walks the map from its start. The pointer stays valid for as long as the entry remains in
    // the map.
    return &std::next(Entries.begin(), static_cast<std::ptrdiff_t>(position))->second;
}

int32_t SpecialSkillCatalog::KeyAt(std::size_t position) const {
    if (position >= Entries.size()) return 0;
    // With keys 3, 7 and 9, position 1 gives 7, and position 3 is past the end and gives 0.
    return std::next(Entries.begin(), static_cast<std::ptrdiff_t>(position))->first;
}

float SpecialSkillCatalog::GetAnimationEventValue(int32_t clipIndex, const std::string& controllerAddress,
                                                  bool useDirectClip) {
    if (clipIndex < 0 || clipIndex >= static_cast<int32_t>(ClipNames.size())) return 0.0f;
    const std::string_view clipName = ClipNames[static_cast<std::size_t>(clipIndex)];
    float value = 0.0f;
    if (useDirectClip) {
        // Clip index 1 builds the name "SpecialSkill/SpecialSkill02" here; the controller path
        // below searches for the bare "SpecialSkill02".
        auto handle = addressables::Addressables::LoadAssetAsync<engine::AnimationClip>(
            AssetAddress::Animation(std::string(ClipPrefix) + std::string(clipName)));
        handle.WaitForCompletion();
        // The float is taken out before the release, because the clip belongs to the handle. The
        // wait above blocks the caller until the load ends.
        if (handle.Status() == addressables::AsyncOperationStatus::Succeeded) value = FirstEventValue(handle.Result().get());
        addressables::Addressables::Release(handle);
        return value;
    }
    auto handle =
        addressables::Addressables::LoadAssetAsync<engine::AnimatorOverrideController>(AssetAddress::Animation(controllerAddress));
    handle.WaitForCompletion();
    if (handle.Status() == addressables::AsyncOperationStatus::Succeeded)
        value = FirstEventValue(NormalSkillTable::FindClip(handle.Result().get(), clipName).get());
    addressables::Addressables::Release(handle);
    return value;
}

}  // namespace orvane
