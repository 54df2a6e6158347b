/*
 * Runs the ability board screen: it links the board with its panels and windows, turns their
 * clicks into server requests, and refreshes the board when the responses arrive. The usual path
 * is a click on the board, a panel or window filled from the current slot, a decision, a request
 * to the ability manager, and a response method here. The board's current slot is shared state
 * that is read afresh at each of these stages, so handlers check that it is still available. A
 * step value drives opening, idling and closing, and Update also watches for the end of the slot
 * release effect.
 */
#include "weapon/ability/AbilityUI.h"

#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/text/TextField.h"
#include "weapon/AbilityManager.h"
#include "weapon/AbilityParam.h"
#include "weapon/AbilityUtility.h"
#include "weapon/ability/AbilitySlotReleaseHandler.h"
#include "weapon/ability/AbilitySphereListGroup.h"
#include "weapon/ability/AbilitySphereUpgradeGroup.h"
#include "weapon/ability/EditState_Ability.h"
#include "weapon/tables/AbilitySlotItemRecipesDB.h"
#include "weapon/tables/AbilitySlotsDB.h"
#include "weapon/tables/AbilitySpheresDB.h"

FIELDS(AbilitySlotReleaseConfirmWindow, m_TitleText, m_ConfirmText, m_AbilityMaterialInfo, m_TextFieldGoldNeed,
       m_TextFieldGoldHave, m_NoButton, m_YesButton, m_NoButtonText, m_YesButtonText);
REQUIRED(AbilitySlotReleaseConfirmWindow, m_AbilityMaterialInfo, m_TextFieldGoldNeed, m_TextFieldGoldHave, m_YesButton);
METHODS(AbilitySlotReleaseConfirmWindow, OnClickYesButton, OnClickNoButton);
FIELDS(AbilityEquipListScrollItem, m_SlotList);
REQUIRED(AbilityEquipListScrollItem, m_SlotList);
FIELDS(AbilityEquipListScrollView);
FIELDS(AbilityEquipListGroup, m_Scroll, m_ButtonText);
REQUIRED(AbilityEquipListGroup, m_Scroll);
METHODS(AbilityEquipListGroup, OnClickCloseButton);
FIELDS(AbilityUI, m_AbilitySlotReleaseHandlerTemplate, m_Canvas, m_EffectCamera, m_MainGroup, m_AbilitySphereListGroup,
       m_AbilityEquipListGroup, m_AbilitySlotReleaseComfirmWindow, m_AbilitySphereUpgradeGroup,
       m_AbilitySphereUpgradeConfirmWindow, m_AbilitySphereUpgradeErrorWindow);
// The handler template, the canvas and the effect camera are left out on purpose of this list: the
// release flow tests for them and still completes without them.
REQUIRED(AbilityUI, m_MainGroup, m_AbilitySphereListGroup, m_AbilityEquipListGroup, m_AbilitySlotReleaseComfirmWindow,
         m_AbilitySphereUpgradeGroup, m_AbilitySphereUpgradeConfirmWindow, m_AbilitySphereUpgradeErrorWindow);
METHODS(AbilityUI, OnClickAbilitySlotListButton, OnClickReleaseAbilitySlotButton);

