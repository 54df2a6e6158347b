#pragma once

#include "ui/framework/UIDefine.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

class Canvas;
class Image;
class SpriteHandler;
enum class CanvasMode;

/// One background picture on a canvas of its own. UIBackGroundManager lends it to a layer.
class UIBackGroundHandler : public Component {
    COMPONENT(UIBackGroundHandler, Component);

public:
    using eBGResourceType = UIBackGroundManager::eBGResourceType;
    using eBackGroundOrderID = UIBackGroundManager::eBackGroundOrderID;
    enum class eStep { Hide, Load, FadeIn, Idle, FadeOut };
    enum class eAnchor { Bottom, Middle, Top };

    /// For fading out too.
    static constexpr float FADEIN_TIME = 0.2f;

    void Setup(const Handle<UIBackGroundManager>& owner, const Handle<Camera>& camera);
    void Open(eBGResourceType bgResType, const std::string& filename, bool fade,
              UIDefine::eSortOrderTypeID sortorderID);
    void Close();
    /// Drops the picture and returns to the manager.
    void Destroy();

    /// False while its picture loads.
    bool IsAvailable() const;
    bool IsIdle() const { return m_Step == eStep::Idle; }
    bool IsActive() const { return m_IsActive; }
    void SetSortOrder(UIDefine::eSortOrderTypeID sortorderID, int offset);
    /// Which part of a picture that is higher than the screen is seen.
    void SetAnchor(eAnchor anchor);
    void ApplySprite();
    /// Turns it for a screen that is held upright.
    void RotateVertical(bool flag);
    void ToggleRotate() { RotateVertical(!m_IsRot); }
    void SetCamera(const Handle<Camera>& camera);
    void SetRenderMode(CanvasMode mode);

    bool Fade() const { return m_Fade; }
    const std::string& FilePath() const { return m_FileName; }
    eBGResourceType ResourceType() const { return m_BGResourceType; }
    eBackGroundOrderID BGOrderID() const { return m_BGOrderID; }
    void SetBGOrderID(eBackGroundOrderID layer) { m_BGOrderID = layer; }
    /// A picture that failed then counts as still loading. Every opening clears it.
    bool RetryOnError() const { return m_RetryOnError; }
    void SetRetryOnError(bool flag) { m_RetryOnError = flag; }

private:
    void Update() override;
    void OnLoaded();
    void SetAlpha(float alpha);
    /// True once it has arrived.
    bool FadeTowards(float alpha);

    Handle<Canvas> m_Canvas;
    Handle<Image> m_Image;
    Ref<SpriteHandler> m_SpriteHandler;
    eBGResourceType m_BGResourceType = eBGResourceType::BackGround;
    std::string m_FileName;
    eBackGroundOrderID m_BGOrderID = eBackGroundOrderID::Low;
    bool m_Fade = false;
    bool m_IsActive = false;
    Handle<UIBackGroundManager> m_Owner;
    eStep m_Step = eStep::Hide;
    Handle<Camera> m_DefaultCamera;
    bool m_IsDonePrepare = false;
    bool m_IsRot = false;
    bool m_RetryOnError = false;
};
