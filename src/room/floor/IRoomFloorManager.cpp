/*
 * Builds one floor of an isometric room as a tree of nodes and maps drags that leave it back onto
 * its cells. CreateObject has to come first, because the other nodes hang under the root it makes.
 * Once the floor and wall pictures are set, BuildUp places them and lays the hit tiles, along with
 * outlines kept both in local space and in cell units. CheckCrossLine reads those outlines, and
 * SetGridView works on the tile groups, so neither has anything to work on before BuildUp.
 */
#include "room/floor/IRoomFloorManager.h"

#include "platform/collision/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Layers.h"
#include "room/RoomUtility.h"
#include "room/grid/RoomHitObject.h"
#include "room/object/IRoomObjectControll.h"

namespace {

// Half the width and half the height of a floor tile, a diamond 1 wide and 0.5 high. On the
// outlines one cell along x moves (0.5, 0.25) and one along y moves (-0.5, 0.25).
constexpr float A = 0.5f;
constexpr float B = 0.25f;
constexpr int OBJECT_SLOTS = 100;
/// A dragged point is taken this far up before it is mapped onto the border.
constexpr float CROSS_LIFT = 0.35f;
constexpr Color SLEEP_TINT{0.6f, 0.6f, 0.7f, 1};
constexpr const char* GRID_LINE_SHADER = "Room/GridLine";

// Searches direct children only and gives the first match, or an empty handle. The parent must not
// be empty.
Handle<Node> FindChild(const Handle<Node>& parent, std::string_view name) {
    for (const auto& child : parent->Children()) {
        if (child->Name() == name) {
            return child;
        }
    }
    return {};
}

void ShowRenderers(const Handle<Node>& group, bool view) {
    // A floor built without a wall picture has no wall tiles, so an empty group is an ordinary
    // case.
    if (!group) {
        return;
    }
    for (const auto& renderer : group->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SetEnabled(view);
    }
}

} // namespace

std::unique_ptr<IRoomFloorManager> IRoomFloorManager::CreateFloorManager(const RoomFloorCateory& layout) {
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    std::unique_ptr<IRoomFloorManager> floor(new IRoomFloorManager());
    floor->m_Type = layout.m_Type;
    floor->m_PosX = layout.m_PosX;
    floor->m_PosY = layout.m_PosY;
    floor->m_SizeX = layout.m_SizeX;
    floor->m_SizeY = layout.m_SizeY;
    floor->m_SizeZ = layout.m_SizeZ;
    floor->m_RoomOffset = layout.m_RoomOffset;
    floor->m_WallOffset = layout.m_WallOffset;
    // Chosen before any picture arrives, since SetFloor, SetWall, Replace and AttachSortObject all
    // apply this tint to what they are given.
    floor->m_BasePer = layout.m_Type == RoomFloorCateory::eCategory::Sleep ? SLEEP_TINT : Color::White();
    return floor;
}

IRoomFloorManager::~IRoomFloorManager() = default;

std::string IRoomFloorManager::KindName() const {
    return m_Type == RoomFloorCateory::eCategory::Sleep ? "Sleep" : "Main";
}

void IRoomFloorManager::CreateObject(const Handle<Node>& parent, bool) {
    // Empties the drawing list as well as sizing it, so this belongs before the first
    // AttachSortObject.
    SetUpList(SORT_LIST_STEP);
    m_Root = Node::Create("Floor" + KindName(), parent);
}

Handle<Node> IRoomFloorManager::CreateFloorNode() {
    return Node::Create("RoomFloor" + KindName(), m_Root);
}

Handle<Node> IRoomFloorManager::CreateWallNode() {
    return Node::Create("RoomWall" + KindName(), m_Root);
}

Handle<Node> IRoomFloorManager::CreateFloorNode2() {
    // The search is by name and not limited to m_Root. The name carries only the kind of floor, so
    // a node of the same kind made elsewhere is reused.
    const auto found = Node::FindInWorld("RoomFloor" + KindName());
    return found ? found : CreateFloorNode();
}

