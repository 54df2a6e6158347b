/*
 * Runs a room builder on a test stage without the real room scene. The constructor finds the
 * builder, camera and edit window, registers the host as the room's services and supplies an empty
 * character manager, and only then becomes the builder's owner. From there builder events drive
 * the camera lock and the edit window, while the buttons send requests back to the builder. The
 * destructor clears the two global registrations, and two helpers turn room positions into screen
 * points.
 */
#include "journeys/room/RoomStageHost.h"

#include "platform/render/Camera.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/camera/RoomGameCamera.h"
#include "room/chara/IRoomCharaManager.h"
#include "room/event/IRoomEventCommand.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomHitObject.h"
#include "room/scene/IMainComCommand.h"
#include "room/script/RoomActionDataPakage.h"
#include "ui/framework/CustomButton.h"

namespace {

/// The room's characters are made elsewhere: the stage's room has nobody in it.
class RoomStageNobody : public IRoomCharaManager {
    COMPONENT(RoomStageNobody, IRoomCharaManager);

public:
    // The readiness queries answer true at once, so code that waits on them goes on with no
    // character loaded.
    bool IsAcitveResource() const override { return true; }
    void SetUpRoomCharacter() override {}
    bool IsBuild() const override { return true; }
    void ResetState() override {}
    void AbortAllCharaObjEventMode(Vector2, Vector2) override {}
    void RefreshCharaCall() override {}
    void DeleteChara() override {}
    bool IsCompleteDestory() const override { return true; }
    void BackLinkManager() override {}
};

} // namespace

FIELDS(RoomStageNobody);

// Starts both tables together; IsCharaTablesSetUp holds only once both are ready, and
// ReleaseCharaTables lets go of both.
void RoomStageHost::StartCharaTables() {
    RoomAnimePlay::DatabaseSetUp();
    RoomActionDataPakage::ReadPakage();
}

bool RoomStageHost::IsCharaTablesSetUp() const {
    return RoomAnimePlay::IsSetUp() && RoomActionDataPakage::IsSetUp();
}

void RoomStageHost::ReleaseCharaTables() {
    RoomAnimePlay::DatabaseRelease();
    RoomActionDataPakage::DataRelease();
}

RoomStageHost::RoomStageHost(const Handle<Node>& stage)
    : m_Builder(stage->FindDescendant("Room")->GetComponent<RoomBuilder>()),
      m_Camera(stage->FindDescendant("RoomCamera")->GetComponent<Camera>()),
      m_EditWindow(stage->FindDescendant("EditWindow")) {
    IRoomServices::Set(this);
    IRoomCharaManager::SetLinkUp([](const Handle<Node>& node, RoomBuilderBase&, int64_t, bool) {
        return Handle<IRoomCharaManager>(node->AddComponent<RoomStageNobody>());
    });
    m_Builder->SetOwner(this);
    // The room scene frames a room of one floor so: the floor, its walls and a little of the window around them.
    m_Builder->GetRoomCamera()->SetMoveRange({-4.5f, -0.5f, 9, 6.5f});
    // This handler and those below hold a bare this, so the host has to live as long as the
    // builder and the buttons can call them.
    m_Builder->OnEventSend = Unowned([this](const Ref<IMainComCommand>& cmd) {
        // The scene moves the piece that a long press chose.
        if (cmd->GetHashCode() == ToInt(eRoomComClassID::MoveEditMode)) {
            m_Builder->RequestEditMode(false);
            m_EditWindow->SetActive(true);
        }
    });
    // The two drag handlers belong together: without the second the camera would stay locked after
    // the first drag.
    m_Builder->OnObjectDragStart.Add(Unowned([this] { m_Builder->GetRoomCamera()->SetIsControllable(false); }));
    m_Builder->OnObjectDragEnd.Add(Unowned([this] { m_Builder->GetRoomCamera()->SetIsControllable(true); }));
    // The edit window shows while a piece is being moved.
    m_EditWindow->SetActive(false);
    const Handle<Node> buttons = stage->FindDescendant("Buttons");
    buttons->FindDescendant("Flip")->GetComponent<CustomButton>()->AddListerner(
        Unowned([this] { m_Builder->RequestFlip(); }));
    buttons->FindDescendant("Place")->GetComponent<CustomButton>()->AddListerner(
        Unowned([this] { m_Builder->RequestPlacement(); }));
    buttons->FindDescendant("Cancel")->GetComponent<CustomButton>()->AddListerner(
        Unowned([this] { m_Builder->RequestCancelEditMode(); }));
}

RoomStageHost::~RoomStageHost() {
    IRoomCharaManager::SetLinkUp({});
    // A later host may have registered itself by now, and its registration has to stay.
    if (IRoomServices::Current() == this) {
        IRoomServices::Set(nullptr);
    }
}

// Fractions are cut off, so (2.7, 3) finds the tile of cell 2, 3. A tile counts only with a
// RoomHitObject and on the OneFloor layer; if none matches, the result is a default Vector2, which
// does not tell the caller that the cell is missing.
Vector2 RoomStageHost::CellOnScreen(float x, float y) const {
    const IRoomFloorManager* floor = m_Builder->GetFloorManager(0);
    for (const Handle<Node>& tile : floor->TilingFloors()) {
        const auto cell = tile->GetComponent<RoomHitObject>();
        if (cell && cell->m_GridX == int(x) && cell->m_GridY == int(y) &&
            tile->Layer() == Layers::IndexOf("OneFloor")) {
            return m_Camera->WorldToScreenPoint(tile->Position()).XY();
        }
    }
    return {};
}

// Aims at the piece's Hit child where it has one, otherwise at its root node.
Vector2 RoomStageHost::PieceOnScreen(const IRoomObjectControll& piece) const {
    const Handle<Node> hit = piece.GetNode()->FindDescendant("Hit");
    return m_Camera->WorldToScreenPoint((hit ? hit : piece.GetNode())->Position()).XY();
}
