#pragma once

#include "story/script/ADVParser.h"

class ADVCalcText;
class ADVPenParent;
class ADVRubyPool;
class Image;
class Sprite;
class Text;

/// The box in which a spoken line is revealed character by character while its tags fire. It also works outside a
/// story, with a parser that has no player.
class ADVTalkCustomWindow : public Component {
    COMPONENT(ADVTalkCustomWindow, Component);

public:
    enum class eTextState {
        None,
        StandBy,
        Start,
        Progress,
        /// A page is full, and waits.
        TapToStartOverRowProgress,
        /// The message is complete, and waits.
        TapWait,
        Stop,
        Invalid,
    };

    enum class eTalkWindowType {
        Normal,
        /// The frame grows by up to two rows.
        HeightVariable,
        /// A message is cut into pages of two lines.
        TapToStartOverRowProgress,
    };

    void Setup() { Setup(m_ManualUpdate); }
    /// With `manualUpdate` the owner calls the two manual updates.
    void Setup(bool manualUpdate);
    /// None makes a new one.
    void SetupParser(const Ref<ADVParser>& parser);
    void Destroy();
    bool IsSetuped() const { return m_IsSetuped; }
    bool IsManualUpdate() const { return m_ManualUpdate; }

    // Switching these two off does not change the type back.
    void SetHeightVariable(bool active);
    void SetTapToStartOverRowProgress(bool active);
    void SetTalkWindowType(eTalkWindowType type) { m_WindowType = type; }
    /// An empty name hides the label.
    void SetTalker(const std::string& talker);
    void SetPenActive(bool active);
    /// None hides the frame for good.
    void SetTalkWindowFrameSprite(const Ref<Sprite>& sprite);
    /// The balloon's tail, which is hidden when either is missing.
    void SetBalloonProtrsionData(const Ref<Sprite>& sprite, const Handle<Node>& fitRect);
    void SetTalkWindowFrameSizeDeltaY(float y);
    void AddTalkWindowTextLocalPositionY(float y);
    void SetLineSpacing(float spacing);
    void SetFontSize(int size);
    /// At 0 or less a message appears at once.
    void SetTextProgressPerSec(float characters) { m_TextProgressPerSec = characters; }
    void SetAutoPage(bool flag) { m_AutoPage = flag; }
    void SetIsActiveTapToNextPage(bool flag) { m_IsActiveTapToNextPage = flag; }
    void SetIsActiveTapToProgressSkip(bool flag) { m_IsActiveTapToProgressSkip = flag; }
    /// Whether a tap that ends auto mode does nothing else.
    void SetIsActiveTapToAutoCancelBreak(bool flag) { m_IsActiveTapToAutoCancelBreak = flag; }
    void SetAutoWait(float seconds) { m_AutoWait = seconds; }
    void SetAutoPageWait(float seconds) { m_AutoPageWait = seconds; }
    void SetForceDisactiveAutoIcon(bool flag) { m_ForceDisactiveAutoIcon = flag; }

    bool IsEnableAuto() const { return m_IsAuto; }
    void SetIsEnableAuto(bool flag) { EnableAuto(flag); }
    void EnableAuto(bool flag);
    void EnableAutoIcon(bool flag);

    /// Start begins the reveal at once.
    void SetText(const std::string& text, eTextState state);
    void StartDisplayText();
    /// Shows the rest, or the rest of the page, without letting its tags act.
    void SkipTextProgress();
    /// Ends the message. In a story it stops the voice and goes to the backlog.
    void FlushText();
    void SetWait(float seconds) { m_WaitTimer = seconds; }
    void ClearRuby();
    void AddRuby(const RubyData& ruby);
    const std::vector<RubyData>& GetRubyList() const { return m_RubyList; }
    /// What the present page shows.
    std::string GetNowDisplayMessage() const;
    eTextState GetTextState() const { return m_TextState; }
    eTextState TextState() const { return m_TextState; }
    float DefaultFontSize() const { return m_DefaultFontSize; }
    const Handle<ADVCalcText>& CalcTextObj() const { return m_CalcTextObj; }
    const Handle<ADVRubyPool>& RubyPool() const { return m_RubyPool; }
    const Handle<Node>& AutoIcon() const { return m_AutoIcon; }

