#pragma once

#include "platform/core/Result.h"
#include "platform/core/Vector.h"

/// The constants that would differ in another project or deployment. Every key, secret, header name and address
/// is a setting (see docs/server-api.md), read anew on each call.
namespace ProjDepend {

/// How the screen set-up fits the interface space: 1 is a centred box with bars.
constexpr int aspectAdjustType() {
    return 1;
}
inline Vector2 uiSpaceSize() {
    return {320, 480};
}
constexpr int GetMaskFromLayer(int id) {
    return static_cast<int>(1U << (id & 31));
}

inline constexpr int DEFAULT_MAX_LOADING_COUNT = 200;
inline constexpr int DEFAULT_MAX_DOWNLOADING_COUNT = 5;
inline int ASSETBUNDLE_MAX_LOADING_COUNT = DEFAULT_MAX_LOADING_COUNT;
/// Follows the kind of network that the device is on.
inline int ASSETBUNDLE_MAX_DOWNLOADING_COUNT = DEFAULT_MAX_DOWNLOADING_COUNT;
inline constexpr int AB_EncryptPasswordCount = 16;
inline constexpr bool BUNDLEVERSION_ISENCRYPT = true;
/// The 32-byte key of the asset bundles.
Bytes AB_EK();

/// Ends with "/api/".
std::string SERVER_URL();
/// Takes the place of SERVER_URL while the app is under review; see APIUtility::ApplyingOn.
inline std::string SERVER_APPLYING_URL;
std::string REQUESTHASH_SECRET();
std::string REQUESTHASH_SECRET_APPLYING();
/// The form of an answer's check value.
inline constexpr bool RH_CRC_IS_HEXADECIMAL = true;

/// The block size of the body cipher, in bits.
inline constexpr int CRYPT_AES_CBC_LENGTH = 128;
Bytes CRYPT_AES_CBC_KEY();
/// Appended to a request's path to make the body cipher's vector long enough.
std::string WHCRYSC();
/// A spare 16-byte value.
Bytes CACIV();

// The names of the API's own headers.
std::string WHRTID(); ///< The request's id.
std::string WHERHK(); ///< The request's signature.
std::string WHSIK();  ///< The session.
std::string WHCRY();  ///< "1" when the request's body is enciphered.
std::string WHRPK();  ///< The answer's check value.
std::string WHRCRY(); ///< "1" when the answer's body is enciphered.

/// The key and the vector that open the enciphered defaults.
std::string CKHAK();
std::string CKHAIV();

} // namespace ProjDepend
