#pragma once

// The ContentAreaListWindow family: ContentAreaListWindow, the content buildings to put on an area, one a work;
// ContentAreaListItem, its cell, and ContentAreaListItemData, its entry.

#include "town/ui/TownBuildList.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class CustomButton;
class Image;
class ScrollViewBase;
class SpriteHandler;
class Text;
class TownObjectIcon;

/// One content building, and the tap that chooses it.
class ContentAreaListItemData : public ScrollItemData {
public:
    void OnClickItemCallBack() override { OnClick(m_ObjID, m_ObjMngID); }

    int m_ObjID = -1;
    int64_t m_ObjMngID = -1;
    int m_PlaceNum = 0;
    Event<int, int64_t> OnClick;
};

/// The work's logo, the building's name, icon and level; greyed and marked once it stands in the town.
class ContentAreaListItem : public ScrollItemIcon {
    COMPONENT(ContentAreaListItem, ScrollItemIcon);

public:
    void Apply() { ApplyData(); }
    void ApplyData() override;
    void Destroy() override;

private:
    void Update() override;
    void ReleaseLogo();

    Handle<CustomButton> m_CustomButton;
    Handle<TownObjectIcon> m_objIcon;
    Handle<Image> m_IconImage;
    Handle<Text> m_TextObj;
    Handle<Node> m_Builded;
    Handle<Text> m_textBuildLv;
    Ref<SpriteHandler> m_SpriteHandler;
};

/// Builds a content building on a free area, or swaps an area's building for another.
class ContentAreaListWindow : public UIGroup {
    COMPONENT(ContentAreaListWindow, UIGroup);

public:
    enum class eButton { Build, Cancel, Back };

    void Setup();
    using UIGroup::Open;
    void Open(bool swapMode);
    void Open() override { Open(false); }
    void Apply();

    void OnClickItemCallBack(int objID, int64_t objMngID);
    void OnBackButtonCallBack();
    void OnCancelButtonCallBack();

    eButton SelectButton() const { return m_SelectButton; }
    void SetSelectButton(eButton button) { m_SelectButton = button; }
    int SelectObjID() const { return m_SelectObjID; }
    int64_t SelectObjMngID() const { return m_SelectObjMngID; }
    void SetSelect(int objID, int64_t objMngID) {
        m_SelectObjID = objID;
        m_SelectObjMngID = objMngID;
    }
    bool IsSwapMode() const { return m_IsSwapMode; }

protected:
    void Update() override;
    void OnFinishPlayOut() override;

private:
    void Answer(eButton button, int objID, int64_t objMngID);

    eButton m_SelectButton = eButton::Cancel;
    int m_SelectObjID = -1;
    int64_t m_SelectObjMngID = -1;
    Handle<ScrollViewBase> m_Scroll;
    Handle<Text> m_TitleText;
    Handle<Text> m_MessageText;
    Handle<CustomButton> m_CancelButton;
    TownBuildList m_TownBuildList;
    bool m_IsDonePrepare = true;
    bool m_IsSwapMode = false;
};
