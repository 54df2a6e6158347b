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
    /// Where the row's group put the shown stars, for the row's size then.
    struct Placement {
        Vector2 rowSize;
        /// Each shown star's anchors, position and size. No rarity shows more stars than there are rarities, so the
        /// places fit in the placement itself and a cell meeting a rarity for the first time allocates nothing.
        std::array<std::array<Vector2, 4>, ToInt(eRare::Num)> stars;
        int count;
    };

    void LateUpdate() override;
    const std::vector<Handle<Image>>& Stars();
    /// Keeps the stars' places for the rarity shown, once its row has been laid out.
    void RememberPlacement();
    /// The places kept for the rarity, if they hold for the row as it is.
    const Placement* KnownPlacement(eRare rare) const;

    /// The images below it, unless the template lists them.
    std::vector<Handle<Image>> m_Stars;
    /// A row wider than its parent shrinks.
    bool m_FitParent = false;
    /// Unset before the first Apply.
    std::optional<eRare> m_Shown;
    /// By rarity, None first. A scrolled list shows one rarity after another, and laying the row out afresh each
    /// time measures every star; the places of each rarity are kept and put back instead.
    std::array<std::optional<Placement>, ToInt(eRare::Num) + 1> m_Placements;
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
