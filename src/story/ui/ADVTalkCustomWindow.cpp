/*
 * Runs the talk window's parts: talker label, frame, balloon tail, readings, pen and auto icon.
 * Setup comes first, as it fills the ruby pool, prepares the pen and records the base sizes that
 * UpdateFrameHeight adds to. Most setters store their value and then pass it to the widget; frame,
 * tail, pen and auto icon may be absent, and their setters allow for that. Update steps the text
 * unless the owner does so, and a tap goes to the text first and then to the pen.
 */
#include "story/ui/ADVTalkCustomWindow.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "story/ui/ADVCalcText.h"
#include "story/ui/ADVPenParent.h"
#include "story/ui/ADVRubyPool.h"

FIELDS(ADVTalkCustomWindow, m_TextObj, m_CalcTextObj, m_RubyPool, m_TalkWindowFrame, m_TalkWindowFrameSprite,
       m_TalkerObj, m_TalkerLabelRectTransform, m_BalloonProtrsion, m_BalloonProtrsionSprite, m_FitBalloonProtrsionRect,
       m_PenParent, m_AutoIcon, m_ManualUpdate, m_IsHeightVariable, m_TapToStartOverRowProgress, m_IsPenActive,
       m_TextProgressPerSec, m_AutoPage, m_IsActiveTapToNextPage, m_IsActiveTapToProgressSkip, m_AutoWait,
       m_AutoPageWait);
REQUIRED(ADVTalkCustomWindow, m_TextObj, m_RubyPool, m_TalkerObj, m_TalkerLabelRectTransform);

namespace {

/// Degrees a second.
constexpr float AUTO_ICON_SPIN = 120;
constexpr float TEXT_ROW_HEIGHT = 56;
constexpr int EXTRA_ROWS_MAX = 2;

} // namespace

void ADVTalkCustomWindow::Setup(bool manualUpdate) {
    // If both flags are on, the row progress type is requested last.
    SetHeightVariable(m_IsHeightVariable);
    SetTapToStartOverRowProgress(m_TapToStartOverRowProgress);
    m_IsHeightVariable = false;
    m_IsActiveTapToAutoCancelBreak = true;
    m_AutoWaitCount = 0;
    m_ManualUpdate = manualUpdate;
    m_DefaultFontSize = static_cast<float>(m_TextObj->FontSize());
    m_RubyPool->Setup();
    // Stays null without an auto icon, which is what Update tests before it spins the image.
    m_AutoIconImageRectTransform = m_AutoIcon ? m_AutoIcon->Find("Image") : nullptr;
    m_ForceDisactiveAutoIcon = false;
    EnableAutoIcon(false);
    if (m_PenParent) {
        m_PenParent->Setup();
    }
    // Has to follow the pen's Setup, which finds the nodes that SetActive needs and shows the pen
    // whatever m_IsPenActive says.
    SetPenActive(m_IsPenActive);
    // This and the two calls below feed stored values back through their setters, so that the
    // widgets show them from the start.
    SetTalker(m_TalkerName);
    SetTalkWindowFrameSprite(m_TalkWindowFrameSprite);
    SetBalloonProtrsionData(m_BalloonProtrsionSprite, m_FitBalloonProtrsionRect);
    // Recorded once, before any row has been added. UpdateFrameHeight works from these two bases
    // and not from the present sizes, so calling it again does not make the window grow further.
    m_TextBaseHeight = m_TalkWindowFrame ? m_TalkWindowFrame->GetNode()->Size().y : 0;
    m_TalkerLabelBaseY = m_TalkerLabelRectTransform->AnchoredPosition().y;
    m_IsSetuped = true;
}

void ADVTalkCustomWindow::SetupParser(const Ref<ADVParser>& parser) {
    // A null parser is replaced by a new one, so m_Parser is set after this call either way.
    m_Parser = parser ? parser : MakeRef<ADVParser>();
}

void ADVTalkCustomWindow::Destroy() {
    // Gives the readings back before the pool destroys its texts, so that m_RubyObjList holds no
    // handles to them afterwards.
    ClearRuby();
    m_RubyPool->Destroy();
    SetTalkWindowFrameSprite(nullptr);
}

void ADVTalkCustomWindow::SetHeightVariable(bool active) {
    m_IsHeightVariable = active;
    // Turning the flag off leaves the window type as it was; the same holds for
    // SetTapToStartOverRowProgress.
    if (active) {
        SetTalkWindowType(eTalkWindowType::HeightVariable);
    }
}

void ADVTalkCustomWindow::SetTapToStartOverRowProgress(bool active) {
    m_TapToStartOverRowProgress = active;
    if (active) {
        SetTalkWindowType(eTalkWindowType::TapToStartOverRowProgress);
    }
}

void ADVTalkCustomWindow::SetTalker(const std::string& talker) {
    m_TalkerName = talker;
    // Without a name the whole label goes, not just its text.
    m_TalkerLabelRectTransform->SetActive(!talker.empty());
    m_TalkerObj->SetText(talker);
}

void ADVTalkCustomWindow::SetPenActive(bool active) {
    if (m_PenParent) {
        m_PenParent->SetPenActive(active);
    }
}

