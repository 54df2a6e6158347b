/*
 * Draws an SVG with librsvg and cairo and converts the result to the layout of a stored picture.
 * Draw gives premultiplied words from the top down, Straighten divides the alpha out while the
 * rows are turned over, and Bleed then colours the clear pixels. Bleed has to run last, because it
 * looks at neighbours in finished rows above and below.
 */
#include "pack/pictures/Rasterizer.h"

#include <librsvg/rsvg.h>

namespace {

constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;
constexpr uint32_t OPAQUE = 255;

[[noreturn]] void Fail(GError* error) {
    // The message is copied before the error is freed. A null error is allowed and gets a general
    // reason.
    const std::string reason = error ? error->message : "out of memory";
    g_clear_error(&error);
    throw std::runtime_error("the picture cannot be drawn: " + reason);
}

/// Premultiplied ARGB words, from the top down.
std::vector<uint32_t> Draw(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(Strings::AsBytes(svg).data(), svg.size(), &error), g_object_unref);
    if (!handle)
        Fail(error);

    std::vector<uint32_t> words(static_cast<size_t>(width) * height);
    // Cairo draws straight into `words`, which must therefore outlive the surface. Four bytes per
    // pixel leave no padding between rows.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<uint8_t*>(words.data()), CAIRO_FORMAT_ARGB32, width, height, width * CHANNELS);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool isDrawn = rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
    // Both are released before the result is checked, so a failed drawing leaks neither.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!isDrawn)
        Fail(error);
    return words;
}

// Undoes the premultiplication, with half of alpha added to round to nearest. A stored 64 at alpha
// 128 gives (64 * 255 + 64) / 128 = 128.
void Straighten(const uint32_t* from, uint8_t* to, int count) {
    for (; count > 0; --count, ++from, to += CHANNELS) {
        const uint32_t alpha = *from >> 24;
        // A clear pixel has no colour to recover, and its alpha would divide by zero.
        if (alpha == 0)
            continue;
        to[0] = ((*from >> 16 & OPAQUE) * OPAQUE + alpha / 2) / alpha;
        to[1] = ((*from >> 8 & OPAQUE) * OPAQUE + alpha / 2) / alpha;
        to[2] = ((*from & OPAQUE) * OPAQUE + alpha / 2) / alpha;
        to[ALPHA] = alpha;
    }
}

void Bleed(uint8_t* pixels, int width, int height) {
    const int row = width * CHANNELS;
    const int around[] = {-CHANNELS,       CHANNELS,        -row,           row,
                          -row - CHANNELS, -row + CHANNELS, row - CHANNELS, row + CHANNELS};
    const int size = row * height;
    for (int at = 0; at < size; at += CHANNELS) {
        if (pixels[at + ALPHA] != 0)
            continue;
        for (const int step : around) {
            const int neighbour = at + step;
            if (neighbour < 0 || neighbour >= size || pixels[neighbour + ALPHA] == 0)
                continue;
            // Copies the three colour bytes and leaves alpha at 0. The pixel thus stays clear and
            // is no source for the next ones, which keeps the border one pixel wide.
            std::memcpy(pixels + at, pixels + neighbour, ALPHA);
            break;
        }
    }
}

} // namespace

Bytes RasterizeSvg(const std::string& svg, int width, int height) {
    const std::vector<uint32_t> words = Draw(svg, width, height);
    Bytes pixels(words.size() * CHANNELS);
    for (int y = 0; y < height; ++y)
        Straighten(&words[y * width], &pixels[(height - 1 - y) * width * CHANNELS], width);
    Bleed(pixels.data(), width, height);
    return pixels;
}