Handle<Node> IRoomFloorManager::CreateWallNode2() {
    const auto found = Node::FindInWorld("RoomWall" + KindName());
    return found ? found : CreateWallNode();
}

Handle<Node> IRoomFloorManager::CreateObjectsNode() {
    const std::string name = "RoomObjects" + KindName();
    Handle<Node> objects = FindChild(m_Root, name);
    if (!objects) {
        objects = Node::Create(name, m_Root);
    }
    // Takes the lowest free number, so gaps left by ArrangementObjectsNode are filled first: with
    // slots 0, 1 and 3 present the new one is RoomObject_2.
    for (int n = 0; n < OBJECT_SLOTS; ++n) {
        const std::string slot = "RoomObject_" + std::to_string(n);
        if (!FindChild(objects, slot)) {
            return Node::Create(slot, objects);
        }
    }
    return {};
}

void IRoomFloorManager::ArrangementObjectsNode() {
    const auto objects = m_Root ? FindChild(m_Root, "RoomObjects" + KindName()) : Handle<Node>();
    if (!objects) {
        return;
    }
    for (const auto& child : objects->Children()) {
        // A slot counts as unused while it has no children. One just made by CreateObjectsNode
        // looks the same, so it must be filled before this runs.
        if (child->ChildCount() == 0) {
            child->Destroy();
        }
    }
}

void IRoomFloorManager::Tint(const Handle<IRoomObjectControll>& obj) const {
    if (obj) {
        obj->SetBaseColor(m_BasePer);
    }
}

void IRoomFloorManager::SetFloor(const Handle<IRoomObjectControll>& obj) {
    m_Floor = obj;
    Tint(obj);
}

void IRoomFloorManager::SetWall(const Handle<IRoomObjectControll>& obj) {
    m_Wall = obj;
    Tint(obj);
}

void IRoomFloorManager::Replace(Handle<IRoomObjectControll>& slot, const Handle<IRoomObjectControll>& obj) {
    // Passing the object already in the slot must not destroy it, so only a different one triggers
    // the swap. An empty obj just clears the slot and leaves the old object undestroyed.
    if (slot && obj && slot.Get() != obj.Get()) {
        // The position is copied while the old object still exists; after the two Destroy calls
        // below it could no longer be read.
        if (slot->CacheTransform() && obj->CacheTransform()) {
            obj->CacheTransform()->SetLocalPosition(slot->CacheTransform()->LocalPosition());
        }
        slot->Destroy();
        slot->GetNode()->Destroy();
    }
    slot = obj;
    Tint(obj);
}

void IRoomFloorManager::ChangeFloor(const Handle<IRoomObjectControll>& obj) {
    Replace(m_Floor, obj);
}

void IRoomFloorManager::ChangeWall(const Handle<IRoomObjectControll>& obj) {
    Replace(m_Wall, obj);
}

bool IRoomFloorManager::IsSetUp() const {
    return m_Floor && m_Wall && m_Floor->IsAvailable() && m_Wall->IsAvailable();
}

void IRoomFloorManager::BuildUp(int groupNo) {
    m_BuildPosOffset = {};
    if (m_Root) {
        m_Root->SetLocalPosition({m_PosX, m_PosY, 0});
    }
    // Centre of the floor's diamond, halfway between its near corner (0, 0) and its far corner.
    // For 4 by 6 cells the far corner is (-1, 2.5), which gives (-0.5, 1.25).
    const Vector2 c((m_SizeX - m_SizeY) * 0.25f, (m_SizeX + m_SizeY) * 0.125f);
    if (m_Floor) {
        m_Floor->SetSortingOrder(0, RoomUtility::GetFloorLayer(groupNo), false);
        m_FloorLocalPos = {c.x + m_RoomOffset.x, c.y + m_RoomOffset.y - 0.25f, 0};
        m_Floor->CacheTransform()->SetLocalPosition(m_FloorLocalPos);
    }
    if (m_Wall) {
        m_WallLocalPos = {c.x + m_WallOffset.x + m_RoomOffset.x, c.y + m_WallOffset.y + m_RoomOffset.y - 0.25f, 0};
        m_Wall->CacheTransform()->SetLocalPosition(m_WallLocalPos);
        m_Wall->SetSortingOrder(0, RoomUtility::GetWallLayer(groupNo), false);
    }
    m_BuildPosOffset = {m_PosX, m_PosY};
    TilingFloor({});
}

