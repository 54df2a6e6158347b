#pragma once

class Camera;
class ResourcePrefetch;
class UIBackGroundHandler;

/// The full-screen pictures behind the screens, one on each of four layers. The old picture of a layer stays until the
/// new one has appeared over it.
class UIBackGroundManager : public Component {
    COMPONENT(UIBackGroundManager, Component);

public:
    enum class eBackGroundOrderID { Low, OverlayUI, OverlayUI1, OverlayUI2, Num };
    enum class eBGResourceType { BackGround, ADVBackGround };
    enum class eBackGroundID { Common, Shop, Trade, Weapon, Build, Summon, Training, Quest, Menu };

    static constexpr int BG_INST_NUM = 4;

    void Setup();
    void Open(eBackGroundOrderID layer, eBackGroundID bgID, bool fade) { Change(layer, bgID, fade); }
    void Open(eBackGroundOrderID layer, const std::string& fileName, bool fade) {
        Change(layer, eBGResourceType::BackGround, fileName, fade);
    }
    void Change(eBackGroundOrderID layer, eBackGroundID bgID, bool fade);
    /// A menu background that is not installed is replaced by the built-in one.
    void Change(eBackGroundOrderID layer, eBGResourceType bgResType, std::string filePath, bool fade);
    /// Reads ahead on a worker the picture that Change would show for it, when that is a built-in one: Change loads
    /// such a picture in the frame that asks for it. Held while the result is; empty when there is nothing to read.
    static Ref<ResourcePrefetch> ReadAhead(eBackGroundID bgID);
    /// A picture that faded in fades out.
    void Close(eBackGroundOrderID layer);
    void Hide(eBackGroundOrderID layer) { SetShown(layer, false); }
    void Show(eBackGroundOrderID layer) { SetShown(layer, true); }
    /// Empty for a layer without a picture.
    Handle<UIBackGroundHandler> GetHandler(eBackGroundOrderID layer) const { return m_ActiveHandlers.at(ToInt(layer)); }
    bool IsLoadingAny() const;
    void Clear();

    // For the handlers.
    /// Closes every picture that has been replaced.
    void Flush();
    /// Takes a handler back.
    void Sink(const Handle<UIBackGroundHandler>& handler);

private:
    bool IsCurrent(const Handle<UIBackGroundHandler>& handler) const;
    Handle<UIBackGroundHandler> TakeHandler(eBackGroundOrderID layer);
    void SetShown(eBackGroundOrderID layer, bool isShown);

    Handle<UIBackGroundHandler> m_HandlerTemplate;
    Handle<Camera> m_UICamera;
    std::vector<Handle<UIBackGroundHandler>> m_EmptyHandlerList;
    /// Oldest first, with those that are still fading out.
    std::vector<Handle<UIBackGroundHandler>> m_ActiveHandlerList;
    /// By layer.
    std::array<Handle<UIBackGroundHandler>, ToInt(eBackGroundOrderID::Num)> m_ActiveHandlers;
};
