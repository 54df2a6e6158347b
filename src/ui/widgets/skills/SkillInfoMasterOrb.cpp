/*
 * Shows one master orb entry as a skill, a locked slot or a buff. The two unlocked forms go
 * through Unlock, which removes the traces of ApplyLocked and returns the icon for them to fill.
 * All three write both the name and the description, so nothing of the previous entry remains in
 * them.
 */
#include "ui/widgets/skills/SkillInfoMasterOrb.h"

#include "battle/tables/SkillListDB.h"
#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/skills/SkillIcon.h"

FIELDS(SkillInfoMasterOrb, m_SkillNameText, m_SkillIconCloner, m_IconColorGroup, m_IsLockedObj, m_LockedText,
       m_DetailText);
REQUIRED(SkillInfoMasterOrb, m_SkillNameText, m_SkillIconCloner, m_IconColorGroup, m_DetailText);

void SkillInfoMasterOrb::ShowLock(bool isLocked) {
    // The icon and the lock exclude each other, so the icon must be shown again before it is used.
    OptionalPart::Show(m_LockedText, isLocked);
    OptionalPart::Show(m_IsLockedObj, isLocked);
    OptionalPart::Show(m_SkillIconCloner, !isLocked);
}

Handle<SkillIcon> SkillInfoMasterOrb::Unlock() {
    ShowLock(false);
    OptionalPart::Write(m_LockedText, "");
    // Undoes the grey from ApplyLocked, which would otherwise stay on a reused entry.
    m_IconColorGroup->RevertColor();
    return m_SkillIconCloner->GetInst<SkillIcon>();
}

void SkillInfoMasterOrb::Apply(int skillID) {
    const SkillListDB_Param& skill = SkillIcon::GetSkillParam(SkillIcon::eSkillDBType::Master, skillID);
    // There is no owner to lend an element, so an attack without element flags resolves to None.
    Unlock()->Apply(SkillIcon::eSkillDBType::Master, skillID, eElementType::None);
    m_SkillNameText->SetText(skill.m_SkillName);
    m_DetailText->SetText(skill.m_SkillDetail);
}

void SkillInfoMasterOrb::ApplyLocked(int unlockLv) {
    const DatabaseManager& db = DatabaseManager::Current();
    ShowLock(true);
    OptionalPart::Write(m_LockedText, db.GetTextCommon(eText_CommonDB::MasterOrbSkillUnlockLv, unlockLv));
    m_IconColorGroup->ChangeColor(Color::Gray(), ColorGroup::eColorBlendMode::Mul, 1);
    m_SkillNameText->SetText(db.GetTextCommon(eText_CommonDB::MasterOrbInvalidSkillName));
    m_DetailText->SetText("");
}

void SkillInfoMasterOrb::ApplyBuff(eTitleType titleType) {
    const DatabaseManager& db = DatabaseManager::Current();
    // The title's display name is inserted into the buff's description, while the entry's name is
    // the same text that a locked one shows.
    const std::string& work = TitleListDB_Ext::GetParam(db.GetTitleListDB(), titleType).m_DisplayName;
    Unlock()->ApplyOrbBuff();
    m_SkillNameText->SetText(db.GetTextCommon(eText_CommonDB::MasterOrbInvalidSkillName));
    m_DetailText->SetText(db.GetTextCommon(eText_CommonDB::MasterOrbBuff, work));
}
