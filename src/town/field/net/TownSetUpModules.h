#pragma once

// The modules that set the town up, and one that deletes it:
//   FldComDefaultDB   loads the default object list
//   TownComObjSetUp   fetches the facilities and adds every default one the server lacks
//   TownComSetUp      fetches the town's grid and puts the default facilities on it
//   TownComAllDelete  deletes every town and facility of the player on the server

#include "town/field/net/IFldNetComModule.h"

class INetComHandle;

class FldComDefaultDB : public IFldNetComModule {
public:
    FldComDefaultDB();
    bool UpFunc() override;
    /// The list has loaded once in this run.
    static bool IsSetUp();
};

class TownComObjSetUp : public IFldNetComModule {
public:
    enum class eStep { GetState, WaitCheck, DefaultObjUp, SetUpCheck, End };

    /// One default facility to add: add, then its build point, then its level, each on the answer of the one before.
    class DefaultSetUpQue : public Tracked, public Shareable {
    public:
        DefaultSetUpQue(int objID, bool isMenu) : m_ObjID(objID), m_Type(isMenu) {}
        void SendUp(IFldNetComManager* manager);

        int64_t m_ManageID = -1;
        int m_ObjID = 0;
        /// Finished.
        bool m_ListUp = false;
        /// It stands on its menu point.
        bool m_Type = false;

    private:
        void CallbackDefaultAdd(const Ref<INetComHandle>& handle);
        void CallbackDefaultParamUp(const Ref<INetComHandle>& handle);
        void CallbackDefaultLevelUp(const Ref<INetComHandle>& handle);

        IFldNetComManager* m_Manager = nullptr;
        Lifeline m_ManagerLife;
    };

    TownComObjSetUp();
    bool UpFunc() override;
    eStep Step() const { return m_Step; }

private:
    void CallbackSetUp(const Ref<INetComHandle>& handle);
    void SendNext();

    eStep m_Step = eStep::GetState;
    std::vector<Ref<DefaultSetUpQue>> m_SendQue;
};

class TownComSetUp : public IFldNetComModule {
public:
    enum class eStep { GetState, WaitCheck, DefaultBuildUp, SetUpCheck, DefStepChk, End };

    TownComSetUp();
    bool UpFunc() override;
    eStep Step() const { return m_Step; }

private:
    void CallbackSetUp(const Ref<INetComHandle>& handle);
    void CallbackDefaultBuildUp(const Ref<INetComHandle>& handle);
    /// Gives each default facility that owns a record but stands nowhere a place on the grid. True when one got one.
    static bool CheckTownBuildListKey();

    eStep m_Step = eStep::GetState;
    std::vector<eStep> m_DefaultStep;
};

class TownComAllDelete : public IFldNetComModule {
public:
    enum class eStep { GetState, WaitCheck, DeleteUp, SetUpCheck, GetObjState, DeleteObjUp, End };

    TownComAllDelete();
    void PlaySend();
    bool UpFunc() override;

private:
    void StepDelete(bool isFacility);

    eStep m_Step = eStep::GetState;
    std::vector<int64_t> m_Table;
    int m_DelStep = 0;
};
