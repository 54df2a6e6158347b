/*
 * Turns a schedule tag into text: the tag's internal name, or the name for the screen, which a
 * character's replacement row may override.
 */
#include "town/field/schedule/ScheduleUIData.h"

#include "data/player/UserDataManager.h"
#include "town/field/ScheduleNameUtil.h"

const std::string& ScheduleUIData::GetSegName() const {
    return ScheduleNameUtil::GetScheduleNameTag(m_NameTagID).m_TagName;
}

std::string ScheduleNameUtil::GetDisplayName(int tag, int64_t charaMngID) {
    std::string name = GetScheduleNameTag(tag).m_DisplayName;
    const auto replace = GetScheduleNameReplaceDataBase();
    const auto character = UserDataManager::Current().GetUserCharaData(charaMngID);
    if (!replace || !character) {
        return name;
    }
    const int charaID = character->Param()->CharaID();
    // Only the character's first row is looked at.
    const auto row = std::ranges::find_if(replace->m_Params, [&](const auto& r) { return r.m_CharaID == charaID; });
    if (row == replace->m_Params.end()) {
        return name;
    }
    // The row's two lists run in parallel: a tag found at index 2 takes the name at index 2. A tag
    // not listed, a shorter name list or an empty name keeps the default.
    const int index = FindIndex(row->m_ScheduleID, [tag](int id) { return id == tag; });
    if (index >= 0 && HasIndex(row->m_ReplaceScheduleName, index) && !row->m_ReplaceScheduleName[index].empty()) {
        name = row->m_ReplaceScheduleName[index];
    }
    return name;
}
