#pragma once

#include "system/title/TitleState.h"

class CorvelwwwParam;
class OfflineResourceManager;
class TitleUI;
struct CommonResponse;
enum class eText_MessageDB;
namespace PlayerResponseTypes {
struct Getall;
struct Login;
} // namespace PlayerResponseTypes

/// Plays the intro, then does what the title screen's buttons ask. Starting the game needs no server: the player's
/// records come from the offline save.
class TitleState_Title : public TitleState {
public:
    /// Seconds into the intro.
    static constexpr float DISPLAY_TITLELOGO_SEC = 7.6f;
    static constexpr float DISPLAY_FOTTER_SEC = 8.8f;

    using TitleState::TitleState;

    int GetStateID() const override;
    void OnStateEnter() override { SetStep(eStep::Title_0); }
    int OnStateUpdate() override;
    void OnDispose() override;

private:
    enum class eStep {
        None = -1,
        Title_0,
        Title_1,
        Title_2,
        Title_Wait,
        // The steps of an online start, which no flow enters, keep their numbers.
        Agreement,
        Agreement_Wait,
        Login,
        Login_Wait,
        QuestGetAll,
        QuestGetAll_Wait,
        LoadScript_Wait,
        CreatingOfflineResource_Wait,
        Mission,
        Mission_Wait,
        Gacha,
        Gacha_Wait,
        EventBanner,
        EventBanner_Wait,
        TransitNextScene,
        UnloadResource,
        TransitNextScene_Wait
    };

    TitleUI& UI() const;
    void SetStep(eStep step);

    void Begin();
    void ChooseVoice();
    void BeginIntro();
    void UpdateIntro();
    void SkipIntro();
    void UpdateBackKey();
    void TransitNextSceneStart();
    void CoverScreen();
    void WaitUntilCovered();
    void Leave();

    // The account and the installed data: TitleState_Title_Data.cpp.
    void SubscribeToDataButtons();
    void OnClickPlayerReset();
    void OnResponse_PlayerReset(const Ref<CorvelwwwParam>& request, const Ref<CommonResponse>& response);
    void OnClickPlayerMove(const std::string& code, const std::string& password);
    void OnResponse_PlayerMoveSet(const std::string& errorMessage);
    void OnSuccessPlayerMove();
    Routine ClearCache();
    /// Closing it starts the title afresh.
    void ReportAndReturn(eText_MessageDB title, eText_MessageDB text);
    void OnClosedConfirm();
    void OnClickCreateOfflineData();
    void OnClickCreateOfflineResource();
    void Login();
    void OnResponse_Login(const Ref<CorvelwwwParam>& request, const Ref<PlayerResponseTypes::Login>& response);
    void OnResponse_GetAll(const Ref<CorvelwwwParam>& request, const Ref<PlayerResponseTypes::Getall>& response);
    void CreateOfflineData(const PlayerResponseTypes::Getall& account);
    void UpdateOfflineResource();
    void EndCreating();

    eStep m_Step = eStep::None;
    bool m_IsRequestReturnTitle = false;
    bool m_IsPreparedBgm = false;
    /// The next login overrides a voided authentication.
    bool m_AutoVoided = false;
    /// In this frame.
    bool m_DetectTouch = false;
    bool m_CreatingOfflineData = false;
    bool m_CreatingOfflineResource = false;
    /// Made when it is first needed.
    Ref<OfflineResourceManager> m_OfflineResourceManager;
};
