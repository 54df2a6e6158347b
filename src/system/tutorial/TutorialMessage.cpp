/*
 * Shows and places the parts of the tutorial guide, and lifts chosen controls above its dark
 * cover. Open combines the cover with a message whose text and corner come from a database row;
 * the arrow and trace are switched on and placed by separate calls. ShowPart also wakes the shared
 * body, so showing one part is enough to make the guide active. TutorialTarget reads the cover's
 * sorting order to put its own node one step higher.
 */
#include "system/tutorial/TutorialMessage.h"

#include "data/master/DatabaseManager.h"
#include "data/master/tables/TutorialMessageListDB.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"

FIELDS(TutorialMessage, m_Body, m_DarkObj, m_MessageObj, m_ArrowObj, m_MessageText, m_TraceObj);
REQUIRED(TutorialMessage, m_Body, m_DarkObj, m_MessageObj, m_ArrowObj, m_MessageText, m_TraceObj);

FIELDS(TutorialTarget, m_Enable);

namespace {

/// By eMessagePosition.
constexpr std::array<Vector2, 4> CORNERS{{{1, 1}, {1, 0}, {0, 1}, {0, 0}}};
/// By eArrowDirection. Unturned, the arrow points to the right.
constexpr std::array<float, 4> ARROW_DEGREES{45, -45, 135, -135};

} // namespace

void TutorialMessage::Open(eTutorialMessageListDB messageID) {
    SetEnableDark(true);
    SetEnableMessage(true);
    SetMessage(messageID);
    SetEnableArrow(false);
}

void TutorialMessage::Clear() {
    // Has to come before the loop: it goes through ShowPart, which switches m_Body on, and the
    // loop then switches it off.
    SetEnableDark(false);
    for (const Handle<Node>& part : {m_MessageObj, m_ArrowObj, m_TraceObj, m_Body}) {
        part->SetActive(false);
    }
}

void TutorialMessage::SetMessage(eTutorialMessageListDB messageID) {
    const auto& row =
        TutorialMessageListDB_Ext::GetParam(DatabaseManager::Current().GetTutorialMessageListDB(), messageID);
    SetMessage(row.m_Text);
    SetMessagePosition(row.m_Position);
}

void TutorialMessage::SetMessage(const std::string& text) {
    m_MessageText->SetText(text);
}

void TutorialMessage::SetMessagePosition(eMessagePosition pos) {
    // A position outside the table leaves the message where it was.
    if (!HasIndex(CORNERS, ToInt(pos))) {
        return;
    }
    const Vector2 corner = CORNERS[ToInt(pos)];
    m_MessageObj->SetAnchors(corner, corner);
    m_MessageObj->SetPivot(corner);
    // The offset points inward from the corner: for {1, 0} it is (1 - 2, 1 - 0) * 64 = (-64, 64).
    m_MessageObj->SetAnchoredPosition((Vector2(1, 1) - corner * 2) * MESSAGE_OFFSET);
}

void TutorialMessage::ShowPart(const Handle<Node>& part, bool flg) {
    m_Body->SetActive(true);
    part->SetActive(flg);
}

void TutorialMessage::SetEnableDark(bool flg, float alpha, bool raycastTarget) {
    ShowPart(m_DarkObj, flg);
    const auto cover = m_DarkObj->GetComponent<Image>();
    if (!cover) {
        return;
    }
    Color color = cover->GetColor();
    // The cover's own alpha is read once, before it is first overwritten. With 0.8, a share of 0.5
    // gives 0.4, and a later share of 1 gives 0.8 again instead of staying at 0.4.
    if (m_DardDefaultAlpha < 0) {
        m_DardDefaultAlpha = color.a;
    }
    color.a = m_DardDefaultAlpha * alpha;
    cover->SetColor(color);
    cover->SetRaycastTarget(raycastTarget);
}

int TutorialMessage::GetDarkCanvasSortingOrder() const {
    const auto canvas = m_DarkObj->Parent()->GetComponent<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

// Goes from the world to the screen by the main camera, then to the arrow's parent by the
// interface camera. If the second step gives no point, the arrow stays where it is.
void TutorialMessage::SetArrowWorldPosition(Vector3 point) {
    const Vector2 onScreen = RectUtility::WorldToScreen(point, Camera::Main());
    if (const auto local = RectUtility::ScreenToLocal(m_ArrowObj->Parent(), onScreen, GameSystem::Inst()->UICamera())) {
        m_ArrowObj->SetLocalPosition({local->x, local->y, 0});
    }
}

void TutorialMessage::SetArrowOffset(const Handle<Node>& obj, Vector3 offset) {
    SetArrowPosition(obj->Position());
    // The offset is added in the parent's local space, after the arrow was put on the node's
    // position.
    m_ArrowObj->SetLocalPosition(m_ArrowObj->LocalPosition() + offset);
}

void TutorialMessage::SetArrowDirection(eArrowDirection direction) {
    const int index = ToInt(direction);
    // An unknown direction gives 0 degrees, so the arrow points right.
    m_ArrowObj->SetLocalEulerAngles({0, 0, HasIndex(ARROW_DEGREES, index) ? ARROW_DEGREES[index] : 0});
}

void TutorialMessage::SetTracePosition(Vector2 startPos, Vector2 endPos) {
    // The trace is put on the end point only to read its anchored x, then on the start, where it
    // stays. With x at 400 and then 100, the width is 300.
    m_TraceObj->SetPosition({endPos.x, endPos.y, 0});
    const float end = m_TraceObj->AnchoredPosition().x;
    m_TraceObj->SetPosition({startPos.x, startPos.y, 0});
    SetTraceWidth(end - m_TraceObj->AnchoredPosition().x);
}

void TutorialMessage::SetTracePositionOffset(const Handle<Node>& obj, Vector2 offset, Vector2 move) {
    m_TraceObj->SetPosition(obj->Position());
    m_TraceObj->SetAnchoredPosition(m_TraceObj->AnchoredPosition() + offset);
    SetTraceWidth(move.x);
}

void TutorialMessage::SetTraceWidth(float width) {
    m_TraceObj->SetSizeDelta({width, m_TraceObj->SizeDelta().y});
    const Vector3 place = m_TraceObj->LocalPosition();
    // Sets the local depth to 0, which placing by world position may have changed.
    m_TraceObj->SetLocalPosition({place.x, place.y, 0});
}

void TutorialTarget::Update() {
    // The canvas is attached or detached only when the wish differs from the present state, not in
    // every frame.
    if (m_Enable == m_IsAttached) {
        return;
    }
    m_IsAttached = m_Enable;
    if (m_Enable) {
        const int cover = GameSystem::Inst()->GetTutorialMessage()->GetDarkCanvasSortingOrder();
        // With the cover at order 10, the control gets 11. The order is read when the target is
        // switched on and not followed afterwards.
        UIUtility::AttachCanvasForChangeRenderOrder(GetNode(), cover + 1, true);
    } else {
        UIUtility::DetachCanvasForChangeRenderOrder(GetNode(), true);
    }
}
