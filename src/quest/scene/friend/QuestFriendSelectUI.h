#pragma once

#include "quest/scene/QuestScreen.h"

class CustomButton;
class FriendData;
class ScrollViewBase;
class UserSupportData;

/// The choice of a support for the quest: the quest's own supports first, then friends and guests, or none.
class QuestFriendSelectUI : public QuestScreen {
    COMPONENT(QuestFriendSelectUI, QuestScreen);

public:
    /// Seconds between two reloads of the list.
    static constexpr float RELOAD_WAIT = 15.0f;

    enum class eButton { None = -1, Back, Friend };

    void Setup();
    void Apply();
    void Refresh() { Apply(); }
    void PlayIn() override;
    void PlayOut() override;
    void Destroy() override;

    eButton SelectButton() const { return m_SelectButton; }
    const Ref<FriendData>& SelectFriendData() const { return m_SelectFriendData; }
    const Ref<UserSupportData>& SelectSupport() const { return m_SelectSupport; }
    int64_t NpcID() const { return m_NpcID; }

    Callback<> OnClickButton;
    Callback<> OnClickReloadButton;

    /// The screen's own back, which hands on what the pick fields hold. The layout shows none, as the chapter list
    /// shows none: the header's back is the way back, and it hands nothing on. A pick of an earlier visit then stays
    /// in the global parameters, harmless, since the start confirmation follows only a pick made on this visit.
    void OnClickBackButtonCallBack();
    void OnClickReloadButtonCallBack();
    void OpenFilterWindow();
    void OpenSortWindow();
    void OnClickEventFilterButtonCallBack();
    void OnClickFriendButtonCallBack(const Ref<FriendData>& friendData, int64_t npcID,
                                     const Ref<UserSupportData>& supportData);
    void OnExecuteFilter() { Apply(); }
    void OnExecuteSort() { Apply(); }

private:
    void Update() override;
    bool IsEventFilterShown() const;

    Handle<ScrollViewBase> m_Scroll;
    Handle<CustomButton> m_EventFilterButton;
    Handle<Node> m_NpcOnlyObj;
    Handle<CustomButton> m_ReloadButton;
    Handle<CustomButton> m_FilterButton;
    Handle<CustomButton> m_SortButton;
    eButton m_SelectButton = eButton::None;
    Ref<FriendData> m_SelectFriendData;
    Ref<UserSupportData> m_SelectSupport;
    /// 0 until something is picked.
    int64_t m_NpcID = 0;
    float m_ReloadWaitTime = 0;
    bool m_IsNpcOnly = false;
};
