/*
 * Holds one support choice and fills the cell that shows it. The three constructors stand for a
 * friend or guest, a quest's own support, and no support; fields that a constructor leaves out
 * keep their header defaults, and ApplyData relies on those to pick what to show. A click goes
 * through OnClickItemCallBack, which hands the friend, the support's ID and its data to the
 * callback given at construction.
 */
#include "quest/scene/friend/QuestFriendSelectItem.h"

#include "character/detail/CharaDetailPlayer.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "party/friends/FriendData.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/EventQuestDropExtDB.h"
#include "system/GameSystem.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/tint/SwapObj.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(QuestFriendSelectItem, m_ValidObj, m_EmptyObj, m_CharaIconCloner, m_BonusIcon, m_UserNameText, m_TitleNameText,
       m_CharaNameText, m_WeaponNameText, m_WeaponLvText, m_UserLvText, m_FriendSwapObj, m_PCObj, m_NPCObj,
       m_ImgUserAchv);
REQUIRED(QuestFriendSelectItem, m_ValidObj, m_EmptyObj, m_CharaIconCloner, m_BonusIcon, m_UserNameText, m_TitleNameText,
         m_CharaNameText, m_WeaponNameText, m_WeaponLvText, m_UserLvText, m_FriendSwapObj, m_PCObj, m_NPCObj,
         m_ImgUserAchv);
METHODS(QuestFriendSelectItem, OpenSupportCharaDetail);

namespace {

using eFriendType = QuestFriendSelectItemData::eFriendType;

const DatabaseManager& Tables() {
    return DatabaseManager::Current();
}

// Translates the kind of support into the one that the drop bonus table is keyed by. The return
// after the switch covers a value outside the enum.
eEventQuestDropExtPlusType BonusKindOf(eFriendType type) {
    switch (type) {
    case eFriendType::Friend: return eEventQuestDropExtPlusType::Friend;
    case eFriendType::Guest: return eEventQuestDropExtPlusType::Guest;
    case eFriendType::Npc: return eEventQuestDropExtPlusType::Npc;
    }
    return eEventQuestDropExtPlusType::Npc;
}

void SetShown(const Handle<Node>& node, bool isShown) {
    if (node->IsActiveSelf() != isShown) {
        node->SetActive(isShown);
    }
}

} // namespace

// Both references are read at once and must not be null. A type other than Friend counts as Guest;
// m_NpcID stays -1 and the choice stays enabled.
QuestFriendSelectItemData::QuestFriendSelectItemData(const Ref<FriendData>& friendData,
                                                     const Ref<UserSupportData>& supportData, OnClickCallback onClick)
    : m_UserName(friendData->m_Name), m_UserLv(friendData->m_Lv), m_CharaID(supportData->CharaID()),
      m_WeaponID(supportData->WeaponID()), m_WeaponLv(supportData->WeaponLv()), m_LogInTime(friendData->m_LastLoginAt),
      m_FriendType(friendData->m_Type == FriendDefine::eType::Friend ? eFriendType::Friend : eFriendType::Guest),
      m_FriendData(friendData), m_SupportData(supportData), m_AchivementID(friendData->AchievementID()),
      OnClick(std::move(onClick)) {}

// m_FriendType keeps its default of Npc, while the user name, level and friend record stay empty.
QuestFriendSelectItemData::QuestFriendSelectItemData(int64_t npcID, bool isEnable,
                                                     const Ref<UserSupportData>& supportData, OnClickCallback onClick)
    : m_CharaID(supportData->CharaID()), m_WeaponID(supportData->WeaponID()), m_WeaponLv(supportData->WeaponLv()),
      m_SupportData(supportData), m_NpcID(npcID), m_IsEnable(isEnable), OnClick(std::move(onClick)) {}

// With m_CharaID at -1 and no support data, ApplyData has to stop at its empty branch, before the
// table lookups. A click passes a null friend, -1 and a null support.
QuestFriendSelectItemData::QuestFriendSelectItemData(OnClickCallback onClick)
    : m_IsEmpty(true), OnClick(std::move(onClick)) {}

void QuestFriendSelectItemData::OnClickItemCallBack() {
    ScrollItemData::OnClickItemCallBack();
    OnClick(m_FriendData, m_NpcID, m_SupportData);
}

