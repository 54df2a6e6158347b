/*
 * Runs the two pages of a work's sub offers: a list of persons, then one person's cards with the
 * offers of the chosen card. Clicking a person leads through ChangeListMode to
 * CreateOfferCharaTableData and SelectCurrentCharacterID, and the card picked there goes to
 * ApplyOfferListWindow, which the card table also calls when the player changes card. The lists
 * are rebuilt from the owner state each time, so SetupParam must set the owners before any list is
 * filled. Setup comes first, since it prepares the scroll views and hears the end of the offer
 * list's entrance.
 */
#include "goals/offer/SubOfferWindow.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/TutorialIds.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferUtility.h"
#include "goals/offer/OfferRoom.h"
#include "goals/offer/OfferStateIcon.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/marks/Badge.h"
#include "ui/widgets/pictures/CharaPictures.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "ui/widgets/pictures/GuidePictures.h"

FIELDS(SubOfferNamedListItemIcon, m_CharacterName, m_BustImage, m_Badge, m_LockObject, m_LockText, m_ColorGroup);
REQUIRED(SubOfferNamedListItemIcon, m_CharacterName, m_BustImage, m_Badge, m_LockObject, m_LockText, m_ColorGroup);
FIELDS(SubOfferListItemIcon, m_ContentObject, m_NumberText, m_Title, m_OfferStateIcon, m_LabelText, m_Message,
       m_LockObject, m_LockText);
REQUIRED(SubOfferListItemIcon, m_ContentObject, m_NumberText, m_Title, m_OfferStateIcon, m_LabelText, m_Message,
         m_LockObject, m_LockText);
FIELDS(SubOfferWindow, m_BackGround, m_NpcIllust, m_NpcAnimPlayer, m_CharaIllust, m_CharaIllustAnimPlayer,
       m_UnlockItemIcon, m_UnlockItemText, m_NamedScroll, m_NamedScrollAnimPlayer, m_OfferScroll,
       m_OfferScrollAnimPlayer, m_CharaTable);
// m_BackGround is the one field of the window missing here, which is why each use of it is tested
// first.
REQUIRED(SubOfferWindow, m_NpcIllust, m_NpcAnimPlayer, m_CharaIllust, m_CharaIllustAnimPlayer, m_UnlockItemIcon,
         m_UnlockItemText, m_NamedScroll, m_NamedScrollAnimPlayer, m_OfferScroll, m_OfferScrollAnimPlayer,
         m_CharaTable);
METHODS(SubOfferWindow, Back);

namespace {

using eOfferState = OfferDefine::eState;
using OfferCharaData = OfferCharaTable::OfferCharaData;
using eCharaState = OfferCharaIcon::eState;

const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

// Grey is multiplied in at full strength. The revert matters when a cell that showed a locked
// person is given an unlocked one.
void Tint(ColorGroup& group, bool grey) {
    if (grey) {
        group.ChangeColor(Color::Gray(), ColorGroup::eColorBlendMode::Mul, 1);
    } else {
        group.RevertColor();
    }
}

} // namespace

// ---- The cells

void SubOfferNamedListItemIcon::ApplyData() {
    // Data of another type leaves the cell's fields alone, but the base class still gets its call.
    if (const auto entry = m_Data.As<SubOfferNamedListItemData>()) {
        m_CharacterName->SetText(entry->m_Name);
        m_BustImage->Apply(entry->m_CharaID, false, BustImage::eBustImageType::Chara);
        m_LockObject->SetActive(entry->m_IsDark);
        // A locked person shows no count: with 2 waiting offers and m_IsDark set, the badge gets
        // 0.
        m_Badge->Apply(entry->m_IsDark ? 0 : entry->m_BadgeCount);
        Tint(*m_ColorGroup, entry->m_IsDark);
        m_LockText->SetText(entry->m_IsDark ? Db().GetTextCommon(eText_CommonDB::SubOfferNamedListLock, entry->m_Name)
                                            : std::string());
    }
    ScrollItemIcon::ApplyData();
}

void SubOfferNamedListItemIcon::Destroy() {
    ScrollItemIcon::Destroy();
    m_BustImage->Destroy();
}

