#pragma once

// The Badge family: Badge and ChestBadge.

class Image;
class Text;

/// How many things wait behind a button. Hidden at 0; "+99" above its maximum.
class Badge : public Component {
    COMPONENT(Badge, Component);

public:
    static constexpr int MAX_VALUE = 99;

    void Apply(int value);

private:
    Handle<Text> m_Text;
};

class ChestBadge : public Component {
    COMPONENT(ChestBadge, Component);

public:
    static constexpr int MAX_VALUE = 999;

    void Apply(int value);

private:
    Handle<Image> m_Image;
    Handle<Text> m_Text;
};
