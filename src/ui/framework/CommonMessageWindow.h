#pragma once

#include "platform/scene/Component.h"

class AnimUIPlayer;
class CanvasGroup;
class CustomButton;
class InvisibleGraphic;
class Text;
enum class eText_MessageDB;
namespace WWWTypes {
enum class ResultCode;
}

/// The one message box. Messages wait in a queue; when one has closed, its callback gets the answer and the next opens.
class CommonMessageWindow : public Component {
    COMPONENT(CommonMessageWindow, Component);

public:
    enum class eType {
        /// No button: only Close ends it.
        None,
        OK,
        YES_NO,
        /// OK, which the back key does not press.
        Retry,
        /// OK, which answers once and leaves the box open.
        OK_NoClose
    };

    /// Also the answer of OK.
    static constexpr int ANSWER_YES = 0;
    static constexpr int ANSWER_NO = 1;

    /// An empty text hides its part of the box.
    struct Param {
        eType m_Type = eType::None;
        std::string m_TitleText;
        std::string m_Text;
        std::string m_SubText;
        float m_Delay = 0;
        Callback<int> OnClosedWindowFunc;
        /// Set for the server's troubles, so that none is announced twice.
        std::optional<WWWTypes::ResultCode> m_ResultCode;
        /// Whether the texts came from a server's answer, and are shown as served texts are.
        bool m_IsServed = false;
        /// The answers' labels while this message is shown; empty for the usual ones.
        std::string m_YesLabel;
        std::string m_NoLabel;
    };

    void Setup();

    void Open(eType type, const std::string& title, const std::string& text, const std::string& subText, float delay,
              Callback<int> onClosed);
    void Open(eType type, const std::string& title, const std::string& text, const std::string& subText,
              Callback<int> onClosed = {}, std::optional<WWWTypes::ResultCode> resultCode = {});
    void Open(eType type, const std::string& text, float delay, Callback<int> onClosed);
    void Open(eType type, const std::string& text, Callback<int> onClosed = {});
    void Open(eType type, eText_MessageDB titleId, eText_MessageDB textId, float delay, Callback<int> onClosed);
    void Open(eType type, eText_MessageDB titleId, eText_MessageDB textId, Callback<int> onClosed = {});
    void Open(eType type, eText_MessageDB titleId, eText_MessageDB textId, eText_MessageDB subTextId, float delay,
              Callback<int> onClosed);
    void Open(eType type, eText_MessageDB titleId, eText_MessageDB textId, eText_MessageDB subTextId,
              Callback<int> onClosed = {});
    void Open(eType type, eText_MessageDB textId, float delay, Callback<int> onClosed);
    void Open(eType type, eText_MessageDB textId, Callback<int> onClosed = {});
    /// A message whose title and text a server's answer gave.
    void OpenServed(eType type, const std::string& title, const std::string& text, Callback<int> onClosed = {},
                    std::optional<WWWTypes::ResultCode> resultCode = {});
    /// A message that holds a server's text, such as names that its answer gave, in its sub text.
    void OpenServed(eType type, const std::string& title, const std::string& text, const std::string& subText,
                    Callback<int> onClosed);
    /// A question whose answers have labels of their own while it is shown, whatever is shown before it.
    void OpenQuestion(const std::string& title, const std::string& text, const std::string& subText,
                      std::string yesLabel, std::string noLabel, Callback<int> onClosed);
    /// Does nothing unless a message is shown and not closing already.
    void Close();

    void OnClickButtonOK();
    void OnClickButtonYes() { Answer(ANSWER_YES); }
    void OnClickButtonNo() { Answer(ANSWER_NO); }

    /// A label lasts until the shown message has closed: it is the shown message's, whichever that is.
    void ChangeYesButtonText(std::string_view text);
    void ChangeNoButtonText(std::string_view text);
    void ChangeOKButtonText(std::string_view text);

    /// From the start of a message's opening to the end of its closing.
    bool IsActive() const { return m_IsActive; }
    /// The first is the one shown.
    const std::vector<Param>& WindowList() const { return m_List; }
    /// Whether the dimming covers the whole screen, as it must over the loading screen.
    bool FullScreenFilterFlag() const { return m_FullScreenFilterFlag; }
    void SetFullScreenFilterFlag(bool flag);
    bool IsPlayingAnim() const;
    void SetEnableInput(bool flag);

private:
    void Update() override;
    void OpenCommonConstruct(Param param);
    void OpenFromStack();
    void ShowButtons();
    void Answer(int answer);
    void Animate(bool isOpening, float delay, Callback<> onComplete);
    void OnCompleteOpen() { SetEnableInput(true); }
    void OnCompleteClose();
    void OnUpdateAlpha(float value);
    void RestoreLabels();

    float m_AnimDuration = 1;
    Handle<Node> m_Body;
    Handle<Node> m_WindowScaleObj;
    Handle<Text> m_TitleText;
    Handle<Node> m_TitleBarObj;
    Handle<Text> m_MainText;
    Handle<Text> m_SubText;
    Handle<Node> m_ButtonParent;
    Handle<CustomButton> m_ButtonOK;
    Handle<CustomButton> m_ButtonYes;
    Handle<CustomButton> m_ButtonNo;
    Handle<InvisibleGraphic> m_InvisibleGraphic;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<AnimUIPlayer> m_BGAnim;
    Handle<Node> m_BGSystemUIObj;
    Handle<Node> m_BGFullUIObj;

    bool m_FullScreenFilterFlag = false;
    bool m_IsActive = false;
    bool m_IsClosing = false;
    eType m_Type = eType::None;
    /// Of the last button pressed, in this message or an earlier one.
    int m_SelectedAnswerIndex = ANSWER_YES;
    std::vector<Param> m_List;
    Handle<CustomButton> m_TargetBackButton;
    Callback<int> OnClosedWindow;
};
