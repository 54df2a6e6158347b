#pragma once

#include "town/handlers/TownObjModelHandle.h"
#include "town/world/TownBuildTree.h"

class TownBuildPakage;

/// The town's ground: once its model is in, the nodes that the build point table names become the town's free area
/// points, with their touch plots and locators, and its menu points.
class TownObjHandleField : public TownObjModelHandle {
    COMPONENT(TownObjHandleField, TownObjModelHandle);

public:
    enum class eState { Init, Main, Sleep, EndStart, End };

    struct CFieldBuildUpKey {
        Handle<Node> m_Object;
        Handle<TownBuildPakage> m_Pakage;
        /// Never set.
        int m_No = 0;
        eTownOption m_Type = eTownOption::Non;
        int m_WakeUpKey = 0;
    };
    struct CFieldBuildHitKey {
        Handle<Node> m_Node;
        Handle<Node> m_Model;
        eTownOption m_Type = eTownOption::Non;
        int m_AccessKey = 0;
    };
    struct CFieldLocatorKey {
        Handle<Node> m_Trs;
        eTownOption m_Type = eTownOption::Non;
        int m_AccessKey = 0;
    };
    struct CFieldBuildGroup {
        int m_GroupNo = 0;
        std::vector<CFieldBuildUpKey> m_Node;
        std::vector<CFieldBuildHitKey> m_Hit;
        std::vector<CFieldLocatorKey> m_Loc;

        /// The group's Area key; none in a group without one.
        const CFieldBuildUpKey* GetRootNode() const;
        void CheckLinkHitNode(const Handle<Node>& node, int key);
        void CheckLinkHitModel(const Handle<Node>& node, eTownOption type, int key);
        void EntryLocaterNode(const Handle<Node>& node, eTownOption type, int key);
    };
    class CFieldPointSetUp {
    public:
        void AddBuildPoint(CFieldBuildUpKey key, int group);
        void AddMenuPoint(CFieldBuildUpKey key) { m_MenuNode.push_back(std::move(key)); }
        void AddHitNode(const Handle<Node>& node, int group, int key);
        void AddHitModel(const Handle<Node>& node, eTownOption type, int group, int key);
        void AddGroupEffectPoint(const Handle<Node>& node, eTownOption type, int group, int key);
        void AddEffectPoint(const Handle<Node>& node, eTownOption type, int group, int key);
        int GetBuildNum() const { return Count(m_BuildNode); }
        const CFieldBuildGroup& GetBuildPoint(int index) const { return m_BuildNode.at(index); }
        int GetMenuNum() const { return Count(m_MenuNode); }
        const CFieldBuildUpKey& GetMenuPoint(int index) const { return m_MenuNode.at(index); }
        void Release();

    private:
        CFieldBuildGroup& Group(int group);

        std::vector<CFieldBuildGroup> m_BuildNode;
        std::vector<CFieldBuildUpKey> m_MenuNode;
        std::vector<CFieldLocatorKey> m_LocNode;
    };

    bool PrepareMain() override;
    void Destroy() override;
    /// The nodes below `node`, `depth` levels deep, that the build point table names.
    static void MakeBuildPoint(const Handle<Node>& node, CFieldPointSetUp& setup, int depth);
    /// Shows the areas that the town's level has reached.
    void OpenArea();
    /// A free area point is ready: it joins the build tree.
    void CallBackFreeArea(Handle<TownBuildPakage> package);
    const CFieldPointSetUp* BuildKey() const { return m_BuildKey.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<CFieldPointSetUp> m_BuildKey;
    eState m_State = eState::Init;
};
