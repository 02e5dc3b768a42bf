/*
 * Keeps quest numbers in four lists and moves them along as a quest advances. Registering puts a
 * number in the active and accepted lists, clearing moves it from active to cleared, and archiving
 * moves the cleared ones to the archive. The accepted list is not touched by clearing or
 * archiving. All four lists go to and from the save, while the rollback methods handle the archive
 * alone.
 */
#include "foundation/state/IdCollection.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "save/RollbackDataExtensions.h"

namespace orvane {

namespace {

bool HasNumber(const std::vector<std::int32_t>& list, std::int32_t number) {
  return std::find(list.begin(), list.end(), number) != list.end();
}

void AddOnce(std::vector<std::int32_t>& list, std::int32_t number) {
  if (!HasNumber(list, number)) list.push_back(number);
}

bool RemoveFirst(std::vector<std::int32_t>& list, std::int32_t number) {
  auto it = std::find(list.begin(), list.end(), number);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

std::vector<std::int32_t> Copy(const std::optional<std::vector<std::int32_t>>& list) {
  return list ? *list : std::vector<std::int32_t>();
}

void Fill(std::optional<std::vector<std::int32_t>>& list, const std::vector<std::int32_t>& from) {
  if (!list) list.emplace();
  list->assign(from.begin(), from.end());
}

}  // namespace

void IdCollection::Register(std::int32_t number, bool notify) {
  AddOnce(activeIds_, number);
  AddOnce(acceptedIds_, number);
  // Subscribers are told after the lists have changed, so they find the number active. They are
  // told even when it was already registered.
  if (notify) registeredEvents_.OnNext(number);
}

void IdCollection::MarkCleared(std::int32_t number, bool notify) {
  // The removal doubles as the test: when it fails, nothing has been changed and no event is sent.
  if (!RemoveFirst(activeIds_, number))
    throw std::out_of_range("Quest " + std::to_string(number) + " is not active and cannot be cleared.");
  // A quest may be registered and cleared again, and its number still appears once.
  AddOnce(clearedIds_, number);
  if (notify) clearedEvents_.OnNext(number);
}

void IdCollection::RemoveActive(std::int32_t number) { RemoveFirst(activeIds_, number); }
void IdCollection::RemoveAccepted(std::int32_t number) { RemoveFirst(acceptedIds_, number); }
bool IdCollection::IsActive(std::int32_t number) const { return HasNumber(activeIds_, number); }
bool IdCollection::IsCleared(std::int32_t number) const { return HasNumber(clearedIds_, number); }
bool IdCollection::IsArchived(std::int32_t number) const { return HasNumber(archivedIds_, number); }
bool IdCollection::IsAccepted(std::int32_t number) const { return HasNumber(acceptedIds_, number); }

void IdCollection::ClearActiveAndCleared() {
  activeIds_.clear();
  clearedIds_.clear();
}

// Archived 1 with cleared 2 and 3 becomes 1, 2, 3. The active list is emptied too, so quests still
// under way are dropped, not archived.
void IdCollection::ArchiveCleared() {
  archivedIds_.insert(archivedIds_.end(), clearedIds_.begin(), clearedIds_.end());
  ClearActiveAndCleared();
}

void IdCollection::ClearAll() {
  ClearActiveAndCleared();
  acceptedIds_.clear();
  archivedIds_.clear();
}

// Each list is replaced, not merged; one missing from the save becomes empty.
void IdCollection::LoadFrom(const GameSaveData& save) {
  activeIds_ = Copy(save.CollectionListA);
  clearedIds_ = Copy(save.CollectionListB);
  acceptedIds_ = Copy(save.CollectionListC);
  archivedIds_ = Copy(save.CollectionListD);
}

void IdCollection::SaveTo(GameSaveData& save) const {
  Fill(save.CollectionListA, activeIds_);
  Fill(save.CollectionListB, clearedIds_);
  Fill(save.CollectionListC, acceptedIds_);
  Fill(save.CollectionListD, archivedIds_);
}

void IdCollection::SaveArchiveToRollback(RollbackDataT& snapshot) const {
  RollbackDataExtensions::SetFourthList(snapshot, archivedIds_);
}

void IdCollection::LoadArchiveFromRollback(const RollbackDataT& snapshot) {
  // A snapshot from a save may lack the list: absent reads as empty.
  if (!snapshot.ExtraIdList) {
    archivedIds_.clear();
    return;
  }
  RollbackDataExtensions::CopyFourthListTo(snapshot, archivedIds_);
}

}  // namespace orvane
