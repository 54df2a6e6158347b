/*
 * Shows a character's ability board: the slots with their spheres, and a panel for the slot that
 * was clicked. Setup() fills the board from user data and master tables. A click on a slot fills
 * the panel, records slot and cost in m_AbilitySlotInfo and makes the slot blink; the panel's
 * buttons then act by m_ButtonType and by whether they are interactable. The list of equipped
 * items ties this together: its length is the number of released slots, and -1 in it stands for a
 * released slot without a sphere.
 */
#include "weapon/ability/AbilityBoardGroup.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "character/detail/CharaDetailPlayer.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/effects/Blink.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/icons/VariableIcon.h"
#include "ui/widgets/marks/KindIcons.h"
#include "ui/widgets/text/TextField.h"
#include "weapon/AbilityParam.h"
#include "weapon/AbilityUtility.h"
#include "weapon/tables/AbilitySlotItemRecipesDB.h"
#include "weapon/tables/AbilitySlotsDB.h"
#include "weapon/tables/AbilitySphereRecipesDB.h"
#include "weapon/tables/AbilitySpheresDB.h"

FIELDS(AbilitySlot, m_BlinkSprite, m_CustomButton, m_NormalSlot, m_NormalSlotPlus, m_SpSlot, m_SpSlotPlus, m_LockIcon,
       m_BlinkImage);
// The slot's code uses these two without a test. The other images go through Show(), which accepts
// an unset handle.
REQUIRED(AbilitySlot, m_CustomButton, m_BlinkImage);
METHODS(AbilitySlot, OnClickCallback);
FIELDS(AbilitySphereMiniIcon, m_SphereSpriteLocked, m_SphereSpriteBlank, m_SphereSprite, m_LockIcon, m_SphereIcon);
REQUIRED(AbilitySphereMiniIcon, m_SphereIcon);
FIELDS(AbilitySlotList, m_SphereIcon, m_SlotName, m_Line1Object, m_Line1Text, m_Line3Object, m_Line3Header,
       m_Line3Text1, m_Line3Text2, m_Line3Cloner1, m_Line3Cloner2);
REQUIRED(AbilitySlotList, m_SphereIcon, m_SlotName, m_Line1Object, m_Line1Text, m_Line3Object, m_Line3Header,
         m_Line3Text1, m_Line3Text2);
FIELDS(AbilityMaterialInfo, m_ItemIconWithDetail, m_NeedTextField, m_HaveTextField);
REQUIRED(AbilityMaterialInfo, m_NeedTextField, m_HaveTextField);
FIELDS(AbilityBoardGroup, m_BackGround, m_VariableIconTemplate, m_AbilitySlot, m_AbilitySlotListParent,
       m_AbilitySlotList, m_AbilitySlotListButton, m_AbilitySlotListButtonText, m_AbilitySlotListButtonUpgrade,
       m_AbilitySlotListButtonUpgradeText, m_CharacterName, m_CharacterRare, m_CharacterElement, m_CharacterClass,
       m_EquipListButtonText, m_StatusButtonText);
REQUIRED(AbilityBoardGroup, m_VariableIconTemplate, m_AbilitySlotListParent, m_AbilitySlotList, m_AbilitySlotListButton,
         m_AbilitySlotListButtonUpgrade);
METHODS(AbilityBoardGroup, OnClickBackGround, OnClickAbilitySlotListButton, OnClickAbilitySlotListButton_Upgrade,
        OnClickStatusButton);

namespace {

constexpr const char* BACKGROUND_NAME_ABILITY_TREE = "uibackground_0";

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

void Show(const Handle<Image>& image, bool show) {
    if (image) {
        image->GetNode()->SetActive(show);
    }
}

void SetText(const Handle<Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

std::string CommonText(eText_CommonDB id) {
    return Db().GetTextCommon(id);
}

void OpenOk(eText_CommonDB title, eText_CommonDB text) {
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, CommonText(title), CommonText(text), "");
}

} // namespace

// ---- AbilitySlot ----

void AbilitySlot::Apply(int index, bool isSp, bool isLock, Callback<int> callback) {
    m_Index = index;
    // The callback receives the index given here, which lets one method of the board serve all its
    // slots.
    m_OnClickCallback = std::move(callback);
    m_IsSp = isSp;
    const int sprite = isSp ? 1 : 0;
    // Index 0 is the normal sprite and 1 the one for SP slots; if the list is too short, the image
    // keeps the sprite it has.
    if (HasIndex(m_BlinkSprite, sprite)) {
        m_BlinkImage->SetSprite(m_BlinkSprite[sprite]);
    }
    _Apply(isSp, isLock);
}

