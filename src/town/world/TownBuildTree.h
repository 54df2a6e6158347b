#pragma once

// The TownBuildTree family: the tree of the town's build points (TownBuildTree, TownBuildLinkPoint), the build point
// table (TownBuildPointDB, TownBuildPointDB_Param, TownBuildPointUtil), an area's touch and locator nodes
// (TownHitNodeState), a building's level label (TownBuildLvInfo), the markers (TownBlinkingMark, TownBuildPoint) and
// the build animation clips (TownBuildAnime).

#include "data/master/Table.h"
#include "town/field/FieldTable.h"

class ITownObjectHandler;
class Renderer;
class Text;
class TownBuildPakage;
class TownBuilder;
class AnimationClip;

/// What a build point takes.
enum class eBuildPointCategory { Area, Contents, Buf, Menu };

/// What a node of the field or of an area is to the town.
enum class eTownOption { Non, System, Area, Buf, Content, HitContent, HitBuf, Point };

/// One build point of the built town.
class TownBuildLinkPoint {
public:
    explicit TownBuildLinkPoint(eBuildPointCategory category) : m_Type(category) {}

    void ChangeManageID(int64_t id) { m_AccessMngID = id; }
    void SetBuilding(bool flag) { m_Build = flag; }
    bool IsBuilding() const { return m_Build; }
    eBuildPointCategory GetCategory() const { return m_Type; }
    int GetAccessID() const { return m_AccessID; }
    int64_t GetAccessMngID() const { return m_AccessMngID; }
    /// The point's handlers and its package go.
    void Release();

    eBuildPointCategory m_Type;
    /// The point's build point id.
    int m_AccessID = 0;
    /// Of the object that stands on the point.
    int64_t m_AccessMngID = -1;
    bool m_Build = false;
    Handle<Node> m_Object;
    Handle<TownBuildPakage> m_Pakage;
};

/// The build points of one built town, in the order of their ids.
class TownBuildTree {
public:
    explicit TownBuildTree(Handle<TownBuilder> builder) : m_Builder(std::move(builder)) {}

    /// Takes the management id of the layout's entry at the point.
    void AddBuildPoint(const Ref<TownBuildLinkPoint>& node);
    /// 1 when the first id is larger, -1 when smaller, 0 when equal.
    static int CompToBuildPoint(const Ref<TownBuildLinkPoint>& a, const Ref<TownBuildLinkPoint>& b);
    int GetTreeNodeNum() const { return Count(m_List); }
    const Ref<TownBuildLinkPoint>& GetIndexToNode(int index) const { return m_List.at(index); }
    Ref<TownBuildLinkPoint> GetBuildPointTreeNode(int point) const;
    /// By the object on it, else by the point, which then takes the id.
    Ref<TownBuildLinkPoint> GetBuildMngIDTreeNode(int64_t manageID, int point) const;
    /// The point leaves the tree at once; its package ends its handlers and is then destroyed.
    void DeletePoint(int point);
    void Destroy();

private:
    std::vector<Ref<TownBuildLinkPoint>> m_List;
    Handle<TownBuilder> m_Builder;
};

struct TownBuildPointDB_Param {
    RECORD(TownBuildPointDB_Param);

    int m_Group = 0;
    /// An `eTownOption`.
    uint16_t m_AttachType = 0;
    uint16_t m_ActiveNum = 0;
    /// The name of the node that the row is for.
    std::string m_MakeID;
    float m_ObjOffsetX = 0;
    float m_ObjOffsetY = 0;
    int m_AccessKey = 0;
    int m_Layer = 0;
    /// The scene level from which the row's area shows.
    int m_WakeUpKey = 0;
};

/// Which nodes of the town's models are build points, touch plots and locators.
class TownBuildPointDB : public Table<TownBuildPointDB_Param> {
    RECORD(TownBuildPointDB, Asset);
};

/// The build point table, loaded once a town visit.
class TownBuildPointUtil : public FieldTable<TownBuildPointDB> {
public:
    static void DatabaseSetUp();
    static bool IsSetUp();
    static void DatabaseRelease();
    /// None until loaded.
    static Ref<TownBuildPointDB> GetDatabase();
    /// The first row for the node name; -1 for none.
    static int SearchBuildPointDB(std::string_view name);
    static void GetBuildPointDB(TownBuildPointDB_Param& row, int index);
    /// The node takes the row's offsets where they are set, and its layer as depth.
    static void RepointBuildKey(const TownBuildPointDB_Param& row, const Handle<Node>& node);
};

/// The touch plots and the locators of an area, kept on its root.
class TownHitNodeState : public Component {
    COMPONENT(TownHitNodeState, Component);

public:
    struct HitState {
        Handle<Node> m_Model;
        Handle<Node> m_Node;
        eTownOption m_Type = eTownOption::Non;
        int m_HitKey = 0;
    };
    struct LocState {
        Handle<Node> m_Node;
        eTownOption m_Type = eTownOption::Non;
        int m_Key = 0;
    };

    void CreateHitTable(int max);
    void AddHitNode(const Handle<Node>& model, const Handle<Node>& node, eTownOption type, int key);
    void AddLocNode(const Handle<Node>& node, eTownOption type, int key);
    Handle<Node> GetHitNode(int key) const;
    const HitState* GetHitType(eTownOption type) const;
    void SetHitActive(eTownOption type, bool active) const;
    Handle<Node> GetLocNode(int key) const;
    int HitNum() const { return m_TableNum; }
    const HitState& HitAt(int index) const { return m_Table.at(index); }

private:
    std::vector<HitState> m_Table;
    int m_TableNum = 0;
    std::vector<LocState> m_LocTable;
};

/// A building's level label: "Lv. 3/10".
class TownBuildLvInfo : public Component {
    COMPONENT(TownBuildLvInfo, Component);

public:
    void SetData(int64_t manageID, const Handle<TownBuilder>& builder);
    void UpdateInfo();
    void SetActive(bool flag);
    void DestoryRequest();

    Handle<Text> m_txtLvInfo;

private:
    int64_t m_mngID = -1;
    Handle<TownBuilder> m_Builder;
};

/// A marker sprite with its arrow that blinks between two purples while it is on.
class TownBlinkingMark : public Component {
    COMPONENT(TownBlinkingMark, Component);

public:
    void SetEnable(bool flag);
    void SetEnableColor(float value);
    int Index() const { return m_Index; }
    int OrderInLayer() const { return m_OrderInLayer; }

    Handle<Renderer> m_Sprite;
    Handle<Node> m_Arrow;
    int m_Index = 0;
    int m_OrderInLayer = 0;

protected:
    void Update() override;

private:
    bool m_Blinking = false;
    float m_Time = 0;
};

/// A blinking marker of a build point; no code of the town switches one on.
class TownBuildPoint : public TownBlinkingMark {
    COMPONENT(TownBuildPoint, TownBlinkingMark);

public:
    Handle<Component> m_Collider;

protected:
    void OnStart() override { SetEnable(false); }
};

/// The fade-in and fade-out clips of a build animation group.
class TownBuildAnime : public Component {
    COMPONENT(TownBuildAnime, Component);

public:
    enum class eType { FadeIn, FadeOut };
    struct AnimeTools {
        RECORD(TownBuildAnime::AnimeTools);
        eType m_Type = eType::FadeIn;
        Ref<AnimationClip> m_Anime;
    };

    std::vector<AnimeTools> m_Table;
};