void SubOfferListItemIcon::ApplyData() {
    const auto entry = m_Data.As<SubOfferListItemData>();
    // The offer is tested as well as the entry, since it is dereferenced straight away.
    if (entry && entry->m_OfferData) {
        const OfferData& offer = *entry->m_OfferData;
        // Content and lock are opposites. A dark cell sets only the lock text and leaves the other
        // fields as they were, so they must stay hidden until a lit entry fills them again.
        m_ContentObject->SetActive(!entry->m_IsDark);
        m_LockObject->SetActive(entry->m_IsDark);
        if (entry->m_IsDark) {
            m_LockText->SetText(OfferUtility::SubOfferCreateString_LockText(offer));
        } else {
            using enum eText_CommonDB;
            // Only WIP shows progress; the other states, WIP_Reach included, show the condition
            // with its own label.
            const bool inProgress = offer.m_State == eOfferState::WIP;
            m_NumberText->SetText(OfferUtility::SubOfferCreateString_Index(offer));
            m_Title->SetText(OfferUtility::SubOfferCreateString_Title(offer));
            m_OfferStateIcon->Apply(offer.m_State);
            m_LabelText->SetText(
                Db().GetTextCommon(inProgress ? SubOfferListLabelProgress : SubOfferListLabelCondition));
            m_Message->SetText(inProgress ? OfferUtility::SubOfferCreateString_WIP(offer)
                                          : OfferUtility::SubOfferCreateString_ClearCondition(offer));
        }
    }
    ScrollItemIcon::ApplyData();
}

void SubOfferListItemIcon::Destroy() {
    ScrollItemIcon::Destroy();
    m_OfferStateIcon->Destroy();
}

// ---- The window

void SubOfferWindow::Setup() {
    m_NamedScroll->Setup();
    m_OfferScroll->Setup();
    // The handler is added with +=, so it belongs here and not in SetupParam, where each new call
    // would add another one.
    m_OfferScrollAnimPlayer->OnAnimCompleteIn() += Bind(this, &SubOfferWindow::OnOfferListPlayedIn);
}

void SubOfferWindow::SetupParam(OfferRoomState& ownerState, OfferRoomUI& ownerUI, const Ref<Sprite>& bgSprite) {
    m_OwnerState = Handle<OfferRoomState>(&ownerState, ownerState.GetLifeline());
    m_OwnerUI = Handle<OfferRoomUI>(&ownerUI, ownerUI.GetLifeline());
    if (m_BackGround) {
        m_BackGround->SetSprite(bgSprite);
    }
    m_NpcIllust->Apply(eNpc::Zide);
    m_NpcAnimPlayer->Show();
    // A card chosen in the table goes the same way as the first card of a person, entrance
    // included.
    m_CharaTable->m_OnChangeChara = Bind(this, &SubOfferWindow::ApplyOfferListWindow);
    m_Mode = eMode::NamedList;
    // With no person chosen yet, ChangeListMode scrolls to the top instead of asking for an index.
    m_LastSelectedNamed = eCharaNamedType::None;
    m_NamedScroll->GetNode()->SetActive(true);
    m_CharaTable->GetNode()->SetActive(false);
    m_OfferScroll->GetNode()->SetActive(false);
    m_NamedScroll->SetScrollValueFromIdx(0);
    m_NamedScrollAnimPlayer->Show();
    // Reads m_OwnerState, so it has to come after the handles are set above.
    UpdateNamedList();
    UpdateItemAmount();
    m_UnlockItemIcon->Apply(OfferDefine::SUBOFFER_UNLOCK_ITEM_ID);
}

// Swaps the background only. Unlike SetupParam, this overload does not itself reset the page, the
// lists or the person chosen last.
void SubOfferWindow::Open(const Ref<Sprite>& bgSprite) {
    if (m_BackGround) {
        m_BackGround->SetSprite(bgSprite);
    }
    UIGroup::Open();
}

void SubOfferWindow::UpdateItemAmount() {
    const int held = GameSystem::Inst()->UserDataMng()->GetItemNum(OfferDefine::SUBOFFER_UNLOCK_ITEM_ID);
    m_UnlockItemText->SetText(UIUtility::ItemHaveNumToString(held));
}

void SubOfferWindow::UpdateNamedList() {
    m_NamedScroll->RemoveAllData();
    const NamedListDB& persons = Db().GetNamedListDB();
    int index = 0;
    for (const eCharaNamedType namedType : m_OwnerState->GetNamedList()) {
        const std::vector<int> cards = m_OwnerState->GetCharacterIDList(namedType);
        // A person without cards gets no cell, and front() below relies on this test.
        if (cards.empty()) {
            continue;
        }
        const auto entry = MakeRef<SubOfferNamedListItemData>();
        // Counts the cells added, not the persons visited: if the second of three persons is
        // skipped, the others get 0 and 1.
        entry->m_Index = index++;
        // The first card lends its bust even when the player does not have that card.
        entry->m_CharaID = cards.front();
        entry->m_Name = NamedListDB_Ext::GetParam(persons, namedType).m_NickName;
        entry->m_NamedType = namedType;
        entry->m_BadgeCount = m_OwnerState->GetBadgeCountNamed(namedType);
        // One owned card is enough to unlock the person.
        entry->m_IsDark = std::ranges::none_of(cards, [&](int card) { return m_OwnerState->IsHaveCharacter(card); });
        entry->m_OnClickItemCallback = Bind(this, &SubOfferWindow::OnClickNamedListItem);
        m_NamedScroll->AddItem(entry);
    }
}