// Redraws the slot without touching its index or callback, so the unlock effect can change the
// look alone. The plus image depends only on the lock, not on whether a sphere is set.
void AbilitySlot::_Apply(bool isSp, bool isLock) {
    m_IsLocked = isLock;
    Show(m_NormalSlot, !isSp);
    Show(m_SpSlot, isSp);
    Show(m_NormalSlotPlus, !isSp && !isLock);
    Show(m_SpSlotPlus, isSp && !isLock);
    Show(m_LockIcon, isLock);
    // The grey is multiplied onto the group's colours, so unlocking has to revert it explicitly.
    if (const Handle<ColorGroup> colors = m_CustomButton->GetColorGroup()) {
        if (isLock) {
            colors->ChangeColor(Color::Gray(), ColorGroup::eColorBlendMode::Mul, 1);
        } else {
            colors->RevertColor();
        }
    }
    // Each redraw also removes the selection mark; whoever wants the slot to blink must ask for it
    // afterwards.
    Blink(false);
}

void AbilitySlot::Blink(bool active) {
    m_BlinkImage->GetNode()->SetActive(active);
    if (active) {
        if (const auto blink = m_BlinkImage->GetNode()->GetComponent<BlinkColor>()) {
            blink->ForceUpdate(false);
        }
    }
}

bool AbilitySlot::IsBlinking() const {
    return m_BlinkImage->GetNode()->IsActiveSelf();
}

void AbilitySlot::OnClickCallback() {
    m_OnClickCallback(m_Index);
}

void AbilitySlot::OnDestroy() {
    m_BlinkSprite.clear();
}

// ---- AbilitySphereMiniIcon ----

void AbilitySphereMiniIcon::Apply(bool isLock, bool isBlank, eAbilitySphereType sphereType) {
    Show(m_LockIcon, isLock);
    // The lock wins over blank, and blank over the type. A type without a sprite in the list is
    // drawn as blank.
    const int type = static_cast<int>(sphereType);
    if (isLock) {
        m_SphereIcon->SetSprite(m_SphereSpriteLocked);
    } else if (isBlank || !HasIndex(m_SphereSprite, type)) {
        m_SphereIcon->SetSprite(m_SphereSpriteBlank);
    } else {
        m_SphereIcon->SetSprite(m_SphereSprite[type]);
    }
}

const Ref<Sprite>& AbilitySphereMiniIcon::Shown() const {
    return m_SphereIcon->GetSprite();
}

void AbilitySphereMiniIcon::Destroy() {
    // The images are cleared as well as the fields, so that neither keeps a reference to a sprite.
    m_SphereSpriteLocked = nullptr;
    m_SphereSpriteBlank = nullptr;
    m_SphereSprite.clear();
    if (m_SphereIcon) {
        m_SphereIcon->SetSprite(nullptr);
    }
    if (m_LockIcon) {
        m_LockIcon->SetSprite(nullptr);
    }
}

// ---- AbilitySlotList ----

void AbilitySlotList::Apply(int slotNumber, int abilitySphereItemID) {
    m_SlotName->SetText(Db().GetTextCommon(eText_CommonDB::AbilityBoardSlotListHeader, slotNumber));
    m_Line1Object->SetActive(true);
    // -1 means that no sphere is set, so there is no item whose name could be looked up.
    m_Line1Text->SetText(abilitySphereItemID == -1
                             ? CommonText(eText_CommonDB::AbilityBoardSlotListSphereNothing)
                             : ItemListDB_Ext::GetParam(Db().GetItemListDB(), abilitySphereItemID).m_Name);
    m_Line3Object->SetActive(false);
    // There may be no row, in which case the type falls back to its zero value. For an empty slot
    // that value has no effect, as the blank flag decides first.
    const auto* sphere = AbilitySpheresDB_Ext::GetParamFromItemID(Db().GetAbilitySpheresDB(), abilitySphereItemID);
    m_SphereIcon->Apply(false, abilitySphereItemID == -1, sphere ? sphere->m_Type : eAbilitySphereType{});
}

