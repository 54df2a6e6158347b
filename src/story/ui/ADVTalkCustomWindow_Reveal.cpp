/*
 * Reveals a message by moving a cursor through it, one parser step at a time. SetText resets the
 * cursor and pages, UpdateProcess runs Reveal while the state is Progress, and Step hands the
 * parser's output to UpdateText, which picks out the present page. A full page or a finished
 * message then waits until a tap or UpdateProcess2 calls TurnPage or FlushText. The cursor counts
 * UTF-16 units, while pages are cut by byte length, so the two must not be mixed.
 */
#include "story/ui/ADVTalkCustomWindow.h"

#include "platform/ui/Text.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/ADVSoundManager.h"

void ADVTalkCustomWindow::SetText(const std::string& text, eTextState state) {
    m_WaitTimer = 0;
    m_AutoWaitCount = 0;
    ClearRuby();
    m_NowMessageAll = text;
    m_TextState = state;
    m_TextCount = 0;
    m_TextCountTimer = 0;
    m_NowMessageDisplayeds.clear();
    m_NowDisplayPageIndex = 0;
    UpdateText({});
    StartDisplayText();
}

// Only Start becomes Progress. StandBy and Progress pass unchanged, and any other state turns
// Invalid.
void ADVTalkCustomWindow::StartDisplayText() {
    if (m_TextState == eTextState::Start) {
        m_TextState = eTextState::Progress;
    } else if (m_TextState != eTextState::StandBy && m_TextState != eTextState::Progress) {
        m_TextState = eTextState::Invalid;
    }
}

void ADVTalkCustomWindow::UpdateProcess() {
    if (m_WaitTimer > 0) {
        // The frame that uses up the wait reveals nothing; the reveal goes on in the next.
        m_WaitTimer = std::max(m_WaitTimer - Time::Delta(), 0.0f);
    } else if (m_TextState == eTextState::Progress) {
        Reveal();
    }
}

// Starts from the cursor, which tags can move, and carries over only the fraction. At 50
// characters a second and a frame of 0.02 s, a cursor of 10 and a timer of 10.6 give 11.6, so the
// target is 11.
int ADVTalkCustomWindow::NextRevealTarget() {
    const float fraction = m_TextCountTimer - std::floor(m_TextCountTimer);
    m_TextCountTimer = static_cast<float>(m_TextCount) + fraction + Time::Delta() * m_TextProgressPerSec;
    return TruncToInt(m_TextCountTimer);
}

void ADVTalkCustomWindow::Reveal() {
    const bool isInstant = m_TextProgressPerSec <= 0;
    const int target = isInstant ? INT32_MAX : NextRevealTarget();
    // Tags rewrite the message, so its length is taken afresh after each step.
    while (m_TextCount < std::min(target, MessageLength()) && m_TextState == eTextState::Progress) {
        if (Step(true) && !isInstant) {
            m_TextCountTimer = static_cast<float>(m_TextCount);
            break;
        }
    }
    if (m_TextCount >= MessageLength()) {
        m_TextState = eTextState::TapWait;
    }
}

void ADVTalkCustomWindow::SkipTextProgress() {
    while (m_TextCount < MessageLength()) {
        Step(false);
        if (m_TextState == eTextState::TapToStartOverRowProgress) {
            return;
        }
    }
    m_WaitTimer = 0;
    m_TextState = eTextState::TapWait;
}

bool ADVTalkCustomWindow::Step(bool execTag) {
    const int linesBefore = CountLines(GetNowDisplayMessage());
    const int cursorBefore = m_TextCount;
    bool breakFlag = false;
    std::vector<RubyData> rubies;
    UpdateText(
        m_Parser->Parse(m_NowMessageAll, m_TextCount, m_msgEventList, execTag, true, breakFlag, m_CalcTextObj, rubies));
    // Only a page or a shift tag moves the cursor back, and takes text off the top.
    if (m_TextCount < cursorBefore) {
        const int linesGone = linesBefore - CountLines(GetNowDisplayMessage());
        // An empty text still counts as one line, so at cursor 0 the difference would be one
        // short: two lines gone would give 2 - 1 = 1.
        ScrollRubies(m_TextCount == 0 ? linesBefore : linesGone);
    }
    for (RubyData& ruby : rubies) {
        // They were measured in the whole message, of which earlier pages are no longer shown.
        Raise(ruby, m_NowDisplayPageIndex * DEFAULT_ROWS);
        AddRuby(ruby);
    }
    return breakFlag;
}