void IRoomFloorManager::TilingFloor(Vector2 offset) {
    m_HitTileGroup = Node::Create("HitTileGroup", m_Root);
    // One material shared by the lines of all tiles; it has to exist before the first AddGridLines
    // call.
    m_RenderMaterial = MakeRef<Material>(GRID_LINE_SHADER);
    const float X = float(m_SizeX);
    const float Y = float(m_SizeY);
    const float Z = 0.5f * float(m_SizeZ);
    // The floor's border in the group's local space, with the first corner repeated to close it.
    // Entry i here and entry i of m_HitTileGrid are the same corner, so the two lists must keep
    // the same order and length.
    m_HitTileLine = {{0, 0, 0}, {A * X, B * X, 0}, {A * X - A * Y, B * X + B * Y, 0}, {-A * Y, B * Y, 0}, {0, 0, 0}};
    m_HitTileGrid = {{0, 0}, {X, 0}, {X, Y}, {0, Y}, {0, 0}};
    for (int y = 0; y < m_SizeY; ++y) {
        for (int x = 0; x < m_SizeX; ++x) {
            const auto tile = Node::Create(Format("F_{0}_{1}", x, y));
            BuildFloorCollider(tile, offset, x, y);
            tile->SetParent(m_HitTileGroup, Keep::Local);
            m_TilingFloors.push_back(tile);
        }
    }
    // Without a wall picture the wall group and outlines are not made here, so the wall must be
    // set before BuildUp for its tiles to exist.
    if (!m_Wall) {
        return;
    }
    const float ZS = float(m_SizeZ);
    m_HitWallLine = {{-A * Y, B * Y, 0},    {A * X - A * Y, B * X + B * Y, 0},     {A * X, B * X, 0},
                     {A * X, Z + B * X, 0}, {A * X - A * Y, Z + B * X + B * Y, 0}, {-A * Y, Z + B * Y, 0},
                     {-A * Y, B * Y, 0}};
    // Wall cells continue the floor's numbering: one wall has y from m_SizeY upward, the other x
    // from m_SizeX upward. With 4 by 6 cells and height 3 the outline's far top corner is (7, 9).
    m_HitWallGrid = {{0, Y}, {X, Y}, {X, 0}, {X + ZS, 0}, {X + ZS, Y + ZS}, {0, Y + ZS}, {0, Y}};
    m_HitWallGroup = Node::Create("HitWallGroup", m_Root);
    for (int x = 0; x < m_SizeX; ++x) {
        for (int y = m_SizeY; y < m_SizeY + m_SizeZ; ++y) {
            const auto tile = Node::Create(Format("W_{0}_{1}", x, y));
            BuildWallCollider(tile, true, offset, x, y);
            tile->SetParent(m_HitWallGroup, Keep::Local);
            m_TilingFloors.push_back(tile);
        }
    }
    for (int y = m_SizeY - 1; y >= 0; --y) {
        for (int x = m_SizeX; x < m_SizeX + m_SizeZ; ++x) {
            const auto tile = Node::Create(Format("W_{0}_{1}", x, y));
            BuildWallCollider(tile, false, offset, x, y);
            tile->SetParent(m_HitWallGroup, Keep::Local);
            m_TilingFloors.push_back(tile);
        }
    }
}

