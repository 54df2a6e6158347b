/*
 * Turns a mission's goal text into what the player reads, putting the target value and, for a
 * character's mission, the nickname in its placeholders.
 */
#include "goals/mission/MissionPakage.h"

#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"

// A layout names the category that a list shows.
ENUM(eMissionCategory, None, Day, Week, Unlock, Event, Beginner, Max);

std::string IMissionPakage::GetTargetMessage() const {
    return Strings::Contains(m_TargetMessage, "{0}") ? Format(m_TargetMessage, m_RateBase) : m_TargetMessage;
}

std::string MissionPakageChara::GetTargetMessage() const {
    const NamedListDB& persons = DatabaseManager::Current().GetNamedListDB();
    // The inner cast keeps the low 32 bits, so a sub code of 0x200000005 means person 5.
    const auto person = static_cast<eCharaNamedType>(static_cast<int>(m_SubCodeID));
    if (!NamedListDB_Ext::IsExist(persons, person)) {
        return {};
    }
    return Format(m_TargetMessage, m_RateBase, NamedListDB_Ext::GetParam(persons, person).m_NickName);
}
