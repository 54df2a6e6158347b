/*
 * Fills one row of a skill list. ApplyData lets the base class do its part, then takes the skill
 * ID from the row's data, looks it up in the skill table and writes name, level and description.
 */
#include "character/info/CharaDetailSkillItem.h"

#include "battle/tables/SkillListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

FIELDS(CharaDetailSkillItem, m_Image, m_SkillNameTextObj, m_SkillLevelTextObj, m_DetailTextObj);

void CharaDetailSkillItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    // The cast gives null both for missing data and for data of another type; the row's texts then
    // stay unchanged.
    const auto* data = dynamic_cast<const CharaDetailSkillItemData*>(m_Data.Get());
    if (!data) {
        return;
    }
    const auto& skill = SkillListDB_Ext::GetParam(DatabaseManager::Current().SkillListDB_PL(), data->m_SkillID);
    if (m_SkillNameTextObj) {
        m_SkillNameTextObj->SetText(skill.m_SkillName);
    }
    if (m_SkillLevelTextObj) {
        // Level 3 with a cap of 10 reads "Lv.3/10".
        m_SkillLevelTextObj->SetText(Format("Lv.{0}/{1}", data->m_Level, data->m_MaxLevel));
    }
    if (m_DetailTextObj) {
        m_DetailTextObj->SetText(skill.m_SkillDetail);
    }
}
