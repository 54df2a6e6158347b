#pragma once

#include "shop/store/StoreManager.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class GemShopPassItem;
class GemShopRegularPassItem;
class GemShopScrollView;
class Sprite;
class SpriteHandler;

/// What every screen that lists store products shares: the lists by category, the passes' pictures, the detail
/// window and the web pages.
class GemShopCommon : public Tracked {
public:
    enum class eCategory { Gem, Event, Regular, DirectSale, Exchange, Num };
    using ProductTypes = std::vector<StoreDefine::eProductType>;

    /// The server's word for no picture.
    static constexpr std::string_view IGNORE_KEYWORD = "None";

    /// Starts loading the pictures.
    void Setup();
    /// Every frame, also while it unloads.
    void Update();
    /// Every frame in which the screen is idle: hands the pictures that have arrived to the cells that wait.
    void Update_OnIdle(eCategory category);
    void UnloadResource();
    bool IsCompleteUnload() const;
    void Destroy() { ClearReplaceList(); }
    /// Before a list is rebuilt, so that no cell gets the picture of its former product.
    void ClearReplaceList();

    static ProductTypes TypesOf(eCategory category);
    static StoreManager::Products GetCurrentProduct(const ProductTypes& productTypeList);
    static bool ExistNewProduct(const ProductTypes& productTypeList);
    static bool ContainsCategory(const ProductTypes& productTypeList);
    static StoreDefine::eBadgeType GetBadgeType(const ProductTypes& productTypeList);
    static void ClientRestock();
    static void RefreshTemplateIndex(GemShopScrollView& scroll, eCategory category,
                                     const ProductTypes& productTypeList);
    void AddScrollItemData(GemShopScrollView& scrollView, eCategory category,
                           const StoreManager::Products& productList);

    // These give a cell its picture now, or once it is loaded.
    void ReplaceEventPassBG(const Handle<GemShopPassItem>& item, const std::string& storeBGID);
    void ReplaceEventPassBanner(const Handle<GemShopPassItem>& item, const std::string& bannerID);
    void ReplaceRegularPassBanner(const Handle<GemShopRegularPassItem>& item, const std::string& bannerID);
    Ref<Sprite> GetEventPassBG(const std::string& name) const { return m_EventPassBGs.Find(name); }
    Ref<Sprite> GetRegularPassBanner(const std::string& name) const { return m_RegularPassBanners.Find(name); }
    static bool IsValidRegularPassBannerID(std::string_view id) { return !id.empty() && id != IGNORE_KEYWORD; }
    /// The id becomes the name of a bundle, so it must also be a plain name.
    static bool IsValidRegularPassHelpBannerID(std::string_view id);
    void LoadRegularPassHelpBanner(const std::string& bannerName);
    void UnloadRegularPassHelpBanner();

    void OpenDetailWindow(int id);
    void OpenDetailWindow(const Ref<Store::Product>& product);
    /// The two legal notices, 0 and 1.
    static void OpenWebView(int idx);

    // For the screen to set.
    Callback<int> OnClickPurchase;
    Callback<const Ref<Store::Product>&> OnClickExchange;
    /// Title, message, the button's label, and whether a picture will follow.
    Callback<const std::string&, const std::string&, const std::string&, bool> OpenDetailWindowCallback;
    Callback<const Ref<Sprite>&> ReceiveRegularPassHelpBannerCallback;

private:
    /// The sprites of one bundle. One that fails to load ends without any.
    class PictureBundle {
    public:
        void Load(const std::string& path);
        void Update();
        void Unload();
        bool HasEnded() const { return m_HasEnded; }
        bool IsCompleteUnload() const;
        Ref<Sprite> Find(const std::string& name) const;

    private:
        Ref<ABResourceLoader> m_Loader;
        Ref<ABResourceObjectHandler> m_ResourceHandler;
        std::vector<Ref<Sprite>> m_Sprites;
        bool m_HasEnded = false;
    };

    template <class Cell>
    using WaitingCells = std::vector<std::pair<Handle<Cell>, std::string>>;

    void OnClickRecipeButtonCallBack(int id) { OnClickPurchase(id); }
    void OnClickExchangeButtonCallBack(const Ref<Store::Product>& product) { OnClickExchange(product); }
    void HandOutEventPassPictures();
    void HandOutRegularPassPictures();

    WaitingCells<GemShopPassItem> m_ReplaceEventPassBGList;
    WaitingCells<GemShopPassItem> m_ReplaceEventPassBannerList;
    WaitingCells<GemShopRegularPassItem> m_ReplaceRegularPassBannerList;
    PictureBundle m_EventPassBGs;
    PictureBundle m_RegularPassBanners;
    Ref<SpriteHandler> m_RegularPassHelpBanner;
};