    /// The reveal.
    void ManualUpdate() { UpdateProcess(); }
    /// The waits of auto mode.
    void ManualUpdate2() { UpdateProcess2(); }
    void OnClickScreen();
    void OnClickScreenTalkWindowProcess();
    void OnClickScreenPenProcess();

private:
    static constexpr int DEFAULT_ROWS = 2;

    static int CountLines(std::string_view text) { return static_cast<int>(std::ranges::count(text, '\n')) + 1; }

    void Update() override;
    void UpdateProcess();
    void UpdateProcess2();
    void UpdateFrameHeight();
    void Reveal();
    int NextRevealTarget();
    /// One step of the parser, shown. True when a tag asks for a pause.
    bool Step(bool execTag);
    int MessageLength() const { return Utf16::Length(m_NowMessageAll); }
    void UpdateText(const std::string& text);
    std::string ConvertNowAllTextToNowDisplayText(std::string text) const;
    void NewPage() { m_TextState = eTextState::TapToStartOverRowProgress; }
    void TurnPage();
    void Raise(RubyData& ruby, int lines) const;
    /// Follows text that has moved up by so many lines, and drops the readings of what has gone.
    void ScrollRubies(int lines);

    Handle<Text> m_TextObj;
    Handle<ADVCalcText> m_CalcTextObj;
    Handle<ADVRubyPool> m_RubyPool;
    Handle<Image> m_TalkWindowFrame;
    Ref<Sprite> m_TalkWindowFrameSprite;
    Handle<Text> m_TalkerObj;
    Handle<Node> m_TalkerLabelRectTransform;
    Handle<Image> m_BalloonProtrsion;
    Ref<Sprite> m_BalloonProtrsionSprite;
    Handle<Node> m_FitBalloonProtrsionRect;
    Handle<ADVPenParent> m_PenParent;
    Handle<Node> m_AutoIcon;
    bool m_ManualUpdate = false;
    bool m_IsHeightVariable = false;
    bool m_TapToStartOverRowProgress = false;
    bool m_IsPenActive = true;
    float m_TextProgressPerSec = 50;
    bool m_AutoPage = false;
    bool m_IsActiveTapToNextPage = true;
    bool m_IsActiveTapToProgressSkip = true;
    bool m_IsActiveTapToAutoCancelBreak = true;
    float m_AutoWait = 1;
    float m_AutoPageWait = 1;

    bool m_IsSetuped = false;
    eTalkWindowType m_WindowType = eTalkWindowType::Normal;
    Ref<ADVParser> m_Parser = MakeRef<ADVParser>();
    float m_DefaultFontSize = 36;
    float m_TextBaseHeight = 0;
    float m_TalkerLabelBaseY = 0;
    std::string m_TalkerName;
    Handle<Node> m_AutoIconImageRectTransform;
    bool m_ForceDisactiveAutoIcon = false;
    bool m_IsAuto = false;
    float m_AutoWaitCount = 0;

    eTextState m_TextState = eTextState::None;
    /// The message, as its tags rewrite it.
    std::string m_NowMessageAll;
    /// By page.
    std::vector<std::string> m_NowMessageDisplayeds;
    /// -1 between messages.
    int m_NowDisplayPageIndex = -1;
    /// The cursor, in UTF-16 units, and the same with its fraction.
    int m_TextCount = 0;
    float m_TextCountTimer = 0;
    float m_WaitTimer = 0;
    /// A range that one message leaves open stays open in the next.
    std::vector<ADVParser::EventType> m_msgEventList;
    std::vector<RubyData> m_RubyList;
    std::vector<Handle<Text>> m_RubyObjList;
};
