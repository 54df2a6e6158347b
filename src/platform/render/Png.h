#pragma once

#include "platform/render/Texture.h"

/// Throws, naming `fileName`, when the bytes are no sound PNG picture.
Ref<Texture> DecodePng(std::span<const uint8_t> bytes, std::string_view fileName);
std::vector<uint8_t> EncodePng(const Texture& picture);
/// Makes the folder too. Throws, naming the file, when it cannot be written.
void SavePng(const Texture& picture, const std::string& path);
