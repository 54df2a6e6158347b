#pragma once

#include "town/field/net/IFldNetComModule.h"

class INetComHandle;

/// Writes a change of a room to the server: the commands stacked on it run one after another, each waiting for its
/// answer, and each command's callback hears when it has completed. The room is always sent whole.
class RoomComBuildScript : public IFldNetComModule {
public:
    enum class eCmd { BuyObj, BuySetObj, AddBuildIn, ChangePlacement, DelPlacement, SaleObject, CallEvt };
    enum class eStep { Check, ComEnd, ComCheck, End };

    struct StackScriptCommand {
        eCmd m_NextStep = eCmd::CallEvt;
        int64_t m_KeyCode = 0;
        int m_OptionCode = 0;
        CallBack m_Callback;
    };

    explicit RoomComBuildScript(int64_t roomMngID);

    void StackSendCmd(eCmd cmd, int64_t keyCode, int optionCode, CallBack callback);
    /// The piece that a SaleObject sells.
    void SetManageID(int64_t manageID) { m_ManageID = manageID; }
    /// Hands the module to its runner, which polls it from then on.
    void PlaySend();
    bool UpFunc() override;

    eStep Step() const { return m_Step; }
    /// The last id read from a purchase's answer, or the piece sold.
    int64_t ManageID() const { return m_ManageID; }
    bool IsCreateObj() const { return m_CreateObj; }

private:
    void RunCommand(const StackScriptCommand& command);
    void SendPlacement(bool withIndicator);
    void SendBuySet();
    void SendSale();
    void OnBuySet(const Ref<INetComHandle>& handle);
    void OnSale(const Ref<INetComHandle>& handle);
    void OnDone(const Ref<INetComHandle>&) { m_Step = eStep::ComEnd; }

    /// Access key of the object bought.
    int m_ObjID = 0;
    int m_ObjNum = 1;
    int64_t m_ManageID = -1;
    int64_t m_RoomMngID = -1;
    bool m_CreateObj = false;
    eStep m_Step = eStep::Check;
    std::vector<StackScriptCommand> m_Table;
};

/// Deletes every room and every piece of furniture of the player on the server, one request each; the records on the
/// device stay as they are.
class RoomComAllDelete : public IFldNetComModule {
public:
    enum class eStep { GetState, WaitCheck, DeleteUp, SetUpCheck, GetObjState, DeleteObjUp, End };

    RoomComAllDelete();
    void PlaySend();
    bool UpFunc() override;
    eStep Step() const { return m_Step; }

private:
    /// Where the answer of a remove returns to.
    void SendRemove(bool isRoom);

    eStep m_Step = eStep::GetState;
    /// The step that SetUpCheck returns to.
    eStep m_BackStep = eStep::DeleteUp;
    std::vector<int64_t> m_Table;
    int m_DelStep = 0;
};
