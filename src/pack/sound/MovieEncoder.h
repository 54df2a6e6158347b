#pragma once

#include "platform/core/Result.h"

#include <functional>

struct Signal;

struct MovieShape {
    int width = 0;
    int height = 0;
    int frameRate = 0;
    int frameCount = 0;
};

/// Runs the ffmpeg command and gives the bytes of the movie file. `drawFrame` gives BGRA rows from the top down.
Result<Bytes> EncodeMovie(const MovieShape& shape, const std::function<ByteView(int frame)>& drawFrame,
                          const Signal& sound);
