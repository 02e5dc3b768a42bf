/*
 * Checks save encryption from the bottom up: PBKDF2 derivation and AES-CBC against published
 * vectors, then the salt encoding, the split into key and IV, and finally whole buffers. Most
 * expectations are fixed hex strings, so a change that breaks the byte format is caught even if
 * encrypting and decrypting still agree with each other. SaveCipher derives the key and IV from
 * the two texts and loads them into the AesCipher it is handed, which therefore carries state from
 * one call to the next.
 */
#include "foundation/core/cipher/AesCipher.h"
#include "foundation/core/cipher/CryptographicException.h"
#include "foundation/core/cipher/SaveCipher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {
namespace {

// Takes two digits at a time, so "0c60" becomes {0x0c, 0x60}. An odd last digit is dropped by the
// loop bound, and empty text gives an empty vector.
std::vector<uint8_t> Hex(std::string_view hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Key first, then IV: with 32 and 16 bytes this is the 48-byte derived stream again, which one hex
// string can check.
std::vector<uint8_t> Concat(const SaveCipher::KeyAndIv& k) {
    std::vector<uint8_t> out = k.Key;
    out.insert(out.end(), k.Iv.begin(), k.Iv.end());
    return out;
}

struct Pbkdf2Vector {
    // A std::string, not a char pointer, because the last vector has zero bytes inside the
    // password and the salt; a pointer would end at "pass".
    std::string password;
    std::string salt;
    int32_t iterations;
    // Hex digits whose count also sets how many bytes are requested: 40 digits ask for 20 bytes.
    // The 50-digit vector asks for 25, more than one 20-byte SHA-1 block, so it also covers
    // joining and cutting blocks.
    std::string expected;
};

TEST(SaveCipherTest, DeriveBytesMatchesRfc6070) {
    const Pbkdf2Vector vectors[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& v : vectors) {
        const auto expected = Hex(v.expected);
        EXPECT_EQ(SaveCipher::DeriveBytes(Bytes(v.password), Bytes(v.salt), v.iterations, expected.size()), expected)
            << v.password << " / " << v.iterations;
    }
}

TEST(SaveCipherTest, AesMatchesNistCbcVector) {
    // NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt; PKCS#7 adds one block after the four.
    AesCipher aes;
    aes.SetKey(Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
    aes.SetIV(Hex("000102030405060708090a0b0c0d0e0f"));
    const auto plain = Hex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const auto expected = Hex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    const auto cipher = aes.Encrypt(plain);
    ASSERT_EQ(cipher.size(), 80u);
    // Only the first 64 bytes are compared, since the published vector has no padding block.
    EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 64), expected);
    EXPECT_EQ(aes.Decrypt(cipher), plain);
}

TEST(SaveCipherTest, AesRejectsWrongSizesAndUnsetKey) {
    AesCipher aes;
    EXPECT_EQ(aes.KeySize(), 256);
    EXPECT_EQ(aes.BlockSize(), 128);
    // Comes before any key is set; using the cipher too early is a logic_error, while a wrong size
    // is an invalid_argument.
    EXPECT_THROW(aes.Encrypt(Bytes("x")), std::logic_error);
    // 16 bytes would be a valid AES-128 key, but this cipher takes 256 bits. The IV has to be one
    // 16-byte block, so 32 bytes fail too.
    EXPECT_THROW(aes.SetKey(std::vector<uint8_t>(16)), std::invalid_argument);
    EXPECT_THROW(aes.SetIV(std::vector<uint8_t>(32)), std::invalid_argument);
}

TEST(SaveCipherTest, SaltEncodingIsUtf32LittleEndian) {
    EXPECT_EQ(SaveCipher::SaltEncoding(""), std::vector<uint8_t>{});
    EXPECT_EQ(SaveCipher::SaltEncoding("a"), Hex("61000000"));
    // U+00DF, U+20AC and U+1D11E (outside the basic plane): one 4-byte unit each.
    EXPECT_EQ(SaveCipher::SaltEncoding("\xC3\x9F\xE2\x82\xAC\xF0\x9D\x84\x9E"), Hex("df000000ac2000001ed10100"));
    // 0xC3 opens a two-byte UTF-8 sequence. With no second byte the text is malformed and is
    // refused, not encoded with a substitute.
    EXPECT_THROW(SaveCipher::SaltEncoding("\xC3"), std::invalid_argument);
}

TEST(SaveCipherTest, DeriveKeyAndIvPadsShortSaltsAndDefaultsIterations) {
    // Expected streams computed independently (PBKDF2-HMAC-SHA1, 1000 iterations, 48 bytes).
    const auto oneChar = Hex(
        "4114d5690805f12b79e6a3639ab1ee4a2f528fb61d4dbce10dd2f489a8369bdae4c940bd6065161bdc2cd5bf653ef3d9");
    const auto empty = Hex(
        "4be14b5a49f4b6f075f9e74bf6646d859b528e2d7db730689e26364fd3513fd6dc182dbd928529e03c0c4ea0a46b9e45");
    const auto nonAscii = Hex(
        "509381419be502ee8b10f5955a55b5e85c1cc37975f1d8924e417fbdeda7cb27947a6c7b92a1ee4d66f4a885b0a40853");

    // The sizes are passed in bits: 256 and 128 give the 32 and 16 bytes checked below.
    const auto derived = SaveCipher::DeriveKeyAndIv("pw", "a", 256, 128, 1000);
    EXPECT_EQ(derived.Key.size(), 32u);
    EXPECT_EQ(derived.Iv.size(), 16u);
    EXPECT_EQ(Concat(derived), oneChar);
    EXPECT_EQ(Concat(SaveCipher::DeriveKeyAndIv("pw", "", 256, 128, 1000)), empty);
    EXPECT_EQ(Concat(SaveCipher::DeriveKeyAndIv("p\xC3\xA4ssw\xC3\xB6rd", "\xC3\x9F\xE2\x82\xAC\xF0\x9D\x84\x9E", 256,
                                                 128, 1000)),
              nonAscii)
        << "pass phrase as UTF-8, salt as UTF-32LE";
    // A zero or negative count gives the same stream as 1000 iterations, so it selects that
    // default and raises no error.
    for (int32_t iterations : {0, -5}) {
        EXPECT_EQ(Concat(SaveCipher::DeriveKeyAndIv("pw", "a", 256, 128, iterations)), oneChar) << iterations;
    }
}

TEST(SaveCipherTest, EncryptMatchesIndependentlyComputedSave) {
    // Pass phrase and salt as the save service builds them from a file name (name, name reversed).
    AesCipher aes;
    const auto cipher = SaveCipher::Encrypt(aes, Bytes("Orvane save payload"), "Slot01", "10tolS", 1000);
    EXPECT_EQ(cipher, Hex("a33f01702203509c1649ab0f744dfc37c3568a0ec432fa46e99ace2e4a70d66a"));
    // Encrypt leaves the derived key and IV in the cipher object, which lets the test read them
    // here.
    EXPECT_EQ(aes.Key(), Hex("b2cd4f1cef214e7c776f35b4759a06758d4d58064e36ba14bdd19ee01543eb8f"));
    EXPECT_EQ(aes.IV(), Hex("e917fedddee2988709db9de1aceda0fb"));
    EXPECT_EQ(SaveCipher::Decrypt(aes, cipher, "Slot01", "10tolS", 1000), Bytes("Orvane save payload"));
}

TEST(SaveCipherTest, RoundTripsAndPadsToWholeBlocks) {
    AesCipher aes;
    // Sizes on both sides of a block boundary: 15 bytes pad to 16, while 16 already fill a block
    // and grow to 32, as do 17.
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 4096u}) {
        std::vector<uint8_t> plain(n);
        for (size_t i = 0; i < n; ++i) plain[i] = static_cast<uint8_t>(i * 7);
        const auto cipher = SaveCipher::Encrypt(aes, plain, "Save03", "30evaS", 1000);
        EXPECT_EQ(cipher.size(), 16 * (n / 16 + 1)) << n;
        // The key and IV depend only on the texts and the iteration count, so equal input must
        // give equal output.
        EXPECT_EQ(cipher, SaveCipher::Encrypt(aes, plain, "Save03", "30evaS", 1000)) << "deterministic, " << n;
        EXPECT_EQ(SaveCipher::Decrypt(aes, cipher, "Save03", "30evaS", 1000), plain) << n;
    }
}

