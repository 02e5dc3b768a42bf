#include "steam/Packsize.h"

#include "steam/StoreClient.h"

namespace steam {

bool Packsize::Test() {
  if (StoreClient::PackingMismatch()) return false;
  return sizeof(ValvePackingSentinel_t) == SentinelSize &&
         sizeof(RemoteStorageEnumerateUserSubscribedFilesResult_t) == SubscribedFilesSize;
}

}  // namespace steam
