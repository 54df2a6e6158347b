#pragma once

#include "platform/render/Texture.h"

/// What pictures may take once decoded, counted in pixels whatever their depth or colour type: each one, and all of
/// those that share the budget (a page's).
struct PictureBudget {
    size_t perPicture = 0;
    size_t left = 0;
};

/// Throws, naming `fileName`, when the bytes are no sound PNG picture.
Ref<Texture> DecodePng(std::span<const uint8_t> bytes, std::string_view fileName);
/// As above, and throws too, before anything is allocated, when the picture would pass the budget; takes what it
/// decodes from `budget.left`.
Ref<Texture> DecodePng(std::span<const uint8_t> bytes, std::string_view fileName, PictureBudget& budget);
std::vector<uint8_t> EncodePng(const Texture& picture);
/// Makes the folder too. Throws, naming the file, when it cannot be written.
void SavePng(const Texture& picture, const std::string& path);
