#pragma once

#include "ui/framework/UIGroup.h"

class Text;
class UIRaycastChecker;

/// The bubble in which the room's characters greet their owner: one line for one or more characters. The lines of
/// each kind of greeting are the layout's.
class RoomGreet : public UIGroup {
    COMPONENT(RoomGreet, UIGroup);

public:
    using UIGroup::Open;
    enum class eCategory { None, Morning, Night, WakeUp, GoTown, GoHome, Sleep, Visit };
    /// Seconds a bubble stays.
    static constexpr float SHOW_TIME = 2;

    void Open(eCategory category, const std::vector<int64_t>& charaMngIDs);
    /// Nothing of the interface lies over the bubble's point.
    bool IsEnableOpen() const;
    const std::string& ShownText() const { return m_ShownText; }
    Event<>& OnGreetEnd() { return m_OnGreetEnd; }

protected:
    void Update() override;
    void OnFinishFinalize() override;

private:
    Handle<Text> m_Text;
    /// Where the bubble asks whether something covers it; none is never covered.
    Handle<UIRaycastChecker> m_RaycastCheck;
    /// By category, from None on.
    std::vector<std::string> m_Lines;
    std::string m_ShownText;
    float m_Time = 0;
    Event<> m_OnGreetEnd;
};
