#pragma once

#include <cstdint>

namespace steam {

// The wrapper kit's structure-packing self-test: the game and the client library must lay out the
// callback structures alike. Two reference structures must measure 32 and 616 bytes.
class Packsize {
 public:
  static constexpr int SentinelSize = 32;
  static constexpr int SubscribedFilesSize = 616;

  struct ValvePackingSentinel_t {
    std::uint32_t m_u32;
    std::uint64_t m_u64;
    std::uint16_t m_u16;
    double m_d;
  };

  struct RemoteStorageEnumerateUserSubscribedFilesResult_t {
    std::int32_t m_eResult;
    std::int32_t m_nResultsReturned;
    std::int32_t m_nTotalResultCount;
    std::uint64_t m_rgPublishedFileId[50];
    std::uint32_t m_rgRTimeSubscribed[50];
  };

  // False when either size differs (or StoreClient::SetPackingMismatch asks for a mismatch).
  static bool Test();
};

}  // namespace steam