namespace {

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

std::string CommonText(eText_CommonDB id) {
    return Db().GetTextCommon(id);
}

// Lets a layout leave out a label: a missing text is skipped.
void SetText(const Handle<Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

} // namespace

// ---- AbilitySlotReleaseConfirmWindow ----

void AbilitySlotReleaseConfirmWindow::Setup(int slotIndex, const AbilitySlotInfo& slotInfo,
                                            Callback<> OnClickYesButton) {
    const UserDataManager& player = UserDataManager::Current();
    SetText(m_TitleText, CommonText(eText_CommonDB::AbilityBoardSlotUnlockTitle));
    // Slot indices count from 0 while the player sees numbers from 1, so index 2 is announced as
    // slot 3.
    SetText(m_ConfirmText, Db().GetTextCommon(eText_CommonDB::AbilityBoardSlotUnlockConfirm, slotIndex + 1));
    // Stays 0 when the player has no entry for the item, which then counts as short for a need of
    // 1 or more. The search stops at the first matching entry and does not add up several.
    int have = 0;
    for (const auto& item : player.UserItemDatas()) {
        if (item->ItemID() == slotInfo.m_ItemId) {
            have = item->ItemNum();
            break;
        }
    }
    m_AbilityMaterialInfo->Apply(slotInfo.m_ItemId, slotInfo.m_NeedNum, have);
    const int64_t gold = player.GetUserData()->Gold();
    // Having exactly the needed number is enough. With a need of 5, owning 5 leaves the flag false
    // and owning 4 sets it. Both flags are kept because the click handler reads them later.
    m_NotEnoughNum = have < slotInfo.m_NeedNum;
    m_NotEnoughGold = gold < slotInfo.m_Gold;
    m_TextFieldGoldNeed->SetTitle(CommonText(eText_CommonDB::AbilityNeedTitle));
    m_TextFieldGoldNeed->SetValue(UIUtility::GoldValueToString(slotInfo.m_Gold, true));
    m_TextFieldGoldHave->SetTitle(CommonText(eText_CommonDB::AbilityHaveTitle));
    const std::string owned = UIUtility::GoldValueToString(gold, true);
    m_TextFieldGoldHave->SetValue(m_NotEnoughGold ? UIUtility::GetNotEnoughString(owned) : owned);
    SetText(m_NoButtonText, CommonText(eText_CommonDB::CommonNo));
    SetText(m_YesButtonText, CommonText(eText_CommonDB::CommonYES));
    // Inside this method the name OnClickYesButton means the parameter, which hides the method of
    // the same name.
    m_OnClickYesButton = std::move(OnClickYesButton);
    m_YesButton->SetInteractable(!m_NotEnoughNum && !m_NotEnoughGold);
}

void AbilitySlotReleaseConfirmWindow::OnClickYesButton() {
    // Tests the stored flags again instead of relying on the button's state. If something is
    // short, a message names one or both reasons, the window stays open and the callback is not
    // run.
    if (m_NotEnoughNum || m_NotEnoughGold) {
        std::string subText;
        if (m_NotEnoughNum) {
            subText += CommonText(eText_CommonDB::AbilitySlotUnRelease_NotEnoughNum) + "\n";
        }
        if (m_NotEnoughGold) {
            subText += CommonText(eText_CommonDB::AbilitySlotUnRelease_NotEnoughGold) + "\n";
        }
        GameSystem::Inst()->CmnMsgWindow()->Open(
            CommonMessageWindow::eType::OK, CommonText(eText_CommonDB::AbilitySlotUnReleaseTitle),
            "\n" + CommonText(eText_CommonDB::AbilitySlotUnReleaseMessage) + "\n", subText);
        return;
    }
    m_OnClickYesButton();
    Close();
}

// ---- The slot list ----

void AbilityEquipListScrollItem::ApplyData() {
    // Data of another type yields null here, and the cell then keeps what it showed before.
    const auto* data = dynamic_cast<const AbilityEquipListScrollData*>(GetItemData().Get());
    if (!data) {
        return;
    }
    // A released slot needs just its number and item. A locked one also shows its cost and the
    // slot that has to come first.
    if (data->m_Released) {
        m_SlotList->Apply(data->m_DispSlotNumber, data->m_ItemID);
    } else {
        m_SlotList->Apply(data->m_DispSlotNumber, data->m_ItemID, data->m_ItemAmount, data->m_Amount,
                          data->m_PrevSlotNumber);
    }
}

void AbilityEquipListScrollItem::Destroy() {
    m_SlotList->Destroy();
}

void AbilityEquipListScrollView::Destroy() {
    ScrollViewBase::Destroy();
    m_ItemIconTemplate = nullptr;
}

void AbilityEquipListGroup::Setup() {
    m_Scroll->Setup();
    if (Window()) {
        Window()->SetTitle(CommonText(eText_CommonDB::AbilityBoardSlotWindowTitle));
    }
    SetText(m_ButtonText, CommonText(eText_CommonDB::CommonClose));
}

void AbilityEquipListGroup::SetupParam(int64_t characterManagedID) {
    // Emptied before the lookup, so a character without ability data gets an empty list and not
    // the rows of the one shown before.
    m_Scroll->RemoveAll();
    const auto data = UserDataManager::Current().GetUserAbilityDataFromCharaMngID(characterManagedID);
    if (!data) {
        return;
    }
    const auto rows = AbilitySlotsDB_Ext::GetSlotParams(Db().GetAbilitySlotsDB(), data->Param()->AbilityBoardID());
    const std::vector<int>& equipped = data->Param()->EquipItemIDs();
    // A slot counts as released when the equipped list reaches its index. With five rows and two
    // equipped entries, slots 1 and 2 are added as released and slots 3 to 5 as locked with their
    // cost. A locked row whose recipe is not found is left out, while the others keep their own
    // numbers.
    for (int i = 0; i < Count(rows); ++i) {
        if (i < Count(equipped)) {
            m_Scroll->AddItem(MakeRef<AbilityEquipListScrollData>(true, i + 1, equipped[i], 0, 0, -1));
        } else if (const auto* recipe = AbilitySlotItemRecipesDB_Ext::GetParam(Db().GetAbilitySlotItemRecipesDB(),
                                                                               rows[i].m_ReleaseRecipeID)) {
            m_Scroll->AddItem(MakeRef<AbilityEquipListScrollData>(false, i + 1, recipe->m_ItemID, recipe->m_ItemAmount,
                                                                  recipe->m_Amount,
                                                                  AbilityUI::GetPrevSlotNumber(rows, i)));
        }
    }
}

void AbilityEquipListGroup::Destroy() {
    m_Scroll->Destroy();
}

// ---- AbilityUI ----

int64_t AbilityUI::CharaMngID() const {
    // Gives -1 before Setup has stored an owner, or when the owner passed is null.
    return m_OwnerState ? m_OwnerState->CharacterManagedId() : -1;
}

void AbilityUI::Setup(EditState_Ability* ownerState) {
    // Stored first because CharaMngID, used a few lines below, reads it.
    m_OwnerState = ownerState;
    m_MainGroup->OnClickUnlockButtonCallback = Bind(this, &Self::OnClickReleaseAbilitySlotButton);
    m_MainGroup->OnClickUpgradeButtonCallback = Bind(this, &Self::OnClickAbilitySphereUpgradeButton);
    m_MainGroup->OnClickOpenSphereListButtonCallback = Bind(this, &Self::OnClickAbilitySphereListButton);
    m_MainGroup->Setup(CharaMngID());
    m_AbilitySphereListGroup->Setup();
    m_AbilityEquipListGroup->Setup();
}

void AbilityUI::PlayIn() {
    m_MainGroup->LoadBackGround();
    m_MainGroup->Open();
    // Update leaves this step for Idle once the board's opening animation is done.
    ChangeStep(eStep::In);
}

void AbilityUI::PlayOut() {
    ChangeStep(eStep::Out);
    m_MainGroup->Close();
}

void AbilityUI::SetEnableInput(bool flag) {
    m_MainGroup->SetEnableInput(flag);
}

// The one place where the step changes, so that the base class's showing state follows it. Opening
// and closing both count as Moving; setting m_Step directly would leave the two out of step.
void AbilityUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
    case eStep::Out: ApplyShowing(eShowing::Moving); break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

// Waits for the board and its two full panels; a missing one counts as done. The slot list and the
// small windows do not hold up the closing.
bool AbilityUI::IsDonePlayOut() const {
    const auto done = [](const auto& group) { return !group || group->IsDonePlayOut(); };
    return done(m_MainGroup) && done(m_AbilitySphereListGroup) && done(m_AbilitySphereUpgradeGroup);
}

void AbilityUI::Update() {
    switch (m_Step) {
    case eStep::In:
        if (m_MainGroup->IsDonePlayIn()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Idle:
        // The end of the release effect is noticed here, in the Idle step alone. That matters
        // because the finish callback is what lifts the input block. Without a handler the full
        // effect time is passed, so the slot's own animation jumps to its end and the callback
        // follows in the same Update.
        if (m_PlayingAbilitySlotReleaseEffect) {
            m_MainGroup->UpdateAbilitySlotUIEffect(m_AbilitySlotReleaseHandler
                                                       ? m_AbilitySlotReleaseHandler->GetAnimationPlayTime()
                                                       : AbilityBoardGroup::ABILITY_SLOT_UI_EFFECT_SEC);
            if (!IsPlayingAbilitySlotReleaseEffect()) {
                // The flag is cleared and the callback taken out of its member before it runs, so
                // a callback that starts another effect does not have its new state overwritten.
                m_PlayingAbilitySlotReleaseEffect = false;
                std::exchange(m_OnFinishAbilitySlotReleaseCallback, {})();
            }
        }
        break;
    case eStep::Out:
        if (IsDonePlayOut()) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
}

bool AbilityUI::IsPlayingAbilitySlotReleaseEffect() const {
    return m_AbilitySlotReleaseHandler && m_AbilitySlotReleaseHandler->IsPlayingAnim();
}

void AbilityUI::PlayAbilitySlotReleaseEffect(float uiPositionX, float uiPositionY, Callback<> onFinishCallback) {
    // The handler is created at the first release and reused for later ones until Destroy.
    if (!m_AbilitySlotReleaseHandler && m_AbilitySlotReleaseHandlerTemplate) {
        m_AbilitySlotReleaseHandler = Instantiate(m_AbilitySlotReleaseHandlerTemplate, GetNode());
        m_AbilitySlotReleaseHandler->GetNode()->SetActive(true);
    }
    if (m_AbilitySlotReleaseHandler) {
        // The slot lies in the UI camera's world and the effect in the effect camera's, so the
        // position goes through screen coordinates, which both share. If either camera is missing,
        // the effect plays wherever the handler already stands.
        const Handle<Camera> uiCamera = m_Canvas ? m_Canvas->GetCamera() : Handle<Camera>();
        if (uiCamera && m_EffectCamera) {
            const Vector3 screen = uiCamera->WorldToScreenPoint({uiPositionX, uiPositionY, 0});
            const Vector3 world =
                m_EffectCamera->ScreenToWorldPoint({screen.x, screen.y, m_EffectCamera->GetNode()->Position().z});
            m_AbilitySlotReleaseHandler->Move(world.x, world.y, world.z);
        }
        m_AbilitySlotReleaseHandler->Play(AbilitySlotReleaseHandler::eAnimType::Effect);
    }
    // Set even when there is no handler, so that the next idle Update still runs the callback and
    // the release flow does not stall.
    m_OnFinishAbilitySlotReleaseCallback = std::move(onFinishCallback);
    m_PlayingAbilitySlotReleaseEffect = true;
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::MIX_ABILITYSLOT, {}, 1, 0, -1, -1);
}

void AbilityUI::OpenMainWindowCallback() {
    m_MainGroup->Open();
}

void AbilityUI::OnClickAbilitySlotListButton() {
    m_AbilityEquipListGroup->SetupParam(CharaMngID());
    m_AbilityEquipListGroup->Open();
}

void AbilityUI::OnClickReleaseAbilitySlotButton() {
    const AbilitySlotInfo& info = m_MainGroup->SlotInfo();
    if (!info.Available()) {
        return;
    }
    m_AbilitySlotReleaseComfirmWindow->Setup(info.m_SlotIndex, info, Bind(this, &Self::OnDecideUnlockAbilitySlot));
    m_AbilitySlotReleaseComfirmWindow->Open();
}

void AbilityUI::OnDecideUnlockAbilitySlot() {
    // Data and slot are looked up again, since time has passed between opening the window and the
    // Yes click. The request takes the id of the ability data record, not that of the character
    // used to find it.
    const auto data = UserDataManager::Current().GetUserAbilityDataFromCharaMngID(CharaMngID());
    const AbilitySlotInfo& info = m_MainGroup->SlotInfo();
    if (!data || !info.Available()) {
        return;
    }
    GameSystem::Inst()->AbilityMng()->Request_ReleaseSlot(data->MngID(), info.m_SlotIndex,
                                                          Bind(this, &Self::OnResponseReleaseSlot), true);
}

// Runs once the release has gone through. The board is not redrawn yet: input is blocked and the
// effect plays over the old slot first, and ApplySlotList waits for the finish callback.
void AbilityUI::OnResponseReleaseSlot(int slotIndex) {
    m_MainGroup->HideCurrentSlotUI();
    m_MainGroup->SetupAbilitySlotUIEffect();
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), true);
    const Vector2 position = m_MainGroup->GetSlotPosition(slotIndex);
    PlayAbilitySlotReleaseEffect(position.x, position.y, Bind(this, &Self::OnFinishAbilitySlotReleaseEffect));
}

