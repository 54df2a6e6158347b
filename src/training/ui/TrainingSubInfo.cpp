/*
 * Fills the area that shows either the guide's line or one party with two buttons. Each of the
 * three modes is entered through its own setter, which stores the mode, draws the content and, for
 * a party, points the same two buttons at new handlers. Taps go through the OnClick methods to
 * callbacks handed over by the owner, except the recommendation, which changes the slot's member
 * list here and redraws. Update then keeps the buttons in step with the training manager every
 * frame.
 */
#include "training/ui/TrainingSubInfo.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "training/TrainingManager.h"
#include "training/TrainingUtility.h"
#include "training/ui/TrainingCharaIcon.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"

FIELDS(TrainingSubInfo, m_goPartyList, m_TalkText, m_goTalk, CharacterInfo, m_btnRight, m_btnLeft, m_txtBtnRight,
       m_txtBtnLeft, m_btnCompleteAll, m_txtPartyName);
// m_goTalk and CharacterInfo are left out on purpose: ShowParty falls back to the text's own node,
// and SetPartyInfo skips places that have no node.
REQUIRED(TrainingSubInfo, m_goPartyList, m_TalkText, m_btnRight, m_btnLeft, m_txtBtnRight, m_txtBtnLeft,
         m_btnCompleteAll, m_txtPartyName);

namespace {

TrainingManager& Manager() {
    return *GameSystem::Inst()->TrainingMng();
}

/// Even odds between the two lines of a kind.
constexpr float HALF = 50;

} // namespace

void TrainingSubInfo::OnStart() {
    m_btnCompleteAll->OnClick().Clear();
    // The handler looks up m_CBCompleteAll at the moment of the tap, so the owner may set that
    // callback before or after OnStart.
    m_btnCompleteAll->AddListerner(Bind(this, &TrainingSubInfo::OnClickCompleteAll));
}

void TrainingSubInfo::Update() {
    if (m_btnCompleteAll->GetNode()->IsActiveSelf()) {
        m_btnCompleteAll->SetInteractable(Manager().IsExistCompleteSlot());
    }
    // A running party can finish while it is on display, so this is tested each frame. Nothing
    // here enables the buttons again; SetButtons does so when a party is next selected.
    if (m_mode == eMode::Mode_PartyInfoInOrder) {
        const Ref<TrainingManager::SlotData> slot = Manager().GetSlotDataAt(m_SelectedPartyIndex);
        if (slot && slot->IsPreComplete()) {
            m_btnRight->SetInteractable(false);
            m_btnLeft->SetInteractable(false);
        }
    }
}

eText_MessageDB TrainingSubInfo::GetTrainingMessage() {
    if (Manager().IsExistCompleteSlot()) {
        // A draw of 20 gives the second line, while 50 or more gives the first. Each call draws
        // anew, so entering the talk mode again may change the text.
        return Random::Range(0.0f, 100.0f) < HALF ? eText_MessageDB::TrainingNaviMessageCompleted2
                                                  : eText_MessageDB::TrainingNaviMessageCompleted1;
    }
    if (Manager().IsExistEmptySlot()) {
        return Random::Range(0.0f, 100.0f) < HALF ? eText_MessageDB::TrainingNaviMessageEnable2
                                                  : eText_MessageDB::TrainingNaviMessageEnable1;
    }
    return eText_MessageDB::TrainingNaviMessageWait;
}

void TrainingSubInfo::ShowParty(bool isShown) {
    m_goPartyList->SetActive(isShown);
    (m_goTalk ? m_goTalk : m_TalkText->GetNode())->SetActive(!isShown);
}

void TrainingSubInfo::SetCharaTalkMode() {
    m_mode = eMode::Mode_NPCTalk;
    m_btnCompleteAll->GetNode()->SetActive(true);
    ShowParty(false);
    m_TalkText->SetText(GameSystem::Inst()->DbMng()->GetTextMessage(GetTrainingMessage()));
}

void TrainingSubInfo::SetButtons(eText_CommonDB rightText, Callback<> onRight, eText_CommonDB leftText,
                                 Callback<> onLeft) {
    // Both party modes share these two buttons. Without the clearing, a tap would also run the
    // handler of the mode shown before, such as the edit along with the skip.
    m_btnRight->OnClick().Clear();
    m_btnLeft->OnClick().Clear();
    m_btnRight->AddListerner(std::move(onRight));
    m_btnLeft->AddListerner(std::move(onLeft));
    m_txtBtnRight->SetText(GameSystem::Inst()->DbMng()->GetTextCommon(rightText));
    m_txtBtnLeft->SetText(GameSystem::Inst()->DbMng()->GetTextCommon(leftText));
    // Update may have disabled both for a party that was about to complete, and that state would
    // otherwise carry over to the next one.
    m_btnRight->SetInteractable(true);
    m_btnLeft->SetInteractable(true);
}