// Describes a locked slot: itemAmount of the item plus amount in gold is the price. A negative
// prevSlotNumber selects the plain confirmation text; any other value is put into the text as the
// number of the slot that comes before.
void AbilitySlotList::Apply(int slotNumber, int abilityFragmentItemID, int itemAmount, int amount, int prevSlotNumber) {
    m_SlotName->SetText(Db().GetTextCommon(eText_CommonDB::AbilityBoardSlotListHeader, slotNumber));
    m_Line1Object->SetActive(false);
    m_Line3Object->SetActive(true);
    m_Line3Header->SetText(
        prevSlotNumber < 0
            ? CommonText(eText_CommonDB::AbilityBoardSlotListUnlockConfirm)
            : Db().GetTextCommon(eText_CommonDB::AbilityBoardSlotListUnlockConfirmLater, prevSlotNumber));
    m_Line3Text1->SetText(
        Db().GetTextCommon(eText_CommonDB::AbilityBoardSlotListItemCount,
                           ItemListDB_Ext::GetParam(Db().GetItemListDB(), abilityFragmentItemID).m_Name,
                           UIUtility::ItemHaveNumToString(itemAmount, true)));
    m_Line3Text2->SetText(UIUtility::GoldValueToString(amount, true));
    if (m_Line3Cloner1) {
        if (const auto icon = m_Line3Cloner1->GetInst<VariableIcon>()) {
            icon->ApplyItem(abilityFragmentItemID);
        }
    }
    if (m_Line3Cloner2) {
        if (const auto icon = m_Line3Cloner2->GetInst<VariableIcon>()) {
            icon->ApplyGold();
        }
    }
    // The sphere type is only a filler here, because the locked sprite takes precedence over it.
    m_SphereIcon->Apply(true, false, eAbilitySphereType::Hp);
}

void AbilitySlotList::Destroy() {
    m_SphereIcon->Destroy();
}

// ---- AbilityMaterialInfo ----

void AbilityMaterialInfo::Apply(int itemID, int needNum, int haveNum) {
    if (m_ItemIconWithDetail) {
        m_ItemIconWithDetail->Apply(itemID);
    }
    m_NeedTextField->SetTitle(CommonText(eText_CommonDB::AbilityNeedTitle));
    m_NeedTextField->SetValue(UIUtility::ItemHaveNumToString(needNum, true));
    m_HaveTextField->SetTitle(CommonText(eText_CommonDB::AbilityHaveTitle));
    const std::string have = UIUtility::ItemHaveNumToString(haveNum, true);
    // The owned number is marked only when it falls short: with 5 needed, 3 is marked and 5 is
    // shown plainly.
    m_HaveTextField->SetValue(haveNum < needNum ? UIUtility::GetNotEnoughString(have) : have);
}

// ---- AbilityBoardGroup ----

Ref<UserAbilityData> AbilityBoardGroup::AbilityData() const {
    // Looked up anew on each call, so changes to the user data are seen without a refresh. The
    // result can be null; the slot code tests it before use.
    return UserDataManager::Current().GetUserAbilityDataFromCharaMngID(m_CharaMngID);
}

void AbilityBoardGroup::Setup(int64_t charaMngID) {
    // Must be set first, because ApplySlotList() finds its data through this id.
    m_CharaMngID = charaMngID;
    ApplySlotList();
    if (const auto chara = UserDataManager::Current().GetUserCharaData(charaMngID)) {
        // If the character or its row is missing, the name, rarity and icons keep what they showed
        // before.
        if (const auto* row = CharacterListDB_Ext::GetParamNullable(Db().CharaListDB(), chara->Param()->CharaID())) {
            ApplyCharacterName(row->m_Name, row->m_Rare, row->m_Element, row->m_Class);
        }
    }
    SetText(m_EquipListButtonText, CommonText(eText_CommonDB::AbilityBoardOpenSlotListButtonName));
    SetText(m_StatusButtonText, CommonText(eText_CommonDB::AbilityBoardOpenStatusDetailButtonName));
    HideAbilitySlotList();
}

void AbilityBoardGroup::ApplyCharacterName(std::string_view name, eRare rare, eElementType elementType,
                                           eClassType classType) {
    SetText(m_CharacterName, name);
    for (int i = 0; i < Count(m_CharacterRare); ++i) {
        // The rarity value is the index of the last image shown: a value of 2 shows images 0, 1
        // and 2.
        Show(m_CharacterRare[i], static_cast<int>(rare) >= i);
    }
    if (m_CharacterElement) {
        m_CharacterElement->Apply(elementType);
    }
    if (m_CharacterClass) {
        m_CharacterClass->Apply(classType);
    }
}

