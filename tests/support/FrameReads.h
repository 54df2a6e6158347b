#pragma once

#include "platform/core/Strings.h"
#include "platform/device/ReadTally.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

/// The files that this thread's tally has counted so far whose path holds that part: what the frames read themselves.
inline std::vector<std::string> TalliedReadsOf(std::string_view part) {
    std::vector<std::string> reads;
    std::ranges::copy_if(Files::Tally().paths, std::back_inserter(reads),
                         [part](const std::string& path) { return Strings::Contains(path, part); });
    return reads;
}
