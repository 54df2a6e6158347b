#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

/// A notice of the home and menu screens.
struct Information {
    RECORD(Information);
    int id = 0;
    std::string url;
    int isFeatured = 0; ///< 1 on the notices that come with the player data.
    std::string imgId;
    int platform = 0;
    DateTime startAt;
    DateTime endAt;
    DateTime dispStartAt;
    DateTime dispEndAt;
    int sort = 0; ///< Shown in ascending order, ties by id.
};

struct EventBanner {
    RECORD(EventBanner);
    int id = 0;
    int category = 0;
    std::string imgId;
    float offsetX = 0;
    float offsetY = 0;
    DateTime startAt;
    DateTime endAt;
    Array<int> pickupCharacterIds;
    DateTime dispEndAt;
};

} // namespace WWWTypes