void SubOfferWindow::OnClickNamedListItem(eCharaNamedType namedType, int /*index*/) {
    m_Mode = eMode::OfferList;
    // Taken before the field is overwritten, because ChangeListMode wants the earlier person too.
    // On the first click it is None.
    const eCharaNamedType last = m_LastSelectedNamed;
    m_LastSelectedNamed = namedType;
    ChangeListMode(eMode::OfferList, namedType, last);
    GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::ContentRoom_005);
}

// The person goes in twice, but this direction uses only the last argument, to find the scroll
// position.
void SubOfferWindow::Back() {
    m_Mode = eMode::NamedList;
    ChangeListMode(eMode::NamedList, m_LastSelectedNamed, m_LastSelectedNamed);
}

// Switches what is on screen but does not set m_Mode; both callers do that themselves, and
// IsTopPage depends on it.
void SubOfferWindow::ChangeListMode(eMode mode, eCharaNamedType namedType, eCharaNamedType lastSelectedNamedType) {
    const int scrollIndex =
        lastSelectedNamedType == eCharaNamedType::None ? 0 : m_OwnerState->GetNamedIndex(lastSelectedNamedType);
    const bool offers = mode == eMode::OfferList;
    m_NamedScroll->GetNode()->SetActive(!offers);
    m_CharaTable->GetNode()->SetActive(offers);
    m_OfferScroll->GetNode()->SetActive(offers);
    if (offers) {
        auto data = CreateOfferCharaTableData(namedType);
        // The card must be picked before the next line moves the data into the table.
        const int current = SelectCurrentCharacterID(data);
        m_CharaTable->Apply(std::move(data), current);
        m_NpcAnimPlayer->Hide();
        ApplyOfferListWindow(current);
        return;
    }
    // On the way back the list returns to the person last chosen, the NPC comes to the front
    // again, and the offers are dropped, to be built anew at the next click.
    m_NamedScroll->SetScrollValueFromIdx(scrollIndex);
    m_NpcAnimPlayer->PlayIn();
    m_NpcAnimPlayer->GetNode()->SetAsLastSibling();
    m_CharaIllustAnimPlayer->Hide();
    m_OfferScroll->RemoveAllData();
    m_NamedScrollAnimPlayer->Hide();
    m_NamedScrollAnimPlayer->PlayIn();
}

std::vector<OfferCharaData> SubOfferWindow::CreateOfferCharaTableData(eCharaNamedType namedType) const {
    const bool haveItem = m_OwnerState->IsHaveItem();
    std::vector<OfferCharaData> data;
    for (const int charaID : m_OwnerState->GetCharacterIDList(namedType)) {
        OfferCharaData entry(charaID, eCharaState::Enable);
        // A card the player lacks is disabled without a look at its offers.
        if (!m_OwnerState->IsHaveCharacter(charaID)) {
            entry.m_State = eCharaState::Disable;
        } else {
            // The first offer that calls for something decides. For a card with an Occurred offer
            // followed by a WIP_Reach one, holding the item gives BadgeOrder; without it the first
            // offer is passed over and the second gives BadgeComplete.
            for (const Ref<OfferData>& offer : m_OwnerState->GetSubOfferDataList(charaID)) {
                if (offer->m_State == eOfferState::Occurred && haveItem) {
                    entry.m_State = eCharaState::BadgeOrder;
                    break;
                }
                if (offer->m_State == eOfferState::WIP_Reach) {
                    entry.m_State = eCharaState::BadgeComplete;
                    break;
                }
            }
        }
        data.push_back(entry);
    }
    // The sort is stable, so cards that compare equal keep the order of GetCharacterIDList.
    std::ranges::stable_sort(data, &OfferCharaData::Sort);
    return data;
}