void AbilityBoardGroup::LoadBackGround() {
    // Loads once and holds the handler until Destroy(), so repeated calls are harmless to the
    // loaded sprite.
    if (!m_SpriteHandler) {
        m_SpriteHandler = GameSystem::Inst()->SpriteMng()->LoadAsyncBackGround(BACKGROUND_NAME_ABILITY_TREE);
    }
}

void AbilityBoardGroup::ApplyBackGround() {
    // Update() calls this every frame, so the image gets its sprite as soon as the asynchronous
    // load is done; after that the last condition makes it do nothing.
    if (m_BackGround && m_SpriteHandler && m_SpriteHandler->IsAvailable() && !m_BackGround->GetSprite()) {
        m_BackGround->SetSprite(m_SpriteHandler->Obj());
    }
}

void AbilityBoardGroup::ApplySlotList() {
    // There is one place for each slot object, so icon and slot share their index. A place stays
    // null until its slot is released.
    if (m_VariableIconList.empty()) {
        m_VariableIconList.resize(m_AbilitySlot.size());
    }
    const auto data = AbilityData();
    if (!data) {
        return;
    }
    const auto rows = AbilitySlotsDB_Ext::GetSlotParams(Db().GetAbilitySlotsDB(), data->Param()->AbilityBoardID());
    if (rows.empty()) {
        return;
    }
    const std::vector<int>& equipped = data->Param()->EquipItemIDs();
    // The list holds one entry for each released slot. With {101, -1} on a board of five slots,
    // slots 0 and 1 are released, slot 1 has no sphere, and slots 2 to 4 are locked.
    const int released = Count(equipped);
    // Bounded by both the slot objects and the table rows; slot objects beyond the rows are left
    // untouched.
    for (int i = 0; i < Count(m_AbilitySlot) && i < Count(rows); ++i) {
        m_AbilitySlot[i]->Apply(i, rows[i].m_IsSp > 0, i >= released, Bind(this, &Self::OnClickAbilitySlotCallback));
        if (i >= released) {
            continue;
        }
        // The icon is created when its slot is first seen released and reused afterwards, so
        // applying the list again after a change adds no duplicates.
        if (!m_VariableIconList[i]) {
            m_VariableIconList[i] = Instantiate(m_VariableIconTemplate, m_AbilitySlot[i]->GetNode());
            Node& node = *m_VariableIconList[i]->GetNode();
            node.SetActive(true);
            node.SetLocalPosition({0, 0, 0});
            node.SetLocalScale({0.8f, 0.8f, 1});
        }
        m_VariableIconList[i]->ApplyItem(equipped[i]);
    }
}

void AbilityBoardGroup::OnClickAbilitySlotCallback(int slotIndex) {
    // Cleared first, so that a click which ends in an early return leaves no earlier slot
    // recorded.
    m_AbilitySlotInfo.Clear();
    const auto data = AbilityData();
    if (!data) {
        return;
    }
    const auto rows = AbilitySlotsDB_Ext::GetSlotParams(Db().GetAbilitySlotsDB(), data->Param()->AbilityBoardID());
    if (slotIndex < 0 || slotIndex >= Count(rows)) {
        return;
    }
    const std::vector<int>& equipped = data->Param()->EquipItemIDs();
    const int released = Count(equipped);
    const int dispSlotNumber = slotIndex + 1;
    if (slotIndex < released) {
        bool setAllowed = false;
        const auto spheres = UserDataManager::Current().GetItemListFromUserData(eItemType::AbilitySphere);
        if (!spheres.empty()) {
            // An SP slot accepts every sphere, another slot only those that are not Passive. If
            // the user owns nothing but Passive spheres, the button is enabled for an SP slot and
            // disabled for the rest; without spheres it is disabled for both.
            setAllowed = rows[slotIndex].m_IsSp > 0 || std::ranges::any_of(spheres, [](const ItemListDB_Param& item) {
                             const auto* sphere =
                                 AbilitySpheresDB_Ext::GetParamFromItemID(Db().GetAbilitySpheresDB(), item.m_ID);
                             return sphere && sphere->m_Type != eAbilitySphereType::Passive;
                         });
        }
        ShowAbilitySlotList_Unlocked(dispSlotNumber, equipped[slotIndex], setAllowed);
        m_AbilitySlotInfo.m_SlotIndex = slotIndex;
        m_AbilitySlotInfo.m_ItemId = equipped[slotIndex];
    } else {
        const auto* recipe = AbilitySlotItemRecipesDB_Ext::GetParam(Db().GetAbilitySlotItemRecipesDB(),
                                                                    rows[slotIndex].m_ReleaseRecipeID);
        if (!recipe) {
            return;
        }
        // Slot numbers on screen start at 1, so the index of this slot equals the number of the
        // slot before it: index 5 is shown as 6 and refers to slot 5. The first lock slot of the
        // board has no such reference and passes -1.
        const int prev = slotIndex == AbilityUtility::GetFirstLockSlotIndex(rows) ? -1 : slotIndex;
        // Slots are unlocked in order. With three released, index 3 gets an active button, while
        // index 4 shows its price with the button disabled.
        ShowAbilitySlotList_Locked(dispSlotNumber, recipe->m_ItemID, recipe->m_ItemAmount, recipe->m_Amount,
                                   slotIndex == released, prev);
        // The price is recorded with the slot; UpdateAbilitySlotUIEffect() later uses the index to
        // find the slot to redraw.
        m_AbilitySlotInfo = {slotIndex, recipe->m_ItemID, recipe->m_ItemAmount, recipe->m_Amount};
    }
    if (m_AbilitySlotInfo.Available()) {
        BlinkAbilitySlot(slotIndex);
    }
}

