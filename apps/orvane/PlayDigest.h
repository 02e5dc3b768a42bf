#pragma once
// The digest of the saved play: the bytes a save of the state would hold, packed as the save writer
// packs them, without the two fields that tell when the play ran rather than what was played. A
// play loaded from a save and played on to the same end takes the digest of the play that made the
// save, which the state checksum cannot (docs/play-through.md).
#include <cstdint>
#include <optional>

#include "engine/math/Vector3.h"

namespace runner {

// GameState's export, on the map and at the position given, into an unshared copy of the current
// save (as a save of the play-through writes it; the current save and the store stay as they are),
// packed with its save time and play time set to 0. None without a current save.
std::optional<std::uint64_t> PlayDigest(std::int64_t mapNumber, const engine::Vector3& position);

}  // namespace runner