void TrainingSubInfo::SetPartyInfoMode(int index, Callback<> callbackEdit) {
    m_mode = eMode::Mode_PartyInfo;
    m_SelectedPartyIndex = index;
    // Serves the edit button and also the taps on member icons, which SetPartyInfo enables when
    // its flag is true.
    m_CBEdit = std::move(callbackEdit);
    SetPartyInfo(index, true);
    m_btnCompleteAll->GetNode()->SetActive(false);
    ShowParty(true);
    SetButtons(eText_CommonDB::TrainingBtnRecommendParty, Bind(this, &TrainingSubInfo::OnClickRecommendParty),
               eText_CommonDB::TrainingBtnPartyEdit, Bind(this, &TrainingSubInfo::OnClickPartyEdit));
}

void TrainingSubInfo::SelectPartyInOrderMode(int index, Callback<> callbackRetire, Callback<> callbackSkip) {
    m_mode = eMode::Mode_PartyInfoInOrder;
    m_SelectedPartyIndex = index;
    m_CBRetire = std::move(callbackRetire);
    m_CBSkip = std::move(callbackSkip);
    SetPartyInfo(index, false);
    // Has to follow SetPartyInfo, which hides this button; in the reverse order it would stay
    // hidden for a running party.
    m_btnCompleteAll->GetNode()->SetActive(true);
    ShowParty(true);
    SetButtons(eText_CommonDB::CommonRetire, Bind(this, &TrainingSubInfo::OnClickRetire),
               eText_CommonDB::TrainingBtnSkip, Bind(this, &TrainingSubInfo::OnClickTrainingSkip));
}

void TrainingSubInfo::SetPartyInfo(int index, bool flgIconInput) {
    m_SelectedPartyIndex = index;
    // Parties are counted from 0 in code and from 1 on screen, so index 0 is shown as party 1.
    m_txtPartyName->SetText(
        GameSystem::Inst()->DbMng()->GetTextCommon(eText_CommonDB::TrainingTrainingParty, index + 1));
    m_btnCompleteAll->GetNode()->SetActive(false);
    // The list is rebuilt on each call; without this, every redraw would append the same icons
    // again.
    CharaIcon.clear();
    const Ref<TrainingManager::SlotData> slot = Manager().GetSlotDataAt(index);
    if (!slot) {
        return;
    }
    for (int place = 0; place < Count(CharacterInfo); ++place) {
        const Handle<TrainingCharaIcon> icon = CharacterInfo[place]
                                                   ? CharacterInfo[place]->GetComponent<TrainingCharaIcon>()
                                                   : Handle<TrainingCharaIcon>();
        // A skipped place adds nothing to CharaIcon, so positions there can differ from places: if
        // place 1 has no icon, the icon of place 2 sits at position 1.
        if (!icon) {
            continue;
        }
        // A slot with fewer members than places shows the rest empty.
        const int64_t member = HasIndex(slot->m_CharaMngIDs, place) ? slot->m_CharaMngIDs[place] : -1;
        icon->SetData(place, member, true);
        icon->SetTrainningTag(Manager().GetTrainingPartyIndexFromMngID(member, index));
        if (flgIconInput) {
            icon->SetBtnCallback(Bind(this, &TrainingSubInfo::OnClickCharaIcon));
        } else {
            // The same icons serve both modes, so a callback left from the editable view has to
            // go, or a tap would still open the edit for a running party.
            icon->RemoveBtnCallback();
        }
        CharaIcon.push_back(icon);
    }
}

void TrainingSubInfo::OnClickRecommendParty() {
    const Ref<TrainingManager::SlotData> slot = Manager().GetSlotDataAt(m_SelectedPartyIndex);
    if (!slot) {
        return;
    }
    // The result goes into a vector of its own because the current members are the input of the
    // calculation and are overwritten only afterwards.
    const std::vector<int64_t> recommended = TrainingUtility::CalcRecommendParty(slot->m_ID, slot->m_CharaMngIDs);
    // The slot keeps its list, which others may hold.
    slot->m_CharaMngIDs.assign(recommended.begin(), recommended.end());
    SetPartyInfo(m_SelectedPartyIndex, true);
}

void TrainingSubInfo::SetSkipInteractable(bool flg) {
    // The left button is the skip only after SelectPartyInOrderMode; in the other party mode it is
    // the edit button. Enabling it for a slot that is about to complete does not last, since
    // Update disables it again.
    m_btnLeft->SetInteractable(flg);
}
