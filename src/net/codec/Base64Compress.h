#pragma once

/// Texts carried compressed: UTF-8, zlib at level 6, then Base64 in the standard alphabet with padding.
namespace Base64Compress {

/// Empty when the compression fails.
std::optional<std::string> Base64CompressFromString(std::string_view str);
/// Empty when the bytes do not inflate. A text that is not Base64 is a failure of its own: Base64Error.
std::optional<std::string> StringFromBase64Compress(std::string_view str);

struct Base64Error : std::runtime_error {
    Base64Error() : std::runtime_error("not Base64") {}
};

} // namespace Base64Compress