void AbilityUI::OnFinishAbilitySlotReleaseEffect() {
    // Matches the block set in OnResponseReleaseSlot and must name the same node.
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), false);
    m_MainGroup->ApplySlotList();
}

void AbilityUI::OnClickAbilitySphereListButton() {
    const auto data = UserDataManager::Current().GetUserAbilityDataFromCharaMngID(CharaMngID());
    const AbilitySlotInfo& info = m_MainGroup->SlotInfo();
    if (!data || !info.Available()) {
        return;
    }
    const std::vector<int>& equipped = data->Param()->EquipItemIDs();
    // Slots hold item ids while the list works with sphere ids, hence the lookup that follows. A
    // slot index beyond the equipped list gives -1, and a sphere that is not found is also passed
    // on as -1, meaning none is equipped.
    const int itemID = HasIndex(equipped, info.m_SlotIndex) ? equipped[size_t(info.m_SlotIndex)] : -1;
    const auto* sphere = AbilitySpheresDB_Ext::GetParamFromItemID(Db().GetAbilitySpheresDB(), itemID);
    const auto& slots = m_MainGroup->AbilitySlots();
    const bool isSp = HasIndex(slots, info.m_SlotIndex) && slots[size_t(info.m_SlotIndex)]->IsSp();
    m_AbilitySphereListGroup->SetupParam(isSp, sphere ? sphere->m_ID : -1, Bind(this, &Self::OnChangeAbilitySphere),
                                         Bind(this, &Self::OpenMainWindowCallback));
    m_AbilitySphereListGroup->Open();
}

