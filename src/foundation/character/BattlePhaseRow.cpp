/*
 * Turns a stored spawn list into its in-memory form, checking the list lengths before copying so
 * that the copy loop can index all six lists by the same i.
 */
#include "foundation/character/BattlePhaseRow.h"

#include "foundation/character/BattlePhaseRowAsset.h"

#include <stdexcept>

namespace orvane {

namespace {
// Only a shorter list fails: with 3 Values, 2 Ids throw "Ids has 2 entries, 3 expected", while 4
// Ids pass and the last one is ignored.
template <class V>
void CheckLength(const std::vector<V>& list, std::size_t count, const char* field, const BattlePhaseRowAsset& asset) {
    if (list.size() < count)
        throw std::runtime_error("Battle phase row '" + asset.name() + "': " + field + " has " +
                                 std::to_string(list.size()) + " entries, " + std::to_string(count) + " expected");
}
}  // namespace

BattlePhaseRow::BattlePhaseRow(const BattlePhaseRowAsset& rowAsset) {
    // Values sets the entry count, so it needs no check itself.
    const std::size_t count = rowAsset.Values.size();
    CheckLength(rowAsset.Ids, count, "Ids", rowAsset);
    CheckLength(rowAsset.Positions, count, "Positions", rowAsset);
    CheckLength(rowAsset.Rotations, count, "Rotations", rowAsset);
    CheckLength(rowAsset.TextsA, count, "TextsA", rowAsset);
    CheckLength(rowAsset.TextsB, count, "TextsB", rowAsset);
    for (std::size_t i = 0; i < count; ++i) {
        ids_.push_back(rowAsset.Ids[i]);
        values_.push_back(rowAsset.Values[i]);
        positions_.push_back(rowAsset.Positions[i]);
        rotations_.push_back(rowAsset.Rotations[i]);
        textsA_.push_back(rowAsset.TextsA[i]);
        textsB_.push_back(rowAsset.TextsB[i]);
    }
}

}  // namespace orvane