TEST(SaveCipherTest, DecryptFailsOnWrongTextsAndDamagedBuffers) {
    AesCipher aes;
    std::vector<uint8_t> plain(100, 0x5A);
    const auto cipher = SaveCipher::Encrypt(aes, plain, "Save03", "30evaS", 1000);

    // Swapped texts: the padding check fails, or (rarely) garbage comes out.
    try {
        EXPECT_NE(SaveCipher::Decrypt(aes, cipher, "30evaS", "Save03", 1000), plain);
    } catch (const CryptographicException&) {
    }
    auto truncated = cipher;
    // 100 bytes pad to 112; cutting 5 leaves 107, which is not a whole number of 16-byte blocks.
    truncated.resize(cipher.size() - 5);
    EXPECT_THROW(SaveCipher::Decrypt(aes, truncated, "Save03", "30evaS", 1000), CryptographicException);
    // Even an empty plain text encrypts to one padding block, so an empty buffer can't be valid
    // output.
    EXPECT_THROW(SaveCipher::Decrypt(aes, {}, "Save03", "30evaS", 1000), CryptographicException);
    auto damaged = cipher;
    // In CBC a flipped cipher bit flips the same bit in the next plain block. Index 95 ends the
    // sixth of seven blocks, so it changes the final padding byte; 13 then disagrees with the
    // other padding bytes, which still hold 12.
    damaged[damaged.size() - 17] ^= 0x01;  // flips the last plain byte: padding 12 becomes 13
    EXPECT_THROW(SaveCipher::Decrypt(aes, damaged, "Save03", "30evaS", 1000), CryptographicException);
}

}  // namespace
}  // namespace orvane
