/*
 * Handles the support character's part of the battle screen: the button that calls it, the
 * question that confirms the call and the friend request afterwards. The button only raises
 * OnClick. The question runs through a state controller, and its answer goes to BattleUI once it
 * has closed, so Setup must hand over the BattleUI before it is opened. The request closes itself
 * when the response arrives.
 */
#include "battle/ui/BattleFriend.h"

#include "battle/ui/BattleUI.h"
#include "menu/friends/MenuFriendListItem.h"
#include "party/friends/FriendData.h"
#include "party/friends/FriendManager.h"
#include "platform/ui/CanvasGroup.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIStateController.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/gauges/ImageNumbers.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(BattleFriendButton, m_BustImage, m_Button, m_ImageNumbers, m_ImageInfinity, m_ImageLast1, m_RemainCanvas);
REQUIRED(BattleFriendButton, m_BustImage, m_Button, m_ImageNumbers, m_ImageInfinity, m_ImageLast1, m_RemainCanvas);
FIELDS(InterruptFriendJoinSelect, m_StateController, m_CanvasGroup, m_MainGroup, m_BackButton);
REQUIRED(InterruptFriendJoinSelect, m_StateController, m_CanvasGroup, m_MainGroup, m_BackButton);
FIELDS(BattleFriendPropose, m_Item, m_CancelButton);
REQUIRED(BattleFriendPropose, m_Item, m_CancelButton);
METHODS(BattleFriendButton, OnClickCallBack);
METHODS(InterruptFriendJoinSelect, OnClickDecideButtonCallBack, OnClickBackButtonCallBack);
METHODS(BattleFriendPropose, OnClickYesCallBack);
ENUM(InterruptFriendJoinSelect::eState, Hide, In, Wait, Out, Num);

// The support button.

void BattleFriendButton::Setup(int charaID) {
    m_CharaID = charaID;
    if (charaID == -1) {
        m_BustImage->Destroy();
        m_Button->SetInteractable(false);
    } else {
        m_BustImage->Apply(charaID, false, BustImage::eBustImageType::Chara);
    }
    // Input starts off for everyone, so a later SetEnableInput(true) has to open the button.
    SetEnableInput(false);
    m_RemainCanvas->SetActive(false);
}

void BattleFriendButton::SetEnableInput(bool flg) {
    // Without a support character the bust is already destroyed, and a general call to enable
    // input must not bring the button back to life.
    if (m_CharaID != -1) {
        m_Button->SetInteractable(flg);
    }
}

void BattleFriendButton::SetFriendType(CharacterDefine::eFriendType type) {
    m_isNPC = type == CharacterDefine::eFriendType::NPC;
}

void BattleFriendButton::SetRemainTurn(int turn) {
    m_ImageNumbers->SetValue(turn);
    // On the last turn the number gives way to the mark below; a character lent by the game has no
    // number at all.
    m_ImageNumbers->GetNode()->SetActive(turn != 1 && !m_isNPC);
    // The last-turn mark does not look at who lent the character.
    m_ImageLast1->SetActive(turn == 1);
}

void BattleFriendButton::SetRemainTurnVisible(bool v) {
    m_RemainCanvas->SetActive(v);
    m_ImageNumbers->GetNode()->SetActive(v && !m_isNPC);
    m_ImageInfinity->SetActive(v && m_isNPC);
}

void BattleFriendButton::OnClickCallBack() {
    if (m_Button->IsEnableInput()) {
        OnClick();
    }
}

void BattleFriendButton::Destroy() {
    m_BustImage->Destroy();
}

// The support join confirmation.

void InterruptFriendJoinSelect::Setup(const Handle<BattleUI>& ui) {
    m_UI = ui;
    GetNode()->SetActive(false);
    m_StateController->Setup(static_cast<int>(eState::Num), static_cast<int>(eState::Hide), false);
    // Only these four steps are registered, which is what lets SetState refuse a second PlayIn or
    // a PlayOut before the question has fully opened.
    const auto allow = [this](eState from, eState to) {
        m_StateController->AddTransit(static_cast<int>(from), static_cast<int>(to), true);
    };
    allow(eState::Hide, eState::In);
    allow(eState::In, eState::Wait);
    allow(eState::Wait, eState::Out);
    allow(eState::Out, eState::Hide);
}

