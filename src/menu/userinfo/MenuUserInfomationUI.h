#pragma once

#include "menu/MenuScreen.h"

class AchievementImage;
class AchievementListWindow;
class CharaIllust;
class CharaListWindow;
class CustomButton;
class FavoriteCharaIcon;
class ReflectFrameImage;
class TemplateCloner;
class Text;
class TextInput;

/// The player's profile: name, comment, code, the title shown to others and the favourite characters. What the player
/// changes here is sent in one request when the screen is left.
class MenuUserInfomationUI : public MenuScreen {
    COMPONENT(MenuUserInfomationUI, MenuScreen);

public:
    void Setup();
    void UpdateCharaIllust();
    /// Shows the stored name and comment again. Changed favourites, which are not sent yet, keep the screen dirty.
    void Refresh();
    void OnSent();

    bool IsDirtyUserData() const { return m_IsDirtyUserData; }
    std::string GetInputUserName() const;
    std::string GetInputCommentName() const;
    const std::vector<int64_t>& GetFavoriteCharaList() const { return m_listCharaMngID; }

    void OnCopyButtonCallBack();
    void OnClickUserNameCallBack();
    void OnDecideUserNameCallBack();
    void OnClickUserCommentCallBack();
    void OnDecideUserCommentCallBack();
    void OnClickCharIcon(int index, int64_t mngId);
    void OnClickChara(int64_t mngId);
    void OnClickRemove();
    void OnEndCharaListCallBack();
    void OnClickAchvSetting();
    void AchievementGetAllCallback();
    void OnCloseAchvSetting();

protected:
    void ChangeStep(eStep step) override;

private:
    void SetFavorite(int64_t mngId);

    Handle<CharaIllust> m_CharaIllust;
    Handle<UIGroup> m_UserNameInputGroup;
    Handle<TextInput> m_UserNameInput;
    Handle<Text> m_UserName;
    Handle<UIGroup> m_UserCommentInputGroup;
    Handle<TextInput> m_UserCommentInput;
    Handle<Text> m_UserComment;
    Handle<Text> m_MyCode;
    Handle<CustomButton> m_CopyButton;
    Handle<ReflectFrameImage> m_Reflection;
    std::vector<Handle<FavoriteCharaIcon>> m_favoriteCharaIcon;
    Handle<CharaListWindow> m_charaListWindow;
    Handle<AchievementImage> m_ImgUserAchv;
    Handle<CustomButton> m_BtnACHVSetting;
    Handle<AchievementListWindow> m_AchvListWindowTemplate;
    Handle<TemplateCloner> m_AchvBadgeCloner;
    Handle<AchievementListWindow> m_AchvListWindow;
    std::vector<int64_t> m_listCharaMngID;
    int m_selectedIndex = -1;
    bool m_IsDirtyUserData = false;
    /// Favourites chosen and not yet sent.
    bool m_IsDirtyFavorite = false;
};
