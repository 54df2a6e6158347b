/*
 * Keeps a download screen's widgets, its step and its slide loading together. The owner calls
 * Setup, PlayIn, then PlayOut, and polls IsMenuEnd, which turns true after the slides have been
 * released.
 */
#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class DownloadImageItemData;
class Image;
class InfiniteScroll;
class ResourceRequest;
class Text;
class UIGroup;

/// The download's progress, under a slide show or over the prologue movie.
class DownloadUI : public MenuUIBase {
    COMPONENT(DownloadUI, MenuUIBase);

public:
    // The order matters: ChangeStep compares against Unload to decide whether the node's
    // visibility is touched.
    enum class eStep { Hide, In, Idle, Out, Unload, End };

    static constexpr int SPRITE_MAX = 4;

    void Setup(bool isPlayMovie);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void ChangeStep(eStep step);

    /// The slides that have loaded; -1 over the movie.
    int GetLoadedSprNum() const { return m_LoadIdx; }
    /// 0 to 1.
    void UpdateDownloadStatus(float progress);
    void SetDLSizeChecking(bool isChecking);
    static std::string GetDLSizeCheckingString(int index);
    /// Over the movie, shows the progress for a while.
    void TouchDisplay();

private:
    void Update() override;
    void LoadSlides();
    void AnimateCheckingText();
    void UnloadSlides();
    bool AreAnimsEnded() const;
    Routine HideAfterAWhile();

    std::vector<Handle<AnimUIPlayer>> m_AnimList;
    Handle<UIGroup> m_MainGroup;
    Handle<Node> m_BG;
    Handle<Node> m_MovieObject;
    Handle<Node> m_InvisibleOnPlayMoive;
    Handle<Node> m_VisibleOnPlayMovie;
    Handle<InfiniteScroll> m_Scroll;
    Handle<Image> m_Gauge;
    Handle<Text> m_Text;

    eStep m_Step = eStep::Hide;
    bool m_IsPlayMovie = false;
    // Below the valid range until the first report, so that this report is drawn.
    float m_Progress = -1;
    std::vector<Ref<DownloadImageItemData>> m_ItemList;
    // Set while a slide is loading, and null between loads.
    Ref<ResourceRequest> m_ResReq;
    // Index of the next slide to load, which equals the number already loaded.
    int m_LoadIdx = -1;
    RoutineHandle m_HideTimer;
    float m_DLSizeCheckCounter = 0;
    bool m_IsDLSizeChecking = false;
};
