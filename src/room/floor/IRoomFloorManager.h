#pragma once

#include "engine/core/IVector.h"
#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/core/Vector.h"
#include "room/RoomEditObject.h"
#include "room/RoomFloorCateory.h"
#include "room/sort/RoomIso.h"

class IRoomObjectControll;
class Material;
class Node;
class RoomBlockData;

/// One floor of a room: its root, its floor and wall pictures with their tint, the hit tiles that turn touches into
/// cells, the outlines onto which a drag that leaves the floor is mapped back, and the drawing order of what stands
/// on it.
class IRoomFloorManager {
public:
    /// An object standing on the floor, as the drawing order sees it.
    struct RoomSortObject {
        Ref<RoomBlockData> m_Block;
        RoomIso::IsoBounds m_Box;
        RoomIso::IsoNamedVerts m_NameVert;
        RoomIso::IsoVerts m_Vert;
        /// Distance along the diagonal; 10000 when linked.
        float m_Key = 0;
        /// Breaks ties of m_Key: the smaller is in front.
        int m_CompKey = 0;
        Handle<IRoomObjectControll> m_Object;

        void UpdateIsoBounds();
    };

    static constexpr int FLOOR_WALL_BLOCK_X = 0;
    static constexpr int FLOOR_WALL_BLOCK_Y = 0;
    static constexpr int SORT_LIST_STEP = 10;

    static std::unique_ptr<IRoomFloorManager> CreateFloorManager(const RoomFloorCateory& layout);
    ~IRoomFloorManager();

    void CreateObject(const Handle<Node>& parent, bool fmakewall);
    Handle<Node> CreateFloorNode();
    Handle<Node> CreateWallNode();
    Handle<Node> CreateFloorNode2();
    Handle<Node> CreateWallNode2();
    /// A new empty slot under the objects node, or none when all hundred exist.
    Handle<Node> CreateObjectsNode();
    void ArrangementObjectsNode();
    void SetFloor(const Handle<IRoomObjectControll>& obj);
    void SetWall(const Handle<IRoomObjectControll>& obj);
    const Handle<IRoomObjectControll>& GetFloor() const { return m_Floor; }
    const Handle<IRoomObjectControll>& GetWall() const { return m_Wall; }
    /// The new one takes the old one's place, and the old one is destroyed.
    void ChangeFloor(const Handle<IRoomObjectControll>& obj);
    void ChangeWall(const Handle<IRoomObjectControll>& obj);
    /// The floor and the wall are both loaded.
    bool IsSetUp() const;
    /// Places the root and the pictures and builds the hit tiles; groupNo is the floor's index in the builder.
    void BuildUp(int groupNo);
    void GetMoveArea(IVector4& rect, IVector2& size, bool wall) const;
    IVector3 GetMoveSize() const { return {m_SizeX, m_SizeY, m_SizeZ}; }
    Vector2 GetOffsetPos() const { return m_BuildPosOffset; }
    Color GetBaseColor() const { return m_BasePer; }
    const Handle<Node>& GetRoot() const { return m_Root; }
    RoomFloorCateory::eCategory Type() const { return m_Type; }
    void SetGridView(eEditObject kind, bool view);
    void SetSortOrder(float z);
    /// Maps a drag from start to end that leaves the floor (or wall) onto the cell where it crossed the border.
    bool CheckCrossLine(IVector3& cell, Vector3 start, Vector3 end, bool wall) const;
    void Destroy();

    const std::vector<Vector3>& HitTileLine() const { return m_HitTileLine; }
    const std::vector<Vector3>& HitWallLine() const { return m_HitWallLine; }
    const std::vector<Handle<Node>>& TilingFloors() const { return m_TilingFloors; }

    // The drawing order.
    void SetUpList(int size);
    void AttachSortObject(const Handle<IRoomObjectControll>& obj, int compkey, bool isChara);
    void DetachObject(const IRoomObjectControll* obj);
    int AssignCompKeyIndex(int base) const;
    int GetObjectListNum() const { return m_EntryNum; }
    Handle<IRoomObjectControll> GetObject(int i) const;
    Handle<IRoomObjectControll> GetIndexToHandle(int i) const { return GetObject(i); }
    const RoomSortObject* GetSortEntry(int i) const;
    int GetMaxList() const { return int(m_List.size()); }
    int GetFreeNum() const;
    Handle<IRoomObjectControll> GetFreeObject(const IRoomObjectControll* chara, int index) const;
    /// Puts the entries in drawing order, front first. A floor whose entries read as they did at the last sort, which
    /// left them as it found them, keeps its order unsorted: sorting it again would give the same.
    void ListSort();
    /// How many times ListSort has ordered the entries rather than kept them.
    int SortsRun() const { return m_SortsRun; }
    void BuildSortingOrder(int layerGroup, int order);

    static bool CheckLineCross(Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2);
    /// The foot on the line from s to e, with its parameter as z.
    static void CalcLineToPerpendicular(Vector3& answer, Vector3 point, Vector3 s, Vector3 e);
    static Vector2 CalcGridPos(float t, Vector2 from, Vector2 to);

private:
    IRoomFloorManager() = default;
    std::string KindName() const;
    void TilingFloor(Vector2 offset);
    void BuildFloorCollider(const Handle<Node>& node, Vector2 offset, int x, int y);
    void BuildWallCollider(const Handle<Node>& node, bool fside, Vector2 offset, int x, int y);
    void AddGridLines(const Handle<Node>& node, const std::vector<Vector3>& verts);
    void Tint(const Handle<IRoomObjectControll>& obj) const;
    void Replace(Handle<IRoomObjectControll>& slot, const Handle<IRoomObjectControll>& obj);

    RoomFloorCateory::eCategory m_Type{};
    float m_PosX = 0;
    float m_PosY = 0;
    /// Cells.
    int m_SizeX = 0;
    int m_SizeY = 0;
    /// The walls' height in cells.
    int m_SizeZ = 0;
    Vector2 m_RoomOffset;
    Vector2 m_WallOffset;
    Vector3 m_WallLocalPos;
    Vector3 m_FloorLocalPos;
    Handle<Node> m_Root;
    Vector2 m_BuildPosOffset;
    Handle<IRoomObjectControll> m_Floor;
    Handle<IRoomObjectControll> m_Wall;
    Ref<Material> m_RenderMaterial;
    Handle<Node> m_HitTileGroup;
    Handle<Node> m_HitWallGroup;
    std::vector<Vector3> m_HitTileLine;
    std::vector<Vector3> m_HitWallLine;
    std::vector<Vector2> m_HitTileGrid;
    std::vector<Vector2> m_HitWallGrid;
    std::vector<Handle<Node>> m_TilingFloors;
    Color m_BasePer = Color::White();
    /// Entries packed from slot 0; empty slots only at the end.
    std::vector<Ref<RoomSortObject>> m_List;
    int m_EntryNum = 0;

    /// All that the sort reads of an entry: its key, compare key, link and both boxes follow from these.
    struct SortRead {
        const RoomSortObject* entry = nullptr;
        const RoomBlockData* block = nullptr;
        /// The position's bits: a change in the last place moves the boxes.
        uint32_t posX = 0, posY = 0;
        int sizeX = 0, sizeY = 0, compKey = 0;
        bool linked = false;
        bool operator==(const SortRead&) const = default;
    };
    /// The entries as the last sort read them, in the order it found them.
    std::vector<SortRead> m_SortRead;
    std::vector<SortRead> m_SortReading;
    /// The last sort left the order it found.
    bool m_SortSettled = false;
    int m_SortsRun = 0;
};
