#pragma once

// The AchievementListWindow family: AchievementListWindow, AchievementTitleItem and AchievementItemIcon.

#include "character/CharacterEnums.h"
#include "goals/AchievementDefine.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class AchievementImage;
class AchievementInfoWindow;
class ConfirmChangeAchvWindow;
class ContentTitleLogo;
class Image;
class RadioButton;
class ScrollViewBase;

/// A work in the list of works.
struct TitleItemData : ScrollItemData {
    eTitleType m_type = eTitleType::None;
    bool m_isNew = false;
    /// The selected one.
    bool m_isCurrent = false;
    Callback<int> m_OnClick;

    void OnClickItemCallBack() override;
};

/// A title in the list of the selected work's titles.
struct AchievementItemData : ScrollItemData {
    bool m_isNew = false;
    int m_achievementID = 0;
    Callback<int> m_OnClick;

    void OnClickItemCallBack() override;
};

/// Every title, by work and by whether it has been earned. An earned one can be chosen for the profile. The new marks
/// of the works that the player opened are cleared when the window closes. While open, it has the header's back
/// button.
class AchievementListWindow : public UIGroup {
    COMPONENT(AchievementListWindow, UIGroup);

public:
    void Open() override;
    void Close() override;
    void SetData();
    void UpdateAchievementItemList();
    /// The new mark of the first entry of that work in the list of works.
    bool isNewFromTitleItemData(eTitleType type) const;
    void SelectedTitleCallback(int title);
    void SelectedAchievementCallback(int id);
    void OnChangeRadioButtonIndex(int index);
    void ChangeAchievementCallback(int achvID);
    void OnClickBackButtonCallBack(bool isCallFromShortCut);
    void OnResponceShown();

    eTitleType SelectedTitleType() const { return m_selectedTitleType; }
    AchievementDefine::eFilterType SelectedFilterType() const { return m_selectedFilterType; }

protected:
    void OnFinishFinalize() override;

private:
    /// What happens when the window is made; here at its first opening, when its lists have their size.
    void SetupOnce();
    void MarkShown(eTitleType type);

    Handle<ScrollViewBase> m_AchvListScroll;
    Handle<ScrollViewBase> m_TitleListScroll;
    Handle<RadioButton> m_RadioButton;
    Handle<AchievementImage> m_imgNowAchv;
    Handle<AchievementInfoWindow> m_AchvInfoWindow;
    Handle<ConfirmChangeAchvWindow> m_ChangeAchvWindow;
    std::optional<Event<bool>> m_SavedBackButtonCallBack;
    Ref<GlobalUI::SceneInfoStack> m_SceneInfo;
    eTitleType m_selectedTitleType = eTitleType::None;
    AchievementDefine::eFilterType m_selectedFilterType = AchievementDefine::eFilterType::All;
    /// Works with new titles that the player has opened, in the order opened.
    std::vector<eTitleType> m_ShownTitleType;
    bool m_IsSetup = false;
};

/// A cell of the list of works: the work's logo, or a mark for the titles of no work.
class AchievementTitleItem : public ScrollItemIcon {
    COMPONENT(AchievementTitleItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void ItemUpdate();

private:
    Handle<ContentTitleLogo> m_Image;
    Handle<Image> m_ImgBackground;
    Handle<Node> m_imgOthers;
    Handle<Node> m_imgNewIcon;
    Ref<TitleItemData> m_titleData;
};

/// A cell of the list of titles: its picture once earned, else a mark.
class AchievementItemIcon : public ScrollItemIcon {
    COMPONENT(AchievementItemIcon, ScrollItemIcon);

public:
    void ApplyData() override;

private:
    Handle<AchievementImage> m_imgAchvIcon;
    Handle<Node> m_imgNewIcon;
    Handle<Node> m_imgUnknownIcon;
    Ref<AchievementItemData> m_achvData;
};
