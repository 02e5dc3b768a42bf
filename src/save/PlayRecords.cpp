/*
 * Creates the service on the first call and returns that same instance ever after; it is never
 * deleted, so it outlives all static objects.
 */
#include "save/PlayRecords.h"

namespace orvane {

PlayRecordService& CurrentPlayRecords() {
  static auto* service = new PlayRecordService();
  return *service;
}

}  // namespace orvane
