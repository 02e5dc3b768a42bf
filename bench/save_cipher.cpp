// Enciphering and deciphering a 64 KB save buffer through SaveCipher, next to the bare
// OpenSSL calls (PBKDF2-HMAC-SHA1 of 1000 iterations, then AES-256-CBC) on the same buffer.
#include "foundation/core/cipher/AesCipher.h"
#include "foundation/core/cipher/SaveCipher.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

// Times enciphering and deciphering through SaveCipher and through BareTransform, all on one fixed
// payload. BareTransform derives its key again on every call, so its timings hold the 1000 rounds
// of derivation as well as the AES pass. Both decrypt benchmarks prepare their cipher text before
// the loop, which leaves only the way back in the measured time.
constexpr size_t BufferSize = 64 * 1024;
constexpr const char* PassPhrase = "Slot01";
constexpr const char* SaltText = "10tolS";

std::vector<uint8_t> Payload() {
    std::vector<uint8_t> data(BufferSize);
    // The cast wraps at 256: i = 8 gives 255 and i = 9 gives 286 - 256 = 30. The data is the same
    // on every run.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 31 + 7);
    return data;
}

// The bare path: salt bytes as UTF-32LE, one derivation of 48 bytes, one EVP pass.
std::vector<uint8_t> BareTransform(const std::vector<uint8_t>& data, bool encrypt) {
    // Spells out SaltText by hand, four bytes per character and 24 in all; a change to either must
    // be made in both.
    static const uint8_t salt[] = {'1', 0, 0, 0, '0', 0, 0, 0, 't', 0, 0, 0, 'o', 0, 0, 0, 'l', 0, 0, 0, 'S', 0, 0, 0};
    uint8_t keyIv[48];
    // The 6 is the length of PassPhrase without its end mark and must follow any change to it. Of
    // the 48 bytes derived, the first 32 are the key and the last 16 the IV.
    if (PKCS5_PBKDF2_HMAC_SHA1(PassPhrase, 6, salt, sizeof salt, 1000, sizeof keyIv, keyIv) != 1) {
        throw std::runtime_error("pbkdf2");
    }
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // Padding adds up to one block, and a full one here, since 65,536 is already a multiple of 16.
    std::vector<uint8_t> out(data.size() + 16);
    int n = 0;
    int tail = 0;
    const bool ok = EVP_CipherInit_ex2(ctx, EVP_aes_256_cbc(), keyIv, keyIv + 32, encrypt ? 1 : 0, nullptr) == 1 &&
                    EVP_CipherUpdate(ctx, out.data(), &n, data.data(), static_cast<int>(data.size())) == 1 &&
                    EVP_CipherFinal_ex(ctx, out.data() + n, &tail) == 1;
    // Freed before the check, so the throw does not leak the context.
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) throw std::runtime_error("evp");
    // Encrypting gives 65,536 + 16 = 65,552 bytes; deciphering those gives 65,536 again, with the
    // padding dropped.
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

void BM_SaveCipherEncrypt(benchmark::State& state) {
    const auto data = Payload();
    orvane::AesCipher aes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::SaveCipher::Encrypt(aes, data, PassPhrase, SaltText, 1000));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BufferSize));
}

void BM_BareOpenSslEncrypt(benchmark::State& state) {
    const auto data = Payload();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareTransform(data, true));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BufferSize));
}

void BM_SaveCipherDecrypt(benchmark::State& state) {
    orvane::AesCipher aes;
    const auto cipher = orvane::SaveCipher::Encrypt(aes, Payload(), PassPhrase, SaltText, 1000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::SaveCipher::Decrypt(aes, cipher, PassPhrase, SaltText, 1000));
    }
    // Counts plain bytes, not the slightly longer cipher text, so the rates compare directly with
    // those for encryption.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BufferSize));
}

void BM_BareOpenSslDecrypt(benchmark::State& state) {
    const auto cipher = BareTransform(Payload(), true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareTransform(cipher, false));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BufferSize));
}

}  // namespace

BENCHMARK(BM_SaveCipherEncrypt);
BENCHMARK(BM_BareOpenSslEncrypt);
BENCHMARK(BM_SaveCipherDecrypt);
BENCHMARK(BM_BareOpenSslDecrypt);
