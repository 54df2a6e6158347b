/*
 * Loads the pictures of the passes and gives them to the cells that ask for them. Setup starts two
 * bundles, and Update drives them along with the event banner loader until their sprites can be
 * used. A request joins a waiting list with its picture id and is served at once if its source is
 * ready, otherwise from Update_OnIdle. After UnloadResource, Update goes on running until
 * IsCompleteUnload is true.
 */
#include "shop/store/gem/GemShopCommon.h"

#include "assets/ABResourceLoader.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "platform/render/Sprite.h"
#include "shop/store/gem/GemShopPassItems.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/info/EventBannerLoader.h"

namespace {

constexpr const char* EVENT_PASS_BG_PATH = "texture/store.cuast";
constexpr const char* REGULAR_PASS_BANNER_PATH = "texture/storebanner.cuast";

EventBannerLoader& EventBanners() {
    return *GameSystem::Inst()->EventBannerLoad();
}

/// Empties the list, and serves those of its cells that still exist.
template <class Waiting, class Serve>
void ServeAll(Waiting& waiting, Serve serve) {
    // The list is swapped out before the loop, so a request added while a cell is being served
    // lands in the emptied list and cannot upset the iteration.
    for (const auto& [cell, id] : std::exchange(waiting, {})) {
        if (cell) {
            serve(*cell, id);
        }
    }
}

} // namespace

void GemShopCommon::PictureBundle::Load(const std::string& path) {
    // Unload leaves this flag as it was, so a new load resets it to keep cells waiting for the new
    // sprites.
    m_HasEnded = false;
    m_Loader = MakeRef<ABResourceLoader>();
    m_ResourceHandler = m_Loader->Load(path);
}

void GemShopCommon::PictureBundle::Update() {
    // Comes before the early return, so the loader still gets its updates after the sprites are in
    // and after Unload has dropped the handler.
    if (m_Loader) {
        m_Loader->Update();
    }
    if (m_HasEnded || !m_ResourceHandler || !m_ResourceHandler->IsDone()) {
        return;
    }
    // From now on the early return applies. Without it each frame would append the same sprites
    // again.
    m_HasEnded = true;
    for (const Ref<Asset>& object : m_ResourceHandler->Objs()) {
        if (const Ref<Sprite> sprite = AssetAs<Sprite>(object)) {
            m_Sprites.push_back(sprite);
        }
    }
}

void GemShopCommon::PictureBundle::Unload() {
    m_Sprites.clear();
    // Emptying the member makes a second Unload return early and keeps Update from collecting
    // sprites of a load that was still under way.
    const Ref<ABResourceObjectHandler> handler = std::exchange(m_ResourceHandler, nullptr);
    if (!handler) {
        return;
    }
    // So that the next visit tries it again.
    if (handler->IsError()) {
        CorvelResourceManager::ClearError(handler->Path());
    }
    handler->Destroy();
    m_Loader->UnloadAll();
}

bool GemShopCommon::PictureBundle::IsCompleteUnload() const {
    // A bundle that was never loaded has no loader and counts as unloaded, so nobody waits for it.
    return !m_Loader || m_Loader->IsCompleteUnloadAll();
}

Ref<Sprite> GemShopCommon::PictureBundle::Find(const std::string& name) const {
    return FindFirst(m_Sprites, [&](const Ref<Sprite>& sprite) { return sprite->Name() == name; });
}

void GemShopCommon::Setup() {
    m_EventPassBGs.Load(EVENT_PASS_BG_PATH);
    m_RegularPassBanners.Load(REGULAR_PASS_BANNER_PATH);
}

void GemShopCommon::Update() {
    m_EventPassBGs.Update();
    m_RegularPassBanners.Update();
    // This loader belongs to the game system, so it may be prepared already, and UnloadResource
    // does not touch it.
    if (!EventBanners().IsDonePrepare()) {
        EventBanners().UpdatePrepare();
    }
}

