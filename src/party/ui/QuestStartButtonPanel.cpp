/*
 * Works out what a quest costs to start and writes it on the button. Apply picks between a key
 * item and stamina, and shows the matching part of the layout. An item count is read once there,
 * while Update keeps reading the player's stamina.
 */
#include "party/ui/QuestStartButtonPanel.h"

#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestRecords.h"
#include "quest/model/QuestUtility.h"
#include "system/GameSystem.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(QuestStartButtonPanel, m_CostStaminaObj, m_CostValue, m_CostItemObj, m_ItemIcon);

namespace {

int64_t PlayerStamina() {
    return UserDataManager::Current().GetUserData()->Stamina().GetValue();
}

Ref<QuestData> QuestOf(int questID) {
    return GameSystem::Inst()->QuestMng()->GetQuestData(questID);
}

} // namespace

std::string QuestStartButtonPanel::CostText(int use, int64_t current) {
    // Having exactly enough stays plain: a cost of 12 with 12 in hand gives "x12".
    const std::string text = "x" + std::to_string(use);
    return current < use ? "<color=red>" + text + "</color>" : text;
}

void QuestStartButtonPanel::Apply(int questID) {
    m_QuestID = questID;
    const Ref<QuestData> quest = QuestOf(questID);
    // Set before UpdateUseStamina is called, because that method does nothing while a key item is
    // the cost.
    m_UseItemID = quest ? quest->m_Param.m_KeyItemID : -1;
    if (m_UseItemID == -1) {
        OptionalPart::Show(m_CostStaminaObj, true);
        OptionalPart::Show(m_CostItemObj, false);
        UpdateUseStamina();
        m_Current = PlayerStamina();
    } else {
        OptionalPart::Show(m_CostItemObj, true);
        OptionalPart::Show(m_CostStaminaObj, false);
        if (m_ItemIcon) {
            m_ItemIcon->Apply(m_UseItemID);
        }
        // The quest is present in this branch, since without one the item id is -1.
        m_Use = quest->m_Param.m_KeyItemNum;
        m_Current = UserDataManager::Current().GetItemNum(m_UseItemID);
    }
    UpdateCostText();
}

void QuestStartButtonPanel::UpdateUseStamina() {
    const Ref<QuestData> quest = QuestOf(m_QuestID);
    if (!quest || m_UseItemID != -1) {
        return;
    }
    // Only the number changes here; the text follows with UpdateCostText, or with the next Update
    // if the cost is above 0.
    m_Use = quest->m_Param.m_Stamina;
    if (GameSystem::Inst()->QuestMng()->GetStaminaReductionFromQuestID(m_QuestID)) {
        m_Use = QuestUtility::CalcReducedStamina(m_Use);
    }
}

void QuestStartButtonPanel::UpdateCostText() {
    OptionalPart::Write(m_CostValue, CostText(m_Use, m_Current));
}

void QuestStartButtonPanel::Update() {
    if (m_QuestID == -1 || m_UseItemID != -1 || m_Use <= 0) {
        return;
    }
    // The colour follows the stamina as it recovers.
    m_Current = PlayerStamina();
    UpdateCostText();
}