// isActiveSetButton matters only for a slot without a sphere; an occupied slot can always be
// changed.
void AbilityBoardGroup::ShowAbilitySlotList_Unlocked(int dispSlotNumber, int itemID, bool isActiveSetButton) {
    m_AbilitySlotListParent->SetActive(true);
    m_AbilitySlotListButton->GetNode()->SetActive(true);
    if (itemID == -1) {
        // One button serves Set, Change and Unlock, and OnClickAbilitySlotListButton() reads this
        // value to tell them apart.
        m_ButtonType = eButtonType::Set;
        SetText(m_AbilitySlotListButtonText, CommonText(eText_CommonDB::AbilityBoardSlotListButton_Set));
        m_AbilitySlotListButton->SetInteractable(isActiveSetButton);
        m_AbilitySlotListButtonUpgrade->GetNode()->SetActive(false);
    } else {
        m_ButtonType = eButtonType::Change;
        SetText(m_AbilitySlotListButtonText, CommonText(eText_CommonDB::AbilityBoardSlotListButton_Change));
        m_AbilitySlotListButton->SetInteractable(true);
        m_AbilitySlotListButtonUpgrade->GetNode()->SetActive(true);
        SetText(m_AbilitySlotListButtonUpgradeText, CommonText(eText_CommonDB::AbilityBoardSlotListButton_Upgrade));
        // A sphere can be upgraded only if a recipe takes it as its source. Otherwise the button
        // stays visible but not interactable, and a click explains the limit.
        m_AbilitySlotListButtonUpgrade->SetInteractable(
            AbilitySphereRecipesDB_Ext::GetParamFromSrcItemID(Db().GetAbilitySphereRecipesDB(), itemID) != nullptr);
    }
    m_AbilitySlotList->Apply(dispSlotNumber, itemID);
}

void AbilityBoardGroup::ShowAbilitySlotList_Locked(int dispSlotNumber, int itemID, int itemAmount, int amount,
                                                   bool isActiveButton, int prevSlotNumber) {
    m_AbilitySlotListParent->SetActive(true);
    m_ButtonType = eButtonType::Unlock;
    m_AbilitySlotListButton->GetNode()->SetActive(true);
    m_AbilitySlotListButton->SetInteractable(isActiveButton);
    SetText(m_AbilitySlotListButtonText, CommonText(eText_CommonDB::AbilityBoardSlotListButton_Unlock));
    // Hidden explicitly, because the panel may last have shown a slot with a sphere.
    m_AbilitySlotListButtonUpgrade->GetNode()->SetActive(false);
    m_AbilitySlotList->Apply(dispSlotNumber, itemID, itemAmount, amount, prevSlotNumber);
}

void AbilityBoardGroup::HideAbilitySlotList() {
    m_AbilitySlotListParent->SetActive(false);
}

void AbilityBoardGroup::BlinkAbilitySlot(int slotIndex) {
    for (int i = 0; i < Count(m_AbilitySlot); ++i) {
        // At most one slot blinks, as each call switches off the others. An index of -1 matches
        // none and stops all blinking.
        m_AbilitySlot[i]->Blink(i == slotIndex);
    }
}

void AbilityBoardGroup::HideCurrentSlotUI() {
    HideAbilitySlotList();
    BlinkAbilitySlot(-1);
}

