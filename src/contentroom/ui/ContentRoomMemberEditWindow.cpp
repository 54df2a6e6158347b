/*
 * Lets the player change the room's members on a working copy held in the slots themselves.
 * SetData fills the slots; a click on one remembers its index, subscribes to the character list,
 * opens it and closes this window. The list's pick or removal rewrites that slot, and its end
 * drops the subscriptions and opens this window again. The IDs leave through the decide callback
 * alone, so cancelling needs no undo.
 */
#include "contentroom/ui/ContentRoomMemberEditWindow.h"

#include "character/CharacterParam.h"
#include "contentroom/ui/ContentRoomUI.h"
#include "data/player/UserDataManager.h"
#include "party/chara_list/CharaListWindow.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"

FIELDS(ContentRoomMemberIcon, m_CharaIcon, m_imgEmptyIcon, m_Button);
REQUIRED(ContentRoomMemberIcon, m_CharaIcon, m_imgEmptyIcon);
FIELDS(ContentRoomMemberEditWindow, m_icon, m_btnDecide, m_btnCancel, m_CharaListWindow);
REQUIRED(ContentRoomMemberEditWindow, m_btnDecide, m_btnCancel, m_CharaListWindow);

void ContentRoomMemberIcon::SetData(int index, int64_t charaMngID) {
    m_Index = index;
    UpdateCharaIcon(charaMngID);
}

void ContentRoomMemberIcon::UpdateCharaIcon(int64_t charaMngID) {
    // Stored before the checks below, so CharaMngID reports the ID even when no character data is
    // found for it.
    m_CharaMngID = charaMngID;
    const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(charaMngID);
    // Emptiness is judged by the sign alone: -1 shows the empty picture, while 0 counts as a
    // character.
    const bool isEmpty = charaMngID < 0;
    m_imgEmptyIcon->GetNode()->SetActive(isEmpty);
    m_CharaIcon->GetNode()->SetActive(!isEmpty);
    if (isEmpty || !chara) {
        return;
    }
    const Handle<CharaIconWithFrame> icon = m_CharaIcon->GetInst<CharaIconWithFrame>();
    icon->ApplyCharaMngID(charaMngID);
    icon->SetNew(false);
    icon->ShowGrowth(*chara->Param(), true);
}

void ContentRoomMemberIcon::SetBtnCallback(Callback<int, int64_t> callback) {
    // The button is not among the required fields, so a slot without one is for display and keeps
    // no callback.
    if (!m_Button) {
        return;
    }
    m_callbackBtn = std::move(callback);
    // SetData on the window runs this again for the same slot; without the clear, one click would
    // call OnClickPanel twice.
    m_Button->OnClick().Clear();
    m_Button->AddListerner(Bind(this, &ContentRoomMemberIcon::OnClickPanel));
    SetEnableInput(true);
}

void ContentRoomMemberIcon::RemoveBtnCallback() {
    m_callbackBtn = {};
    if (m_Button) {
        m_Button->OnClick().Clear();
    }
    SetEnableInput(false);
}

void ContentRoomMemberIcon::OnClickPanel() {
    // Passes the ID the slot holds now, which may have been changed through the list since the
    // callback was set.
    m_callbackBtn(m_Index, m_CharaMngID);
}

void ContentRoomMemberIcon::SetEnableInput(bool flag) {
    if (m_Button) {
        m_Button->SetIsEnableInput(flag);
    }
}

void ContentRoomMemberEditWindow::OnStart() {
    UIGroup::OnStart();
    m_btnDecide->AddListerner(Bind(this, &ContentRoomMemberEditWindow::OnClickDecide));
    m_btnCancel->AddListerner(Bind(this, &ContentRoomMemberEditWindow::OnClickCancel));
}

void ContentRoomMemberEditWindow::SetData(ContentRoomUI& ownerUI, eTitleType titleType, const MngIDs& memberMngIDArray,
                                          Callback<const MngIDs&> callback) {
    m_OwnerUI = Handle<ContentRoomUI>(&ownerUI);
    m_titleType = titleType;
    m_CBPartyDecide = std::move(callback);
    // Walks the slots, not the list, so IDs beyond the last slot are dropped. With four slots and
    // the list 10, 20, places 0 and 1 get 10 and 20, and places 2 and 3 get -1.
    for (int place = 0; place < Count(m_icon); ++place) {
        m_icon[size_t(place)]->SetData(place, HasIndex(memberMngIDArray, place) ? memberMngIDArray[size_t(place)] : -1);
        m_icon[size_t(place)]->SetBtnCallback(Bind(this, &ContentRoomMemberEditWindow::OnClickIcon));
    }
}

