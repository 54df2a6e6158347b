#pragma once

#include "platform/core/Result.h"

#include <string>

/// Bytes from pairs of hexadecimal digits; blanks between the pairs are skipped.
inline Bytes Hex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}
