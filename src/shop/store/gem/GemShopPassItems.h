#pragma once

// The GemShopPassItems family: GemShopPassItem and GemShopRegularPassItem.

#include "shop/store/gem/GemShopItem.h"

class Image;
class Sprite;
class Text;

class GemShopPassItemData : public GemShopItemData {
public:
    GemShopPassItemData(const Ref<Store::Product>& product, Callback<int> onClick, Handle<GemShopCommon> gemShopCommon);

    /// What it grants on purchase and on each day.
    std::string m_GrantsText;
    /// The player holds it.
    bool m_SoldOut;
};

/// The cell of an event's pass.
class GemShopPassItem : public GemShopItem {
    COMPONENT(GemShopPassItem, GemShopItem);

public:
    void ApplyData() override;
    void Destroy() override;
    // No sprite hides the picture.
    void ReplaceStoreBG(const Ref<Sprite>& sprite);
    void ReplaceBanner(const Ref<Sprite>& sprite);

private:
    Handle<Text> m_ProductName;
    Handle<Text> m_ProductName2;
    Handle<Text> m_PurchaseLabel;
    Handle<Text> m_Price;
    /// Until when the player's pass runs, and how long it is still sold.
    Handle<Text> m_Expired;
    Handle<Text> m_ExpiredDay;
    Handle<Node> m_ExpiredBG;
    Handle<Node> m_StampBG;
    Handle<Image> m_StoreBG;
    Handle<Image> m_Banner;
};

class GemShopRegularPassItemData : public GemShopItemData {
public:
    GemShopRegularPassItemData(const Ref<Store::Product>& product, Callback<int> onClick,
                               Handle<GemShopCommon> gemShopCommon);

    // Until when it runs, and how long until it can be renewed. Each is empty once that time has passed.
    std::string m_ExpiredAt;
    std::string m_ReloadAt;
    bool m_SoldOut;
};

/// The cell of a regular pass.
class GemShopRegularPassItem : public GemShopItem {
    COMPONENT(GemShopRegularPassItem, GemShopItem);

public:
    void ApplyData() override;
    void Destroy() override;
    void ReplaceBanner(const Ref<Sprite>& sprite);

private:
    Handle<Image> m_ProductImage;
    /// By pass type.
    std::vector<Ref<Sprite>> m_SpriteTable;
    Handle<Text> m_ProductName;
    Handle<Text> m_ProductName2;
    Handle<Text> m_ProductText;
    Handle<Text> m_WariningText;
    Handle<Text> m_Price;
    Handle<Text> m_Expired;
    Handle<Text> m_ReloadRemaining;
    Handle<Node> m_StampBG;
    std::vector<Handle<Node>> m_WhiteMask;
    Handle<Node> m_BalloonObj;
    Handle<Image> m_BalloonImage;
};
