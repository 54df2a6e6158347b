#pragma once

#include "ui/widgets/list/ScrollItemIcon.h"

class AchievementImage;
class FriendData;
class SwapObj;
class TemplateCloner;
class Text;
class UserSupportData;

/// One choice of support: a friend's or a guest's character, one of the quest's own supports, or none.
class QuestFriendSelectItemData : public ScrollItemData {
public:
    enum class eFriendType { Friend, Guest, Npc };
    using OnClickCallback = Callback<const Ref<FriendData>&, int64_t, const Ref<UserSupportData>&>;

    QuestFriendSelectItemData(const Ref<FriendData>& friendData, const Ref<UserSupportData>& supportData,
                              OnClickCallback onClick);
    QuestFriendSelectItemData(int64_t npcID, bool isEnable, const Ref<UserSupportData>& supportData,
                              OnClickCallback onClick);
    /// The choice of no support.
    explicit QuestFriendSelectItemData(OnClickCallback onClick);

    void OnClickItemCallBack() override;

    /// Empty for a quest's own support and for none.
    std::string m_UserName;
    int m_UserLv = 0;
    /// -1 for none.
    int m_CharaID = -1;
    /// -1 for none.
    int m_WeaponID = -1;
    int m_WeaponLv = 0;
    DateTime m_LogInTime;
    eFriendType m_FriendType = eFriendType::Npc;
    Ref<FriendData> m_FriendData;
    Ref<UserSupportData> m_SupportData;
    /// -1 unless a quest's own support.
    int64_t m_NpcID = -1;
    int m_AchivementID = 0;
    /// False for a quest's support whose family stands in the party.
    bool m_IsEnable = true;
    bool m_IsEmpty = false;
    OnClickCallback OnClick;
};

/// The cell of a support choice.
class QuestFriendSelectItem : public ScrollItemIcon {
    COMPONENT(QuestFriendSelectItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;
    void OpenSupportCharaDetail();

private:
    Handle<Node> m_ValidObj;
    Handle<Node> m_EmptyObj;
    Handle<TemplateCloner> m_CharaIconCloner;
    Handle<Node> m_BonusIcon;
    Handle<Text> m_UserNameText;
    Handle<Text> m_TitleNameText;
    Handle<Text> m_CharaNameText;
    Handle<Text> m_WeaponNameText;
    Handle<Text> m_WeaponLvText;
    Handle<Text> m_UserLvText;
    Handle<SwapObj> m_FriendSwapObj;
    Handle<Node> m_PCObj;
    Handle<Node> m_NPCObj;
    Handle<AchievementImage> m_ImgUserAchv;
};
