#pragma once

struct DeviceAccount;

/// Signs the player in with the device's account: Create, ResetCallback, then poll until SignOut or Online.
class IAcountController : public Component {
    COMPONENT(IAcountController, Component);

public:
    enum class eState { Invalid = -1, SignOut, SignIn, Online };

    /// Forgets any earlier answer. The rest, but for IsSetup, needs it to have run.
    static void Create();
    static bool IsSetup() { return ms_Inst != nullptr; }
    /// Starts a new sign-in.
    static void ResetCallback();
    static eState GetState() { return ms_Inst->m_State; }
    static const std::string& GetUserName() { return ms_Inst->m_UserName; }
    static const std::string& GetUserID() { return ms_Inst->m_UserID; }

    void CallbackSuccess(const DeviceAccount& account);
    void CallbackError(const std::string& errorMsg);
    /// For a service that gives both answers through one callback.
    void CallbackAcount(bool fsuccess, const DeviceAccount& localUser);

private:
    static Handle<IAcountController> ms_Inst;

    eState m_State = eState::Invalid;
    std::string m_UserName;
    std::string m_UserID;
};