void IRoomFloorManager::AddGridLines(const Handle<Node>& node, const std::vector<Vector3>& verts) {
    const auto lines = MakeRef<Mesh>();
    lines->SetPositions(verts);
    lines->SetColors(std::vector<Color>(verts.size(), Color::White()));
    // The four vertices come as two pairs, so the border runs 0, 1, 3, 2; plain order would cut
    // across the tile.
    lines->SetIndices({0, 1, 3, 2, 0}, Topology::LineStrip);
    node->AddComponent<MeshFilter>()->SetMesh(lines);
    const auto renderer = node->AddComponent<MeshRenderer>();
    renderer->SetMaterial(m_RenderMaterial);
    // Lines stay hidden until SetGridView turns them on.
    renderer->SetEnabled(false);
}

void IRoomFloorManager::BuildFloorCollider(const Handle<Node>& node, Vector2 offset, int x, int y) {
    node->SetLayer(Layers::IndexOf("OneFloor"));
    node->AddComponent<RoomHitObject>()->SetGridInfo(x, y, ToInt(m_Type));
    const std::vector<Vector3> verts = {{0, B, -1}, {-A, 0, -1}, {A, 0, -1}, {0, -B, -1}};
    const auto mesh = MakeRef<Mesh>();
    mesh->SetPositions(verts);
    mesh->SetColors(std::vector<Color>(4, Color::White()));
    mesh->SetIndices({0, 2, 1, 1, 2, 3});
    node->AddComponent<MeshCollider>()->SetMesh(mesh);
    const Vector2 pos = RoomUtility::GridToTilePos(float(x), float(y)) + offset;
    node->SetLocalPosition({pos.x, pos.y, 0});
    AddGridLines(node, verts);
}

void IRoomFloorManager::BuildWallCollider(const Handle<Node>& node, bool fside, Vector2 offset, int x, int y) {
    node->SetLayer(Layers::IndexOf("OneWall"));
    node->AddComponent<RoomHitObject>()->SetGridInfo(x, y, ToInt(m_Type));
    // The two walls lean opposite ways, so the tile's parallelogram is mirrored for the second.
    const float side = fside ? A : -A;
    const std::vector<Vector3> verts = {{0, B, -1}, {side, 2 * B, -1}, {0, -B, -1}, {side, 0, -1}};
    const auto mesh = MakeRef<Mesh>();
    mesh->SetPositions(verts);
    mesh->SetColors(std::vector<Color>(4, Color::White()));
    // Mirroring reverses the winding, so the other index order turns it back and both walls face
    // the same way as the floor tiles.
    mesh->SetIndices(fside ? std::vector<int>{0, 1, 2, 1, 3, 2} : std::vector<int>{0, 2, 1, 1, 2, 3});
    node->AddComponent<MeshCollider>()->SetMesh(mesh);
    // Each tile starts from the floor's border and rises 0.5 per row: on the first wall, y =
    // m_SizeY + 2 sits 1 above it.
    const Vector2 pos =
        fside ? RoomUtility::GridToTilePos(float(x), float(m_SizeY)) + Vector2(0, 2 * B * float(y - m_SizeY)) + offset
              : RoomUtility::GridToTilePos(float(m_SizeX), float(y)) + Vector2(0, 2 * B * float(x - m_SizeX)) + offset;
    node->SetLocalPosition({pos.x, pos.y, 0});
    AddGridLines(node, verts);
}

void IRoomFloorManager::GetMoveArea(IVector4& rect, IVector2& size, bool wall) const {
    // The rectangle covers the floor cells even for a wall; only size grows by the wall height,
    // from 4 by 6 to 7 by 9 at height 3.
    rect = {0, 0, m_SizeX, m_SizeY};
    size = wall ? IVector2(m_SizeX + m_SizeZ, m_SizeY + m_SizeZ) : IVector2(m_SizeX, m_SizeY);
}

void IRoomFloorManager::SetGridView(eEditObject kind, bool view) {
    if (kind == eEditObject::Floor) {
        ShowRenderers(m_HitTileGroup, view);
    } else if (kind == eEditObject::Wall) {
        ShowRenderers(m_HitWallGroup, view);
    }
}

