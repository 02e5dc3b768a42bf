/*
 * Serves sound references by slot number, by music name or by selector. Content fills a map keyed
 * by text, and Awake copies it into the fixed array that Slot reads, so slots are empty until
 * Awake has run. The static selector functions only map enum values to slot numbers; the Select
 * methods turn such a number into a pointer into the array, or null when there is no number.
 */
#include "presentation/assets/SoundCatalog.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <charconv>
#include <stdexcept>

namespace orvane {

namespace {

// An empty name counts as missing just like null, so both give the number's text.
std::string NameOr(const char* name, int32_t value) {
    return name && *name ? std::string(name) : std::to_string(value);
}

}  // namespace

// The table is indexed by enum value, so its order and the bound must change together with the
// enum; 7 gives "7".
std::string ToString(HitAssetCategory value) {
    static const char* const names[] = {"None", "Light", "Heavy", "Edge", "Blunt"};
    const auto v = static_cast<int32_t>(value);
    return NameOr(v >= 0 && v < 5 ? names[v] : nullptr, v);
}

std::string ToString(SoundFlagKind value) {
    static const char* const names[] = {"Normal", "Critical"};
    const auto v = static_cast<int32_t>(value);
    return NameOr(v >= 0 && v < 2 ? names[v] : nullptr, v);
}

std::string ToString(SoundSetKind value) {
    static const char* const names[] = {"Soil", "Grass", "Stone", "Wood", "Sand", "Water", "Metal"};
    const auto v = static_cast<int32_t>(value);
    return NameOr(v >= 0 && v < 7 ? names[v] : nullptr, v);
}

std::string ToString(SoundChoiceKind value) {
    static const char* const names[] = {"Small", "Medium", "Large", "Huge", "Tiny"};
    const auto v = static_cast<int32_t>(value);
    return NameOr(v >= 0 && v < 5 ? names[v] : nullptr, v);
}

std::string ToString(masterdata::AssetVariantKind value) {
    return NameOr(masterdata::EnumNameAssetVariantKind(value), static_cast<int32_t>(value));
}

std::string ToString(masterdata::FoodKind value) {
    return NameOr(masterdata::EnumNameFoodKind(value), static_cast<int32_t>(value));
}

void SoundCatalog::MusicEntry::DescribeFields(engine::Fields<MusicEntry>& f) {
    f("Name", &MusicEntry::Name)("Reference", &MusicEntry::Reference);
}

// "Slots" binds to the text-keyed map, not to the array, so values read here reach Slot only
// through Awake.
void SoundCatalog::DescribeFields(engine::Fields<SoundCatalog>& f) {
    f("MusicEntries", &SoundCatalog::MusicEntries)("Slots", &SoundCatalog::slotsByNumber_);
}

void SoundCatalog::Awake() {
    for (const auto& [key, reference] : slotsByNumber_) {
        int32_t index = -1;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        // The whole key must be a number: "4" passes, while "4a" stops early, "" fails to parse
        // and "81" is out of range. A bad key costs only its own entry. "4" and "04" both mean
        // slot 4, and the later one wins.
        if (error != std::errc() || end != key.data() + key.size() || index < 0 || index >= SlotCount) {
            engine::Debug::LogWarning("SoundCatalog " + name() + ": '" + key + "' is not a slot number 0..80; left out");
            continue;
        }
        slots_[index] = reference;
    }
}

addressables::AssetReference& SoundCatalog::Slot(int32_t index) {
    if (index < 0 || index >= SlotCount) throw std::out_of_range("SoundCatalog: no slot " + std::to_string(index));
    return slots_[index];
}

const addressables::AssetReference& SoundCatalog::Slot(int32_t index) const {
    // Shares the range check of the other overload, which only reads, so casting const away
    // changes nothing.
    return const_cast<SoundCatalog*>(this)->Slot(index);
}

// The pointer leads into MusicEntries and dangles once that vector reallocates.
addressables::AssetReference* SoundCatalog::TryGetMusic(const std::string& name) {
    for (MusicEntry& entry : MusicEntries)
        if (entry.Name == name) return &entry.Reference;
    return nullptr;
}

// Light and Heavy have a sound for the primary variant only, while Edge and Blunt also have a
// secondary one: Edge gives 55 or 57.
std::optional<int32_t> SoundCatalog::HitSlot(HitAssetCategory category, masterdata::AssetVariantKind variant) {
    const bool first = variant == masterdata::AssetVariantKind::Primary;
    const bool second = variant == masterdata::AssetVariantKind::Secondary;
    switch (category) {
        case HitAssetCategory::Light: return first ? std::optional(59) : std::nullopt;
        case HitAssetCategory::Heavy: return first ? std::optional(60) : std::nullopt;
        case HitAssetCategory::Edge: return first ? std::optional(55) : second ? std::optional(57) : std::nullopt;
        case HitAssetCategory::Blunt: return first ? std::optional(56) : second ? std::optional(58) : std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<int32_t> SoundCatalog::FlaggedSlot(SoundFlagKind flag, masterdata::AssetVariantKind variant) {
    // A critical slot is its normal slot plus 4, as in 43 and 47 for the primary variant. A flag
    // outside the two values has no slot.
    const bool second = flag == SoundFlagKind::Critical;
    if (flag != SoundFlagKind::Normal && !second) return std::nullopt;
    switch (variant) {
        case masterdata::AssetVariantKind::None: return second ? 50 : 46;
        case masterdata::AssetVariantKind::Primary: return second ? 47 : 43;
        case masterdata::AssetVariantKind::Secondary: return second ? 48 : 44;
        default: return std::nullopt;
    }
}

// Kinds 0, 4 and 6 share slot 13, and the rest don't follow numeric order: 2 gives 17 but 5 gives
// 15.
std::optional<int32_t> SoundCatalog::FoodSlot(masterdata::FoodKind kind) {
    switch (static_cast<int32_t>(kind)) {
        case 0:
        case 4:
        case 6: return 13;
        case 1: return 14;
        case 2: return 17;
        case 3: return 16;
        case 5: return 15;
        default: return std::nullopt;
    }
}

// Any value outside the table falls back to slot 27, so the result is always a valid slot number.
int32_t SoundCatalog::SetSlotA(SoundSetKind kind) {
    static constexpr int32_t slots[] = {28, 31, 33, 34, 29, 30, 32};
    const auto v = static_cast<int32_t>(kind);
    return v >= 0 && v < 7 ? slots[v] : 27;
}

int32_t SoundCatalog::SetSlotB(SoundSetKind kind) {
    // Soil and Wood share slot 37 here, unlike in set A; values outside the table give 36.
    static constexpr int32_t slots[] = {37, 40, 42, 37, 38, 39, 41};
    const auto v = static_cast<int32_t>(kind);
    return v >= 0 && v < 7 ? slots[v] : 36;
}

std::optional<int32_t> SoundCatalog::ChoiceSlot(SoundChoiceKind kind) {
    // Indexed by enum value, not by size: Tiny is 4 and gives 21, Small is 0 and gives 23.
    static constexpr int32_t slots[] = {23, 22, 24, 25, 21};
    const auto v = static_cast<int32_t>(kind);
    return v >= 0 && v < 5 ? std::optional(slots[v]) : std::nullopt;
}

// Null means the selector has no slot. A non-null result can still be an empty reference when
// content left that slot out.
addressables::AssetReference* SoundCatalog::SlotOrNull(std::optional<int32_t> index) {
    return index ? &Slot(*index) : nullptr;
}

addressables::AssetReference* SoundCatalog::SelectHit(HitAssetCategory category, masterdata::AssetVariantKind variant) {
    return SlotOrNull(HitSlot(category, variant));
}

addressables::AssetReference* SoundCatalog::SelectFlagged(SoundFlagKind flag, masterdata::AssetVariantKind variant) {
    return SlotOrNull(FlaggedSlot(flag, variant));
}

addressables::AssetReference* SoundCatalog::SelectFood(masterdata::FoodKind kind) { return SlotOrNull(FoodSlot(kind)); }

addressables::AssetReference* SoundCatalog::SelectSetA(SoundSetKind kind) { return &Slot(SetSlotA(kind)); }

addressables::AssetReference* SoundCatalog::SelectSetB(SoundSetKind kind) { return &Slot(SetSlotB(kind)); }

addressables::AssetReference* SoundCatalog::SelectChoice(SoundChoiceKind kind) { return SlotOrNull(ChoiceSlot(kind)); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SoundCatalog, SoundCatalog)
