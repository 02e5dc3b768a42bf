/*
 * Gives scripts one store over three text tables that it reaches through pointers, so writes land
 * in the tables themselves. Reads by key alone go through Find, which asks A, B and C in turn,
 * while the setters and the lettered checks address a single table. The pointers lead either to
 * tables the object owns or to tables handed in by the caller.
 */
#include "presentation/events/LocalizedTextMaps.h"

#include "foundation/state/GameState.h"

#include <stdexcept>

namespace orvane {

// Copies of such an object share the three tables through the shared pointers, so the raw pointers
// stay valid in each copy. The raw pointers are read from the owners, which must therefore stay
// declared before them.
LocalizedTextMaps::LocalizedTextMaps()
    : ownA_(std::make_shared<Table>()),
      ownB_(std::make_shared<Table>()),
      ownC_(std::make_shared<Table>()),
      tableA_(ownA_.get()),
      tableB_(ownB_.get()),
      tableC_(ownC_.get()) {}

// Owns nothing here: the tables must outlive this object and its copies.
LocalizedTextMaps::LocalizedTextMaps(Table* tableA, Table* tableB, Table* tableC)
    : tableA_(tableA), tableB_(tableB), tableC_(tableC) {
    if (!tableA_) throw std::invalid_argument("Value cannot be null. (Parameter 'tableA')");
    if (!tableB_) throw std::invalid_argument("Value cannot be null. (Parameter 'tableB')");
    if (!tableC_) throw std::invalid_argument("Value cannot be null. (Parameter 'tableC')");
}

bool LocalizedTextMaps::ContainsKeyA(std::string_view key) const { return tableA_->count(std::string(key)) > 0; }
bool LocalizedTextMaps::ContainsKeyB(std::string_view key) const { return tableB_->count(std::string(key)) > 0; }
bool LocalizedTextMaps::ContainsKeyC(std::string_view key) const { return tableC_->count(std::string(key)) > 0; }
bool LocalizedTextMaps::ContainsKey(std::string_view key) const { return Find(key) != nullptr; }

// The result points into the table, so it must be used before that entry is removed. A lookup by
// find adds no entry on a miss.
const std::string* LocalizedTextMaps::Find(std::string_view key) const {
    const std::string name(key);
    for (const Table* table : {tableA_, tableB_, tableC_}) {
        const auto it = table->find(name);
        if (it != table->end()) return &it->second;
    }
    return nullptr;
}

std::string LocalizedTextMaps::GetValueOrDefault(std::string_view key, const std::string& defaultValue) const {
    const std::string* found = Find(key);
    return found ? *found : defaultValue;
}

bool LocalizedTextMaps::TryGetValue(std::string_view key, std::string& value) const {
    const std::string* found = Find(key);
    // On a miss value keeps what the caller had in it; TryGetValueOrDefault overwrites it instead.
    if (found) value = *found;
    return found != nullptr;
}

bool LocalizedTextMaps::TryGetValueOrDefault(std::string_view key, std::string& value,
                                             const std::string& defaultValue) const {
    if (TryGetValue(key, value)) return true;
    value = defaultValue;
    return false;
}

// A setter leaves the other tables alone, so an earlier table can hide the new text: with "x" as
// "1" in A, SetC("x", "2") still lets TryGetValue answer "1".
void LocalizedTextMaps::SetA(std::string_view key, std::string value) { (*tableA_)[std::string(key)] = std::move(value); }
void LocalizedTextMaps::SetB(std::string_view key, std::string value) { (*tableB_)[std::string(key)] = std::move(value); }
void LocalizedTextMaps::SetC(std::string_view key, std::string value) { (*tableC_)[std::string(key)] = std::move(value); }

// The game state's snapshot is defined here, with the view it builds.
LocalizedTextMaps GameState::SnapshotTextTables() { return LocalizedTextMaps(&GameState::TextTableA, &GameState::TextTableB, &GameState::TextTableC); }

}  // namespace orvane