int SubOfferWindow::SelectCurrentCharacterID(const std::vector<OfferCharaData>& data) {
    // Each state is sought through all the cards before the next one is tried. Enable, BadgeOrder,
    // BadgeComplete gives the third card although the second also has a badge; Disable, Enable
    // gives the second; only Disable gives -1.
    for (const auto wanted : {eCharaState::BadgeComplete, eCharaState::BadgeOrder}) {
        if (const int found = FindIndex(data, [&](const OfferCharaData& d) { return d.m_State == wanted; });
            found >= 0) {
            return data[found].m_CharaID;
        }
    }
    const int owned = FindIndex(data, [](const OfferCharaData& d) { return d.m_State != eCharaState::Disable; });
    return owned >= 0 ? data[owned].m_CharaID : -1;
}

void SubOfferWindow::ApplyOfferListWindow(int charaID) {
    m_CharaIllust->Apply(charaID, false, CharaIllust::eCharaIllustType::Bust);
    m_CharaIllustAnimPlayer->GetNode()->SetAsLastSibling();
    m_CharaIllustAnimPlayer->Hide();
    m_CharaIllustAnimPlayer->PlayIn();
    ApplyOfferScrollList(charaID, true);
}

void SubOfferWindow::ApplyOfferScrollList(int charaID, bool isPlayIn) {
    m_OfferScroll->RemoveAllData();
    m_OfferScroll->SetScrollValueFromIdx(0);
    // An ID of -1, when the player has none of the cards, leaves the list empty.
    if (charaID != -1) {
        for (const Ref<OfferData>& offer : m_OwnerState->GetSubOfferDataList(charaID)) {
            // Offers without a management ID get no cell.
            if (offer->m_MngID == -1) {
                continue;
            }
            const auto entry = MakeRef<SubOfferListItemData>();
            entry->m_OfferData = offer;
            // An offer in state Nothing is still listed, as a locked cell.
            entry->m_IsDark = offer->m_State == eOfferState::Nothing;
            entry->OnClickItem = Bind(this, &SubOfferWindow::OnClickOfferItem);
            m_OfferScroll->AddItem(entry);
        }
    }
    const Handle<CanvasGroup> touches = m_OfferScrollAnimPlayer->GetNode()->GetComponent<CanvasGroup>();
    if (isPlayIn) {
        m_OfferScrollAnimPlayer->Hide();
        m_OfferScrollAnimPlayer->PlayIn();
        // Touches are blocked while the list plays in; OnOfferListPlayedIn lets them through
        // again. A node without a CanvasGroup skips this.
        if (touches) {
            touches->SetBlocksRaycasts(false);
        }
        return;
    }
    m_OfferScrollAnimPlayer->Show();
    if (touches) {
        // No entrance is started on this path, so touches are let through at once. This also
        // covers a refresh that comes while an earlier entrance has them blocked.
        touches->SetBlocksRaycasts(true);
    }
}

void SubOfferWindow::OnOfferListPlayedIn() {
    if (const auto touches = m_OfferScrollAnimPlayer->GetNode()->GetComponent<CanvasGroup>()) {
        touches->SetBlocksRaycasts(true);
    }
}

void SubOfferWindow::OnClickOfferItem(const Ref<OfferData>& offer) {
    // The handle is empty after Destroy, and a click then does nothing.
    if (m_OwnerUI) {
        m_OwnerUI->OpenSubOfferDetailWindow(offer);
    }
}

// The person is worked out from the card, so the caller needs only the ID. The picture and the
// scroll entrance are left alone, but the list does go back to its top.
void SubOfferWindow::UpdateOfferList(int charaID) {
    const eCharaNamedType namedType = CharacterListDB_Ext::GetNamedType(Db().CharaListDB(), charaID);
    m_CharaTable->Apply(CreateOfferCharaTableData(namedType));
    ApplyOfferScrollList(charaID, false);
}

// Public and also called from OnDestroy, so it can run twice; the tests also let it run on a
// window whose parts are absent.
void SubOfferWindow::Destroy() {
    m_OwnerState = nullptr;
    m_OwnerUI = nullptr;
    if (m_BackGround) {
        m_BackGround->SetSprite(nullptr);
    }
    if (m_NpcIllust) {
        m_NpcIllust->Destroy();
    }
    if (m_CharaIllust) {
        m_CharaIllust->Destroy();
    }
    for (const auto& list : {m_NamedScroll, m_OfferScroll}) {
        if (list) {
            list->Destroy();
        }
    }
    if (m_CharaTable) {
        m_CharaTable->Destroy();
    }
}

void SubOfferWindow::OnDestroy() {
    // The window's own parts are released before the base class takes its turn.
    Destroy();
    UIGroup::OnDestroy();
}
