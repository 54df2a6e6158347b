/*
 * Declares the state that drives the sign-up scene through a single step value. Entering the state
 * resets that value, the frame update and the server callbacks advance it, and the owner gives
 * access to the name window.
 */
#pragma once

#include "system/scene/GameStateMain.h"

class CorvelwwwParam;
class GameSystem;
class SignupMain;
struct CommonResponse;

/// Takes a name, signs up, logs in, fetches the quests and missions, and leaves for the tutorial.
class SignupState_Main : public GameStateBase {
public:
    explicit SignupState_Main(SignupMain& owner) : m_Owner(owner) {}

    int GetStateID() const override;
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;

private:
    // The order is used in comparisons: steps after Main belong to leaving the scene, so a new
    // step must stand on the right side of it. The _Wait steps keep a request from being sent
    // again on each frame.
    enum class eStep {
        None = -1,
        First,
        WaitLoadBG,
        FadeIn_Wait,
        Main,
        QuestGetAll,
        QuestGetAll_Wait,
        Mission,
        Mission_Wait,
        TransitNextScene,
        TransitNextScene_Wait
    };

    void UpdateOpening(const GameSystem& game);
    void UpdateLeaving(const GameSystem& game);
    void Begin(const GameSystem& game);
    void OnClickDecide();
    void Login(bool authVoided);
    void OnResponse_Signup(const Ref<CorvelwwwParam>& request, const Ref<CommonResponse>& response);
    void OnResponse_Login(const Ref<CorvelwwwParam>& request, const Ref<CommonResponse>& response);
    void OnResponse_GetAll(const Ref<CorvelwwwParam>& request, const Ref<CommonResponse>& response);
    void OnResponse_QuestGetAll();

    // A reference, so the scene must outlive this state.
    SignupMain& m_Owner;
    eStep m_Step = eStep::None;
};
