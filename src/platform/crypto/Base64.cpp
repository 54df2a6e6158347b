/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. These work on whole
 * groups of three bytes and four characters, so the code here sizes the buffers, checks the
 * characters and cuts off what the padding added.
 */
#include "platform/crypto/Base64.h"

#include "platform/core/Strings.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace Base64 {
namespace {

constexpr size_t GROUP_BYTES = 3;
constexpr size_t GROUP_CHARACTERS = 4;

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Encode(ByteView data) {
    // Rounded up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters. OpenSSL also writes
    // a closing zero, which falls on the string's own terminator.
    std::string text((data.size() + GROUP_BYTES - 1) / GROUP_BYTES * GROUP_CHARACTERS, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(), static_cast<int>(data.size()));
    return text;
}

std::optional<Bytes> Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, IsWhiteSpace);
    if (digits.size() % GROUP_CHARACTERS != 0 || digits.size() > INT_MAX)
        return std::nullopt;

    // OpenSSL takes "=" anywhere, and counts the padding as zero bytes.
    const int padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    if (!std::all_of(digits.begin(), digits.end() - padding, IsDigit))
        return std::nullopt;

    Bytes data(digits.size() / GROUP_CHARACTERS * GROUP_BYTES);
    if (EVP_DecodeBlock(data.data(), Strings::AsBytes(digits).data(), static_cast<int>(digits.size())) < 0)
        return std::nullopt;
    // "QQ==" decodes to 3 bytes, of which the 2 that stand for padding are dropped, leaving 1.
    data.resize(data.size() - padding);
    return data;
}

} // namespace Base64
