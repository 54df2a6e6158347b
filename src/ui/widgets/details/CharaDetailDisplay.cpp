/*
 * Fills the display from a card's row in the character table: icon, name, cost, the six initial
 * status values and the skills at level 1. The name and cost texts may be left unwired, while the
 * icon and the status rows are required.
 */
#include "ui/widgets/details/CharaDetailDisplay.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/details/StatusRows.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/skills/SkillInfo.h"

FIELDS(CharaDetailDisplay, m_CharaIconWithFrame, m_NameText, m_CostText, m_StatusDisplay, m_SkillInfos);
REQUIRED(CharaDetailDisplay, m_CharaIconWithFrame, m_StatusDisplay);

void CharaDetailDisplay::Apply(int charaID) {
    const CharacterListDB_Param& card =
        CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
    m_CharaIconWithFrame->ApplyCharaID(charaID);
    OptionalPart::Write(m_NameText, card.m_Name);
    OptionalPart::Write(m_CostText, ToText(card.m_Cost));
    m_StatusDisplay->Apply(
        {card.m_InitHp, card.m_InitAtk, card.m_InitMgc, card.m_InitDef, card.m_InitMDef, card.m_InitSpd});
    // Runs to the shorter of the places and the skills. With four places and two class skills it
    // makes three rounds: place 0 takes the unique skill, places 1 and 2 take class skills 0 and
    // 1.
    for (int i = 0; i < std::min(Count(m_SkillInfos), 1 + Count(card.m_ClassSkillIDs)); ++i) {
        const int skillID = i == 0 ? card.m_CharaSkillID : card.m_ClassSkillIDs[i - 1];
        m_SkillInfos[i]->Apply(SkillIcon::eSkillDBType::Player, skillID, card.m_Element, 1, card.m_SkillLimitLv, -1,
                               false);
    }
}

void CharaDetailDisplay::SetActive(bool flag) {
    GetNode()->SetActive(flag);
    OptionalPart::Show(m_CharaIconWithFrame, flag);
}
