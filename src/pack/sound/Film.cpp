/*
 * Renders a film of still pictures and captions into an encoded movie with music. Shoot builds a
 * Camera, which prepares a surface for each layer, and the encoder asks it for one frame at a
 * time. Frame finds the shots visible at that time, DrawShot blends a new one over the last, and
 * DrawLayer places and moves a single picture. Placements count in stage units from the middle,
 * with y upwards, and are scaled to the size of the movie. Excerpt cuts the tune to the same
 * length.
 */
#include "pack/sound/Film.h"

#include <librsvg/rsvg.h>

#include "pack/sound/MovieEncoder.h"
#include "pack/sound/Signal.h"

FIELDS(Film::Placement, x, y, scale);
FIELDS(Film::Layer, picture, caption, from, to, appear);
FIELDS(Film::Shot, seconds, layers);
FIELDS(Film, music, musicStart, shots);

namespace {

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 576;
constexpr int FRAME_RATE = 24;
constexpr int STAGE_WIDTH = 1334;
constexpr int CAPTION_HEIGHT = 110;
constexpr float DISSOLVE_SECONDS = 0.6f;
constexpr float APPEAR_SECONDS = 0.5f;
constexpr float FADE_OUT_SECONDS = 1.4f;

using Surface = std::shared_ptr<cairo_surface_t>;
using Brush = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface NewSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Brush BrushOn(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

// Clamped, so a time before the start counts as 0 and one past the end as 1.
float Progress(float time, float seconds) {
    return std::clamp(time / seconds, 0.0f, 1.0f);
}

Surface ToSurface(const Film::Picture& picture) {
    Surface surface = NewSurface(picture.width, picture.height);
    auto* output = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // Stored pictures begin with the bottom row and cairo with the top one, so the rows are read
    // backwards while the output runs on.
    for (int y = picture.height - 1; y >= 0; --y) {
        const uint8_t* rgba = &picture.pixels[static_cast<size_t>(y) * picture.width * 4];
        for (int x = 0; x < picture.width; ++x, rgba += 4) {
            // Cairo expects colours multiplied by alpha: a red of 200 at alpha 128 is written as
            // 200 * 128 / 255 = 100.
            const uint32_t alpha = rgba[3];
            *output++ = alpha << 24 | rgba[0] * alpha / 255 << 16 | rgba[1] * alpha / 255 << 8 | rgba[2] * alpha / 255;
        }
    }
    // Cairo has to be told of pixels that were written without it.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

/// Cream letters with an ink outline, legible on any picture.
Surface DrawCaption(const std::string& text) {
    // Escaped so that a caption with "&" or "<" remains text and does not break the SVG.
    const std::unique_ptr<gchar, decltype(&g_free)> escaped(g_markup_escape_text(text.c_str(), -1), g_free);
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
<text x="50%" y="72" text-anchor="middle" font-family="'M PLUS 1', sans-serif" font-size="46" font-weight="bold"
 fill="#fffaf0" stroke="#2f2a45" stroke-width="10" stroke-linejoin="round" paint-order="stroke">{2}</text></svg>)",
        STAGE_WIDTH, CAPTION_HEIGHT, escaped.get());
    Surface surface = NewSurface(STAGE_WIDTH, CAPTION_HEIGHT);
    // The surface starts out clear, so a caption whose SVG cannot be loaded shows nothing and the
    // film goes on.
    if (RsvgHandle* handle = rsvg_handle_new_from_data(Strings::AsBytes(svg).data(), svg.size(), nullptr)) {
        const RsvgRectangle viewport{0, 0, STAGE_WIDTH, CAPTION_HEIGHT};
        rsvg_handle_render_document(handle, BrushOn(surface).get(), &viewport, nullptr);
        g_object_unref(handle);
    }
    return surface;
}

class Camera {
public:
    Camera(const Film& film, const OrderedMap<std::string, Film::Picture>& pictures) : m_Film(film) {
        for (const Film::Shot& shot : film.shots) {
            for (const Film::Layer& layer : shot.layers) {
                // Keyed by the address of the layer, so the film must stay in place and unchanged
                // while the Camera lives.
                m_Surfaces[&layer] =
                    layer.picture.empty() ? DrawCaption(layer.caption) : ToSurface(pictures.At(layer.picture));
            }
        }
    }

