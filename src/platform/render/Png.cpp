#include "platform/render/Png.h"

#include "platform/crypto/Zlib.h"

#include <filesystem>
#include <fstream>
#include <png.h>

namespace {

struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }

    /// Negative, because a texture's rows run from the bottom up.
    png_int_32 Stride() const { return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(*this)); }
};

/// The header's bit depth and colour type, which follow the signature, the header's length and name, and its sides.
constexpr size_t DEPTH_AT = 24;
constexpr size_t COLOUR_TYPE_AT = 25;

/// The fewest bytes that the picture's pixels take before they are packed: each pixel has one sample of the header's
/// depth for each channel of its colour type.
size_t LeastPixelBytes(const png_image& image, std::span<const uint8_t> bytes) {
    constexpr std::array<int, 7> CHANNELS{1, 0, 3, 1, 2, 0, 4};
    const uint8_t colourType = bytes[COLOUR_TYPE_AT];
    const size_t bitsPerPixel = size_t{bytes[DEPTH_AT]} * (colourType < CHANNELS.size() ? CHANNELS[colourType] : 1);
    return (size_t{image.width} * image.height * bitsPerPixel + CHAR_BIT - 1) / CHAR_BIT;
}

} // namespace

Ref<Texture> DecodePng(std::span<const uint8_t> bytes, std::string_view fileName) {
    PictureBudget unbounded{.perPicture = SIZE_MAX, .left = SIZE_MAX};
    return DecodePng(bytes, fileName, unbounded);
}

Ref<Texture> DecodePng(std::span<const uint8_t> bytes, std::string_view fileName, PictureBudget& budget) {
    const auto damaged = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("{}: not a usable PNG picture ({})", fileName, reason));
    };
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw damaged(image.message);
    if (std::max(image.width, image.height) > Texture::MAX_SIZE)
        throw damaged("too large");
    // Refused before anything is allocated: a few bytes from a server that claim a large picture would otherwise
    // reserve and clear all of it, however little they hold.
    if (const size_t least = LeastPixelBytes(image, bytes); bytes.size() * Zlib::MAX_INFLATION < least) {
        throw damaged(
            fmt::format("{} bytes cannot fill a picture of {} x {}", bytes.size(), image.width, image.height));
    }
    // What it takes once decoded does not depend on how tightly its pixels were packed: one bit a pixel in the file
    // is still four bytes in memory.
    const size_t pixelCount = size_t{image.width} * image.height;
    if (pixelCount > budget.perPicture) {
        throw damaged(fmt::format("a picture of {} x {} has more than the {} pixels that one may have", image.width,
                                  image.height, budget.perPicture));
    }
    if (pixelCount > budget.left) {
        throw damaged(fmt::format("a picture of {} x {} passes the {} pixels left to the pictures that it shares them "
                                  "with",
                                  image.width, image.height, budget.left));
    }

    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), image.Stride(), nullptr))
        throw damaged(image.message);
    budget.left -= pixelCount;
    return MakeRef<Texture>(static_cast<int>(image.width), static_cast<int>(image.height), PixelFormat::RGBA8,
                            std::move(pixels));
}

std::vector<uint8_t> EncodePng(const Texture& picture) {
    PngImage image;
    image.width = picture.Width();
    image.height = picture.Height();
    image.format = picture.GetFormat() == PixelFormat::Alpha8 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.Pixels().data(), image.Stride(), nullptr)) {
        throw std::runtime_error(fmt::format("cannot encode picture '{}': {}", picture.Name(), image.message));
    }
    bytes.resize(size);
    return bytes;
}

void SavePng(const Texture& picture, const std::string& path) {
    const std::vector<uint8_t> bytes = EncodePng(picture);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush())
        throw std::runtime_error(fmt::format("cannot write {}", path));
}
