#pragma once

// The GrowthMarks family: RareStar, LimitBreakIcon, ArousalLvIcon, ArousalStar and LevelDisplay.

#include "character/CharacterEnums.h"

class Image;
class ImageNumbers;
class Text;

/// A rarity as a row of stars.
class RareStar : public Component {
    COMPONENT(RareStar, Component);

public:
    /// None shows no star.
    void Apply(eRare rare);
    /// What the shown stars take, in the parent's units.
    float CalcWidth();

private:
    void LateUpdate() override;
    const std::vector<Handle<Image>>& Stars();

    /// The images below it, unless the template lists them.
    std::vector<Handle<Image>> m_Stars;
    /// A row wider than its parent shrinks.
    bool m_FitParent = false;
};

class LimitBreakIcon : public Component {
    COMPONENT(LimitBreakIcon, Component);

public:
    void SetValue(int value);

private:
    std::vector<Handle<Node>> m_IconImageObjs;
};

class ArousalLvIcon : public Component {
    COMPONENT(ArousalLvIcon, Component);

public:
    /// A negative level shows no digits.
    void Apply(int arousalLv, bool isMax);

private:
    Handle<Image> m_ImageNumberMax;
    Handle<ImageNumbers> m_ImageNumber;
};

/// Lies over a RareStar, and lights one of its stars for each arousal level.
class ArousalStar : public Component {
    COMPONENT(ArousalStar, Component);

public:
    void SetUp();
    void Apply(eRare rare, int arousalLv);

private:
    std::vector<Handle<Image>> m_IconStars;
};

/// "12 / 80", with the limit-break marks beside it.
class LevelDisplay : public Component {
    COMPONENT(LevelDisplay, Component);

public:
    void SetLevel(int nowLevel, int maxLevel);
    void SetLevel(std::string_view nowLevelStr, std::string_view maxLevelStr);
    void SetLimitBreakIconValue(int value);

private:
    Handle<LimitBreakIcon> m_LimitBreakIcon;
    Handle<Text> m_LevelText;
};
