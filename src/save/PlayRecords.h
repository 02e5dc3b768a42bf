#pragma once

#include "save/PlayRecordService.h"

namespace orvane {

// The game's one play-record service, as the game state keeps it.
PlayRecordService& CurrentPlayRecords();

}  // namespace orvane
