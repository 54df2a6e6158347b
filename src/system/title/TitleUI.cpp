/*
 * Turns the title screen's clicks into events and drives its animated parts, voice lines and
 * windows. Setup puts the flags, callbacks and parts in their starting state, and
 * SetupUserInfoText fills in the version, the player's code and the data clear message. The logo
 * and the title call are tied by m_IsObserveTitleLogo: PlayUITitleLogo sets it, and Update speaks
 * the line once the animation has ended. The agreement and offline resource windows each keep the
 * callback given when they were opened, for their handlers to call later.
 */
#include "system/title/TitleUI.h"

#include "assets/sound/VoiceController.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/WebDataListUtil.h"
#include "data/save/AccessSaveData.h"
#include "menu/transfer/DataInheritenceUIGroup.h"
#include "net/APIUtility.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/Version.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UISound.h"
#include "ui/framework/overlays/web/WebViewWindow.h"

FIELDS(TitleUI, m_UIAnimList, m_MainGroup, m_DataInheritanceWindowGroup, m_DataClearWindowGroup, m_AgreeWindowGroup,
       m_CreatingOfflineResWindowGroup, m_CacheClearButton, m_DataClearBotton, m_CreateOfflineDataBotton,
       m_CreateOfflineResourceBotton, m_VersionText, m_IdText, m_DataClearWindowMessage,
       m_CreatingOfflineResWindowMessage, m_CreatingOfflineResWindowGauge, m_GoToNextSheet, m_InputBlock,
       m_DetectTouch);
REQUIRED(TitleUI, m_MainGroup, m_DataInheritanceWindowGroup, m_DataClearWindowGroup, m_AgreeWindowGroup,
         m_CreatingOfflineResWindowGroup, m_DataClearBotton, m_VersionText, m_IdText, m_DataClearWindowMessage,
         m_CreatingOfflineResWindowMessage, m_CreatingOfflineResWindowGauge, m_GoToNextSheet, m_InputBlock,
         m_DetectTouch);
// OnClickDataInheritanceWindowButtonCallback is not in this list, as Setup binds it in code.
METHODS(TitleUI, OnClickStartButtonCallBack, OnClickDetectTouchCallback, OnClickAgreementWindowButtonCallback,
        OnClickCacheClearButtonCallback, OnClickDataInheritanceButtonCallback, OnClickDataClearButtonCallback,
        OnClickDataClearWindowButtonCallback, OnClickDataCreateOfflineDataCallback,
        OnClickDataCreateOfflineResourceCallback, OnClickCreatingOfflineResQuitButtonCallback);

namespace {

// The buttons of the windows.
constexpr int BUTTON_DECIDE = 0;
constexpr int BUTTON_DECLINE = 1;
constexpr int BUTTON_READ_TERMS = 2;

constexpr int TERMS_PAGE = 1000;

const std::string& TextOf(eText_CommonDB id) {
    return GameSystem::Inst()->DbMng()->GetTextCommon(id);
}

// Asks a yes/no question and calls onYes on a yes; another answer does nothing. The lambda holds
// its own copy of onYes, so the answer may come after this function has returned.
void Confirm(eText_CommonDB title, eText_CommonDB question, Callback<> onYes) {
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, TextOf(title), TextOf(question), "",
                                             Unowned([onYes](int answer) {
                                                 if (answer == CommonMessageWindow::ANSWER_YES) {
                                                     onYes();
                                                 }
                                             }));
}

} // namespace

// Resets what belongs to one visit: both spoken flags, the consent and the display flags. The
// voice indices are left alone, so a voice set by SetRequestVoice beforehand still counts.
void TitleUI::Setup() {
    SetGoToNextSheetActive(false);
    m_IsRequestedTitleCall = m_IsRequestedTitleStart = m_IsAgreed = m_IsObserveTitleLogo = false;
    m_IsDisplayUIAnimList = {};
    m_DataInheritanceWindowGroup->SetOnClickButtonCallback(
        Bind(this, &TitleUI::OnClickDataInheritanceWindowButtonCallback));
    m_DataInheritanceWindowGroup->SetOnPlayerMoveSuccessCallback(Bind(this, &TitleUI::OnSuccessPlayerMove));
    m_MainGroup->Open();
    for (const Handle<AnimUIPlayer>& part : m_UIAnimList) {
        part->Hide();
    }
}

