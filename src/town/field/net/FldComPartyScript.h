#pragma once

// Changes of the characters who live on the field, carried to the server command by command. Its commands:
//   ChangeStateCom, ChangeScheduleCom, AddMemberCom, RemoveMemberCom, GetScheduleCom, AddMemberNewCom
//                     gather the keys of their kind into one request
//   TouchItemCom, TouchItemNewCom   collect what one character brings back
//   DummyEventCom     sends nothing: a point at which its callback runs

#include "town/field/net/ComItemUpState.h"
#include "town/field/net/IFldNetComModule.h"

class INetComHandle;
namespace WWWTypes {
struct ScheduleMember;
}

class FldComPartyScript : public IFldNetComModule {
public:
    enum class eCmd {
        ChangeState,
        ChangeSchedule,
        AddMember,
        RemoveMember,
        TouchItem,
        GetSchedule,
        TouchItemNew,
        AddMemberNew,
        CallEvt,
        Max
    };
    enum class eStep { Check, ComEnd, ComCheck, End };

    class StackScriptCommand : public Tracked, public Shareable {
    public:
        virtual ~StackScriptCommand() = default;
        /// The base is done at once.
        virtual void MakeSendCom(FldComPartyScript& pbase) {
            (void)pbase;
            m_Active = false;
        }
        virtual void AddCode(int64_t fkeycode) { (void)fkeycode; }
        /// Whether later keys of its kind join it.
        virtual bool IsAddCode() const { return false; }

        eCmd m_NextStep = eCmd::CallEvt;
        bool m_Active = false;
        CallBack m_Callback;
        /// Done on the answer.
        void OnDone(const Ref<INetComHandle>&) { m_Active = false; }

    protected:
        void Send(FldComPartyScript& script, const Ref<INetComHandle>& handle,
                  Callback<const Ref<INetComHandle>&> onDone, bool openUI);
    };

    FldComPartyScript();

    void StackSendCmd(eCmd fcalc, int64_t fkeycode, CallBack pcallback);
    /// Gives the key to the command of that kind that gathers keys, if there is one.
    Ref<StackScriptCommand> FindComCode(eCmd fcalc, int64_t fkeycode);
    bool IsExistComCode(eCmd fcalc) const;
    void PlaySend();
    bool UpFunc() override;
    /// Empty until a collecting answer has arrived.
    const std::optional<ComItemUpState>& GetUpItemState() const { return m_UpUserData; }
    ComItemUpState& NewUpItemState() { return m_UpUserData.emplace(); }
    eStep Step() const { return m_Step; }
    int CommandNum() const { return Count(m_Table); }
    IFldNetComManager* ScriptRunner() const { return Runner(); }

    /// Gives the characters on the field their new schedules, and plays the part of the day that is now.
    static void ApplyScheduleMembers(const WWWTypes::Records<WWWTypes::ScheduleMember>& members, bool takeServerID);

private:
    std::vector<Ref<StackScriptCommand>> m_Table;
    eStep m_Step = eStep::Check;
    std::optional<ComItemUpState> m_UpUserData;
};

/// Deletes every field party member of the player on the server.
class FldPartyComAllDelete : public IFldNetComModule {
public:
    enum class eStep { GetState, WaitCheck, DeleteUp, SetUpCheck, GetObjState, DeleteObjUp, End };

    FldPartyComAllDelete();
    void PlaySend();
    bool UpFunc() override;

private:
    eStep m_Step = eStep::GetState;
    std::vector<int64_t> m_Table;
    int m_DelStep = 0;
};