Vector2 AbilityBoardGroup::GetSlotPosition(int slotIndex) const {
    // An unknown index yields the origin, which the caller cannot tell apart from a slot that
    // really is there.
    if (!HasIndex(m_AbilitySlot, slotIndex)) {
        return {0, 0};
    }
    const Vector3 position = m_AbilitySlot[slotIndex]->GetNode()->Position();
    return {position.x, position.y};
}

void AbilityBoardGroup::OnClickAbilitySlotListButton() {
    // The state is checked here because this handler also acts on a button that is not
    // interactable: Set then opens a message about missing spheres, while Unlock does nothing.
    const bool interactable = m_AbilitySlotListButton->Interactable();
    if (m_ButtonType == eButtonType::Unlock) {
        if (interactable) {
            OnClickUnlockButtonCallback();
        }
    } else if (interactable) {
        Close();
        OnClickOpenSphereListButtonCallback();
    } else {
        OpenOk(eText_CommonDB::AbilityBoardSphereNothingTitle, eText_CommonDB::AbilityBoardSphereNothingMessage);
    }
}

void AbilityBoardGroup::OnClickAbilitySlotListButton_Upgrade() {
    if (m_AbilitySlotListButtonUpgrade->Interactable()) {
        Close();
        OnClickUpgradeButtonCallback();
    } else {
        OpenOk(eText_CommonDB::AbilityBoardSphereGradeLimitTitle, eText_CommonDB::AbilityBoardSphereGradeLimitMessage);
    }
}

void AbilityBoardGroup::OnClickStatusButton() {
    const Handle<CharaDetailPlayer> detail = CharaDetailPlayer::Inst();
    detail->Open(UserDataManager::Current().GetUserCharaData(m_CharaMngID), nullptr, nullptr, AbilityData(),
                 CharaDetailPlayer::eMode::Normal, CharaDetailPlayer::eStatusCategoryType::Status, false);
    // OnCloseCharaDetail() removes this binding again, so that reopening the detail does not make
    // the handler run several times.
    detail->OnClose += Bind(this, &Self::OnCloseCharaDetail);
    detail->SetCategoryPermission(false, false, false);
    // The board ignores input while the detail covers it; Update() restores the input through the
    // flag set below.
    SetEnableInput(false);
    m_IsOpenStatusDetail = true;
}

void AbilityBoardGroup::OnCloseCharaDetail() {
    CharaDetailPlayer::Inst()->OnClose -= Bind(this, &Self::OnCloseCharaDetail);
    if (GameSystem::Inst()->GetGlobalUI()->IsSelectedShortCut()) {
        // The scene is changing: the board stays deaf.
        m_IsOpenStatusDetail = false;
    }
}

void AbilityBoardGroup::UpdateAbilitySlotUIEffect(float elapsedSec) {
    // Waits until the given time reaches ABILITY_SLOT_UI_EFFECT_SEC, then redraws the recorded
    // slot once; the done flag stops further calls.
    if (m_IsDoneAbilitySlotUIEffect || !m_AbilitySlotInfo.Available() || elapsedSec < ABILITY_SLOT_UI_EFFECT_SEC) {
        return;
    }
    if (HasIndex(m_AbilitySlot, m_AbilitySlotInfo.m_SlotIndex)) {
        AbilitySlot& slot = *m_AbilitySlot[m_AbilitySlotInfo.m_SlotIndex];
        // Changes only how the slot looks; the user data and the icons are not touched here.
        slot._Apply(slot.IsSp(), false);
    }
    m_IsDoneAbilitySlotUIEffect = true;
}

void AbilityBoardGroup::Update() {
    UIGroup::Update();
    ApplyBackGround();
    // Input comes back only when the board is idle and the detail has closed. After a shortcut the
    // flag is already false, so this branch is not taken.
    if (IsIdle() && m_IsOpenStatusDetail && !CharaDetailPlayer::Inst()->IsOpen()) {
        m_IsOpenStatusDetail = false;
        SetEnableInput(true);
    }
}

void AbilityBoardGroup::Close() {
    // Once the closing animation is done, another call has no effect.
    if (!IsDonePlayOut()) {
        UIGroup::Close();
    }
}

void AbilityBoardGroup::Destroy() {
    if (m_SpriteHandler) {
        GameSystem::Inst()->SpriteMng()->Unload(std::exchange(m_SpriteHandler, {}));
    }
    if (m_BackGround) {
        // Besides dropping the reference, this lets ApplyBackGround() set a sprite again after a
        // new LoadBackGround().
        m_BackGround->SetSprite(nullptr);
    }
    m_AbilitySlotList->Destroy();
}
