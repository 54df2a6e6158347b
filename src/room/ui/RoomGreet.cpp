#include "room/ui/RoomGreet.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "ui/framework/UIRaycastChecker.h"

FIELDS(RoomGreet, m_Text, m_RaycastCheck, m_Lines);
ENUM(RoomGreet::eCategory, None, Morning, Night, WakeUp, GoTown, GoHome, Sleep, Visit);

namespace {

std::string NameOf(int64_t charaMngID) {
    const auto chara = UserDataManager::Current().GetUserCharaData(charaMngID);
    if (!chara) {
        return {};
    }
    const auto* row =
        CharacterListDB_Ext::GetParamNullable(DatabaseManager::Current().CharaListDB(), chara->Param()->CharaID());
    return row ? row->m_Name : std::string();
}

} // namespace

void RoomGreet::Open(eCategory category, const std::vector<int64_t>& charaMngIDs) {
    std::vector<std::string> names;
    for (const int64_t id : charaMngIDs) {
        if (std::string name = NameOf(id); !name.empty()) {
            names.push_back(std::move(name));
        }
    }
    const size_t index = size_t(ToInt(category));
    const std::string line = index < m_Lines.size() ? m_Lines[index] : std::string();
    m_ShownText = Format(line, Strings::Join(names, "、"));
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