void QuestFriendSelectItem::ApplyData() {
    const auto& data = *m_Data.As<QuestFriendSelectItemData>();
    // Set ahead of the base's ApplyData, so that it runs with this choice's flags and not with
    // those of an item the cell held before.
    m_IsDark = !data.m_IsEnable;
    m_IsEnableClick = data.m_IsEnable;
    ScrollItemIcon::ApplyData();
    if (data.m_IsEmpty) {
        SetShown(m_ValidObj, false);
        SetShown(m_EmptyObj, true);
        return;
    }
    SetShown(m_ValidObj, true);
    SetShown(m_EmptyObj, false);

    const Handle<CharaIconWithFrame> icon = m_CharaIconCloner->GetInst<CharaIconWithFrame>();
    icon->ApplySupport(data.m_SupportData);
    const eEventQuestDropExtPlusType bonusKind = BonusKindOf(data.m_FriendType);
    icon->SetDropExt(true, bonusKind);
    const SelectQuest& sq = GameSystem::Inst()->QuestMng()->GetSelectQuest();
    // The icon needs both an event quest and a nonempty bonus list for this character and kind of
    // support; one alone keeps it hidden.
    m_BonusIcon->SetActive(sq.Category() == QuestDefine::eUICategory::Event &&
                           !EventQuestDropExtDB_Ext::GetPlusNum(Tables().GetEventQuestDropExtDB(), sq.EventType(),
                                                                data.m_CharaID, bonusKind)
                                .empty());
    icon->ChangeDetailTextToSupportSelectSort();

    const CharacterListDB_Param& chara = CharacterListDB_Ext::GetParam(Tables().CharaListDB(), data.m_CharaID);
    m_CharaNameText->SetText(chara.m_Name);
    // Without a weapon there is no table row to look up, so fixed texts stand in for its name and
    // level.
    if (data.m_WeaponID == -1) {
        m_WeaponNameText->SetText(Tables().GetTextCommon(eText_CommonDB::QuestFriendSelectItemNoWeaponName));
        m_WeaponLvText->SetText(Tables().GetTextCommon(eText_CommonDB::QuestFriendSelectItemNoWeaponLv));
    } else {
        const WeaponListDB_Param& weapon = WeaponListDB_Ext::GetParam(Tables().GetWeaponListDB(), data.m_WeaponID);
        m_WeaponNameText->SetText(weapon.m_WeaponName);
        m_WeaponLvText->SetText(Tables().GetTextCommon(eText_CommonDB::QuestFriendSelectItemWeaponLvValue,
                                                       data.m_WeaponLv, weapon.m_LimitLv));
    }
    // A quest's own support has no player behind it, so the title of its character takes the place
    // of name and level. Both branches set both nodes, because the cell may have shown the other
    // kind before.
    if (data.m_FriendType == QuestFriendSelectItemData::eFriendType::Npc) {
        const eTitleType title = NamedListDB_Ext::GetParam(Tables().GetNamedListDB(), chara.m_NamedType).m_TitleType;
        m_TitleNameText->SetText(TitleListDB_Ext::GetParam(Tables().GetTitleListDB(), title).m_DisplayName);
        m_NPCObj->SetActive(true);
        m_PCObj->SetActive(false);
    } else {
        // Another player's name is shown as written, never read as markup.
        m_UserNameText->SetServedText(data.m_UserName);
        // Right-aligned to three places: 7 gets two leading spaces, 120 gets none.
        m_UserLvText->SetText(fmt::format("{:>3}", data.m_UserLv));
        m_PCObj->SetActive(true);
        m_NPCObj->SetActive(false);
    }
    m_ImgUserAchv->Apply(data.m_AchivementID);
    // The enum's order picks the look: Friend is 0, Guest 1 and Npc 2. Reordering eFriendType
    // would change which entry is swapped in.
    m_FriendSwapObj->Swap(ToInt(data.m_FriendType));
}

void QuestFriendSelectItem::Destroy() {
    ScrollItemIcon::Destroy();
    if (const Handle<CharaIconWithFrame> icon = m_CharaIconCloner->GetInst<CharaIconWithFrame>()) {
        icon->Destroy();
    }
}

// Tests the support data but not m_IsEnable, so a disabled choice can still show its details,
// while the empty choice opens nothing. The orb passed along comes from the current player's own
// data, not from the friend.
void QuestFriendSelectItem::OpenSupportCharaDetail() {
    const auto& data = *m_Data.As<QuestFriendSelectItemData>();
    if (data.m_SupportData) {
        CharaDetailPlayer::Inst()->Open(*data.m_SupportData, UserDataManager::Current().GetEquipUserMasterOrbData());
    }
}
