/*
 * Shows messages one at a time in a single box, in the order they were asked for. The Open
 * variants all fill a Param and pass it to OpenCommonConstruct, which queues it. The front of
 * m_List is the message on show and stays there until its closing animation is over. An answer
 * starts that animation; OnCompleteClose then runs the callback, removes the message and opens the
 * next. The buttons, labels and the input catcher are shared by all messages, so they are set anew
 * for each or restored after it.
 */
#include "ui/framework/CommonMessageWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/animation/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/InvisibleGraphic.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UIUtility.h"

FIELDS(CommonMessageWindow, m_AnimDuration, m_Body, m_WindowScaleObj, m_TitleText, m_TitleBarObj, m_MainText, m_SubText,
       m_ButtonParent, m_ButtonOK, m_ButtonYes, m_ButtonNo, m_InvisibleGraphic, m_CanvasGroup, m_BGAnim,
       m_BGSystemUIObj, m_BGFullUIObj);
// The two background objects are left out because they are optional; SetFullScreenFilterFlag tests
// them.
REQUIRED(CommonMessageWindow, m_Body, m_WindowScaleObj, m_TitleText, m_TitleBarObj, m_MainText, m_SubText,
         m_ButtonParent, m_ButtonOK, m_ButtonYes, m_ButtonNo, m_InvisibleGraphic, m_CanvasGroup, m_BGAnim);
METHODS(CommonMessageWindow, OnClickButtonOK, OnClickButtonYes, OnClickButtonNo);

namespace {

// The box grows from half to full size when it opens; on closing it shrinks from full size to
// nothing.
constexpr float OPENING_SCALE = 0.5f;

std::string TextOf(eText_MessageDB id) {
    // Before the game is available the text is empty, and ShowText then hides that part of the
    // box.
    const auto& game = GameSystem::Inst();
    return game && game->IsAvailable() ? game->DbMng()->GetTextMessage(id) : "";
}

/// The box must work before the tables do: it reports their failure to load.
std::string LabelOf(eText_CommonDB id, const char* builtIn) {
    const auto& game = GameSystem::Inst();
    const std::string label = game && game->DbMng() ? game->DbMng()->GetTextCommon(id) : "";
    // A label missing from the table falls back to the built-in one too, so a button is not left
    // blank.
    return label.empty() ? builtIn : label;
}

// An empty text hides its holder: the whole bar for the title, the label's own node for the
// others. The served flag is written each time because the labels are reused from one message to
// the next.
void ShowText(const Handle<Node>& holder, const Handle<Text>& label, const std::string& text, bool isServed) {
    holder->SetActive(!text.empty());
    label->SetServed(isServed);
    label->SetText(text);
}

} // namespace

void CommonMessageWindow::Setup() {
    m_Body->SetActive(false);
    m_InvisibleGraphic->SetRaycastTarget(false);
    SetFullScreenFilterFlag(false);
}

void CommonMessageWindow::Open(eType type, const std::string& title, const std::string& text,
                               const std::string& subText, float delay, Callback<int> onClosed) {
    // The values are given by position, so they must follow the order of Param's fields.
    OpenCommonConstruct({type, title, text, subText, delay, std::move(onClosed), std::nullopt});
}

void CommonMessageWindow::Open(eType type, const std::string& title, const std::string& text,
                               const std::string& subText, Callback<int> onClosed,
                               std::optional<WWWTypes::ResultCode> resultCode) {
    OpenCommonConstruct({type, title, text, subText, 0, std::move(onClosed), resultCode});
}

void CommonMessageWindow::OpenServed(eType type, const std::string& title, const std::string& text,
                                     Callback<int> onClosed, std::optional<WWWTypes::ResultCode> resultCode) {
    // Fields not named here keep their defaults. The named ones must stay in the order in which
    // Param declares them.
    OpenCommonConstruct({.m_Type = type,
                         .m_TitleText = title,
                         .m_Text = text,
                         .OnClosedWindowFunc = std::move(onClosed),
                         .m_ResultCode = resultCode,
                         .m_IsServed = true});
}

void CommonMessageWindow::OpenServed(eType type, const std::string& title, const std::string& text,
                                     const std::string& subText, Callback<int> onClosed) {
    OpenCommonConstruct({.m_Type = type,
                         .m_TitleText = title,
                         .m_Text = text,
                         .m_SubText = subText,
                         .OnClosedWindowFunc = std::move(onClosed),
                         .m_IsServed = true});
}

// The two labels hold for this message alone; RestoreLabels puts the usual ones back when it
// closes. An empty label keeps the current one.
void CommonMessageWindow::OpenQuestion(const std::string& title, const std::string& text, const std::string& subText,
                                       std::string yesLabel, std::string noLabel, Callback<int> onClosed) {
    OpenCommonConstruct({.m_Type = eType::YES_NO,
                         .m_TitleText = title,
                         .m_Text = text,
                         .m_SubText = subText,
                         .OnClosedWindowFunc = std::move(onClosed),
                         .m_YesLabel = std::move(yesLabel),
                         .m_NoLabel = std::move(noLabel)});
}