void GemShopCommon::Update_OnIdle(eCategory category) {
    if (category == eCategory::Event) {
        HandOutEventPassPictures();
    } else if (category == eCategory::Regular) {
        HandOutRegularPassPictures();
        // Runs in every idle frame of this category while the banner is available, so the receiver
        // gets the same sprite repeatedly.
        if (m_RegularPassHelpBanner && m_RegularPassHelpBanner->IsAvailable()) {
            ReceiveRegularPassHelpBannerCallback(m_RegularPassHelpBanner->Obj());
        }
    }
}

void GemShopCommon::HandOutEventPassPictures() {
    // Ended includes failed: the waiting cells are then served too, with no sprite to find,
    // instead of waiting on.
    if (m_EventPassBGs.HasEnded()) {
        ServeAll(m_ReplaceEventPassBGList,
                 [&](auto& cell, const auto& id) { cell.ReplaceStoreBG(GetEventPassBG(id)); });
    }
    // Banners need a successful preparation. Until then their cells stay queued, or are dropped by
    // ClearReplaceList.
    if (EventBanners().IsSuccessPrepare()) {
        ServeAll(m_ReplaceEventPassBannerList,
                 [](auto& cell, const auto& id) { cell.ReplaceBanner(EventBanners().GetSprite(id)); });
    }
}

void GemShopCommon::HandOutRegularPassPictures() {
    if (m_RegularPassBanners.HasEnded()) {
        ServeAll(m_ReplaceRegularPassBannerList,
                 [&](auto& cell, const auto& id) { cell.ReplaceBanner(GetRegularPassBanner(id)); });
    }
}

void GemShopCommon::UnloadResource() {
    m_EventPassBGs.Unload();
    m_RegularPassBanners.Unload();
    UnloadRegularPassHelpBanner();
}

bool GemShopCommon::IsCompleteUnload() const {
    return m_EventPassBGs.IsCompleteUnload() && m_RegularPassBanners.IsCompleteUnload();
}

void GemShopCommon::ClearReplaceList() {
    m_ReplaceEventPassBGList.clear();
    m_ReplaceEventPassBannerList.clear();
    m_ReplaceRegularPassBannerList.clear();
}

void GemShopCommon::ReplaceEventPassBG(const Handle<GemShopPassItem>& item, const std::string& storeBGID) {
    // Queued even if the bundle is ready, so that one path serves both cases. The next call hands
    // the picture out immediately when it can.
    m_ReplaceEventPassBGList.emplace_back(item, storeBGID);
    HandOutEventPassPictures();
}

void GemShopCommon::ReplaceEventPassBanner(const Handle<GemShopPassItem>& item, const std::string& bannerID) {
    m_ReplaceEventPassBannerList.emplace_back(item, bannerID);
    HandOutEventPassPictures();
}

void GemShopCommon::ReplaceRegularPassBanner(const Handle<GemShopRegularPassItem>& item, const std::string& bannerID) {
    // An empty id or the keyword for no picture is never queued, and the cell is left as it is.
    if (IsValidRegularPassBannerID(bannerID)) {
        m_ReplaceRegularPassBannerList.emplace_back(item, bannerID);
        HandOutRegularPassPictures();
    }
}

bool GemShopCommon::IsValidRegularPassHelpBannerID(std::string_view id) {
    // "pass_01" is accepted, while "a/b" and "a.b" are not. The characters are taken as unsigned
    // because isalnum is undefined for negative values.
    return IsValidRegularPassBannerID(id) &&
           std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

void GemShopCommon::LoadRegularPassHelpBanner(const std::string& bannerName) {
    if (IsValidRegularPassHelpBannerID(bannerName)) {
        m_RegularPassHelpBanner = GameSystem::Inst()->SpriteMng()->LoadAsyncRegularPassHelpBanner(bannerName);
    }
}

void GemShopCommon::UnloadRegularPassHelpBanner() {
    // Clearing the member first makes a repeated call harmless. Without a game system the handler
    // is just released.
    if (const auto banner = std::exchange(m_RegularPassHelpBanner, nullptr); banner && GameSystem::Inst()) {
        GameSystem::Inst()->SpriteMng()->Unload(banner);
    }
}
