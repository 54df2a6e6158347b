#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class CustomButton;
class FriendData;
class ScrollViewBase;
class UIGroup;
class UserSupportData;

/// The choice of a support for the quest: the quest's own supports first, then friends and guests, or none.
class QuestFriendSelectUI : public MenuUIBase {
    COMPONENT(QuestFriendSelectUI, MenuUIBase);

public:
    /// Seconds between two reloads of the list.
    static constexpr float RELOAD_WAIT = 15.0f;

    enum class eStep { Hide, In, Idle, Out, End };
    enum class eButton { None = -1, Back, Friend };

    void Setup();
    void Apply();
    void Refresh() { Apply(); }
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;

    eButton SelectButton() const { return m_SelectButton; }
    const Ref<FriendData>& SelectFriendData() const { return m_SelectFriendData; }
    const Ref<UserSupportData>& SelectSupport() const { return m_SelectSupport; }
    int64_t NpcID() const { return m_NpcID; }

    Callback<> OnClickButton;
    Callback<> OnClickReloadButton;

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
    void ChangeStep(eStep step);
    bool IsAnimInState(int state) const;
    bool IsEventFilterShown() const;

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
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