void ADVTalkCustomWindow::Raise(RubyData& ruby, int lines) const {
    const float step = TextLayout::LINE_HEIGHT * m_DefaultFontSize * m_TextObj->LineSpacing();
    ruby.m_StartPos.y += step * static_cast<float>(lines);
    ruby.m_EndPos.y += step * static_cast<float>(lines);
}

void ADVTalkCustomWindow::ScrollRubies(int lines) {
    const std::vector<RubyData> rubies = m_RubyList;
    ClearRuby();
    for (RubyData ruby : rubies) {
        Raise(ruby, lines);
        // Readings rise as y grows. With a font size of 36 and a step of 40, one at -30 rises to
        // 10 and stays, while one at 0 rises to 40 and is dropped.
        if (ruby.m_EndPos.y < m_DefaultFontSize) {
            AddRuby(ruby);
        }
    }
}

std::string ADVTalkCustomWindow::GetNowDisplayMessage() const {
    return HasIndex(m_NowMessageDisplayeds, m_NowDisplayPageIndex) ? m_NowMessageDisplayeds[m_NowDisplayPageIndex] : "";
}

// Cuts the earlier pages off the front, each only if the text still begins with it. After a page
// of lines A and B, a text of A, B and C leaves C.
std::string ADVTalkCustomWindow::ConvertNowAllTextToNowDisplayText(std::string text) const {
    for (int page = 0; page < m_NowDisplayPageIndex; ++page) {
        const std::string& shown = m_NowMessageDisplayeds[page];
        if (text.starts_with(shown)) {
            text.erase(0, shown.size());
        }
    }
    return text;
}

void ADVTalkCustomWindow::UpdateText(const std::string& text) {
    m_NowDisplayPageIndex = std::max(m_NowDisplayPageIndex, 0);
    m_NowMessageDisplayeds.resize(m_NowDisplayPageIndex + 1);
    const std::string& page = m_NowMessageDisplayeds.back() = ConvertNowAllTextToNowDisplayText(text);
    // Two newlines already count as three lines, so a page is full once its second line has ended.
    // A message that ends there is not paged.
    if (m_WindowType == eTalkWindowType::TapToStartOverRowProgress && CountLines(page) > DEFAULT_ROWS &&
        m_TextCount < MessageLength()) {
        NewPage();
    }
    m_TextObj->SetText(page);
    UpdateFrameHeight();
}

void ADVTalkCustomWindow::TurnPage() {
    // The new page has no entry until the next UpdateText, and reads as empty until then.
    ++m_NowDisplayPageIndex;
    m_TextState = eTextState::Progress;
    ClearRuby();
}

void ADVTalkCustomWindow::UpdateProcess2() {
    const bool turnsPage = m_TextState == eTextState::TapToStartOverRowProgress && (m_IsAuto || m_AutoPage);
    const bool endsMessage = m_TextState == eTextState::TapWait && m_IsAuto;
    if (!turnsPage && !endsMessage) {
        return;
    }
    m_AutoWaitCount += Time::Delta();
    // One counter serves both waits and must exceed the limit: with a wait of 1 s and frames of
    // 0.25 s, the fifth frame acts.
    if (m_AutoWaitCount <= (turnsPage ? m_AutoPageWait : m_AutoWait)) {
        return;
    }
    m_AutoWaitCount = 0;
    if (turnsPage) {
        TurnPage();
    } else {
        FlushText();
    }
}

void ADVTalkCustomWindow::OnClickScreenTalkWindowProcess() {
    if (m_IsAuto) {
        EnableAuto(false);
        if (m_IsActiveTapToAutoCancelBreak) {
            return;
        }
    }
    if (m_TextState == eTextState::Progress && m_IsActiveTapToProgressSkip) {
        m_Parser->SetTapWaitWithTapFlag(true);
        SkipTextProgress();
    } else if (m_TextState == eTextState::TapWait) {
        m_Parser->SetTapWaitWithTapFlag(false);
        FlushText();
    } else if (m_TextState == eTextState::TapToStartOverRowProgress && m_IsActiveTapToNextPage &&
               m_TapToStartOverRowProgress) {
        TurnPage();
    }
}

void ADVTalkCustomWindow::FlushText() {
    // The player is called before the page and the readings are cleared, while both can still be
    // read.
    if (const auto player = m_Parser->GetADVPlayer()) {
        player->GetSoundManager()->StopTalkVoice();
        player->AddBackLogText();
    }
    m_TextState = eTextState::None;
    ClearRuby();
    m_NowMessageDisplayeds.clear();
    m_NowDisplayPageIndex = -1;
    m_TextObj->SetText({});
}
