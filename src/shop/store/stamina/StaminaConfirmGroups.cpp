/*
 * Fills the stamina shop's two confirmation windows and turns the footer's answer into an event or
 * a close. Apply puts the item id into the base's fields and shows the gauge before and after, and
 * the yes button later raises OnConfirm with whatever those fields hold. Apply therefore has to
 * run before each opening, or the window would answer for the previous choice.
 */
#include "shop/store/stamina/StaminaConfirmGroups.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "shop/store/stamina/StaminaRecovery.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"
#include "ui/widgets/select/RangeSelector.h"

FIELDS(StaminaConfirmGroupBase, m_BeforeText, m_AfterText);
REQUIRED(StaminaConfirmGroupBase, m_BeforeText, m_AfterText);
METHODS(StaminaConfirmGroupBase, OnAnswer);
FIELDS(StaminaConfirmGroup, m_DescriptText);
REQUIRED(StaminaConfirmGroup, m_DescriptText);
FIELDS(StaminaItemConfirmGroup, m_ItemNameText, m_ItemNumText, m_UseNumText, m_ItemIcon, m_ItemNumSlider);
REQUIRED(StaminaItemConfirmGroup, m_ItemNameText, m_ItemNumText, m_UseNumText, m_ItemIcon, m_ItemNumSlider);

void StaminaConfirmGroupBase::ShowGain(int64_t gain) {
    m_BeforeText->SetText(StaminaRecovery::GaugeText(0));
    m_AfterText->SetText(StaminaRecovery::GaugeText(gain));
}

void StaminaConfirmGroupBase::OnAnswer() {
    // Every footer button other than yes counts as a no.
    LastPressedFooterButtonID() == CustomWindow::FOOTER_YES ? OnClickYesButtonCallBack() : OnClickNoButtonCallBack();
}

void StaminaConfirmGroup::Apply(int itemID, int useNum) {
    m_ItemID = itemID;
    m_UseNum = useNum;
    // The gain is that of one recovery and isn't multiplied by useNum, which for gems is the price
    // of that recovery.
    const int64_t gain = StaminaRecovery::Amount(itemID);
    m_DescriptText->SetText(DatabaseManager::Current().GetTextCommon(eText_CommonDB::StaminaShopConfirm,
                                                                     StaminaRecovery::Name(itemID), useNum,
                                                                     StaminaRecovery::Percentage(itemID), gain));
    ShowGain(gain);
}

void StaminaItemConfirmGroup::Setup() {
    m_ItemNumSlider->Setup();
    m_ItemNumSlider->OnValueChanged() += Bind(this, &StaminaItemConfirmGroup::UpdateValue);
}

void StaminaItemConfirmGroup::Apply(int itemID) {
    m_ItemID = itemID;
    const int held = static_cast<int>(StaminaRecovery::Held(itemID));
    m_ItemNameText->SetText(StaminaRecovery::Name(itemID));
    m_ItemNumText->SetText(UIUtility::ItemHaveNumToString(held));
    m_ItemIcon->ApplyItem(itemID);
    // The player can't pick more than they hold: 5 held gives a limit of 5, 120 held gives 99.
    m_ItemNumSlider->SetMaximumValue(std::min(MAX_VALUE, held));
    m_ItemNumSlider->SetMinimumValue(MIN_VALUE);
    m_ItemNumSlider->SetValue(MIN_VALUE);
    // Called outright, so that the texts fit the new item even if the slider already stood at the
    // minimum.
    UpdateValue();
}

void StaminaItemConfirmGroup::UpdateValue() {
    m_UseNum = RoundToInt(m_ItemNumSlider->GetValue());
    m_UseNumText->SetText(UIUtility::ItemHaveNumToString(m_UseNum));
    // Amount has already rounded down for one item: at a maximum of 85 and 50 percent it is 42, so
    // three items show 126, not 127.
    ShowGain(m_UseNum * StaminaRecovery::Amount(m_ItemID));
}