void CommonMessageWindow::Open(eType type, const std::string& text, float delay, Callback<int> onClosed) {
    Open(type, "", text, "", delay, std::move(onClosed));
}

void CommonMessageWindow::Open(eType type, const std::string& text, Callback<int> onClosed) {
    Open(type, "", text, "", std::move(onClosed));
}

void CommonMessageWindow::Open(eType type, eText_MessageDB titleId, eText_MessageDB textId, float delay,
                               Callback<int> onClosed) {
    // The texts are looked up at the call, not when the message appears, so a queued message
    // already carries its final wording.
    Open(type, TextOf(titleId), TextOf(textId), "", delay, std::move(onClosed));
}

void CommonMessageWindow::Open(eType type, eText_MessageDB titleId, eText_MessageDB textId, Callback<int> onClosed) {
    Open(type, TextOf(titleId), TextOf(textId), "", std::move(onClosed));
}

void CommonMessageWindow::Open(eType type, eText_MessageDB titleId, eText_MessageDB textId, eText_MessageDB subTextId,
                               float delay, Callback<int> onClosed) {
    Open(type, TextOf(titleId), TextOf(textId), TextOf(subTextId), delay, std::move(onClosed));
}

void CommonMessageWindow::Open(eType type, eText_MessageDB titleId, eText_MessageDB textId, eText_MessageDB subTextId,
                               Callback<int> onClosed) {
    Open(type, TextOf(titleId), TextOf(textId), TextOf(subTextId), std::move(onClosed));
}

void CommonMessageWindow::Open(eType type, eText_MessageDB textId, float delay, Callback<int> onClosed) {
    Open(type, TextOf(textId), delay, std::move(onClosed));
}

void CommonMessageWindow::Open(eType type, eText_MessageDB textId, Callback<int> onClosed) {
    Open(type, TextOf(textId), std::move(onClosed));
}

void CommonMessageWindow::OpenCommonConstruct(Param param) {
    m_List.push_back(std::move(param));
    // Opens at once only if nothing else is there. A message opened from a closing callback finds
    // the old one still at the front, so the size is 2 and it waits; OnCompleteClose shows it
    // right after.
    if (m_List.size() == 1) {
        OpenFromStack();
    }
}

void CommonMessageWindow::OpenFromStack() {
    // The catcher keeps input from what lies behind for as long as messages remain, and lets go
    // when the last is gone.
    m_InvisibleGraphic->SetRaycastTarget(!m_List.empty());
    if (m_List.empty()) {
        return;
    }
    const Param& param = m_List.front();
    m_Type = param.m_Type;
    OnClosedWindow = param.OnClosedWindowFunc;
    ShowText(m_TitleBarObj, m_TitleText, param.m_TitleText, param.m_IsServed);
    ShowText(m_MainText->GetNode(), m_MainText, param.m_Text, param.m_IsServed);
    ShowText(m_SubText->GetNode(), m_SubText, param.m_SubText, param.m_IsServed);
    ShowButtons();
    // Must come after the previous message's RestoreLabels, which would otherwise wipe these
    // labels out.
    if (!param.m_YesLabel.empty())
        ChangeYesButtonText(param.m_YesLabel);
    if (!param.m_NoLabel.empty())
        ChangeNoButtonText(param.m_NoLabel);
    m_Body->SetActive(true);
    Animate(true, param.m_Delay, Bind(this, &CommonMessageWindow::OnCompleteOpen));
    m_BGAnim->PlayIn();
    UISound::Play(eSoundSeListDB::SYS_WINDOW_OPEN);
    m_IsActive = true;
}

// Picks the buttons by type, and the one the back key presses: No for a question, OK for the two
// OK types. Type None has no button and no back target, so such a box has to be closed by a call
// to Close.
void CommonMessageWindow::ShowButtons() {
    const bool isYesNo = m_Type == eType::YES_NO;
    m_ButtonParent->SetActive(m_Type != eType::None);
    m_ButtonOK->GetNode()->SetActive(!isYesNo && m_Type != eType::None);
    m_ButtonYes->GetNode()->SetActive(isYesNo);
    m_ButtonNo->GetNode()->SetActive(isYesNo);
    const bool backIsOK = m_Type == eType::OK || m_Type == eType::OK_NoClose;
    m_TargetBackButton = isYesNo ? m_ButtonNo : backIsOK ? m_ButtonOK : nullptr;
}

