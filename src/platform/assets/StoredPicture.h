#pragma once

#include "platform/core/Color.h"
#include "platform/core/Reflection.h"

/// The data of an asset of the kind "Picture", which loads as a Sprite over a Texture of its own.
struct StoredPicture {
    RECORD(StoredPicture);

    static constexpr const char* KIND = "Picture";

    int width = 1;
    int height = 1;
    /// Pixels for each unit of the interface.
    float scale = 1;
    Vector2 pivot{0.5f, 0.5f};
    /// Left, bottom, right, top, in pixels.
    Vector4 border;
    bool repeats = false;
    /// A zlib stream of RGBA rows from the bottom up, with straight alpha.
    Bytes pixels;
};
