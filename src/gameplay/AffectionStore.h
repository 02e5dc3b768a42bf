#pragma once

#include <vector>

#include "save/GameSaveData.h"
#include "save/format/AffectionT.h"

namespace orvane {

// One affection value per character for the play-through: the master table's entries, then the
// entries only a save knew. The list is the one the save export writes.
class AffectionStore {
public:
    static inline std::vector<AffectionT> Entries;

    // Empties the list and fills it from the master table.
    static void Reset();
    // Appends one entry per AffectionData row, in table order (nothing without a host).
    static void FillFromMaster();
    // The first entry of the character, nullptr when it has none.
    static AffectionT* Find(std::int32_t charaId);
    // True when the character has an entry and its value is above 49.
    static bool IsHigh(std::int32_t charaId) {
        const AffectionT* entry = Find(charaId);
        return entry && entry->Value > 49;
    }
    // The character's value + delta, kept within 0..MaxValue, and its entry; a character without an
    // entry is logged (MissingEntryLog, the id, MissingEntryLogEnd) and answers nullptr.
    static AffectionT* AddAffection(std::int32_t charaId, std::int32_t delta);
    static constexpr std::int32_t MaxValue = 100;
    static constexpr const char* MissingEntryLog = "AffectionStore: character ";
    static constexpr const char* MissingEntryLogEnd = " has no affection entry";
    // Reset, then the saved values over it (unclamped); saved characters the table lacks are appended.
    static void LoadFromSave(const GameSaveData& save);
};

}  // namespace orvane
