#pragma once

// The SelectedCharaInfoLevel family: SelectedCharaInfoLevelInfo, SelectedCharaInfoLevelData and
// SelectedCharaInfoLevelNewLine.

class AnimUIPlayer;
class LimitBreakIcon;
class Text;

/// A level line, now and cap, whose parts can show a rise or a fall in colour.
class SelectedCharaInfoLevelInfo : public Component {
    COMPONENT(SelectedCharaInfoLevelInfo, Component);

public:
    /// Frames for which the line asks its layout to settle after a change.
    static constexpr int REBUILD_FRAMES = 30;

    enum class eEmphasisExpressionType { Normal, Up, Down };

    /// The colour of each part of a level line; also used by the skill lists.
    struct EmphasisExpressionInfo {
        eEmphasisExpressionType now = eEmphasisExpressionType::Normal;
        eEmphasisExpressionType slash = eEmphasisExpressionType::Normal;
        eEmphasisExpressionType max = eEmphasisExpressionType::Normal;

        static std::string_view eEmphasisExpressionTypeToTagStartString(eEmphasisExpressionType tag);
        static std::string_view eEmphasisExpressionTypeToTagEndString(eEmphasisExpressionType tag);
    };

    /// Right-aligned in three places, as every level line writes its numbers.
    static std::string LevelNumber(int value);
    /// now, " / ", cap, each in its own colour.
    static std::string LevelText(std::string_view nowStr, std::string_view maxStr,
                                 const std::optional<EmphasisExpressionInfo>& info);

    void Setup() { m_Frames = 0; }
    void SetLevel(int nowLevel, int maxLevel, const std::optional<EmphasisExpressionInfo>& info = std::nullopt);
    void SetLevel(std::string_view nowLevelStr, std::string_view maxLevelStr,
                  const std::optional<EmphasisExpressionInfo>& info = std::nullopt);
    void SetLimitBreakIconValue(int value);
    void PlayAnimation();
    /// -1 without a player.
    int GetAnimationState() const;
    const Handle<Text>& GetLevelText() const { return m_LevelText; }

private:
    void Update() override;

    Handle<LimitBreakIcon> m_LimitBreakIcon;
    Handle<Text> m_LevelText;
    Handle<AnimUIPlayer> m_LevelTextAnim;
    int m_Frames = 0;
};

/// A level before and after growth.
class SelectedCharaInfoLevelData : public Component {
    COMPONENT(SelectedCharaInfoLevelData, Component);

public:
    void Setup() {}
    /// "now / cap".
    void SetBeforeLevel(int nowLevel, int maxLevel);
    /// "now/cap", tighter, as the line after an arrow.
    void SetAfterLevel(int nowLevel, int maxLevel);
    void SetBeforeLimitBreakIconValue(int value);
    void SetAfterLimitBreakIconValue(int value);
    void PlayAfterLevelAnimation();
    /// -1 without a player.
    int GetAfterLevelAnimationState() const;
    const Handle<Text>& GetAfterLevelText() const { return m_AfterLevelText; }

private:
    Handle<LimitBreakIcon> m_BeforeLimitBreakIcon;
    Handle<Text> m_BeforeLevelText;
    Handle<LimitBreakIcon> m_AfterLimitBreakIcon;
    Handle<Text> m_AfterLevelText;
    Handle<AnimUIPlayer> m_AfterLevelTextAnim;
};

/// Splits a "now/cap" text over two texts, keeping the slash with one of them.
class SelectedCharaInfoLevelNewLine : public Component {
    COMPONENT(SelectedCharaInfoLevelNewLine, Component);

public:
    enum class eNewLineType { BeforeSlash, AfterSlash };

    /// The two parts, or none when the text does not hold exactly one slash.
    static std::optional<std::pair<std::string, std::string>> Split(std::string_view source, eNewLineType type);

private:
    void Update() override;

    Handle<Text> m_Source;
    Handle<Text> m_BeforeDestination;
    Handle<Text> m_AfterDestination;
    eNewLineType m_NewLineType = eNewLineType::BeforeSlash;
    std::optional<std::string> m_PreSource;
};