// Opening takes alpha from 0 to 1 and scale from 0.5 to 1; closing takes both from 1 to 0. Input
// is switched off at the start, so the buttons can't be pressed while the box is moving.
void CommonMessageWindow::Animate(bool isOpening, float delay, Callback<> onComplete) {
    const float fromScale = isOpening ? OPENING_SCALE : 1;
    const float to = isOpening ? 1 : 0;
    SetEnableInput(false);
    Tween::Stop(m_WindowScaleObj);
    // The start pose is set at once, not by the tweens, so that during a delay the box is already
    // transparent and doesn't flash up at full size.
    m_WindowScaleObj->SetLocalScale({fromScale, fromScale, 1});
    OnUpdateAlpha(1 - to);
    // The fade goes first: the zoom's completion may already open the next message.
    Tween::ValueTo(m_WindowScaleObj, 1 - to, to, Bind(this, &CommonMessageWindow::OnUpdateAlpha),
                   {.time = m_AnimDuration, .delay = delay});
    Tween::ScaleTo(m_WindowScaleObj, TweenAxes{.x = to, .y = to},
                   {.time = m_AnimDuration, .delay = delay, .onComplete = std::move(onComplete)});
}

void CommonMessageWindow::OnUpdateAlpha(float value) {
    m_CanvasGroup->SetAlpha(value);
}

void CommonMessageWindow::OnClickButtonOK() {
    if (m_Type != eType::OK_NoClose) {
        Answer(ANSWER_YES);
        return;
    }
    m_SelectedAnswerIndex = ANSWER_YES;
    // With this type the box stays open after OK. The callback is taken out before it is called,
    // so neither another press nor the later closing runs it again.
    std::exchange(OnClosedWindow, {})(ANSWER_YES);
}

void CommonMessageWindow::Answer(int answer) {
    // The first answer counts: No pressed while the box is closing after Yes changes nothing.
    if (!m_IsClosing) {
        m_SelectedAnswerIndex = answer;
        Close();
    }
}

void CommonMessageWindow::Close() {
    // The order of the two tests matters. Close on a hidden box must not set m_IsClosing, or
    // Answer would ignore the buttons of the next message.
    if (!m_IsActive || std::exchange(m_IsClosing, true)) {
        return;
    }
    Animate(false, 0, Bind(this, &CommonMessageWindow::OnCompleteClose));
    m_BGAnim->PlayOut();
    UISound::Play(eSoundSeListDB::SYS_WINDOW_CLOSE);
}

void CommonMessageWindow::OnCompleteClose() {
    // Done before the callback, so that labels set by the callback are not overwritten.
    RestoreLabels();
    // A callback that throws must not leave the box, and its input catcher, up for good.
    World::Guard(this, [this] { std::exchange(OnClosedWindow, {})(m_SelectedAnswerIndex); });
    m_Body->SetActive(false);
    // Cleared after the callback, so a Close from inside it has no effect, and before
    // OpenFromStack, which sets m_IsActive again for the next message.
    m_IsActive = m_IsClosing = false;
    m_List.erase(m_List.begin());
    OpenFromStack();
}

void CommonMessageWindow::RestoreLabels() {
    ChangeYesButtonText(LabelOf(eText_CommonDB::CommonYES, "はい"));
    ChangeNoButtonText(LabelOf(eText_CommonDB::CommonNo, "いいえ"));
    ChangeOKButtonText(LabelOf(eText_CommonDB::CommonOK, "ＯＫ"));
}

void CommonMessageWindow::ChangeYesButtonText(std::string_view text) {
    m_ButtonYes->SetLabel(text);
}

void CommonMessageWindow::ChangeNoButtonText(std::string_view text) {
    m_ButtonNo->SetLabel(text);
}

void CommonMessageWindow::ChangeOKButtonText(std::string_view text) {
    m_ButtonOK->SetLabel(text);
}

// Switches between the two backgrounds; with both present, exactly one is active.
void CommonMessageWindow::SetFullScreenFilterFlag(bool flag) {
    m_FullScreenFilterFlag = flag;
    if (m_BGSystemUIObj) {
        m_BGSystemUIObj->SetActive(!flag);
    }
    if (m_BGFullUIObj) {
        m_BGFullUIObj->SetActive(flag);
    }
}

bool CommonMessageWindow::IsPlayingAnim() const {
    // Judged by the background's animation, not by the box's own tweens.
    return !m_BGAnim->IsEnd();
}

void CommonMessageWindow::SetEnableInput(bool flag) {
    // Affects the box's own controls; the input catcher behind it is switched separately.
    m_CanvasGroup->SetBlocksRaycasts(flag);
}

void CommonMessageWindow::Update() {
    // The back key works only on an open box whose background has come to rest, so it can't answer
    // a message that is still appearing or already leaving.
    UIUtility::UpdateAndroidBackKey(m_TargetBackButton, [this] { return m_IsActive && !IsPlayingAnim(); });
}