void ADVTalkCustomWindow::SetTalkWindowFrameSprite(const Ref<Sprite>& sprite) {
    m_TalkWindowFrameSprite = sprite;
    if (!m_TalkWindowFrame) {
        return;
    }
    m_TalkWindowFrame->SetSprite(sprite);
    // Only a null sprite touches the enabled state; any other leaves it as it is.
    if (!sprite) {
        m_TalkWindowFrame->SetEnabled(false);
    }
}

void ADVTalkCustomWindow::SetBalloonProtrsionData(const Ref<Sprite>& sprite, const Handle<Node>& fitRect) {
    m_BalloonProtrsionSprite = sprite;
    m_FitBalloonProtrsionRect = fitRect;
    if (!m_BalloonProtrsion) {
        return;
    }
    Node& tail = *m_BalloonProtrsion->GetNode();
    m_BalloonProtrsion->SetSprite(sprite);
    // The tail needs both a picture and a place to fit. The test below therefore also guards the
    // use of fitRect, which may be null.
    tail.SetActive(sprite && fitRect);
    if (tail.IsActiveSelf()) {
        tail.SetLocalPosition(fitRect->LocalPosition());
        tail.SetSize(fitRect->Size());
    }
}

void ADVTalkCustomWindow::SetTalkWindowFrameSizeDeltaY(float y) {
    // It is the text's node that is resized here; the frame keeps its size.
    Node& text = *m_TextObj->GetNode();
    text.SetSizeDelta({text.SizeDelta().x, y});
}

void ADVTalkCustomWindow::AddTalkWindowTextLocalPositionY(float y) {
    Node& text = *m_TextObj->GetNode();
    // Adds to the present position, so calls build up: 10 given twice moves the text by 20.
    text.SetLocalPosition(text.LocalPosition() + Vector3(0, y, 0));
}

void ADVTalkCustomWindow::SetLineSpacing(float spacing) {
    m_TextObj->SetLineSpacing(spacing);
}

void ADVTalkCustomWindow::SetFontSize(int size) {
    m_TextObj->SetFontSize(size);
    // Kept in step, so that the default is the size last set here and not the one Setup read.
    m_DefaultFontSize = static_cast<float>(size);
}

void ADVTalkCustomWindow::EnableAuto(bool flag) {
    m_IsAuto = flag;
    // The count starts afresh whether auto mode goes on or off, so no earlier waiting carries
    // over.
    m_AutoWaitCount = 0;
    EnableAutoIcon(flag);
}

void ADVTalkCustomWindow::EnableAutoIcon(bool flag) {
    if (m_AutoIcon) {
        // m_ForceDisactiveAutoIcon wins over the request, so the icon can stay hidden while auto
        // mode is on.
        m_AutoIcon->SetActive(flag && !m_ForceDisactiveAutoIcon);
    }
}

void ADVTalkCustomWindow::ClearRuby() {
    m_RubyList.clear();
    m_RubyPool->SinkRubies(m_RubyObjList);
}

void ADVTalkCustomWindow::AddRuby(const RubyData& ruby) {
    m_RubyList.push_back(ruby);
    // The places are used as they come, since the reading hangs in the one text that holds all
    // rows. ADVNovelCaption has a text for each line and so replaces the height.
    m_RubyObjList.push_back(m_RubyPool->ScoopRuby(ruby.m_Text, m_TextObj->GetNode(), ruby.m_StartPos, ruby.m_EndPos));
}

void ADVTalkCustomWindow::Update() {
    // With m_ManualUpdate set, the owner has to call these two itself, in this order. The icon
    // below turns in either case.
    if (!m_ManualUpdate) {
        UpdateProcess();
        UpdateProcess2();
    }
    if (m_AutoIconImageRectTransform && m_AutoIcon->IsActiveSelf()) {
        Node& icon = *m_AutoIconImageRectTransform;
        // At 120 degrees a second a full turn takes three seconds, whatever the frame rate.
        icon.SetLocalEulerAngles({0, 0, icon.LocalEulerAngles().z - AUTO_ICON_SPIN * Time::Delta()});
    }
}

void ADVTalkCustomWindow::UpdateFrameHeight() {
    if (m_WindowType != eTalkWindowType::HeightVariable || !m_TalkWindowFrame) {
        return;
    }
    // One row over DEFAULT_ROWS adds 56 and two add 112. Further rows add no more, and a shorter
    // text never makes the frame lower than its base.
    const int extraRows = Clamp(CountLines(GetNowDisplayMessage()) - DEFAULT_ROWS, 0, EXTRA_ROWS_MAX);
    const float extra = TEXT_ROW_HEIGHT * static_cast<float>(extraRows);
    Node& frame = *m_TalkWindowFrame->GetNode();
    frame.SetSize({frame.Size().x, m_TextBaseHeight + extra});
    Node& label = *m_TalkerLabelRectTransform;
    // The label rises by as much as the frame grows: with two extra rows, a base of 200 becomes
    // 312 and the label goes up by 112.
    label.SetAnchoredPosition({label.AnchoredPosition().x, m_TalkerLabelBaseY + extra});
}

void ADVTalkCustomWindow::OnClickScreen() {
    OnClickScreenTalkWindowProcess();
    OnClickScreenPenProcess();
}

void ADVTalkCustomWindow::OnClickScreenPenProcess() {
    if (m_PenParent) {
        m_PenParent->OnClickScreen();
    }
}
