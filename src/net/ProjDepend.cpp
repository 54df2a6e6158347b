/*
 * Answers each request for an address, key, secret or header name with the device's setting, or
 * with a default built in here. The address and the keys have plain defaults. The header names,
 * the vector suffix and the signature secrets have enciphered ones, opened with CKHAK and CKHAIV,
 * which are settings themselves.
 */
#include "net/ProjDepend.h"

#include "net/codec/LogicCalcKey.h"
#include "platform/device/Device.h"

namespace {

// This pair and the enciphered defaults below belong together: a change to either value means
// making all of those texts again.
constexpr std::string_view m_CKHAKBinary = "xU3tIsaRCBDSqi5S";
constexpr std::string_view m_CKHAIVBinary = "xFgwhSQtST3xtCif";
constexpr std::string_view m_ABKBinary = "djByfbyjPHH3IhLB";
constexpr std::string_view m_ACIVBinary = "HAuVmc2RV8TfUGCl";
constexpr std::string_view DEFAULT_BUNDLE_KEY = "l7j8ILmju6khoQoxxnkUTSNKeA2sVIea";

// Made with LogicCalcKey::MakeKey, under the opening key and vector above.
constexpr std::string_view m_RHKBinary = "FZyPPWFs8df8iKZ5wRp7wtF0W7DrhwdjWg4YgzhyxWo=";
constexpr std::string_view m_SIKBinary = "VS4cLabEBa8w8ygKj5CxA0cNZYpI2BFxOteGZA3RrUI=";
constexpr std::string_view m_RKBinary = "3Z0+Grn+60mCkuakq7xfKw==";
constexpr std::string_view m_WHCRYBinary = "5bT6/s9a1M+o7p5CaJAZNVFXm3amxE/hOxzkz49h/RI=";
constexpr std::string_view m_WHRCRYBinary = "Mtxe8XsoY7Qh5KcYLJl82+g/CCbbeOB7ReKzY81DCtw=";
constexpr std::string_view m_WHCRYSCBinary = "DYVAR67urAnGhJVBmRB/HQ==";
constexpr std::string_view m_WHRTIDCBinary = "BZmmHj0HdE/hRIrZDad9kK+VX0sr6ldLEOlvre/rbJQ=";
constexpr std::string_view m_RHS_APL_Binary = "onDnVnSM5Us+5PQ290NEoHapI6Tzi0sVSnbt3RpT/X2pwTYK+9Ig6a"
                                              "DR4FE3jG87uNgrt0r3JS3Snz3QP6BG0jZcZ+5TkvQCo7jSXYxMVtE=";
constexpr std::string_view m_RHS_Binary = "gqCI1JQ6PdsSBhoe/8NL/vxpJjH5XVGwvnI2MPCOb5o5l25KgbGDgd"
                                          "NnItiVVJ3XfYKzSzu9rOOlCemx4OjOisYFe+x75qzk/DaoXb/H64A=";

// The bytes are the text's own characters, with no hex or Base64 step: the 32 characters of
// DEFAULT_BUNDLE_KEY give a 32-byte key, and a setting must have the length that its cipher needs.
Bytes KeySetting(const std::string& name, std::string_view builtIn) {
    const std::string text = Device::Config(name, builtIn);
    return {text.begin(), text.end()};
}

/// A setting holds the plain value; only the built-in default is enciphered.
std::string EncipheredSetting(const std::string& name, std::string_view builtIn) {
    // Done even when a setting will replace the default. A default that does not open becomes an
    // empty text.
    const auto opened = CommonLogic::LogicCalcKey::Calc(builtIn, ProjDepend::CKHAK(), ProjDepend::CKHAIV());
    return Device::Config(name, opened.value_or(""));
}

} // namespace

// Covers the three values of the namespace that can be written at run time. A new one needs its
// line here too.
ON_RUN_RESET {
    ProjDepend::SERVER_APPLYING_URL.clear();
    ProjDepend::ASSETBUNDLE_MAX_LOADING_COUNT = ProjDepend::DEFAULT_MAX_LOADING_COUNT;
    ProjDepend::ASSETBUNDLE_MAX_DOWNLOADING_COUNT = ProjDepend::DEFAULT_MAX_DOWNLOADING_COUNT;
}

std::string ProjDepend::SERVER_URL() {
    return Device::Config("net.serverUrl", "https://api.tsudoi.invalid/api/");
}

Bytes ProjDepend::AB_EK() {
    return KeySetting("assets.bundleKey", DEFAULT_BUNDLE_KEY);
}

Bytes ProjDepend::CRYPT_AES_CBC_KEY() {
    return KeySetting("net.bodyKey", m_ABKBinary);
}

Bytes ProjDepend::CACIV() {
    return KeySetting("net.spareVector", m_ACIVBinary);
}

// Must not go through EncipheredSetting, which calls it: the two would call each other without
// end.
std::string ProjDepend::CKHAK() {
    return Device::Config("net.openingKey", m_CKHAKBinary);
}

std::string ProjDepend::CKHAIV() {
    return Device::Config("net.openingVector", m_CKHAIVBinary);
}

std::string ProjDepend::WHERHK() {
    return EncipheredSetting("net.signatureHeader", m_RHKBinary);
}

std::string ProjDepend::WHSIK() {
    return EncipheredSetting("net.sessionHeader", m_SIKBinary);
}

std::string ProjDepend::WHRPK() {
    return EncipheredSetting("net.checkHeader", m_RKBinary);
}

std::string ProjDepend::WHCRY() {
    return EncipheredSetting("net.requestCipherHeader", m_WHCRYBinary);
}

std::string ProjDepend::WHRCRY() {
    return EncipheredSetting("net.responseCipherHeader", m_WHRCRYBinary);
}

std::string ProjDepend::WHRTID() {
    return EncipheredSetting("net.requestIdHeader", m_WHRTIDCBinary);
}

std::string ProjDepend::WHCRYSC() {
    return EncipheredSetting("net.ivSuffix", m_WHCRYSCBinary);
}

std::string ProjDepend::REQUESTHASH_SECRET() {
    return EncipheredSetting("net.signatureSecret", m_RHS_Binary);
}

// A setting of its own: overriding net.signatureSecret leaves this one at its default.
std::string ProjDepend::REQUESTHASH_SECRET_APPLYING() {
    return EncipheredSetting("net.reviewSignatureSecret", m_RHS_APL_Binary);
}
