#pragma once

#include "platform/core/Core.h"

struct Signal;

/// A movie as it is written: pictures that drift and fade over music. Places are on a stage of 1334 x 750, measured
/// from its centre with y up; times are seconds.
struct Film {
    RECORD(Film);

    struct Placement {
        RECORD(Placement);
        float x = 0;
        float y = 0;
        float scale = 1;
    };
    struct Layer {
        RECORD(Layer);
        /// The `out` of a picture recipe; or else a line of text.
        std::string picture;
        std::string caption;
        Placement from;
        std::optional<Placement> to;
        /// When it fades in, counted from the start of its shot. A layer that appears late eases into its place.
        float appear = 0;
    };
    struct Shot {
        RECORD(Shot);
        float seconds = 0;
        /// From the back to the front.
        std::vector<Layer> layers;
    };

    /// RGBA with straight alpha, rows from the bottom up.
    struct Picture {
        int width = 0;
        int height = 0;
        Bytes pixels;
    };

    std::string music;
    /// Where in the tune the movie starts.
    float musicStart = 0;
    /// Each dissolves into the next.
    std::vector<Shot> shots;

    float Seconds() const;
    /// The bytes of the movie file, made by the ffmpeg command. `pictures` holds every picture that a layer names.
    Result<Bytes> Shoot(const OrderedMap<std::string, Picture>& pictures, const Signal& tune) const;
};
