/*
 * Checks the enciphering of bundles by round trips, by the place of the bytes in the file and by
 * the files that must be refused, and then the hashing of bundle names. The data comes from
 * Pattern, whose bytes depend on their position, so a piece that is moved or reversed is noticed.
 * The layout test deciphers a part with the plain cipher instead of the crypter, so a change made
 * to both directions alike would still show.
 */
#include "assets/bundles/AssetBundleCrypter.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/BundleKeys.h"
#include "platform/crypto/Cipher.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "support/TestDevice.h"

namespace {

Bytes Pattern(size_t size) {
    Bytes bytes(size);
    // The second term keeps the pattern from repeating every 256 bytes: byte 0 is 0, while byte
    // 256 is 1792 + 1, which is 1 in a byte.
    for (size_t i = 0; i < size; ++i)
        bytes[i] = i * 7 + i / 251;
    return bytes;
}

// The end is exclusive and neither bound is checked, so both must lie within the bytes.
Bytes Slice(const Bytes& bytes, size_t from, size_t to) {
    return {bytes.begin() + from, bytes.begin() + to};
}

TEST(BundleCipher, EveryAcceptedLengthRoundTrips) {
    const AssetBundleCrypter crypter;
    // Takes every length up to 260, where the edges of blocks and regions lie close together, and
    // then steps of 97.
    for (size_t size = AssetBundleCrypter::MIN_BUNDLE_SIZE; size < 2000; size += size < 260 ? 1 : 97) {
        const Bytes file = crypter.Encipher(Pattern(size), size).value();
        ASSERT_EQ(file.size(), size + 36);
        ASSERT_EQ(crypter.DecryptAsset("", file), Pattern(size)) << size;
    }
    const CapturedLog log;
    EXPECT_FALSE(crypter.Encipher(Pattern(AssetBundleCrypter::MIN_BUNDLE_SIZE - 1), 0));
    EXPECT_TRUE(log.Has("range is too small"));
}

TEST(BundleCipher, TheFileHasItsLayout) {
    // Of 200 bytes, 2 stay plain in front and 6 behind; the second half of the region starts 96 bytes in.
    const Bytes plain = Pattern(200);
    const std::string path = Device::DataFolder() + "/x";
    ASSERT_TRUE(AssetBundleCrypter().EncryptAsset(plain, path));
    const Bytes file = Files::Read(path).value();
    EXPECT_EQ(file[1], 4);
    EXPECT_EQ(Slice(file, 4, 6), Slice(plain, 0, 2));
    EXPECT_EQ(Slice(file, 230, 236), Slice(plain, 194, 200));

    // The region starts at 6 in the file, so its second half starts at 6 + 96 = 102 and ends at
    // 198. Those 96 bytes are six whole AES blocks, hence no padding. The half has bytes 2 to 66
    // of the bundle in reverse, followed by 178 to 194 as they were.
    const Bytes half = Cipher::DecryptAes(Slice(file, 102, 198), Slice(BundleKeys::Key(), 8, 24), BundleKeys::Iv(),
                                          Cipher::Padding::None)
                           .value();
    Bytes reversed = Slice(plain, 2, 66);
    std::ranges::reverse(reversed);
    EXPECT_EQ(Slice(half, 16, 80), reversed);
    EXPECT_EQ(Slice(half, 80, 96), Slice(plain, 178, 194));
}

TEST(BundleCipher, ForeignShortAndWronglyKeyedFilesAreRefused) {
    const AssetBundleCrypter crypter;
    const CapturedLog log;
    Bytes file = crypter.Encipher(Pattern(200), 0).value();
    for (size_t size = 0; size < 180; ++size)
        EXPECT_FALSE(crypter.DecryptAsset("", Slice(file, 0, size))) << size;
    TestDevice::Configure(R"({"assets.bundleKey": "another"})");
    // The crypter was made before the key changed, yet it fails, so the key is looked up when it
    // deciphers.
    EXPECT_ANY_THROW(crypter.DecryptAsset("", file));
    // The layout test finds a 4 here. With another value the file is refused without a throw,
    // although the key is still wrong, so this byte is checked before anything is deciphered.
    file[1] = 3;
    EXPECT_FALSE(crypter.DecryptAsset("", file));
}

TEST(BundleCipher, TheBaseLayoutIsKeyedByTheFilesName) {
    const AssetBundleCrypter crypter;
    const std::string path = Device::DataFolder() + "/icon.cuast";
    Bytes plain = Pattern(40);
    ASSERT_TRUE(crypter.EncryptAssetBase(plain, path));
    const Bytes file = Files::Read(path).value();
    // 40 bytes are filled up with zeros to 48, the next multiple of 16, and the zeros are still
    // there after deciphering.
    plain.resize(48);
    // The folder differs from the one written to; only the file's own name makes the key.
    EXPECT_EQ(crypter.DecryptAssetBase("elsewhere/icon.cuast", file), plain);
    EXPECT_NE(crypter.DecryptAssetBase("other.cuast", file), plain);
    for (size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(crypter.DecryptAssetBase(path, Slice(file, 0, size))) << size;
}

TEST(BundleNames, AreHashedByFolderAndFile) {
    using Names = CorvelAssetBundlesUtilityExt;
    EXPECT_EQ(AssetBundleNameUtility::Encode("a.cuast/b.cuast.cuast"), "a/b.cuast");
    EXPECT_EQ(Names::ToBundleHashName(""), "");
    EXPECT_EQ(Names::GetStringHash("a.cuast"), "e9b45b9861c54ea6f75e50fa562ee322")
        << "installed bundles would be orphaned";
    EXPECT_EQ(Names::ToBundleHashName("a.cuast"), Names::GetStringHash("a.cuast"));
    // The backslash is turned first, and the folder is hashed together with its closing slash.
    EXPECT_EQ(Names::ToBundleHashName("x\\y/a"), Names::GetStringHash("x/y/") + "/" + Names::GetStringHash("a"));
    EXPECT_EQ(Names::ToBundleHashName("xa/a"), Names::ToBundleHashName("x/a"));
}

} // namespace
