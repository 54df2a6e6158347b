#pragma once

// The ImageNumbers family: ImageNumber and ImageNumbers.

class Image;
class Sprite;

/// One digit, drawn with a sprite.
class ImageNumber : public Component {
    COMPONENT(ImageNumber, Component);

public:
    /// Anything but 0 to 9 leaves it as it is.
    void SetValue(int value);
    void SetColor(const Color& color);
    void SetEnableRender(bool flg) { GetNode()->SetActive(flg); }
    Handle<Node> CacheRectTransform() const { return GetNode(); }

private:
    Handle<Image> m_Image;
    Ref<Sprite> m_0, m_1, m_2, m_3, m_4, m_5, m_6, m_7, m_8, m_9;
};

/// A row of digits.
class ImageNumbers : public Component {
    COMPONENT(ImageNumbers, Component);

public:
    /// Without its sign, and only as many of its lowest digits as the row has.
    void SetValue(int64_t value);
    void SetColor(const Color& color);
    void SetScale(float scale) { GetNode()->SetLocalScale(Vector3::One() * scale); }
    const Handle<ImageNumber>& GetNumber(int idx) const { return m_Numbers.at(idx); }

private:
    void Center(int shownCount);

    /// The ones come first.
    std::vector<Handle<ImageNumber>> m_Numbers;
    /// Hides leading zeros.
    bool m_RenderOffOnZero = true;
    bool m_EnableAutoCenterling = false;
    float m_CenterlingOneDigitInterval = 64;
};
