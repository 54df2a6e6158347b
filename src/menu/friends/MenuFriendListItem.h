#pragma once

#include "ui/widgets/list/ScrollItemIcon.h"

class AchievementImage;
class FriendData;
class TemplateCloner;
class Text;
class UserSupportData;
struct IFriendUIData;

/// One other player in a friend list, with the buttons of that player's relation. Each button asks first, sends the
/// friend service's request, and tells its entry once the answer is in; the entry's owner then rebuilds its lists,
/// this cell included.
class MenuFriendListItem : public ScrollItemIcon {
    COMPONENT(MenuFriendListItem, ScrollItemIcon);

public:
    /// The numbers that the cell's buttons pass.
    enum class eAction {
        None = -1,
        RoomIn = 0,
        Support = 1,
        Terminate = 2,
        Accept = 10,
        Refuse = 11,
        Cancel = 20,
        Propose = 30
    };

    void ApplyData() override;
    void Destroy() override;

    void OnCallbackButton(int fbuttonno);
    void OnConfirm(int btn);
    void OnResponse_Terminate(bool /*isError*/) { Raise(eAction::Terminate); }
    void OnResponse_Accept(bool /*isError*/) { Raise(eAction::Accept); }
    void OnResponse_Refuse(bool /*isError*/) { Raise(eAction::Refuse); }
    void OnResponse_Cancel(bool /*isError*/) { Raise(eAction::Cancel); }
    void OnResponse_Propose(bool /*isError*/) { Raise(eAction::Propose); }

private:
    Ref<IFriendUIData> Entry() const;
    void Confirm(eAction action);
    void OpenSupport(const IFriendUIData& entry) const;
    /// Tells the entry that was asked about. That may empty the list that holds this cell, so nothing follows it.
    void Raise(eAction action);

    Handle<Text> m_UserName;
    Handle<Text> m_Comment;
    Handle<Text> m_Level;
    Handle<Text> m_Login;
    Handle<TemplateCloner> m_IconCloner;
    Handle<AchievementImage> m_ImgUserAchv;
    /// By the entry's eSelect.
    std::vector<Handle<Node>> m_ButtonGroup;
    /// The action that waits for the player's answer.
    eAction m_Select = eAction::None;
    /// The entry of the request on its way, which the cell may have left for another since.
    Ref<IFriendUIData> m_Asked;
};

/// An entry of a friend list.
struct IFriendUIData : ScrollItemData {
    /// Which buttons its cell shows. The first four are the relations of the friend service.
    enum class eSelect {
        Non = -1,
        Base,
        OpponentPropose,
        SelfPropose,
        Guest,
        RoomBase,
        RoomOpponentPropose,
        RoomSelfPropose,
        RoomGuest
    };
    using eAction = MenuFriendListItem::eAction;

    IFriendUIData(const FriendData& pdata, Callback<eAction> onAction);
    void ApplyFriendData(const FriendData& pdata);
    void OnAction(eAction action) { m_OnAction(action); }

    int64_t m_FriendMngID = -1;
    int64_t m_PlayerID = 0;
    std::string m_Name;
    std::string m_Comment;
    std::string m_MyCode;
    int m_Level = 0;
    int m_AchievementID = 0;
    /// The player's leader character; may be empty.
    Ref<UserSupportData> m_UserSupportData;
    DateTime m_LoginTime;
    eSelect m_Select = eSelect::Base;
    Callback<eAction> m_OnAction;
};
