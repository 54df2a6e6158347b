/*
 * Shows an edited piece's state: a colour tween for whether it may stand where it is, a flat mark
 * under its footprint with a short lift and bounce, and diamonds on the cells from which
 * characters may use it. SetSeleting picks the colour through ApplyColorTween, which also
 * recolours the mark if one exists. Tween, lift and bounce run as actions held by m_Action, so
 * that must be set before a piece is selected or marked. Deselecting ends only the tween; the mark
 * stays until DestroyHitAreaModel, and the diamonds until DrawCharaHitView(false).
 */
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "room/RoomUtility.h"
#include "room/grid/RoomDefine.h"
#include "room/object/RoomHitMark.h"
#include "room/object/RoomObjectModel.h"
#include "room/parts/RoomPartsActions.h"

using CharacterDefine::eDir;

namespace {

// Both tints are multiplied into the piece's base colour, so a coloured piece keeps its hue when
// free, while the blocked tint cuts green and blue to a tenth.
constexpr Color FREE_TINT{0.7f, 0.7f, 0.7f, 1};
constexpr Color BLOCKED_TINT{0.7f, 0.1f, 0.1f, 1};
/// Seconds from one colour to the other.
constexpr float BLINK_HALF_PERIOD = 0.6f;
constexpr int HIT_MARK_QUEUE = 3010;
constexpr int HIT_MARK_ORDER = 9990;
constexpr Vector3 LIFT_TO{0, 0.1f, 0};
constexpr float LIFT_TIME = 0.12f;
constexpr float BOUNCE_SCALE = 1.2f;
constexpr float BOUNCE_TIME = 0.15f;
constexpr Color CHARA_HIT_COLOR{1, 0.25f, 0.2f, 0.5f};
constexpr int CHARA_HIT_QUEUE = 3000;
const PropertyId COLOR_ID("_Color");

Vector3 At(Vector2 v) {
    return {v.x, v.y, 0};
}

} // namespace

void RoomObjectModel::SetSeleting(bool flg, bool isDisable) {
    if (flg) {
        isDisable ? SelectingDisableOn() : SelectingEnableOn();
        return;
    }
    // Back to 0 so that IsInRange accepts characters again and the next selection passes the mode
    // check in ApplyColorTween.
    m_SelectingMode = 0;
    if (auto* tween = m_Action ? m_Action->GetAction<RoomPartsTweenColor>() : nullptr) {
        tween->SetEndStep();
    }
}

// Runs only when the mode changes, so repeated calls with the same mode don't disturb the running
// tween. A base colour of (1, 0.5, 1) with the free tint moves between (1, 0.5, 1) and (0.7, 0.35,
// 0.7).
void RoomObjectModel::ApplyColorTween(int mode, Color tint, Color markColor) {
    if (m_SelectingMode == mode) {
        return;
    }
    m_SelectingMode = mode;
    const Color from = Color::White() * m_BaseColor;
    const Color to = tint * m_BaseColor;
    // A tween already among the actions is given new colours; adding another would leave two of
    // them writing the colour of the same model.
    if (auto* tween = m_Action->GetAction<RoomPartsTweenColor>()) {
        tween->ChangeColor(from, to);
    } else {
        m_Action->EntryAction(std::make_unique<RoomPartsTweenColor>(m_Obj, from, to, BLINK_HALF_PERIOD), 0);
    }
    if (m_HitMarkMtl) {
        m_HitMarkMtl->SetColor(COLOR_ID, markColor);
    }
}

void RoomObjectModel::SelectingEnableOn() {
    ApplyColorTween(1, FREE_TINT, RoomDefine::GRID_HIT_OK_COLOR);
}

void RoomObjectModel::SelectingDisableOn() {
    ApplyColorTween(2, BLOCKED_TINT, RoomDefine::GRID_HIT_NG_COLOR);
}

