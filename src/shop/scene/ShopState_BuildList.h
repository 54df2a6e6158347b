#pragma once

// The furniture lists of the build shop: ShopState_BuildBuy (the shop's offer) and ShopState_BuildSale (the pieces
// in storage, for gold). Both run the room's furniture list screen, which buys and sells by itself, with no room.

#include "shop/scene/ShopScreenState.h"

class RoomObjShopList;
class RoomShopListUI;

/// What the two lists share: the screen, the offer it reads, and where they go once it has ended.
class ShopState_BuildList : public ShopScreenState {
public:
    explicit ShopState_BuildList(ShopMain& owner);

    void OnDispose() override { m_UI = nullptr; }
    void OnClickBackButton(bool /*isCallFromShortCut*/) override { GoToMenuEnd(); }

    void GoToMenuEnd();
    void OnClickButtonCallBack() { GoToMenuEnd(); }

protected:
    void UpdateMain() override;
    /// The screen once it is found; empty until then.
    Handle<RoomShopListUI> FindScreen();

    Handle<RoomShopListUI> m_UI;
    Ref<RoomObjShopList> m_RoomObjShopList;
};

/// The furniture on offer; the shopkeeper greets each time it opens.
class ShopState_BuildBuy : public ShopState_BuildList {
public:
    using ShopState_BuildList::ShopState_BuildList;

    int GetStateID() const override { return ShopMain::STATE_SHOP_BUILD_BUY; }

private:
    void UpdatePlayIn() override;
};

/// The stored furniture, to be sold.
class ShopState_BuildSale : public ShopState_BuildList {
public:
    using ShopState_BuildList::ShopState_BuildList;

    int GetStateID() const override { return ShopMain::STATE_SHOP_BUILD_SALE; }

private:
    void UpdatePlayIn() override;
};