void AbilityUI::OnChangeAbilitySphere(int itemId) {
    const auto data = UserDataManager::Current().GetUserAbilityDataFromCharaMngID(CharaMngID());
    const AbilitySlotInfo& info = m_MainGroup->SlotInfo();
    if (!data || !info.Available()) {
        return;
    }
    GameSystem::Inst()->AbilityMng()->Request_EquipSphere(data->MngID(), info.m_SlotIndex, itemId,
                                                          Bind(this, &Self::OnResponseEquipSphere), true);
}

// The list panel leaves through its own back-button handler, and then the board drops the old slot
// display, rebuilds its slots and opens again.
void AbilityUI::OnResponseEquipSphere() {
    m_AbilitySphereListGroup->OnResponseEquipSphere();
    m_MainGroup->HideCurrentSlotUI();
    m_MainGroup->ApplySlotList();
    m_MainGroup->Open();
}

void AbilityUI::OnClickAbilitySphereUpgradeButton() {
    const AbilitySlotInfo& info = m_MainGroup->SlotInfo();
    if (!info.Available()) {
        return;
    }
    // Both callbacks are in place before the panel opens, since its button and its way out call
    // them. Leaving the panel brings the board back through OpenMainWindowCallback.
    m_AbilitySphereUpgradeGroup->m_OnClickButton = Bind(this, &Self::OnClickUpgradeWindowUpgradeButton);
    m_AbilitySphereUpgradeGroup->m_BackButtonCallback = Bind(this, &Self::OpenMainWindowCallback);
    m_AbilitySphereUpgradeGroup->Setup(info.m_ItemId);
    m_AbilitySphereUpgradeGroup->Open();
}

