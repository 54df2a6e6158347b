/*
 * Fills in what a touched object reports and keeps commands in a table of fixed size until Flush.
 */
#include "town/scene/TownComCommands.h"

#include "town/world/ITownObjectHandler.h"

TownComUI::BuildInfomation TownComUI::GetBuildInfomation() const {
    BuildInfomation info;
    info.m_BuildPoint = m_BuildPoint;
    if (m_SelectHandle) {
        info.m_ManageID = m_SelectHandle->GetManageID();
        info.m_ObjID = m_SelectHandle->GetObjID();
    }
    return info;
}

void TownComManager::PushComCommand(Ref<IMainComCommand> command) {
    if (m_Num < m_Max) {
        m_Table[m_Num++] = std::move(command);
    }
}

void TownComManager::Flush() {
    // Resetting the count alone would keep the commands alive until their slots were written
    // again.
    for (int i = 0; i < m_Num; ++i) {
        m_Table[i] = nullptr;
    }
    m_Num = 0;
}
