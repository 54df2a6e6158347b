/*
 * Fills a fixed set of rows with a recipe's materials, comparing the amount needed with the amount
 * the player owns. RecipeMaterials clones its rows from a template in Setup and passes each its
 * item, need and owned count; RecipeMaterial draws them or hides itself. Setup has to run before
 * Apply, which skips rows that were not made.
 */
#include "shop/scene/RecipeMaterials.h"

#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/details/ItemDetailWindow.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"

FIELDS(RecipeMaterial, m_ItemIconCloner, m_UseText, m_HaveText);
REQUIRED(RecipeMaterial, m_ItemIconCloner, m_UseText, m_HaveText);
METHODS(RecipeMaterial, OnClickIconCallBack);
FIELDS(RecipeMaterials, m_MaterialTemplate, m_Parent);
REQUIRED(RecipeMaterials, m_MaterialTemplate, m_Parent);

void RecipeMaterial::Apply(int itemID, int useNum, int haveNum) {
    if (itemID == -1 || useNum < 1) {
        GetNode()->SetActive(false);
        m_UseText->SetText("--");
        m_HaveText->SetText("--");
        return;
    }
    m_ItemID = itemID;
    m_ItemIconCloner->GetInst<ItemIconWithFrame>()->Apply(itemID, false, true);
    GetNode()->SetActive(true);
    const std::string use = UIUtility::ItemHaveNumToString(useNum, true);
    // Needing 5 with 3 owned marks the need as short; owning exactly 5 does not.
    m_UseText->SetText(haveNum < useNum ? UIUtility::GetNotEnoughString(use) : use);
    m_HaveText->SetText(UIUtility::ItemHaveNumToString(haveNum, true));
}

void RecipeMaterial::SetEnableRenderItemIcon(bool flg) {
    m_ItemIconCloner->GetInst<ItemIconWithFrame>()->SetEnableRenderItemIcon(flg);
}

void RecipeMaterial::OnClickIconCallBack() {
    GameSystem::Inst()->GetItemDetailWindow()->OpenItem(m_ItemID);
}

void RecipeMaterials::Setup() {
    if (m_IsDoneSetup) {
        return;
    }
    m_IsDoneSetup = true;
    for (auto& row : m_Materials) {
        row = Instantiate(m_MaterialTemplate, m_Parent);
        // New rows start out hidden, so nothing from the template shows before the first Apply.
        row->Apply(-1, 0, 0);
    }
}

void RecipeMaterials::Apply(const std::vector<int>& itemIDs, const std::vector<int>& useNums) {
    for (size_t i = 0; i < m_Materials.size(); ++i) {
        const Handle<RecipeMaterial>& row = m_Materials[i];
        if (!row) {
            continue;
        }
        // Given two IDs, rows 0 and 1 take them and rows 2 to 4 get -1, which hides them. Rows
        // left over from a longer recipe are cleared in this way.
        const int itemID = i < itemIDs.size() ? itemIDs[i] : -1;
        if (itemID == -1) {
            row->GetNode()->SetActive(false);
            row->Apply(-1, 0, 0);
            continue;
        }
        row->GetNode()->SetActive(true);
        // A need that the caller left out reads as 0, which hides the row, rather than reading past the list.
        const int useNum = i < useNums.size() ? useNums[i] : 0;
        row->Apply(itemID, useNum, UserDataManager::Current().GetItemNum(itemID));
    }
}

void RecipeMaterials::SetEnableRenderItemIcon(bool flg) {
    for (const auto& row : m_Materials) {
        if (row) {
            row->SetEnableRenderItemIcon(flg);
        }
    }
}
