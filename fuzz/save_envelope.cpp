// Arbitrary bytes as the cipher text of a slot file and of the system save file, deciphered with
// each file's key and read: bad padding or a payload that does not verify is refused, never a
// crash. A save that reads serialises, enciphers, deciphers and reads back to the same bytes.
// The first byte picks the file; a selector of 2 or 3 enciphers the rest first, so that the
// payload reader sees the bytes as they are.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "foundation/core/cipher/AesCipher.h"
#include "foundation/core/cipher/CryptographicException.h"
#include "foundation/core/cipher/SaveCipher.h"
#include "save/GameSaveData.h"
#include "save/SaveFileStorage.h"
#include "save/SystemSaveData.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The cipher of a file name, with its key derived once.
orvane::AesCipher CipherOf(const std::string& fileName) {
  orvane::AesCipher cipher;
  const auto derived = orvane::SaveCipher::DeriveKeyAndIv(orvane::SaveFileStorage::PasswordOf(fileName),
                                                          orvane::SaveFileStorage::SaltOf(fileName), cipher.KeySize(),
                                                          cipher.BlockSize(), orvane::SaveFileStorage::Iterations);
  cipher.SetKey(derived.Key);
  cipher.SetIV(derived.Iv);
  return cipher;
}

const orvane::AesCipher& SlotCipher() {
  static const orvane::AesCipher c = CipherOf(orvane::SaveFileStorage::GetSlotFileName(0));
  return c;
}
const orvane::AesCipher& SystemCipher() {
  static const orvane::AesCipher c = CipherOf(orvane::SaveFileStorage::SystemFileName);
  return c;
}

std::optional<Bytes> Decipher(const orvane::AesCipher& cipher, std::span<const std::uint8_t> bytes) {
  try {
    return cipher.Decrypt(bytes);
  } catch (const orvane::CryptographicException&) {
    return std::nullopt;
  }
}

template <class Read>
void ThroughEnvelope(const orvane::AesCipher& cipher, std::span<const std::uint8_t> fileBytes, Read read) {
  const std::optional<Bytes> payload = Decipher(cipher, fileBytes);
  if (!payload) return;
  auto save = read(*payload);
  if (!save) return;
  save->Serialize();
  const Bytes first = *save->Buffer();
  const std::optional<Bytes> again = Decipher(cipher, cipher.Encrypt(first));
  FUZZ_CHECK(again && *again == first);
  auto reread = read(*again);
  FUZZ_CHECK(reread != nullptr);
  reread->Serialize();
  FUZZ_CHECK(*reread->Buffer() == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Quiet();
  if (size == 0) return 0;
  const unsigned selector = data[0] % 4;
  Bytes bytes(data + 1, data + size);
  const orvane::AesCipher& cipher = selector % 2 == 0 ? SlotCipher() : SystemCipher();
  if (selector >= 2) bytes = cipher.Encrypt(bytes);
  if (selector % 2 == 0)
    ThroughEnvelope(cipher, bytes, [](const Bytes& p) { return orvane::GameSaveData::FromBytes(0, p); });
  else
    ThroughEnvelope(cipher, bytes, [](const Bytes& p) { return orvane::SystemSaveData::FromBytes(p); });
  return 0;
}