void AbilityUI::OnClickUpgradeWindowUpgradeButton(AbilityDefine::AbilitySphereUpgradeRecipe recipe) {
    // Three outcomes follow from the recipe's flags. If gold and materials suffice, the main
    // recipe gets a plain yes or no and a substitute one gets the window that lists its materials.
    // If just the gold for a substitute is short, that same window opens as a notice. What
    // remains, such as missing materials or a main recipe without the gold, goes to the error
    // window.
    if (recipe.IsEnoughAmount && recipe.HaveMaterials) {
        // Kept in a member because the answer arrives after this method has returned. The
        // parameter has been moved from, so the lines below read the member.
        m_UpgradeRecipe = std::move(recipe);
        if (m_UpgradeRecipe.IsMainRecipe) {
            GameSystem::Inst()->CmnMsgWindow()->Open(
                CommonMessageWindow::eType::YES_NO, eText_MessageDB::AbilitySphereGradeUpTitle,
                eText_MessageDB::AbilitySphereGradeUpConfirm_Normal, Bind(this, &Self::OnCloseMsgWindowCallback));
        } else {
            m_AbilitySphereUpgradeConfirmWindow->Setup(m_UpgradeRecipe);
            m_AbilitySphereUpgradeConfirmWindow->m_OnclickYesBtn = Bind(this, &Self::OnClickUpgradeWindowYesButton);
            m_AbilitySphereUpgradeConfirmWindow->Open();
        }
        return;
    }
    if (!recipe.IsEnoughAmount && recipe.HaveMaterials && !recipe.IsMainRecipe) {
        // Substitutes would do, but not the gold: the confirmation says so, with its OK alone.
        m_AbilitySphereUpgradeConfirmWindow->Setup(recipe);
        // Drops a callback left from an earlier opening, so this notice cannot start an upgrade.
        m_AbilitySphereUpgradeConfirmWindow->m_OnclickYesBtn = {};
        m_AbilitySphereUpgradeConfirmWindow->Open();
        return;
    }
    m_AbilitySphereUpgradeErrorWindow->Setup(recipe);
    m_AbilitySphereUpgradeErrorWindow->Open();
}