// Builds the mark from the unturned default size and mirrors it for direction R, so no second set
// of corners is needed. A model whose own node carries a MeshRenderer gets neither mark nor lift.
void RoomObjectModel::CreateHitAreaModel(bool fhitcolor) {
    if (!m_Obj || m_Obj->GetComponent<MeshRenderer>()) {
        return;
    }
    // Made once an edit; a second call keeps the mark there is.
    if (m_HitMarkObj) {
        return;
    }
    m_HitMarkMtl = RoomHitMark::MakeMarkMaterial(
        fhitcolor ? RoomDefine::GRID_HIT_OK_COLOR : RoomDefine::GRID_HIT_NG_COLOR, HIT_MARK_QUEUE);
    const float SX = float(m_DefaultSizeX);
    const float SY = float(m_DefaultSizeY);
    // The corners run round the footprint from the origin, and the two triangles share the
    // diagonal from corner 0 to corner 2.
    m_HitMarkObj = RoomHitMark::MakeMarkNode("HitMarkObj",
                                             {{0, 0, 0},
                                              At(RoomUtility::GetBlockSize(SX, 0)),
                                              At(RoomUtility::GetBlockSize(SX, SY)),
                                              At(RoomUtility::GetBlockSize(0, SY))},
                                             {0, 1, 2, 0, 2, 3}, m_HitMarkMtl, HIT_MARK_ORDER);
    // The parent is the piece's own node and not m_Obj, which the lift and bounce act on, so the
    // mark stays put while the model moves.
    m_HitMarkObj->SetParent(GetNode(), Keep::Local);
    m_HitMarkObj->SetLocalScale(m_Dir == eDir::R ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
    m_Action->EntryAction(
        std::make_unique<RoomPartsMove>(m_Obj, Vector3(), LIFT_TO, LIFT_TIME, RoomPartsMove::ePathType::LocalLinear),
        0);
    // Taken from the present scale, so a mirrored model stays mirrored: (-1, 1, 1) bounces towards
    // (-1.2, 1.2, 1.2).
    const Vector3 base = m_Obj->LocalScale();
    m_Action->EntryAction(std::make_unique<RoomPartsBoundScale>(m_Obj, base, base * BOUNCE_SCALE, BOUNCE_TIME), 0);
}

void RoomObjectModel::DestroyHitAreaModel() {
    if (m_HitMarkObj) {
        m_HitMarkObj->Destroy();
        m_HitMarkObj = {};
        // ApplyColorTween takes a set material to mean that there is a mark to recolour, so it is
        // cleared together with the node.
        m_HitMarkMtl = {};
    }
    // A lift still running would raise the piece again after it was put down.
    if (auto* lift = m_Action ? m_Action->GetAction<RoomPartsMove>() : nullptr) {
        m_Action->RemoveAction(lift);
    }
    // A lift removed halfway, or one that has finished, leaves the model raised, so its height is
    // reset here even when there was no mark.
    if (m_Obj) {
        m_Obj->SetLocalPosition({});
    }
}

// Draws one diamond for each set bit, starting at (fposx, fposy) for bit 0 and stepping by (faddx,
// faddy) for each further bit. Mask 0b0110 from (-1, -1) with step (1, 0) gives the cells (0, -1)
// and (1, -1). fpoint goes into the node's name, by which DestroyCharaHit finds it again.
void RoomObjectModel::CreateCharaHitView(uint8_t fmask, int fposx, int fposy, int faddx, int faddy, int fpoint) {
    if (fmask == 0 || !m_Obj) {
        return;
    }
    const std::string name = "CharaHitView" + std::to_string(fpoint);
    Handle<Node> node = RoomUtility::FindTransform(m_Obj, name, FIND_COUNT_S);
    if (node) {
        // Shown again: built afresh.
        node->DestroyNow();
    }
    node = Node::Create(name, m_Obj);
    std::vector<Vector3> verts;
    std::vector<int> triangles;
    int x = fposx;
    int y = fposy;
    // The step is in the loop header so that a clear bit still moves on one cell; the loop ends
    // early once no higher bit is set.
    for (int bit = 0; bit < 8 && (fmask >> bit) != 0; ++bit, x += faddx, y += faddy) {
        if (!((fmask >> bit) & 1)) {
            continue;
        }
        const Vector2 g = RoomUtility::GetBlockSize(float(x), float(y));
        // Index of this diamond's first corner: 0 for the first one drawn, 4 for the second, as
        // clear bits add no vertices.
        const int q = int(verts.size());
        verts.push_back({-g.x, g.y, 0});
        verts.push_back({-(0.5f + g.x), 0.25f + g.y, 0});
        verts.push_back({-g.x, 0.5f + g.y, 0});
        verts.push_back({0.5f - g.x, 0.25f + g.y, 0});
        triangles.insert(triangles.end(), {q, q + 1, q + 3, q + 1, q + 2, q + 3});
    }
    const auto mesh = MakeRef<Mesh>();
    mesh->SetColors(std::vector<Color>(verts.size(), Color::White()));
    mesh->SetPositions(verts);
    mesh->SetIndices(triangles);
    node->AddComponent<MeshFilter>()->SetMesh(mesh);
    const auto renderer = node->AddComponent<MeshRenderer>();
    renderer->SetMaterial(RoomHitMark::MakeMarkMaterial(CHARA_HIT_COLOR, CHARA_HIT_QUEUE));
    renderer->SetSortingOrder(0);
}

void RoomObjectModel::DestroyCharaHit(int fpoint) {
    if (const auto node = RoomUtility::FindTransform(m_Obj, "CharaHitView" + std::to_string(fpoint), FIND_COUNT_S)) {
        node->Destroy();
    }
}

// Walks the ring of cells just outside the footprint, one mask a side, each starting at a corner:
// (-1, -1), (SX, -1), (SX, SY), (-1, SY). With SX 2, bit 3 of m_Up and bit 0 of m_Left both mean
// the corner (2, -1). The bit order must match IsInRange, or the cells shown would differ from
// those accepted.
void RoomObjectModel::DrawCharaHitView(bool factive) {
    if (!factive) {
        for (int n = 0; n < 4; ++n) {
            DestroyCharaHit(n);
        }
        return;
    }
    int SX = m_BlockData->SizeX();
    int SY = m_BlockData->SizeY();
    // The block holds the turned sizes while the masks belong to the unturned footprint, so the
    // sizes are exchanged back.
    if (m_Dir == eDir::R) {
        std::swap(SX, SY);
    }
    CreateCharaHitView(m_HitActionDir.m_Up, -1, -1, 1, 0, 0);
    CreateCharaHitView(m_HitActionDir.m_Left, SX, -1, 0, 1, 1);
    CreateCharaHitView(m_HitActionDir.m_Down, SX, SY, -1, 0, 2);
    CreateCharaHitView(m_HitActionDir.m_Right, -1, SY, 0, -1, 3);
}
