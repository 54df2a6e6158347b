/*
 * Puts a panel around the text box and passes calls on to it. Open finds the box on the panel's
 * custom window, and SetupCustomWindow copies the panel's own settings into it once. The box runs
 * in manual mode, so the panel's owner must call ManualUpdate for the reveal and ManualUpdate2 for
 * the automatic waits. Without a box, commands are dropped rather than kept for later, and getters
 * give empty values.
 */
#include "story/ui/ADVTalkWindow.h"

#include "platform/render/Sprite.h"
#include "ui/framework/CustomWindow.h"

FIELDS(ADVTalkWindow, m_TextProgressPerSec, m_TalkWindowFrameSprite, m_BalloonProtrsionSprite,
       m_FitBalloonProtrsionRect, m_IsPenActive, m_AutoPage, m_IsActiveTapToNextPage, m_IsActiveTapToProgressSkip,
       m_IsHeightVariable);

// Gets the box by opening the panel and hiding it again at once. When the box is already there the
// panel is left as it is, shown or not. False means that opening yielded no box.
bool ADVTalkWindow::AcquireTalkCustomWindow() {
    if (!m_TalkCustomWindow) {
        Open();
        Hide();
    }
    return static_cast<bool>(m_TalkCustomWindow);
}

void ADVTalkWindow::Open() {
    if (!IsOpenOrIn()) {
        Super::Open();
    }
    if (m_CustomWindow) {
        // Looked up on each call, even when the panel was already open; SetupCustomWindow leaves a
        // box that is set up alone.
        m_TalkCustomWindow = m_CustomWindow->GetComponent<ADVTalkCustomWindow>();
        SetupCustomWindow();
    }
}

void ADVTalkWindow::Close() {
    // Closing a panel that is not open would show it for the length of its animation.
    if (IsOpenOrIn()) {
        Super::Close();
    }
}

// True when the box is ready, whether it was set up now or before. Settings changed on the panel
// after that do not reach the box from here.
bool ADVTalkWindow::SetupCustomWindow() {
    if (!m_TalkCustomWindow) {
        return false;
    }
    ADVTalkCustomWindow& box = *m_TalkCustomWindow;
    if (box.IsSetuped()) {
        return true;
    }
    box.Setup(true);
    box.SetTextProgressPerSec(m_TextProgressPerSec);
    // Passing none would hide the frame for good, so a panel without a sprite leaves the box's
    // frame alone.
    if (m_TalkWindowFrameSprite) {
        box.SetTalkWindowFrameSprite(m_TalkWindowFrameSprite);
    }
    box.SetBalloonProtrsionData(m_BalloonProtrsionSprite, m_FitBalloonProtrsionRect);
    box.SetPenActive(m_IsPenActive);
    box.SetHeightVariable(m_IsHeightVariable);
    box.SetAutoPage(m_AutoPage);
    box.SetIsActiveTapToNextPage(m_IsActiveTapToNextPage);
    box.SetIsActiveTapToProgressSkip(m_IsActiveTapToProgressSkip);
    // While this is off a tap does not turn a full page, whatever the next-page setting says; auto
    // mode and auto paging still do.
    box.SetTapToStartOverRowProgress(false);
    return true;
}

// The parser is not remembered, so the box must be acquired first or it never gets this one.
void ADVTalkWindow::SetupParser(const Ref<ADVParser>& parser) {
    Forward(&ADVTalkCustomWindow::SetupParser, parser);
}

void ADVTalkWindow::Destroy() {
    Forward(&ADVTalkCustomWindow::Destroy);
}

void ADVTalkWindow::SetTalker(const std::string& talker) {
    Forward(&ADVTalkCustomWindow::SetTalker, talker);
}

void ADVTalkWindow::SetText(const std::string& text, eTextState state) {
    Forward(&ADVTalkCustomWindow::SetText, text, state);
}

