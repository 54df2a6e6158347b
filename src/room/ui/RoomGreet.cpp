#include "room/ui/RoomGreet.h"

#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "ui/framework/UIRaycastChecker.h"

FIELDS(RoomGreet, m_Text, m_RaycastCheck, m_Lines);
ENUM(RoomGreet::eCategory, None, Morning, Night, WakeUp, GoTown, GoHome, Sleep, Visit);

void RoomGreet::Open(eCategory category, const std::vector<int64_t>& charaMngIDs) {
    if (charaMngIDs.empty()) {
        return;
    }
    const size_t index = size_t(ToInt(category));
    m_ShownText = index < m_Lines.size() ? m_Lines[index] : std::string();
    if (m_Text) {
        m_Text->SetText(m_ShownText);
    }
    m_Time = 0;
    UIGroup::Open();
}

bool RoomGreet::IsEnableOpen() const {
    return !m_RaycastCheck || const_cast<UIRaycastChecker&>(*m_RaycastCheck).Check();
}

void RoomGreet::Update() {
    UIGroup::Update();
    if (!IsIdle()) {
        return;
    }
    m_Time += Time::Delta();
    if (m_Time >= SHOW_TIME) {
        Close();
    }
}

void RoomGreet::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    m_OnGreetEnd();
}
