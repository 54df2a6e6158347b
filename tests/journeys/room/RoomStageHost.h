#pragma once

#include "room/builder/RoomBuilder.h"
#include "room/scene/IRoomScene.h"
#include "room/scene/IRoomServices.h"

class Camera;

/// Stands in for the room scene on the room's test stage: it answers the builder as the scene would, carries out the
/// edit command, keeps the camera still while a piece is dragged, and its three buttons turn, place or put back the
/// piece being moved.
class RoomStageHost final : public IRoomScene, public IRoomUI, public IRoomServices {
public:
    /// On the stage that has loaded.
    explicit RoomStageHost(const Handle<Node>& stage);
    ~RoomStageHost();

    const Handle<RoomBuilder>& Builder() const { return m_Builder; }
    /// The point on the screen of a room cell's centre on the main floor.
    Vector2 CellOnScreen(float x, float y) const;
    /// The point on the screen of a piece's middle.
    Vector2 PieceOnScreen(const IRoomObjectControll& piece) const;

    // The room scene.
    bool IsIdleStep() const override { return m_Builder && m_Builder->Mode() == RoomBuilder::eMode::Main; }
    IRoomUI* RoomUI() const override { return const_cast<RoomStageHost*>(this); }
    bool IsBuyStep() const override { return false; }
    int editingObjNum() const override { return 0; }
    int editingObjMax() const override { return 1; }
    void AddEditingObjNum() override {}
    void OnResultBuy() override {}
    void MarkShopRefresh() override {}
    void RequestBuySet(eRoomObjectCategory, int, int, BuyResult callback, RoomBuilder&) override { callback({}); }
    bool CheckRaycast() const override { return true; }

    // Its network runner, field map and event commands: all at hand at once.
    void SetUpNetwork(const Handle<Node>&, int64_t) override {}
    bool IsNetworkSetUp() const override { return true; }
    void SendRoomCommand(int64_t, eRoomCmd, int64_t, Callback<> done) override { done(); }
    void CheckWakeUpObject(const Handle<Node>&) override {}
    bool IsFieldSetUp() const override { return true; }
    void ReleaseFieldStore() override {}
    /// The residents' tables are loaded as the room scene loads them.
    void StartCharaTables() override;
    bool IsCharaTablesSetUp() const override;
    void ReleaseCharaTables() override;

private:
    Handle<RoomBuilder> m_Builder;
    Handle<Camera> m_Camera;
    Handle<Node> m_EditWindow;
};
