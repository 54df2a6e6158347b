/*
 * Keeps four picture handlers and lends them to the background layers. Setup fills
 * m_EmptyHandlerList. Change moves a handler to m_ActiveHandlerList, opens it and records it in
 * m_ActiveHandlers as the layer's current picture. The one before it stays on the active list
 * without being current, which is how Flush knows what to close when a handler reports that its
 * picture has appeared. Handlers come back through Sink, called from their Destroy. Closing can
 * therefore alter the active list, so the loops that close run over a copy.
 */
#include "ui/framework/overlays/UIBackGroundManager.h"

#include "assets/bundles/AssetbundleCache.h"
#include "assets/sprites/SpriteManager.h"
#include "platform/assets/Resources.h"
#include "platform/render/Camera.h"
#include "ui/framework/overlays/UIBackGroundHandler.h"

FIELDS(UIBackGroundManager, m_HandlerTemplate, m_UICamera);

namespace {

using enum UIDefine::eSortOrderTypeID;

/// By eBackGroundOrderID.
constexpr std::array SORT_ORDERS{BackGround_Low, BackGround_OverlayUI0, BackGround_OverlayUI1, BackGround_OverlayUI2};

/// By eBackGroundID.
constexpr std::array FileNames{"BG_Menu_Com_02_11", "BG_Menu_Com_02_01", "BG_Menu_Com_02_03",
                               "BG_Menu_Com_02_02", "BG_Menu_Com_02_04", "BG_Menu_Com_02_05",
                               "BG_Menu_Com_02_06", "BG_Menu_Com_01_00", "BG_Menu_Com_02_13"};

// Bundles are looked up in lower case: "BG_Menu_Com_02_13" becomes
// "texture/background/bg_menu_com_02_13.cuast".
bool IsInstalled(const std::string& fileName) {
    return AssetbundleCache::IsExist(Strings::ToLower("texture/background/" + fileName + ".cuast"));
}

/// The menu background shown for that name.
std::string Shown(const std::string& fileName) {
    return IsInstalled(fileName) ? fileName : FileNames[ToInt(UIBackGroundManager::eBackGroundID::Menu)];
}

} // namespace

void UIBackGroundManager::Setup() {
    for (int i = 0; i < BG_INST_NUM; ++i) {
        const auto handler = Instantiate(m_HandlerTemplate, GetNode());
        handler->Setup(this, m_UICamera);
        m_EmptyHandlerList.push_back(handler);
    }
}

void UIBackGroundManager::Change(eBackGroundOrderID layer, eBackGroundID bgID, bool fade) {
    Change(layer, eBGResourceType::BackGround, FileNames.at(ToInt(bgID)), fade);
}

Ref<ResourcePrefetch> UIBackGroundManager::ReadAhead(eBackGroundID bgID) {
    // Uses the same replacement as Change, so that the picture read is the one that will be shown.
    return SpriteManager::ReadBackGroundAhead(Shown(FileNames.at(ToInt(bgID))));
}

void UIBackGroundManager::Change(eBackGroundOrderID layer, eBGResourceType bgResType, std::string filePath, bool fade) {
    const auto current = GetHandler(layer);
    // FilePath is the name after replacement, so a missing picture asked for again does not match
    // and goes on to the test below. For a match, `fade` is ignored.
    if (current && current->ResourceType() == bgResType && current->FilePath() == filePath) {
        return;
    }
    // Tested after the same picture, so that a picture asked for again is looked for again.
    if (bgResType == eBGResourceType::BackGround) {
        filePath = Shown(filePath);
    }
    const auto handler = TakeHandler(layer);
    m_ActiveHandlerList.push_back(handler);
    // A handler from the pool still carries the layer of its last use, and IsCurrent goes by that.
    handler->SetBGOrderID(layer);
    handler->Open(bgResType, filePath, fade, SORT_ORDERS.at(ToInt(layer)));
    handler->SetAnchor(UIBackGroundHandler::eAnchor::Middle);
    // From here the layer's earlier picture is no longer current, but it stays visible until it is
    // closed.
    m_ActiveHandlers[ToInt(layer)] = handler;
}

// Example: one layer has a picture and another has been changed three times while loading, which
// uses all four handlers. The next Change then destroys the first of that layer's three.
Handle<UIBackGroundHandler> UIBackGroundManager::TakeHandler(eBackGroundOrderID layer) {
    if (m_EmptyHandlerList.empty()) {
        // The oldest replaced picture makes room. Without one every layer has its own, and this layer's goes.
        const auto replaced = FindFirst(m_ActiveHandlerList, [this](const auto& used) { return !IsCurrent(used); });
        (replaced ? replaced : GetHandler(layer))->Destroy();
    }
    // Destroy has called Sink before it returned, so there is an entry again.
    const auto handler = m_EmptyHandlerList.at(0);
    m_EmptyHandlerList.erase(m_EmptyHandlerList.begin());
    return handler;
}

void UIBackGroundManager::Close(eBackGroundOrderID layer) {
    // Emptied first, so that a picture opened here during the fade out gets the slot, and the old
    // handler's late Sink leaves it alone.
    m_ActiveHandlers.at(ToInt(layer)) = nullptr;
    // With it goes a picture that it was about to replace, which nothing else would take away.
    for (const auto& handler : std::vector(m_ActiveHandlerList)) {
        if (handler->BGOrderID() == layer) {
            handler->Close();
        }
    }
}

void UIBackGroundManager::SetShown(eBackGroundOrderID layer, bool isShown) {
    if (const auto handler = GetHandler(layer)) {
        // Only the node is switched. A hidden picture keeps its handler and its layer, but its
        // steps rest until it is shown.
        handler->GetNode()->SetActive(isShown);
    }
}

bool UIBackGroundManager::IsLoadingAny() const {
    return std::ranges::any_of(m_ActiveHandlerList, [](const auto& handler) { return !handler->IsAvailable(); });
}

void UIBackGroundManager::Clear() {
    for (const auto& handler : std::vector(m_ActiveHandlerList)) {
        handler->Destroy();
        // Destroy does this only for a handler whose Open went through. One that Open turned away
        // is taken back here.
        Sink(handler);
    }
}

bool UIBackGroundManager::IsCurrent(const Handle<UIBackGroundHandler>& handler) const {
    return GetHandler(handler->BGOrderID()) == handler;
}

void UIBackGroundManager::Flush() {
    for (const auto& handler : std::vector(m_ActiveHandlerList)) {
        if (!IsCurrent(handler)) {
            handler->Close();
        }
    }
}

void UIBackGroundManager::Sink(const Handle<UIBackGroundHandler>& handler) {
    // A replaced handler that returns late must not empty the slot of its successor.
    if (IsCurrent(handler)) {
        m_ActiveHandlers[ToInt(handler->BGOrderID())] = nullptr;
    }
    // The handler joins the empty list only if it was active, so a second Sink cannot enter it
    // twice and lend it to two layers.
    if (RemoveFirst(m_ActiveHandlerList, handler)) {
        m_EmptyHandlerList.push_back(handler);
    }
}
