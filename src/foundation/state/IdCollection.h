#pragma once

#include "foundation/state/IIdCollection.h"
#include "save/GameSaveData.h"
#include "save/format/RollbackDataT.h"

namespace orvane {

class IdCollection : public IIdCollection {
public:
  const std::vector<std::int32_t>& ActiveIds() const override { return activeIds_; }
  const std::vector<std::int32_t>& ClearedIds() const override { return clearedIds_; }
  const std::vector<std::int32_t>& AcceptedIds() const override { return acceptedIds_; }
  const std::vector<std::int32_t>& ArchivedIds() const override { return archivedIds_; }
  const rx::Subject<std::int32_t>& RegisteredEvents() const override { return registeredEvents_; }
  const rx::Subject<std::int32_t>& ClearedEvents() const override { return clearedEvents_; }

  void Register(std::int32_t number, bool notify) override;
  void MarkCleared(std::int32_t number, bool notify) override;
  void RemoveActive(std::int32_t number) override;
  bool IsActive(std::int32_t number) const override;
  bool IsCleared(std::int32_t number) const override;
  bool IsArchived(std::int32_t number) const override;
  void RemoveAccepted(std::int32_t number) override;

  void ClearActiveAndCleared();
  // Appends every cleared number to the archive (repeats allowed), then empties active and cleared.
  void ArchiveCleared();
  void ClearAll();
  // The four lists become copies of the save's collection lists (a missing list reads as empty).
  void LoadFrom(const GameSaveData& save);
  void SaveTo(GameSaveData& save) const;
  void SaveArchiveToRollback(RollbackDataT& snapshot) const;
  // Empties the archive and refills it from the snapshot's fourth list (absent: stays empty).
  void LoadArchiveFromRollback(const RollbackDataT& snapshot);
  bool IsAccepted(std::int32_t number) const;

private:
  std::vector<std::int32_t> activeIds_;
  std::vector<std::int32_t> clearedIds_;
  std::vector<std::int32_t> acceptedIds_;
  std::vector<std::int32_t> archivedIds_;
  rx::Subject<std::int32_t> registeredEvents_;
  rx::Subject<std::int32_t> clearedEvents_;
};

}  // namespace orvane
