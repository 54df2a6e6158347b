#pragma once

class CorvelwwwParam;
struct CommonResponse;

/// Ties the player's account to the one that the device is signed in with, or moves an account so tied onto this
/// device. CheckCreate, start one of the two, and poll GetState.
class AccountLinker : public Component {
    COMPONENT(AccountLinker, Component);

public:
    /// Access is "in progress". After ComError the server's reason is on the screen.
    enum class eResult { Access, Success, LogInError, ComError };

    static void CheckCreate();
    /// Starts a link.
    static void SetAcountLinkData() { ms_Inst->Begin(eStep::CheckLogIn); }
    /// Starts a move.
    static void BuildUpAcountLinkPlayer() { ms_Inst->Begin(eStep::MovePlayerLogIn); }
    static eResult GetState() { return ms_Inst->m_ActiveResult; }
    static void SetAutoDestroy();
    /// By which the server knows the signed-in user.
    static std::string CreateUserAccountID();

private:
    enum class eStep { Non, CheckLogIn, LinkSet, ComCheck, End, MovePlayerLogIn, LinkMoveCom, AutoDestory };

    void Begin(eStep step);
    void Update() override;
    void WaitForSignIn();
    void RequestLink();
    void RequestMove();
    void OnResponse_Link(const Ref<CorvelwwwParam>& request);
    void OnResponse_Move(const Ref<CorvelwwwParam>& request);
    void Finish(const CommonResponse& response);

    static inline Handle<AccountLinker> ms_Inst;
    eResult m_ActiveResult = eResult::Access;
    eStep m_Step = eStep::Non;
    std::string m_WorkUUID;
};