void AbilityUI::OnCloseMsgWindowCallback(int answer) {
    // Another answer sends nothing; the stored recipe simply stays until a later click replaces
    // it.
    if (answer == CommonMessageWindow::ANSWER_YES) {
        RequestUpgradeAbilitySphere(m_UpgradeRecipe);
    }
}

void AbilityUI::RequestUpgradeAbilitySphere(const AbilityDefine::AbilitySphereUpgradeRecipe& recipe) {
    const auto data = UserDataManager::Current().GetUserAbilityDataFromCharaMngID(CharaMngID());
    const AbilitySlotInfo& info = m_MainGroup->SlotInfo();
    if (!data || !info.Available()) {
        return;
    }
    // Two parallel lists: the same position in both describes one material. Two materials needing
    // 3 and 1 give two ids and the amounts 3, 1 in the same order, so they must be filled
    // together.
    std::vector<int> materialItemIds;
    std::vector<int> materialItemAmounts;
    for (const auto& material : recipe.Materials) {
        materialItemIds.push_back(material.m_ItemID);
        materialItemAmounts.push_back(material.m_ItemAmount);
    }
    GameSystem::Inst()->AbilityMng()->Request_UpgradeSphere(data->MngID(), info.m_SlotIndex, info.m_ItemId,
                                                            materialItemIds, materialItemAmounts, recipe.Amount,
                                                            Bind(this, &Self::OnResponse_UpgradeSphere), true);
}

// The board is refreshed behind the panel first, then the panel plays its effect. The panel closes
// itself after its result message, which opens the board again.
void AbilityUI::OnResponse_UpgradeSphere() {
    m_MainGroup->HideCurrentSlotUI();
    m_MainGroup->ApplySlotList();
    m_AbilitySphereUpgradeGroup->StartEffect();
}

// Takes an index from 0 and returns a display number from 1, so the unchanged index names the slot
// before. If the first lockable index is 2, index 2 gives -1 for no slot to wait for, and index 3
// gives 3, the number shown for index 2.
int AbilityUI::GetPrevSlotNumber(const std::vector<AbilitySlotsDB_Param>& slotParam, int currentSlotIndex) {
    return currentSlotIndex == AbilityUtility::GetFirstLockSlotIndex(slotParam) ? -1 : currentSlotIndex;
}

void AbilityUI::Destroy() {
    MenuUIBase::Destroy();
    m_MainGroup->Destroy();
    m_AbilitySphereListGroup->Destroy();
    m_AbilitySphereUpgradeGroup->Destroy();
    m_AbilityEquipListGroup->Destroy();
    if (m_AbilitySlotReleaseHandler) {
        m_AbilitySlotReleaseHandler->Destroy();
        // The handler was instantiated by this class, so its node is removed here as well.
        // Emptying the member first means a second Destroy skips this block.
        std::exchange(m_AbilitySlotReleaseHandler, {})->GetNode()->Destroy();
    }
}
