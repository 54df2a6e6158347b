#pragma once

class Sprite;

/// The sprites of one built-in sheet, by name.
class AtlasSprite {
public:
    /// Of two sprites with one name, the later wins.
    void LoadAtlas(std::string_view path);
    /// Empty for an unknown name.
    Ref<Sprite> GetSprite(const std::string& imgName) const { return m_SpriteDict.ValueOr(imgName); }
    void Dispose() { m_SpriteDict.Clear(); }

private:
    OrderedMap<std::string, Ref<Sprite>> m_SpriteDict;
};
