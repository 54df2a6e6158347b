#pragma once

#include "platform/render/Texture.h"

#include <mutex>

/// What the device keeps of the pictures whose copies it gave back (`GlTexture::GiveBackUndrawn`).
namespace PicturesGivenBack {

/// Held while a picture drops its copy on the device, which it may do on any thread, and while the device walks its
/// copies.
std::recursive_mutex& Lock();
/// What makes the picture's pixels again for its next upload, in place of its source; dropped with the picture.
void Keep(const Texture& texture, Texture::PixelSource remade);

} // namespace PicturesGivenBack
