#pragma once

#include "system/session/LoginBonus.h"

class CorvelwwwParam;
class FriendData;
class UserSupportData;
struct CommonResponse;
namespace PlayerResponseTypes {
struct Getall;
struct Login;
struct Loginbonus;
struct Signup;
} // namespace PlayerResponseTypes

/// The session: sign-up, login, the full download of the player, transfers, the reset and the login bonus.
/// Each kind of request remembers one caller.
class LoginManager : public Tracked {
public:
    /// Runs after every answer. The response is empty when a window has taken over.
    template <class Response>
    using OnResponse = Callback<const Ref<CorvelwwwParam>&, const Ref<Response>&>;

    bool IsLogined() const { return m_IsLogined; }
    void ForceResetOnReturnTitle();

    /// A success goes on to download the player. False, with nothing sent, when the device has no account.
    bool Request_Login(bool authVoided, OnResponse<PlayerResponseTypes::Login> onLogin,
                       OnResponse<PlayerResponseTypes::Getall> onGetAll);
    /// The stored account is replaced only by a success. `preCode` is not sent.
    void Request_Signup(const std::string& userName, const std::string& preCode,
                        OnResponse<PlayerResponseTypes::Signup> onResponse);
    void Request_PlayerReset(OnResponse<CommonResponse> onResponse);

    /// Asks for the code with which another device takes the account over. It retries until it succeeds, so the
    /// caller's error flag is never set.
    void Request_PlayerMoveGet(const std::string& movePassward, Callback<bool> onResponse);
    const std::string& MoveCode() const { return m_MoveCode; }
    const std::string& MovePassward() const { return m_MovePassward; }
    /// Once the screen that showed it has gone.
    void ForgetMovePassward() { m_MovePassward.clear(); }
    DateTime MoveDeadLine() const { return m_MoveDeadLine; }
    /// Takes an account over. The caller gets the reason for a refusal; empty on success.
    void Request_PlayerMoveSet(const std::string& moveCode, const std::string& movePassward,
                               Callback<const std::string&> onResponse);

    // Who helped in a quest that was left unfinished; empty when nobody did.
    const Ref<FriendData>& GetQuestFriendDataForRestart() const { return m_QuestFriendDataForRestart; }
    const Ref<UserSupportData>& GetQuestUserSupportDataForRestart() const { return m_QuestUserSupportDataForRestart; }

    /// Whether today's bonus is still to be asked for.
    bool IsLoginBonusCall() const;
    void Request_LoginBonus(Callback<> onResponse, bool isConnectingIcon);
    bool IsAvailableLoginBonus() const;
    const Ref<LoginBonus>& GetLoginBonusNormal() const { return m_LoginBonusNormal; }
    const std::vector<Ref<LoginBonus>>& GetLoginBonusEvents() const { return m_LoginBonusEvents; }
    const Ref<LoginBonusTotal>& GetLoginBonusTotal() const { return m_LoginBonusTotal; }
    const std::vector<LoginPremiumPresent>& GetLoginPremiumPresents() const { return m_LoginPremiumPresents; }
    void ResetLoginPremiumPresents() { m_LoginPremiumPresents.clear(); }
    /// The points earned by lending support.
    int64_t AcquiredSupportMRLPoint() const { return m_AcquiredSupportMRLPoint; }
    bool IsAvailableAcquiredSupportMRLPoint() const { return m_AcquiredSupportMRLPoint > 0; }
    void ResetAcquiredSupportMRLPoint() { m_AcquiredSupportMRLPoint = 0; }

private:
    void OnResponse_Login(const Ref<CorvelwwwParam>& request);
    void OnResponse_Signup(const Ref<CorvelwwwParam>& request);
    void OnResponse_PlayerReset(const Ref<CorvelwwwParam>& request);
    void OnResponse_PlayerMoveGet(const Ref<CorvelwwwParam>& request);
    void OnResponse_PlayerMoveSet(const Ref<CorvelwwwParam>& request);
    void Request_GetAll();
    void OnResponse_GetAll(const Ref<CorvelwwwParam>& request);
    void RestoreQuestHelper(const PlayerResponseTypes::Getall& account);
    void OnResponse_LoginBonus(const Ref<CorvelwwwParam>& request);
    void ClearLoginBonus();
    void ReadLoginBonus(const PlayerResponseTypes::Loginbonus& answer);

    OnResponse<PlayerResponseTypes::Login> m_OnResponse_Login;
    OnResponse<PlayerResponseTypes::Getall> m_OnResponse_GetAll;
    OnResponse<PlayerResponseTypes::Signup> m_OnResponse_Signup;
    Callback<bool> m_OnResponse_PlayerMoveGet;
    Callback<const std::string&> m_OnResponse_PlayerMoveSet;
    OnResponse<CommonResponse> m_OnResponse_PlayerReset;
    Callback<> m_OnResponse_LoginBonus;

    bool m_IsLogined = false;
    /// The device's id, should the sign-up or transfer that is under way succeed.
    std::string m_WorkUUID;
    std::string m_MoveCode;
    std::string m_MovePassward;
    DateTime m_MoveDeadLine;

    DateTime m_LoginBonusSuccessTime;
    int m_LoginBonusSuccessCount = 0;
    Ref<LoginBonus> m_LoginBonusNormal;
    std::vector<Ref<LoginBonus>> m_LoginBonusEvents;
    Ref<LoginBonusTotal> m_LoginBonusTotal;
    std::vector<LoginPremiumPresent> m_LoginPremiumPresents;
    int64_t m_AcquiredSupportMRLPoint = 0;

    Ref<FriendData> m_QuestFriendDataForRestart;
    Ref<UserSupportData> m_QuestUserSupportDataForRestart;
};
