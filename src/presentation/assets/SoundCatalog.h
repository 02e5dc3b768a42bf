#pragma once

#include "masterdata/FoodData_generated.h"
#include "masterdata/KindWeapon_generated.h"
#include "presentation/assets/SoundSelectorKinds.h"

#include "addressables/AssetReference.h"
#include "engine/core/ScriptableObject.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// The data asset that feeds the asset manager: named music tracks and 81 numbered reference slots,
// each a reference to a sound event (slot 80: the sound kit's data group). In content the slots are
// an object from slot number to reference: {"Slots": {"4": {"guid": "..."}}}; a slot left out is empty.
class SoundCatalog : public engine::ScriptableObject {
public:
    static constexpr int32_t SlotCount = 81;

    struct MusicEntry {
        std::string Name;
        addressables::AssetReference Reference;
        static void DescribeFields(engine::Fields<MusicEntry>& f);
    };

    std::vector<MusicEntry> MusicEntries;

    // The slot's reference; std::out_of_range outside 0..80.
    addressables::AssetReference& Slot(int32_t index);
    const addressables::AssetReference& Slot(int32_t index) const;

    // The reference of the first music entry of exactly this name, or null.
    addressables::AssetReference* TryGetMusic(const std::string& name);

    // Slot numbers of the selector lookups; none where the selector has no slot.
    static std::optional<int32_t> HitSlot(HitAssetCategory category, masterdata::AssetVariantKind variant);
    static std::optional<int32_t> FlaggedSlot(SoundFlagKind flag, masterdata::AssetVariantKind variant);
    static std::optional<int32_t> FoodSlot(masterdata::FoodKind kind);
    static int32_t SetSlotA(SoundSetKind kind);
    static int32_t SetSlotB(SoundSetKind kind);
    static std::optional<int32_t> ChoiceSlot(SoundChoiceKind kind);

    // The selected slot's reference, or null.
    addressables::AssetReference* SelectHit(HitAssetCategory category, masterdata::AssetVariantKind variant);
    addressables::AssetReference* SelectFlagged(SoundFlagKind flag, masterdata::AssetVariantKind variant);
    addressables::AssetReference* SelectFood(masterdata::FoodKind kind);
    addressables::AssetReference* SelectSetA(SoundSetKind kind);
    addressables::AssetReference* SelectSetB(SoundSetKind kind);
    addressables::AssetReference* SelectChoice(SoundChoiceKind kind);

    // Takes the slots read from content into the numbered slots.
    void Awake() override;

    static void DescribeFields(engine::Fields<SoundCatalog>& f);

private:
    addressables::AssetReference* SlotOrNull(std::optional<int32_t> index);

    // The slots as content gives them, by slot number.
    tsl::ordered_map<std::string, addressables::AssetReference> slotsByNumber_;
    std::array<addressables::AssetReference, SlotCount> slots_;
};

}  // namespace orvane