void TitleUI::SetupUserInfoText() {
    using enum eText_CommonDB;
    m_VersionText->SetText(TextOf(TitleTitleMainUIVersionHeadText) + Version::CurrentVersion);
    const std::string code = AccessSaveData::Inst()->MyCode();
    // The code that the server gave the player.
    m_IdText->SetServedText(TextOf(TitleTitleMainUIIDHeadText) + code);
    // Without a code, the whole line is hidden, since it would show only its heading.
    m_IdText->GetNode()->SetActive(!code.empty());
    m_DataClearWindowMessage->SetText(TextOf(TitleTitleMainDataClearMessageFrontCount) +
                                      TextOf(TitleTitleMainDataClearMessageCount) +
                                      TextOf(TitleTitleMainDataClearMessageAfterCount));
    // While a signup is still needed, the data clear button cannot be pressed.
    m_DataClearBotton->SetInteractable(!APIUtility::IsNeedSignup());
}

// The sheet and the input block are opposites: exactly one of the two is switched on by each call.
void TitleUI::SetGoToNextSheetActive(bool active) {
    m_GoToNextSheet->GetNode()->SetActive(active);
    m_InputBlock->SetActive(!active);
}

void TitleUI::SetDetectTouchActive(bool active) {
    m_DetectTouch->GetNode()->SetActive(active);
}

// The window for creating offline resources is not counted here.
bool TitleUI::IsWindowOpen() const {
    return m_DataInheritanceWindowGroup->IsOpen() || m_DataClearWindowGroup->IsOpen() || m_AgreeWindowGroup->IsOpen();
}

void TitleUI::SetRequestVoice(int requestCueSheetIndex, int requestNamedIndex, int requestCharaIdForSelector) {
    m_RequestCueSheetIndex = requestCueSheetIndex;
    m_RequestNamedIndex = requestNamedIndex;
    m_RequestCharaIdForSelector = requestCharaIdForSelector;
}

void TitleUI::RequestTitleCall() {
    // The exchange sets the flag and returns its old value, so only the first call after Setup
    // speaks.
    if (!std::exchange(m_IsRequestedTitleCall, true)) {
        RequestVoice(eSoundVoiceControllListDB::TitleCall);
    }
}

void TitleUI::RequestTitleStart() {
    if (!std::exchange(m_IsRequestedTitleStart, true)) {
        RequestVoice(eSoundVoiceControllListDB::TitleStart);
    }
}

// With both indices at -1 the controller picks the voice, and its pick is stored for the next
// line. If the title call gets sheet 3 and name 5, the title start then asks for 3 and 5 too. One
// index other than -1 is enough to take the second branch.
void TitleUI::RequestVoice(eSoundVoiceControllListDB line) {
    VoiceController& voices = *GameSystem::Inst()->VoiceCtrl();
    if (m_RequestCueSheetIndex == -1 && m_RequestNamedIndex == -1) {
        const auto chosen = voices.Request(line);
        SetRequestVoice(chosen.m_RequestCueSheetIndex, chosen.m_RequestNamedIndex, -1);
    } else {
        voices.Request(line, m_RequestCueSheetIndex, m_RequestNamedIndex, m_RequestCharaIdForSelector);
    }
}

// Each part needs its entry in m_UIAnimList at the index of its enum value, as at() throws beyond
// the end. The display flag stays set until the next Setup.
void TitleUI::ShowUIAnim(eTitleUIAnim part) {
    m_UIAnimList.at(ToInt(part))->Show();
    m_IsDisplayUIAnimList.at(ToInt(part)) = true;
}

void TitleUI::PlayUIAnim(eTitleUIAnim part) {
    m_UIAnimList.at(ToInt(part))->PlayIn();
    m_IsDisplayUIAnimList.at(ToInt(part)) = true;
}

void TitleUI::PlayUITitleLogo() {
    PlayUIAnim(eTitleUIAnim::TitleLogo);
    m_IsObserveTitleLogo = true;
}

// Brings the logo and footer to their final pose. The observation is ended here and the title call
// requested directly, because no logo animation is left for Update to wait for.
void TitleUI::ShowUIOnSkip() {
    ShowUIAnim(eTitleUIAnim::TitleLogo);
    ShowUIAnim(eTitleUIAnim::Footer);
    m_IsObserveTitleLogo = false;
    RequestTitleCall();
}

bool TitleUI::IsCompleteUIAnim(eTitleUIAnim part) const {
    return m_UIAnimList.at(ToInt(part))->IsEnd();
}

void TitleUI::Update() {
    if (m_IsObserveTitleLogo && IsCompleteUIAnim(eTitleUIAnim::TitleLogo)) {
        RequestTitleCall();
        m_IsObserveTitleLogo = false;
    }
}

void TitleUI::OnClickStartButtonCallBack() {
    RequestTitleStart();
    UISound::Play(eSoundSeListDB::SYS_TITLE_DECISION);
    // The sheet goes off before the event is raised, so a listener that switches it on again has
    // the last word.
    SetGoToNextSheetActive(false);
    OnClickGameStartButton();
}

