/*
 * Makes a row of the stamina list in two stages. The data object works out the texts and whether
 * the player can pay when it is constructed, and the row copies them into its widgets in
 * ApplyData. The figures are a snapshot, so a change in what the player holds shows only after
 * StaminaShopUI::Refresh has built new data.
 */
#include "shop/store/stamina/StaminaRecipeItem.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "shop/store/stamina/StaminaRecovery.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"

FIELDS(StaminaRecipeItem, m_VariableIconCloner, m_TitleNameText, m_HavenumText, m_DetailText, m_GemNumObj);
REQUIRED(StaminaRecipeItem, m_VariableIconCloner, m_TitleNameText, m_HavenumText, m_DetailText, m_GemNumObj);

StaminaRecipeItemData::StaminaRecipeItemData(int itemID, Callback<int> onClick)
    : m_Title(StaminaRecovery::Name(itemID)), m_ItemID(itemID), OnClickCallBack(std::move(onClick)) {
    using namespace StaminaRecovery;
    const int64_t held = Held(itemID);
    // Measured against a single recovery, and holding exactly the cost is enough.
    m_Interactable = held >= Cost(itemID);
    m_HaveNumText =
        itemID == GEMS ? UIUtility::GemValueToString(held) : UIUtility::ItemHaveNumToString(static_cast<int>(held));
    m_DetailText = DatabaseManager::Current().GetTextCommon(eText_CommonDB::StaminaShopRecipeDetail, Cost(itemID),
                                                            Percentage(itemID), Amount(itemID));
}

void StaminaRecipeItem::ApplyData() {
    const auto choice = m_Data.As<StaminaRecipeItemData>();
    const bool isGems = choice->m_ItemID == StaminaRecovery::GEMS;
    const auto icon = m_VariableIconCloner->GetInst<VariableIconWithFrame>();
    isGems ? icon->ApplyGem() : icon->ApplyItem(choice->m_ItemID);
    m_GemNumObj->SetActive(isGems);
    m_TitleNameText->SetText(choice->m_Title);
    m_HavenumText->SetText(choice->m_HaveNumText);
    m_DetailText->SetText(choice->m_DetailText);
    // Set before the base's ApplyData runs, so that the base works with this choice's state and
    // not with that of data shown earlier.
    m_IsDark = !choice->m_Interactable;
    ScrollItemIcon::ApplyData();
}
