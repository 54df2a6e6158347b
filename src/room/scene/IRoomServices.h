#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Handle.h"

class Node;

/// The room commands that send the room's placements or a sale.
enum class eRoomCmd { BuyObj, BuySetObj, AddBuildIn, ChangePlacement, DelPlacement, SaleObject, CallEvt };

/// What the room builder needs of the room scene's network runner and of the field map; the room scene provides them,
/// and a test may stand in.
class IRoomServices {
public:
    static IRoomServices* Current();
    static void Set(IRoomServices* services);

    /// Starts the room's network runner for that player's room.
    virtual void SetUpNetwork(const Handle<Node>& node, int64_t playerId) = 0;
    virtual bool IsNetworkSetUp() const = 0;
    /// Queues one command for the room of that managed id (or for the piece, for a sale).
    virtual void SendRoomCommand(int64_t manageID, eRoomCmd cmd, int64_t key, Callback<> done) = 0;
    /// The field map of the characters' schedules.
    virtual void CheckWakeUpObject(const Handle<Node>& node) = 0;
    virtual bool IsFieldSetUp() const = 0;
    virtual void ReleaseFieldStore() = 0;
    /// The characters' action scripts and animation table.
    virtual void StartCharaTables() = 0;
    virtual bool IsCharaTablesSetUp() const = 0;
    virtual void ReleaseCharaTables() = 0;

protected:
    ~IRoomServices() = default;
};
