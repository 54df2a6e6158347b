#pragma once

#include "data/master/SceneInfo.h"
#include "ui/framework/UIGroup.h"

class CustomButton;
class Image;
class ResourcePrefetch;
class SpriteHandler;

/// The left end of the header: the back button and the title of the present screen.
class GlobalSceneInfoWindow : public UIGroup {
    COMPONENT(GlobalSceneInfoWindow, UIGroup);

public:
    enum class eBackButtonIconType { Back, Home, Town, None };

    void Open() override;
    void Close() override;
    void Hide() override;
    /// Closes, and opens again with the icon and title that it has by then.
    void CloseChange();
    bool IsChange() const { return m_IsChange; }

    /// Both play the window in again. A place without a title picture is named in text.
    void SetBackButtonIconType(eBackButtonIconType iconType);
    void SetInfo(eSceneInfo sceneInfo);
    eBackButtonIconType BackButtonIconType() const { return m_BackButtonIconType; }
    eSceneInfo CurrentSceneInfo() const { return m_CurrentSceneInfo; }
    void SetInteractable(bool flag);
    void ChangeInfo();

private:
    void Update() override;
    void OnFinishFinalize() override;
    void ReadTitlesAhead();
    void ClearTitle();
    void ShowTitleText();
    void Replay();

    Handle<CustomButton> m_BackButton;
    Handle<Node> m_BackButtonBG;
    /// By icon type.
    std::vector<Handle<Node>> m_BackButtonObjs;
    Handle<Image> m_SceneTitle;
    Handle<Text> m_SceneTitleText;
    Handle<Node> m_SceneTitlePlate;
    eBackButtonIconType m_BackButtonIconType = eBackButtonIconType::Back;
    eSceneInfo m_CurrentSceneInfo = eSceneInfo::None;
    bool m_IsChange = false;
    Ref<SpriteHandler> m_Handler;
    /// Every title picture, read on a worker once and held while the header is.
    Ref<ResourcePrefetch> m_TitlesRead;
};

using eBackButtonIconType = GlobalSceneInfoWindow::eBackButtonIconType;
