#pragma once

#include "goals/OfferData.h"

class AnimUIPlayer;
class Image;
class SoundHandler;
class Sprite;
class Text;
enum class eSoundSeListDB;
enum class eText_CommonDB;

/// One work's offer progress: its point gauge while it collects points, or the state of the offer under way. It can
/// count the points up from what it shows to a newer record, and then plays the change of state.
class OfferTitleDataStatus : public Component {
    COMPONENT(OfferTitleDataStatus, Component);

public:
    static constexpr float COUNTUP_SEC = 1.0f;

    /// Shows `data` at once; an empty one clears the widget.
    void Apply(const Ref<OfferTitleData>& data);
    /// Counts up from the points shown to `after`. From a work that was not collecting points it shows `after` at once.
    void ApplyCountup(const Ref<OfferTitleData>& after);
    /// While a count-up is pending or any of its animations plays.
    bool IsCountUp() const;
    /// Ends a pending count-up at once.
    void Skip();
    void Clear();

    void SetState(OfferDefine::eCategory category, OfferDefine::eState state);
    /// The shortage is not held at 0: points past the goal show as negative.
    void SetPoint(int point, int max);
    void PlayStateChangeAnim();
    void PlaySE(eSoundSeListDB sound);
    void StopSE();

    /// -1 unless the work shown collects points.
    int BeforePoint() const { return m_BeforePoint; }

private:
    void Update() override;
    void OnDestroy() override;
    void ShowState(const Ref<Sprite>& icon, std::optional<eText_CommonDB> description);
    void ShowParts(bool pointPart);

    Handle<Node> m_MainPointObj;
    Handle<Node> m_RepeatPointObj;
    Handle<Text> m_TotalPointText;
    Handle<Text> m_ShortageText;
    Handle<Text> m_RepeatShortageText;
    Handle<Image> m_StateIcon;
    Ref<Sprite> m_SpriteOccurred;
    Ref<Sprite> m_SpriteWIP;
    Ref<Sprite> m_SpriteWIPReach;
    Ref<Sprite> m_SpriteRepeatWIP;
    Handle<Text> m_StateDescript;
    std::vector<Handle<AnimUIPlayer>> m_StateChangePointAnim;
    std::vector<Handle<AnimUIPlayer>> m_StateChangeStateAnim;

    float m_CountUpRate = 0;
    int m_BeforePoint = -1;
    Ref<OfferTitleData> m_AfterTitleData;
    Ref<SoundHandler> m_SoundHandler;
};