void ADVTalkWindow::StartDisplayText() {
    Forward(&ADVTalkCustomWindow::StartDisplayText);
}

void ADVTalkWindow::SkipTextProgress() {
    Forward(&ADVTalkCustomWindow::SkipTextProgress);
}

void ADVTalkWindow::FlushText() {
    Forward(&ADVTalkCustomWindow::FlushText);
}

void ADVTalkWindow::AddRuby(const RubyData& ruby) {
    Forward(&ADVTalkCustomWindow::AddRuby, ruby);
}

void ADVTalkWindow::ClearRuby() {
    Forward(&ADVTalkCustomWindow::ClearRuby);
}

void ADVTalkWindow::EnableAuto(bool flag) {
    Forward(&ADVTalkCustomWindow::EnableAuto, flag);
}

void ADVTalkWindow::EnableAutoIcon(bool flag) {
    Forward(&ADVTalkCustomWindow::EnableAutoIcon, flag);
}

void ADVTalkWindow::SetPenActive(bool active) {
    Forward(&ADVTalkCustomWindow::SetPenActive, active);
}

void ADVTalkWindow::SetHeightVariable(bool active) {
    Forward(&ADVTalkCustomWindow::SetHeightVariable, active);
}

void ADVTalkWindow::OnClickScreen() {
    Forward(&ADVTalkCustomWindow::OnClickScreen);
}

void ADVTalkWindow::OnClickScreenTalkWindowProcess() {
    Forward(&ADVTalkCustomWindow::OnClickScreenTalkWindowProcess);
}

void ADVTalkWindow::OnClickScreenPenProcess() {
    Forward(&ADVTalkCustomWindow::OnClickScreenPenProcess);
}

// The mode test keeps this from advancing a box that was set up without manual updates.
void ADVTalkWindow::ManualUpdate() {
    if (m_TalkCustomWindow && m_TalkCustomWindow->IsManualUpdate()) {
        m_TalkCustomWindow->ManualUpdate();
    }
}

// When this follows ManualUpdate in a frame, a page or message that has just filled starts its
// wait in that same frame.
void ADVTalkWindow::ManualUpdate2() {
    if (m_TalkCustomWindow && m_TalkCustomWindow->IsManualUpdate()) {
        m_TalkCustomWindow->ManualUpdate2();
    }
}

// None also stands for a box whose message has been flushed, so it does not tell whether a box
// exists.
ADVTalkWindow::eTextState ADVTalkWindow::TextState() const {
    return m_TalkCustomWindow ? m_TalkCustomWindow->TextState() : eTextState::None;
}

// 0 means that there is no box, so check it before dividing by it.
float ADVTalkWindow::DefaultFontSize() const {
    return m_TalkCustomWindow ? m_TalkCustomWindow->DefaultFontSize() : 0;
}

Handle<ADVCalcText> ADVTalkWindow::CalcTextObj() const {
    return m_TalkCustomWindow ? m_TalkCustomWindow->CalcTextObj() : nullptr;
}

Handle<ADVRubyPool> ADVTalkWindow::RubyPool() const {
    return m_TalkCustomWindow ? m_TalkCustomWindow->RubyPool() : nullptr;
}

Handle<Node> ADVTalkWindow::AutoIcon() const {
    return m_TalkCustomWindow ? m_TalkCustomWindow->AutoIcon() : nullptr;
}

// Returns a copy, which does not follow later changes to the box's readings.
std::vector<RubyData> ADVTalkWindow::GetRubyList() const {
    return m_TalkCustomWindow ? m_TalkCustomWindow->GetRubyList() : std::vector<RubyData>();
}

std::string ADVTalkWindow::GetNowDisplayMessage() const {
    return m_TalkCustomWindow ? m_TalkCustomWindow->GetNowDisplayMessage() : "";
}

bool ADVTalkWindow::IsEnableAuto() const {
    return m_TalkCustomWindow && m_TalkCustomWindow->IsEnableAuto();
}
