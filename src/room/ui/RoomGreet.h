#pragma once

#include "ui/framework/UIGroup.h"

class Text;
class UIRaycastChecker;

/// The bubble in which the room's characters greet their owner: one line, with the faces of those who say it.
class RoomGreet : public UIGroup {
    COMPONENT(RoomGreet, UIGroup);

public:
    using UIGroup::Open;
    enum class eCategory { None, Morning, Night, WakeUp, GoTown, GoHome, Sleep, Visit };

    /// The line of a greeting; none for those that show no text.
    static std::string_view TextOf(eCategory category);

    /// Nothing of the interface lies over the bubble's point.
    bool IsEnableOpen() const;
    /// Shows the faces of the first characters, as many as it has places for; nothing for an empty list.
    void Open(const std::vector<int64_t>& charaMngIDs, eCategory category);
    /// Only restarts the wait and the preparation.
    void Prepare(int charaID);
    bool UpdatePrepare();
    void Close() override;
    bool IsOpen() const { return m_IsOpen; }
    eCategory Category() const { return m_Category; }
    /// The last of the shown characters; -1 none.
    int CharaID() const { return m_CharaID; }
    void SetDisplayTime(float seconds) { m_DisplayTime = seconds; }
    Event<>& OnGreetEnd() { return m_OnGreetEnd; }

protected:
    void Update() override;
    void OnFinishFinalize() override;

private:
    /// Seconds the bubble stays once it is up.
    float m_DisplayTime = 2;
    /// Places for faces, each holding a CharaIcon.
    std::vector<Handle<Node>> m_CharaIconList;
    Handle<Text> m_Text;
    /// The point at which the bubble asks whether something covers its place; none is never covered.
    Handle<UIRaycastChecker> m_RayCastCheckRect;
    int m_CharaID = -1;
    eCategory m_Category = eCategory::None;
    /// A greeting's own text, kept beside its category; the bubble shows the category's line and nothing reads or
    /// writes this.
    std::string m_TweetText;
    bool m_IsOpen = false;
    float m_WaitTime = 0;
    bool m_IsDonePrepare = false;
    Event<> m_OnGreetEnd;
};
