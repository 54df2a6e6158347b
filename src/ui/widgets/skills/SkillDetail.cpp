/*
 * Fills plain texts from a skill's table row, or a fixed "no skill" line for ID -1.
 */
#include "ui/widgets/skills/SkillDetail.h"

#include "battle/tables/SkillListDB.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/skills/SkillIcon.h"

FIELDS(SkillDetail, m_SkillIcon, m_SkillName, m_SkillDetail, m_SkillLevel);
REQUIRED(SkillDetail, m_SkillName, m_SkillDetail);

void SkillDetail::Apply(eSkillCategory category, int skillID, int lv) {
    if (skillID == -1) {
        OptionalPart::Show(m_SkillIcon, false);
        m_SkillName->SetText("スキルなし");
        m_SkillDetail->SetText("");
        OptionalPart::Write(m_SkillLevel, "");
        return;
    }
    // Any other category leaves the texts as they were. The cast below needs both enums to keep
    // the same order, as WPN and Weapon are both 3.
    if (category < eSkillCategory::PL || category > eSkillCategory::WPN) {
        return;
    }
    const SkillListDB_Param& skill = SkillIcon::GetSkillParam(static_cast<SkillIcon::eSkillDBType>(category), skillID);
    m_SkillName->SetText(skill.m_SkillName);
    m_SkillDetail->SetText(skill.m_SkillDetail);
    if (m_SkillLevel) {
        // Levels below 1 are disabled, not blanked.
        m_SkillLevel->SetEnabled(lv >= 1);
        m_SkillLevel->SetText(Format("Lv.{0}", lv));
    }
}
