/*
 * Files each loaded sprite under its name without folder or extension, after dropping whatever an
 * earlier load left.
 */
#include "assets/sprites/AtlasSprite.h"

#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"

void AtlasSprite::LoadAtlas(std::string_view path) {
    Dispose();
    for (const Ref<Asset>& asset : Resources::LoadAll(path)) {
        if (const auto sprite = asset.As<Sprite>())
            m_SpriteDict[std::filesystem::path(sprite->Name()).stem()] = sprite;
    }
}