void IRoomFloorManager::SetSortOrder(float z) {
    const auto setZ = [](const Handle<Node>& node, float value) {
        if (node) {
            Vector3 pos = node->LocalPosition();
            pos.z = value;
            node->SetLocalPosition(pos);
        }
    };
    setZ(m_Floor ? m_Floor->CacheTransform() : Handle<Node>(), z);
    setZ(m_HitTileGroup, z);
    // The wall lies 3 deeper than the floor. BuildSortingOrder passes its group's base plus 3, so
    // for group 1 the floor is at 403, the wall at 406 and the rearmost entry at 400.
    setZ(m_Wall ? m_Wall->CacheTransform() : Handle<Node>(), z + 3);
    setZ(m_HitWallGroup, z + 3);
}

bool IRoomFloorManager::CheckLineCross(Vector3 p1, Vector3 p2, Vector3 q1, Vector3 q2) {
    // Each value's sign tells on which side of one line an end of the other segment lies. The
    // segments cross when both pairs differ in sign; merely touching gives a zero product and does
    // not count. Only x and y matter.
    const float tc = (p1.x - p2.x) * (q1.y - p1.y) + (p1.y - p2.y) * (p1.x - q1.x);
    const float td = (p1.x - p2.x) * (q2.y - p1.y) + (p1.y - p2.y) * (p1.x - q2.x);
    const float ta = (q1.x - q2.x) * (p1.y - q1.y) + (q1.y - q2.y) * (q1.x - p1.x);
    const float tb = (q1.x - q2.x) * (p2.y - q1.y) + (q1.y - q2.y) * (q1.x - p2.x);
    return tc * td < 0 && ta * tb < 0;
}

void IRoomFloorManager::CalcLineToPerpendicular(Vector3& answer, Vector3 point, Vector3 s, Vector3 e) {
    const float dx = e.x - s.x;
    const float dy = e.y - s.y;
    // t is 0 at s and 1 at e and is not clamped, so the foot may lie beyond either end. The points
    // s and e must differ, as their squared distance is the divisor.
    const float t = (dx * (point.x - s.x) + dy * (point.y - s.y)) / (dx * dx + dy * dy);
    answer = {s.x + dx * t, s.y + dy * t, t};
}

Vector2 IRoomFloorManager::CalcGridPos(float t, Vector2 from, Vector2 to) {
    return from + (to - from) * t;
}

bool IRoomFloorManager::CheckCrossLine(IVector3& cell, Vector3 start, Vector3 end, bool wall) const {
    start.y += CROSS_LIFT;
    end.y += CROSS_LIFT;
    // The outlines are local to the tile group, so the world position is taken off both points.
    const Vector3 origin = m_HitTileGroup ? m_HitTileGroup->Position() : Vector3();
    start = start - origin;
    end = end - origin;
    const auto& line = wall ? m_HitWallLine : m_HitTileLine;
    const auto& grid = wall ? m_HitWallGrid : m_HitTileGrid;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (!CheckLineCross(start, end, line[i], line[i + 1])) {
            continue;
        }
        Vector3 foot;
        // The cell comes from the drag's end dropped squarely onto the crossed edge, not from the
        // crossing point, so it follows the finger along the border. On a floor 4 wide, an end at
        // (2, -1) after the shifts gives t = 0.6 on the edge from (0, 0) to (2, 1), hence (2.4, 0)
        // and cell (2, 0).
        CalcLineToPerpendicular(foot, end, line[i], line[i + 1]);
        const Vector2 at = CalcGridPos(foot.z, grid[i], grid[i + 1]);
        cell = {TruncToInt(at.x), TruncToInt(at.y), 0};
        return true;
    }
    return false;
}

void IRoomFloorManager::Destroy() {
    if (m_Wall) {
        m_Wall->Destroy();
    }
    if (m_Floor) {
        m_Floor->Destroy();
    }
    m_TilingFloors.clear();
    m_Root = {};
    // With both handles empty, IsSetUp answers false from here on.
    m_Floor = {};
    m_Wall = {};
}