    /// BGRA rows from the top down, valid until the next call.
    ByteView Frame(float time) {
        const Brush brush = BrushOn(m_Frame);
        // A new cairo context paints in opaque black, which wipes the previous frame. The shots
        // leave that colour set for the fade at the end.
        cairo_paint(brush.get());
        float start = 0;
        for (const Film::Shot& shot : m_Film.shots) {
            // A shot stays for the length of a dissolve beyond its end, so the next one has
            // something to appear over. With shots of 3 seconds, both are drawn from 3 to 3.6.
            if (time >= start && time < start + shot.seconds + DISSOLVE_SECONDS)
                DrawShot(brush.get(), shot, time - start);
            start += shot.seconds;
        }
        // After the loop `start` is the length of the film, so this darkens its last stretch: with
        // 0.7 of the 1.4 seconds left, black covers the frame by half.
        cairo_paint_with_alpha(brush.get(), 1 - Progress(start - time, FADE_OUT_SECONDS));
        // Finishes pending drawing before the pixels are read directly.
        cairo_surface_flush(m_Frame.get());
        return {cairo_image_surface_get_data(m_Frame.get()), WIDTH * HEIGHT * 4};
    }

private:
    void DrawShot(cairo_t* brush, const Film::Shot& shot, float time) {
        const bool isDissolving = time < DISSOLVE_SECONDS;
        // The layers are gathered in a group and blended as one. Faded one by one, they would show
        // through each other.
        if (isDissolving)
            cairo_push_group(brush);
        for (const Film::Layer& layer : shot.layers) {
            if (time >= layer.appear)
                DrawLayer(brush, layer, time - layer.appear, shot.seconds + DISSOLVE_SECONDS - layer.appear);
        }
        if (!isDissolving)
            return;
        cairo_pop_group_to_source(brush);
        cairo_paint_with_alpha(brush, time / DISSOLVE_SECONDS);
        // The group has become the source, so black is set again for the next shot and the final
        // fade.
        cairo_set_source_rgb(brush, 0, 0, 0);
    }

    void DrawLayer(cairo_t* brush, const Film::Layer& layer, float time, float seconds) {
        // A layer present from the start drifts evenly. A later one fades in and moves fast at
        // first: halfway through its time it has covered 1 - 0.5^5, or about 97%, of the way.
        const bool isLate = layer.appear > 0;
        const float moved = isLate ? 1 - std::pow(1 - Progress(time, seconds), 5.0f) : Progress(time, seconds);
        // Without a `to` the layer stays where it began.
        const Film::Placement to = layer.to.value_or(layer.from);
        const double stageScale = static_cast<double>(WIDTH) / STAGE_WIDTH;
        const double scale = stageScale * std::lerp(layer.from.scale, to.scale, moved);
        cairo_surface_t* surface = m_Surfaces.at(&layer).get();

        cairo_save(brush);
        // A stage of 1334 units fills 1024 pixels, so an x of 100 lies about 77 pixels right of
        // the middle. The y is subtracted because cairo counts downwards.
        cairo_translate(brush, WIDTH / 2 + stageScale * std::lerp(layer.from.x, to.x, moved),
                        HEIGHT / 2 - stageScale * std::lerp(layer.from.y, to.y, moved));
        cairo_scale(brush, scale, scale);
        // Moves the surface by half its size, so that its middle sits on the placement and scaling
        // keeps it there.
        cairo_set_source_surface(brush, surface, cairo_image_surface_get_width(surface) / -2.0,
                                 cairo_image_surface_get_height(surface) / -2.0);
        cairo_pattern_set_filter(cairo_get_source(brush), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(brush, isLate ? Progress(time, APPEAR_SECONDS) : 1);
        cairo_restore(brush);
    }

    const Film& m_Film;
    std::map<const Film::Layer*, Surface> m_Surfaces;
    Surface m_Frame = NewSurface(WIDTH, HEIGHT);
};

/// The stretch of the tune that the movie uses, faded at both ends.
Signal Excerpt(const Signal& tune, float start, float seconds) {
    constexpr float FADE_IN_SECONDS = 0.05f;
    // Sized for the whole film and filled with zeros, so a tune that ends early is followed by
    // silence.
    Signal excerpt{tune.channels, std::vector<float>(ToFrames(seconds) * tune.channels)};
    const size_t first = ToFrames(start) * tune.channels;
    for (size_t i = 0; i < excerpt.samples.size() && first + i < tune.samples.size(); ++i) {
        // Samples of the channels alternate. Dividing first gives those of one moment the same
        // time and thus the same gain.
        const float time = static_cast<float>(i / tune.channels) / SYNTH_RATE;
        excerpt.samples[i] =
            tune.samples[first + i] * Progress(time, FADE_IN_SECONDS) * Progress(seconds - time, FADE_OUT_SECONDS);
    }
    return excerpt;
}

} // namespace

float Film::Seconds() const {
    float seconds = 0;
    for (const Shot& shot : shots)
        seconds += shot.seconds;
    return seconds;
}

Result<Bytes> Film::Shoot(const OrderedMap<std::string, Picture>& pictures, const Signal& tune) const {
    Camera camera(*this, pictures);
    // The frame count drops a fraction: 5.52 seconds at 24 frames per second give 132 frames. The
    // encoder must be done with a frame before asking for the next, as they share one surface.
    return EncodeMovie(
        {WIDTH, HEIGHT, FRAME_RATE, static_cast<int>(Seconds() * FRAME_RATE)},
        [&](int frame) { return camera.Frame(static_cast<float>(frame) / FRAME_RATE); },
        Excerpt(tune, musicStart, Seconds()));
}