void ContentRoomMemberEditWindow::OnClickIcon(int iconIndex, int64_t /*mngID*/) {
    // Kept until the list answers, because its pick and remove events do not say which slot they
    // are for.
    m_SelectedIconIndex = iconIndex;
    // Subscribed per click and undone in Unsubscribe when the list ends; a subscription left
    // behind would make the next pick arrive twice.
    m_CharaListWindow->OnClickChara() += Bind(this, &ContentRoomMemberEditWindow::OnClickChara);
    m_CharaListWindow->OnClickRemove() += Bind(this, &ContentRoomMemberEditWindow::OnClickRemove);
    m_CharaListWindow->OnClose() += Bind(this, &ContentRoomMemberEditWindow::CharaListOnClose);
    m_CharaListWindow->OnEnd() += Bind(this, &ContentRoomMemberEditWindow::CharaListOnEnd);
    // Sends the IDs as edited so far, not those the window was opened with.
    m_CharaListWindow->OpenContentRoomMember(m_titleType, GetNowCharaMngIDList(), iconIndex);
    // This does not end the editing: the screen's running flag is still true, so its
    // EditWindowOnEndCallback ignores this close.
    Close();
}

ContentRoomMemberEditWindow::MngIDs ContentRoomMemberEditWindow::GetNowCharaMngIDList() const {
    MngIDs members;
    // One entry per slot with -1 for the empty ones, so the place in the list is the slot's index
    // and the length stays the same however many are filled.
    std::ranges::transform(m_icon, std::back_inserter(members), [](const auto& icon) { return icon->CharaMngID(); });
    return members;
}

void ContentRoomMemberEditWindow::OnClickChara(int64_t mngID) {
    if (HasIndex(m_icon, m_SelectedIconIndex)) {
        m_icon[size_t(m_SelectedIconIndex)]->SetData(m_SelectedIconIndex, mngID);
    }
    // With the index at -1 the check above fails, so a second pick before the next slot click
    // changes nothing.
    m_SelectedIconIndex = -1;
}

void ContentRoomMemberEditWindow::OnClickRemove() {
    if (HasIndex(m_icon, m_SelectedIconIndex)) {
        // The index is kept here; CharaListOnEnd resets it.
        m_icon[size_t(m_SelectedIconIndex)]->SetData(m_SelectedIconIndex, -1);
    }
}

void ContentRoomMemberEditWindow::Unsubscribe() {
    // Mirrors the four subscriptions in OnClickIcon; a handler added there needs its line here
    // too.
    m_CharaListWindow->OnClickChara() -= Bind(this, &ContentRoomMemberEditWindow::OnClickChara);
    m_CharaListWindow->OnClickRemove() -= Bind(this, &ContentRoomMemberEditWindow::OnClickRemove);
    m_CharaListWindow->OnClose() -= Bind(this, &ContentRoomMemberEditWindow::CharaListOnClose);
    m_CharaListWindow->OnEnd() -= Bind(this, &ContentRoomMemberEditWindow::CharaListOnEnd);
}

void ContentRoomMemberEditWindow::CharaListOnClose() {
    // The background goes only when a header shortcut was chosen. Otherwise it stays, because the
    // editor opens again over it.
    if (GameSystem::Inst()->GetGlobalUI()->IsSelectedShortCut() && m_OwnerUI) {
        m_OwnerUI->CloseBackGround();
    }
}

void ContentRoomMemberEditWindow::CharaListOnEnd() {
    m_SelectedIconIndex = -1;
    // Done before the shortcut check, so both ways out drop the handlers.
    Unsubscribe();
    const Handle<GlobalUI>& header = GameSystem::Inst()->GetGlobalUI();
    if (header->IsSelectedShortCut()) {
        // The header leaves the scene; nothing comes back.
        header->ClearSceneInfoStack();
        return;
    }
    Open();
}

void ContentRoomMemberEditWindow::OnClickDecide() {
    SetEnableInput(false);
    // The slots had their input switched on one by one in SetBtnCallback, and are switched off the
    // same way so no slot can change after the IDs are handed over.
    for (const auto& icon : m_icon) {
        icon->SetEnableInput(false);
    }
    m_CBPartyDecide(GetNowCharaMngIDList());
}

void ContentRoomMemberEditWindow::OnClickCancel() {
    if (m_OwnerUI) {
        m_OwnerUI->CloseBackGround();
        // Must be false by the time this window's end is reported, or the screen takes it for a
        // pause and does not restore its buttons and back action.
        m_OwnerUI->SetRunningUI(false);
    }
    Close();
}

void ContentRoomMemberEditWindow::OnDestroy() {
    // Drops the bound call so the destroyed window no longer holds on to its receiver.
    m_CBPartyDecide = {};
    UIGroup::OnDestroy();
}
