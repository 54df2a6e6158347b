/*
 * Checks the ciphers, digests, Base64, zlib and random identifiers against values known from
 * elsewhere, then against bad input. A function that can fail gives an optional result, so a
 * refusal shows as empty, and an empty but valid answer is still compared with Bytes(). Most round
 * trips start from the short PLAIN text, and the zlib tests from 100,000 equal bytes, which pack
 * into a small stream that is easy to cut or damage.
 */
#include "platform/crypto/Base64.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Zlib.h"
#include "support/Hex.h"

#include <gmock/gmock.h>

namespace {

using Strings::AsBytes;

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Six bytes fill neither an AES block of 16 nor a DES block of 8, so each encryption must pad and
// gives exactly one block.
const Bytes PLAIN = ToBytes("tsudoi");

TEST(Cipher, AgreesWithTheOpensslCommand) {
    const Bytes aes = Hex("fe07564d47c8d1d2f3162eb55dbec9e9");
    EXPECT_EQ(Cipher::EncryptAes(PLAIN, AsBytes("0123456789abcdef"), AsBytes("fedcba9876543210")), aes);
    EXPECT_EQ(Cipher::DecryptAes(aes, AsBytes("0123456789abcdef"), AsBytes("fedcba9876543210")), PLAIN);

    const Bytes des = Hex("e543e88e691c09b2");
    EXPECT_EQ(Cipher::EncryptDes(PLAIN, AsBytes("01234567"), AsBytes("76543210")), des);
    EXPECT_EQ(Cipher::DecryptDes(des, AsBytes("01234567"), AsBytes("76543210")), PLAIN);
}

TEST(Cipher, RefusesWrongSizesAndPadding) {
    const Bytes key(32, 1), iv(16, 2);
    EXPECT_FALSE(Cipher::EncryptAes(PLAIN, Bytes(31), iv));
    EXPECT_FALSE(Cipher::EncryptAes(PLAIN, key, Bytes(15)));
    // Without padding the length must be a multiple of 16, and PLAIN has 6 bytes. Empty input is
    // refused below for a like reason: padded text always has at least one block.
    EXPECT_FALSE(Cipher::EncryptAes(PLAIN, key, iv, Cipher::Padding::None));
    EXPECT_FALSE(Cipher::DecryptAes({}, key, iv));

    const Bytes unpadded = *Cipher::EncryptAes(Bytes(32), key, iv, Cipher::Padding::None);
    EXPECT_EQ(Cipher::DecryptAes(unpadded, key, iv, Cipher::Padding::None), Bytes(32));
    // The last decrypted byte is 0, but padding ends in its own length, from 1 to 16. Removing
    // padding that was never added must fail, not return a shortened text.
    EXPECT_FALSE(Cipher::DecryptAes(unpadded, key, iv));
}

TEST(Digest, GivesThePublishedValues) {
    EXPECT_EQ(Digest::ToHex(Digest::Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::ToHex(Digest::Ripemd160(AsBytes("abc"))), "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc");
    EXPECT_EQ(Digest::ToHex(Digest::Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Digest::Crc32(AsBytes("123456789")), 0xCBF43926);
}

TEST(Base64, PadsAndRefusesStrayCharacters) {
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), text);
        EXPECT_EQ(Base64::Decode(text), ToBytes(plain));
    }
    EXPECT_EQ(Base64::Decode(" Zm\r\n9v "), ToBytes("foo"));
    // In turn: too little padding, a single digit that cannot make a byte, data after the padding,
    // and a character of the URL alphabet.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9-"})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(Zlib, RefusesCutDamagedAndOversizedStreams) {
    const Bytes data(100'000, 7);
    Bytes stream = *Zlib::Compress(data);
    EXPECT_EQ(stream[0], 0x78);
    EXPECT_EQ(Zlib::Uncompress(stream, data.size()), data);
    EXPECT_EQ(Zlib::Uncompress(*Zlib::Compress({})), Bytes());

    EXPECT_FALSE(Zlib::Uncompress(stream, data.size() - 1));
    // The stream ends in a checksum of the data. Losing its last byte, or flipping one bit of it
    // as below, leaves the packed data whole, so the checksum itself has to be read and compared.
    EXPECT_FALSE(Zlib::Uncompress(ByteView(stream).first(stream.size() - 1)));
    stream.back() ^= 1;
    EXPECT_FALSE(Zlib::Uncompress(stream));
}

TEST(Zlib, InflatesAStreamOfAKnownSizeExactly) {
    const Bytes data(100'000, 7);
    const Bytes stream = *Zlib::Compress(data);
    const std::optional<Bytes> whole = Zlib::UncompressExactly(stream, data.size());
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, data);
    // The size is known beforehand, so the buffer is allocated once and keeps no spare room.
    EXPECT_EQ(whole->capacity(), data.size());
    EXPECT_EQ(Zlib::UncompressExactly(*Zlib::Compress({}), 0), Bytes());

    // Longer, shorter, cut short, damaged.
    for (const size_t size : {data.size() - 1, data.size() + 1})
        EXPECT_FALSE(Zlib::UncompressExactly(stream, size)) << size;
    // One missing byte cuts only the checksum, after all the data has come out. Half the stream
    // cuts the data itself. Both must fail.
    EXPECT_FALSE(Zlib::UncompressExactly(ByteView(stream).first(stream.size() - 1), data.size()));
    EXPECT_FALSE(Zlib::UncompressExactly(ByteView(stream).first(stream.size() / 2), data.size()));
    Bytes damaged = stream;
    damaged.back() ^= 1;
    EXPECT_FALSE(Zlib::UncompressExactly(damaged, data.size()));
}

TEST(SecureRandom, MakesDistinctVersion4Guids) {
    const std::string guid = SecureRandom::NewGuid();
    // The third group starts with the version, 4, and the fourth with the variant, one of 8, 9, a
    // and b.
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(guid, SecureRandom::NewGuid());
}

} // namespace
