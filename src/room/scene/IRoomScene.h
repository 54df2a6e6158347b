#pragma once

#include "platform/core/Callback.h"
#include "room/RoomEnums.h"

class RoomBuilder;

/// What the room builder needs of the room screen.
class IRoomUI {
public:
    /// No window covers the room.
    virtual bool CheckRaycast() const = 0;
    /// While a character is carried the interface steps aside; `forceEnd` also ends a hide that the player asked for.
    virtual void StartUIHide() {}
    virtual void EndUIHide(bool forceEnd) {}
    /// The characters' member window is open.
    virtual bool IsOpenScheduleWindow() const { return false; }

protected:
    ~IRoomUI() = default;
};

/// What the room builder needs of the room scene that owns it.
class IRoomScene {
public:
    /// Managed ids of what was bought, or none when the purchase failed.
    using BuyResult = Callback<const std::optional<std::vector<int64_t>>&>;

    virtual bool IsIdleStep() const = 0;
    /// The room screen, none until it has loaded.
    virtual IRoomUI* RoomUI() const = 0;
    /// Newly bought pieces are being placed.
    virtual bool IsBuyStep() const = 0;
    /// Pieces placed so far in this batch, and the batch's size.
    virtual int editingObjNum() const = 0;
    virtual int editingObjMax() const = 0;
    virtual void AddEditingObjNum() = 0;
    virtual void OnResultBuy() = 0;
    /// The shop's list is fetched again.
    virtual void MarkShopRefresh() = 0;
    /// Buys `amount` pieces and sends the room's placements with the purchase.
    virtual void RequestBuySet(eRoomObjectCategory category, int objID, int amount, BuyResult callback,
                               RoomBuilder& builder) = 0;

protected:
    ~IRoomScene() = default;
};
