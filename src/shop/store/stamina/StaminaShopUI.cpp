/*
 * Connects the list of stamina choices to the windows that confirm them. A click fills and opens
 * the window for its kind of choice; a confirmation closes that window and raises OnRequest, which
 * StaminaShopPlayer turns into a server request. Refresh then rebuilds the rows from the player's
 * new holdings.
 */
#include "shop/store/stamina/StaminaShopUI.h"

#include "shop/store/stamina/StaminaConfirmGroups.h"
#include "shop/store/stamina/StaminaRecipeItem.h"
#include "shop/store/stamina/StaminaRecovery.h"
#include "system/GameSystem.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(StaminaShopUI, m_ConfirmGroup, m_ItemConfirmGroup, m_Scroll);
REQUIRED(StaminaShopUI, m_ConfirmGroup, m_ItemConfirmGroup, m_Scroll);
METHODS(StaminaShopUI, OnCloseButtonCallBack, CloseConfirm);

void StaminaShopUI::Setup() {
    // Without a running game system nothing is wired up and the list stays empty.
    if (!GameSystem::Inst() || !GameSystem::Inst()->IsAvailable()) {
        return;
    }
    m_Scroll->Setup();
    m_ItemConfirmGroup->Setup();
    m_ConfirmGroup->OnConfirm() += Bind(this, &StaminaShopUI::OnConfirmCallBack);
    m_ItemConfirmGroup->OnConfirm() += Bind(this, &StaminaShopUI::OnItemConfirmCallBack);
    SetRoomSoundsOn(false);
    // Undoes the line above when the main group closes, so the room's sounds return however the
    // screen was left.
    m_MainGroup->OnClose() += Bind(this, [] { SetRoomSoundsOn(true); });
    Refresh();
}

void StaminaShopUI::Refresh() {
    m_Scroll->RemoveAllData();
    for (const int itemID : StaminaRecovery::Choices()) {
        // Gems are bought one recovery at a time, so they get the window without a slider; items
        // get the one that asks how many.
        const auto onClick = itemID == StaminaRecovery::GEMS ? &StaminaShopUI::OnClickRecipeButtonCallBack
                                                             : &StaminaShopUI::OnClickItemRecipeButtonCallBack;
        m_Scroll->AddItem(MakeRef<StaminaRecipeItemData>(itemID, Bind(this, onClick)));
    }
}

void StaminaShopUI::CloseConfirm() {
    m_ConfirmGroup->Close();
}

void StaminaShopUI::ChangeStep(eStep step) {
    ShopOverlayUI::ChangeStep(step);
    // Input is taken only in the idle step, so a press while the screen plays in or out has no
    // effect.
    SetEnableInput(step == eStep::Idle);
}

void StaminaShopUI::OnClickRecipeButtonCallBack(int itemID) {
    // The count passed for gems is the price, which the window shows and hands back on a yes.
    m_ConfirmGroup->Apply(itemID, StaminaRecovery::Cost(itemID));
    m_ConfirmGroup->Open();
}

void StaminaShopUI::OnClickItemRecipeButtonCallBack(int itemID) {
    m_ItemConfirmGroup->Apply(itemID);
    m_ItemConfirmGroup->Open();
}

void StaminaShopUI::OnConfirmCallBack(int itemID, int useNum) {
    CloseConfirm();
    m_OnRequest(itemID, useNum);
}

void StaminaShopUI::OnItemConfirmCallBack(int itemID, int useNum) {
    m_ItemConfirmGroup->Close();
    m_OnRequest(itemID, useNum);
}
