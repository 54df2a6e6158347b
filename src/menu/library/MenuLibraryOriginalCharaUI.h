#pragma once

#include "menu/MenuScreen.h"
#include "ui/widgets/pictures/SpriteLease.h"

class Image;
class ScrollViewBase;
class Text;
struct ITitleUIData;

/// The characters who belong to no work but to the game itself, each with a page and a full picture.
class MenuLibraryOriginalCharaUI : public MenuScreen {
    COMPONENT(MenuLibraryOriginalCharaUI, MenuScreen);

public:
    void Setup();
    void Destroy() override;
    void OnClickWordButtonCallBack(int idx);
    void OnClickIllustButtonCallBack();

private:
    void Update() override;
    void ShowLoadedPictures();

    Handle<UIGroup> m_IllustGroup;
    Handle<ScrollViewBase> m_Scroll;
    Handle<Image> m_Icon;
    Handle<Image> m_Illust;
    /// Stands in for a full picture that is not installed.
    Handle<Image> m_DummyIllust;
    Handle<Text> m_DescriptText;
    Handle<Text> m_NameText;
    Handle<Text> m_IllustratorText;
    Handle<Text> m_CVText;
    std::vector<Ref<ITitleUIData>> m_DataList;
    SpriteLease m_SpriteHandler;
    SpriteLease m_SpriteHandlerIllust;
    int m_CurrentIdx = -1;
};
