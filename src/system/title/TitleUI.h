#pragma once

class AnimUIPlayer;
class CustomButton;
class DataInheritenceUIGroup;
class Image;
class Text;
class UIGroup;
enum class eSoundVoiceControllListDB;

enum class eTitleUIAnim { Header, TitleLogo, Footer, Num };

/// The title screen and its windows. It changes nothing itself: its buttons raise events, for TitleState_Title.
class TitleUI : public Component {
    COMPONENT(TitleUI, Component);

public:
    void Setup();
    void SetupUserInfoText();
    /// The sheet that starts the game. Without it nothing on the screen can be touched.
    void SetGoToNextSheetActive(bool active);
    /// The sheet that skips the intro.
    void SetDetectTouchActive(bool active);
    const Handle<CustomButton>& GetCacheClearButton() const { return m_CacheClearButton; }
    bool IsWindowOpen() const;

    /// -1 forces nothing.
    void SetRequestVoice(int requestCueSheetIndex, int requestNamedIndex, int requestCharaIdForSelector);
    // Each speaks once a visit, and both with one voice.
    void RequestTitleCall();
    void RequestTitleStart();

    // Show jumps to the pose, and Play animates.
    void ShowUIAnim(eTitleUIAnim part);
    void PlayUIAnim(eTitleUIAnim part);
    void ShowUIHeader() { ShowUIAnim(eTitleUIAnim::Header); }
    void PlayUITitleLogo();
    void PlayUIFooter() { PlayUIAnim(eTitleUIAnim::Footer); }
    void ShowUIOnSkip();
    bool IsDisplay(eTitleUIAnim part) const { return m_IsDisplayUIAnimList.at(ToInt(part)); }
    bool IsCompleteUIAnim(eTitleUIAnim part) const;

    /// A refusal is reported at once, and consent when the window has closed.
    void OpenAgreement(Callback<bool> onClose);

    void OpenCreatingOfflineRes(Callback<> onQuit);
    void UpdateCreatingOfflineResState(float upNum, float max);
    void SetCreatingOfflineResLoading();
    void CloseCreatingOfflineRes();

    void OnClickStartButtonCallBack();
    void OnClickDetectTouchCallback() { OnClickDetectTouch(); }
    void OnClickAgreementWindowButtonCallback(int index);
    void OnClickCacheClearButtonCallback();
    void OnClickDataInheritanceButtonCallback();
    void OnClickDataClearButtonCallback();
    void OnClickDataClearWindowButtonCallback(int index);
    void OnClickDataCreateOfflineDataCallback() { OnClickCreateOfflineDataButton(); }
    void OnClickDataCreateOfflineResourceCallback() { OnClickCreateOfflineResourceButton(); }
    void OnClickCreatingOfflineResQuitButtonCallback();

    Event<> OnClickGameStartButton;
    Event<> OnClickPlayerResetButton;
    /// With the transfer's id and password.
    Event<const std::string&, const std::string&> OnClickPlayerMoveButton;
    Event<> OnClickCacheClearButton;
    Event<> OnClickCreateOfflineDataButton;
    Event<> OnClickCreateOfflineResourceButton;
    Event<> OnSuccessPlayerMoveCallback;
    Event<> OnClickDetectTouch;

private:
    void Update() override;
    void RequestVoice(eSoundVoiceControllListDB line);
    void ShowProgress(float fill, std::string_view line);
    void OnEndAgreementWindow();
    void OnClickDataInheritanceWindowButtonCallback(int index);
    void OnSuccessPlayerMove() { OnSuccessPlayerMoveCallback(); }

    /// By eTitleUIAnim.
    std::vector<Handle<AnimUIPlayer>> m_UIAnimList;
    Handle<UIGroup> m_MainGroup;
    Handle<DataInheritenceUIGroup> m_DataInheritanceWindowGroup;
    Handle<UIGroup> m_DataClearWindowGroup;
    Handle<UIGroup> m_AgreeWindowGroup;
    Handle<UIGroup> m_CreatingOfflineResWindowGroup;
    Handle<CustomButton> m_CacheClearButton;
    Handle<CustomButton> m_DataClearBotton;
    Handle<CustomButton> m_CreateOfflineDataBotton;
    Handle<CustomButton> m_CreateOfflineResourceBotton;
    Handle<Text> m_VersionText;
    Handle<Text> m_IdText;
    Handle<Text> m_DataClearWindowMessage;
    Handle<Text> m_CreatingOfflineResWindowMessage;
    Handle<Image> m_CreatingOfflineResWindowGauge;
    Handle<CustomButton> m_GoToNextSheet;
    Handle<Node> m_InputBlock;
    Handle<CustomButton> m_DetectTouch;

    int m_RequestCueSheetIndex = -1;
    int m_RequestNamedIndex = -1;
    int m_RequestCharaIdForSelector = -1;
    bool m_IsRequestedTitleCall = false;
    bool m_IsRequestedTitleStart = false;
    bool m_IsAgreed = false;
    std::array<bool, ToInt(eTitleUIAnim::Num)> m_IsDisplayUIAnimList{};
    bool m_IsObserveTitleLogo = false;
    Callback<bool> OnCloseAgreement;
    Callback<> OnQuitCreatingOfflineRes;
};
