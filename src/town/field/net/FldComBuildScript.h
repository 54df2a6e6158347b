#pragma once

// One change of the town carried to the server, command by command. Its commands:
//   AddObjectCode     buys facilities
//   AddBuildObject    puts facilities on the grid and sends it
//   BuildStateChange  sends the grid
//   BuildStateCheck   sends the points of the facilities that moved, then the grid
//   BuildLevelUp, BuildGemLevelUp, BuildLevelUpWait   level a facility up
//   BuildPointSet     moves facilities to points, or to the store
//   BuildItemUp       collects what facilities made, one request a key
//   StackScriptCommand  sends nothing: a point at which its callback runs

#include "town/field/net/ComItemUpState.h"
#include "town/field/net/IFldNetComModule.h"

class INetComHandle;

class FldComBuildScript : public IFldNetComModule {
public:
    enum class eCmd {
        AddObj,
        AddBuildIn,
        ChangeBuild,
        CheckBuildState,
        LevelUpBuild,
        GemLevelUpBuild,
        LevelUpWait,
        DelBuild,
        ObjStateChg,
        StoreObjState,
        ItemUp,
        CallEvt,
    };
    enum class eStep { Check, ComCheck, End };

    /// A facility that this script has bought or placed.
    struct BuildUpParam {
        int m_ObjID = 0;
        int m_BuildPoint = 0;
        int64_t m_ManageID = -1;
    };

    class StackScriptCommand : public Tracked, public Shareable {
    public:
        virtual ~StackScriptCommand() = default;
        /// The base sends nothing, and so is done at once.
        virtual void MakeSendCom(FldComBuildScript& pbase) { (void)pbase; }
        virtual void AddCode(int64_t fkeycode, int fsuboption, int fsubkey) {
            (void)fkeycode, (void)fsuboption, (void)fsubkey;
        }
        virtual bool IsAddCode() const { return false; }

        eCmd m_NextStep = eCmd::CallEvt;
        CallBack m_Callback;
        /// Done on the answer.
        void OnDone(const Ref<INetComHandle>&) { m_Active = false; }
        /// Sent, and not finished.
        bool m_Active = false;

    protected:
        /// Null once the script is gone, or when no runner was live.
        IFldNetComManager* Runner() const;
        void Send(const Ref<INetComHandle>& handle, Callback<const Ref<INetComHandle>&> onDone, bool openUI = true);
        /// Sends the grid, and is done on its answer.
        void SendTownPlacement();

        Weak<FldComBuildScript> m_IO;

        friend class FldComBuildScript;
    };

    FldComBuildScript();

    void StackSendCmd(eCmd fcalc, int64_t fkeycode, int foption, int fsubkey, CallBack pcallback);
    /// The first command of that kind, or a new one at the end.
    Ref<StackScriptCommand> CreateBuildCommand(eCmd fcalc);
    void PlaySend();
    bool UpFunc() override;

    void AddBuildUpParam(int64_t fmanageid, int fobjid, int fbuildpoint);
    const BuildUpParam* SearchBuildUpParam(int fobjid, int fbuildpoint) const;
    int GetBuildUpNum() const { return Count(m_BuildUp); }
    const BuildUpParam& GetIndexToBuildUpParam(int index) const { return m_BuildUp.at(index); }
    /// Null until an item-up answer has arrived.
    const std::optional<ComItemUpState>& GetUpItemState() const { return m_UpUserData; }
    ComItemUpState& UpItemState() { return m_UpUserData ? *m_UpUserData : m_UpUserData.emplace(); }
    void SetMarkTime(int64_t fbuildtime) { m_TimeUp = fbuildtime; }
    eStep Step() const { return m_Step; }
    int CommandNum() const { return Count(m_Table); }
    const Ref<StackScriptCommand>& CommandAt(int index) const { return m_Table.at(index); }
    IFldNetComManager* ScriptRunner() const { return Runner(); }

    /// Milliseconds of the day clock, sent as build and action time; 0 is none.
    int64_t m_TimeUp = 0;
    /// A purchase was sent: what is placed after it and takes time to build starts under construction.
    bool m_CreateObj = false;

private:
    eStep m_Step = eStep::Check;
    std::vector<BuildUpParam> m_BuildUp;
    std::vector<Ref<StackScriptCommand>> m_Table;
    std::optional<ComItemUpState> m_UpUserData;
};

/// A gem level-up whose remaining time was read before the building's times changed.
void SetGemRemainingTime(FldComBuildScript::StackScriptCommand& command, int64_t remainingMs);
