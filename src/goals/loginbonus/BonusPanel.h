#pragma once

#include "platform/scene/Component.h"

class AnimUIPlayer;
class Image;
class Sprite;

/// One day of a login bonus sheet: its picture, its stamp, and on an event sheet its day number.
class BonusPanel : public Component {
    COMPONENT(BonusPanel, Component);

public:
    enum class eIconState { None, Anim, Received };

    /// Event sheets show the day's number when `isDayImage`, and draw the day smaller.
    void Apply(int day, int iconID, bool isEvent, bool isDayImage);
    /// Empty clears it.
    void ApplyIcon(const Ref<Sprite>& sprite);
    void SetIconState(eIconState state);
    /// The stamp is playing in or out.
    bool IsPlayingAnim() const;
    /// Clears the picture.
    void Destroy();
    int GetDay() const { return m_Day; }
    int GetIconID() const { return m_IconID; }

private:
    static constexpr float EVENT_SCALE = 0.75f;

    Handle<Image> m_Icon;
    Handle<AnimUIPlayer> m_GetIcon;
    Handle<Image> m_DayImage;
    std::vector<Ref<Sprite>> m_EventDaySprites;
    Handle<Node> m_GetIconScale;
    int m_Day = 0;
    int m_IconID = 0;
};