// The subscription to OnEnd lasts for one opening: OnEndAgreementWindow removes it. A leftover one
// would run the handler again at the next closing.
void TitleUI::OpenAgreement(Callback<bool> onClose) {
    OnCloseAgreement = std::move(onClose);
    m_IsAgreed = false;
    m_AgreeWindowGroup->OnEnd() += Bind(this, &TitleUI::OnEndAgreementWindow);
    m_AgreeWindowGroup->Open();
}

void TitleUI::OnClickAgreementWindowButtonCallback(int index) {
    if (index == BUTTON_DECIDE) {
        m_AgreeWindowGroup->Close();
        // Consent is only noted here; OnEndAgreementWindow reports it.
        m_IsAgreed = true;
    } else if (index == BUTTON_DECLINE) {
        m_AgreeWindowGroup->Close();
        // m_IsAgreed is still false from OpenAgreement, so the end of the window does not report a
        // second time.
        OnCloseAgreement(false);
    } else if (const std::string& address = WebDataListUtil::GetIDToAdress(TERMS_PAGE);
               index == BUTTON_READ_TERMS && !address.empty()) {
        // The agreement window stays open meanwhile, as reading the terms is no decision. With an
        // empty address, the button does nothing.
        GameSystem::Inst()->WebView()->Open(TextOf(eText_CommonDB::WVAgreementTitle), address);
    }
}

void TitleUI::OnEndAgreementWindow() {
    // Removed before the callback runs, so that a callback that opens the agreement again keeps
    // its new subscription.
    m_AgreeWindowGroup->OnEnd() -= Bind(this, &TitleUI::OnEndAgreementWindow);
    if (m_IsAgreed) {
        OnCloseAgreement(true);
    }
}

void TitleUI::OnClickCacheClearButtonCallback() {
    Confirm(eText_CommonDB::TitleTitleMainCacheClearTitle, eText_CommonDB::TitleTitleMainCacheClearMessage,
            Bind(this, [this] { OnClickCacheClearButton(); }));
}

void TitleUI::OnClickDataInheritanceButtonCallback() {
    m_DataInheritanceWindowGroup->Open();
}

// Deciding passes on the id and password and leaves the window open; any other button closes it.
void TitleUI::OnClickDataInheritanceWindowButtonCallback(int index) {
    DataInheritenceUIGroup& window = *m_DataInheritanceWindowGroup;
    if (index == BUTTON_DECIDE) {
        OnClickPlayerMoveButton(window.GetIdString(), window.GetPasswordString());
    } else {
        window.Close();
    }
}

void TitleUI::OnClickDataClearButtonCallback() {
    m_DataClearWindowGroup->Open();
}

// Clearing takes two consents: this window's, then that of the final question. Only the second
// raises OnClickPlayerResetButton.
void TitleUI::OnClickDataClearWindowButtonCallback(int index) {
    m_DataClearWindowGroup->Close();
    if (index == BUTTON_DECIDE) {
        Confirm(eText_CommonDB::TitleTitleMainDataClearFinalTitle, eText_CommonDB::TitleTitleMainDataClearFinalMessage,
                Bind(this, [this] { OnClickPlayerResetButton(); }));
    }
}

void TitleUI::OpenCreatingOfflineRes(Callback<> onQuit) {
    OnQuitCreatingOfflineRes = std::move(onQuit);
    // Emptied before the window opens, so that it does not show the progress of an earlier run.
    ShowProgress(0, "");
    m_CreatingOfflineResWindowGroup->Open();
}

void TitleUI::UpdateCreatingOfflineResState(float upNum, float max) {
    // 30 of 120 gives a fill of 0.25. A max of 0 gives 0 instead of a division by zero, and 130 of
    // 120 is held at 1, although the line still reads 130/120.
    const float fill = max > 0 ? std::min(upNum / max, 1.0f) : 0;
    ShowProgress(fill, Format("{0}/{1} {2:P0}", upNum, max, fill));
}

// Replaces the line with a loading message and leaves the gauge at its last fill.
void TitleUI::SetCreatingOfflineResLoading() {
    m_CreatingOfflineResWindowMessage->SetText("ロード中・・・");
}

void TitleUI::CloseCreatingOfflineRes() {
    // The callback is dropped first, so closing from code is not reported as the player quitting.
    OnQuitCreatingOfflineRes = {};
    ShowProgress(0, "");
    // Its quit button may have closed it already.
    if (m_CreatingOfflineResWindowGroup->IsOpenOrIn()) {
        m_CreatingOfflineResWindowGroup->Close();
    }
}

void TitleUI::OnClickCreatingOfflineResQuitButtonCallback() {
    m_CreatingOfflineResWindowGroup->Close();
    OnQuitCreatingOfflineRes();
}

void TitleUI::ShowProgress(float fill, std::string_view line) {
    m_CreatingOfflineResWindowGauge->SetFillAmount(fill);
    m_CreatingOfflineResWindowMessage->SetText(std::string(line));
}
