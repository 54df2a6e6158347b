#include "battle/ui/BattleStatusWindowStatusChange.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "platform/ui/Text.h"
#include "weapon/AbilityUtility.h"

FIELDS(BattleStatusWindowStatusChange, m_IconParent, m_NameText, m_DescriptText);
REQUIRED(BattleStatusWindowStatusChange, m_IconParent, m_NameText, m_DescriptText);

void BattleStatusWindowStatusChange::ApplyAbilityForStatusUI(const AbilityDefine::AbilityPassiveSet& abilityPassiveSet,
                                                             const Handle<Node>& iconTemplate) {
    if (iconTemplate) {
        // A line that is filled again shows one icon.
        if (m_PassiveIcon) {
            m_PassiveIcon->Destroy();
        }
        m_PassiveIcon = iconTemplate->Clone(m_IconParent);
        m_PassiveIcon->SetLocalPosition(Vector3{});
        m_PassiveIcon->SetLocalScale(Vector3::One());
        m_PassiveIcon->SetActive(true);
    }
    const DatabaseManager& db = DatabaseManager::Current();
    const std::string& itemName = ItemListDB_Ext::GetParam(db.GetItemListDB(), abilityPassiveSet.m_ItemID).m_Name;
    m_NameText->SetText(db.GetTextCommon(eText_CommonDB::BattleHelpIconDescriptName, itemName));
    m_DescriptText->SetText(AbilityUtility::GetAbilitySphereDescription(abilityPassiveSet.m_ItemID).value_or(""));
}
