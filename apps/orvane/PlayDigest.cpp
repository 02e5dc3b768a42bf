#include "PlayDigest.h"

#include <stdexcept>

#include "foundation/state/GameState.h"
#include "foundation/state/StateChecksum.h"
#include "save/GameSaveData.h"

namespace runner {

std::optional<std::uint64_t> PlayDigest(std::int64_t mapNumber, const engine::Vector3& position) {
  const auto& current = orvane::GameState::CurrentSave;
  if (!current) return std::nullopt;
  // The copy goes through the packed bytes, so that the export fills lists and tables of its own,
  // never those the current save shares with the store.
  orvane::GameSaveData packed = *current;
  packed.Serialize();
  const auto save = orvane::GameSaveData::FromBytes(current->Slot(), *packed.Buffer());
  if (!save) throw std::runtime_error("the current save cannot be copied for the play digest");
  orvane::GameState::Export(*save, mapNumber, position);
  // Left out, as the only fields in which a play loaded from a save and played on to the same end
  // differs from the play that made the save: the save time is the wall clock at the export (it
  // differs between any two runs), and the play time adds the frames played since the load, which
  // are not the frames the first play played after its save (a continue also passes the title and
  // the load screen's load).
  save->SaveTimeTicks = 0;
  save->PlayTimeSeconds = 0;
  save->Serialize();
  return orvane::StateChecksum::OfBytes(*save->Buffer());
}

}  // namespace runner
