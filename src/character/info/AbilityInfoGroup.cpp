/*
 * Lists the passive sets from a character's ability data, one line each, cloned from a template
 * under m_parent. Each SetUp clears the old lines first, so it can be repeated for another
 * character.
 */
#include "character/info/AbilityInfoGroup.h"

#include "battle/ui/BattleStatusWindowStatusChange.h"
#include "data/player/UserInventory.h"
#include "ui/framework/CustomButton.h"
#include "weapon/AbilityUtility.h"

FIELDS(AbilityInfoGroup, m_parent, m_ExSkillTemplate, m_BtnClose, m_AbilityIconTemplate);

void AbilityInfoGroup::SetUp(const Ref<UserAbilityData>& data) {
    if (m_BtnClose) {
        // Once, however often it is set up.
        m_BtnClose->RemoveListener(Bind(this, &AbilityInfoGroup::CloseWindow));
        m_BtnClose->AddListerner(Bind(this, &AbilityInfoGroup::CloseWindow));
    }
    if (m_parent) {
        // Every child goes, so the templates must not be placed under m_parent.
        for (const Handle<Node>& line : m_parent->Children()) {
            line->Destroy();
        }
    }
    // Checked after the clearing, so that null data leaves an empty list and not the previous
    // character's lines.
    if (!data || !m_parent || !m_ExSkillTemplate) {
        return;
    }
    for (const AbilityDefine::AbilityPassiveSet& passive :
         AbilityUtility::CreateSortedAbilityPassiveSets(data->Param())) {
        const Handle<Node> line = m_ExSkillTemplate->Clone(m_parent);
        line->SetActive(true);
        if (const auto status = line->GetComponent<BattleStatusWindowStatusChange>()) {
            status->ApplyAbilityForStatusUI(passive, m_AbilityIconTemplate);
        }
    }
}