InterruptFriendJoinSelect::eState InterruptFriendJoinSelect::State() const {
    return static_cast<eState>(m_StateController->NowState());
}

bool InterruptFriendJoinSelect::SetState(eState state) {
    if (!m_StateController->ChangeState(static_cast<int>(state))) {
        return false;
    }
    GetNode()->SetActive(state != eState::Hide);
    // Taps count only in Wait, so nothing can be chosen while the question is still sliding in or
    // already leaving.
    SetEnableInput(state == eState::Wait);
    if (state == eState::Wait) {
        m_MainGroup->SetEnableInput(true);
    }
    return true;
}

void InterruptFriendJoinSelect::PlayIn() {
    if (SetState(eState::In)) {
        // The last answer is forgotten only when the opening is accepted; a refused PlayIn must
        // not wipe a choice that is still on its way out.
        m_SelectButton = eButton::None;
        m_MainGroup->Open();
    }
}

void InterruptFriendJoinSelect::PlayOut() {
    if (SetState(eState::Out)) {
        m_MainGroup->Close();
    }
}

bool InterruptFriendJoinSelect::IsAnimPlaying() const {
    return m_StateController->IsPlayingInOut();
}

void InterruptFriendJoinSelect::SetEnableInput(bool flag) {
    m_CanvasGroup->SetInteractable(flag);
}

void InterruptFriendJoinSelect::UpdateAndroidBackKey() {
    UIUtility::UpdateAndroidBackKey(m_BackButton);
}

void InterruptFriendJoinSelect::Update() {
    switch (State()) {
    case eState::In:
        if (!IsAnimPlaying()) {
            SetState(eState::Wait);
        }
        break;
    case eState::Wait: UpdateAndroidBackKey(); break;
    case eState::Out:
        // The answer is reported only after the change to Hide, so BattleUI finds the question
        // gone. A PlayOut without a button press leaves None and counts as a cancel.
        if (!IsAnimPlaying() && SetState(eState::Hide)) {
            if (m_SelectButton == eButton::Decide) {
                m_UI->DecideInterruptFriendJoinSelect();
            } else {
                m_UI->CancelInterruptFriendJoinSelect();
            }
        }
        break;
    default: break;
    }
}

void InterruptFriendJoinSelect::OnClickDecideButtonCallBack() {
    // BattleUI is asked only in Wait, and its refusal leaves the question open with no choice
    // recorded.
    if (State() != eState::Wait || !m_UI->JudgeInterruptFriendJoinSelect()) {
        return;
    }
    m_SelectButton = eButton::Decide;
    PlayOut();
}

void InterruptFriendJoinSelect::OnClickBackButtonCallBack() {
    if (State() != eState::Wait) {
        return;
    }
    m_SelectButton = eButton::Cancel;
    PlayOut();
}

// The friend request after the battle.

void BattleFriendPropose::Open(const Ref<FriendData>& friendData) {
    UIGroup::Open();
    m_FriendData = friendData;
    // Without friend data the item keeps what it showed, and a yes then just closes the window
    // without sending a request.
    if (friendData) {
        m_Item->SetItemData(MakeRef<IFriendUIData>(*friendData, Callback<IFriendUIData::eAction>{}));
    }
}

void BattleFriendPropose::OnClickYesCallBack() {
    if (!m_FriendData) {
        Close();
        return;
    }
    GameSystem::Inst()->FriendMng()->Request_Propose(m_FriendData->m_ID, Bind(this, &BattleFriendPropose::OnResponse));
}

void BattleFriendPropose::OnResponse(bool) {
    // The result is not looked at: success and error both end the offer.
    Close();
}

void BattleFriendPropose::Update() {
    // This override replaces the group's own Update, which therefore has to be called here.
    UIGroup::Update();
    UIUtility::UpdateAndroidBackKey(m_CancelButton);
}
