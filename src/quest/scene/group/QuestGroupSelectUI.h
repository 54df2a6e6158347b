/*
 * Shows an event's groups and keeps the last button pressed for the state that opened the screen.
 * That state calls Setup before PlayIn, adds its handler to OnClickButton and reads the choice
 * inside it.
 */
#pragma once

#include "quest/scene/QuestScreen.h"

class AnimUIPlayer;
class QuestEventUICtrl;
class ScrollViewBase;
class Text;
struct EventGroupData;

/// The groups of one event: open ones, then those of its period still locked, or all of them as over.
class QuestGroupSelectUI : public QuestScreen {
    COMPONENT(QuestGroupSelectUI, QuestScreen);

public:
    enum class eButton { None = -1, Group, Shop, Chest };

    void Setup(int eventType);
    void PlayIn() override;
    void PlayOut() override;
    void Destroy() override;
    void OpenURL();
    bool IsReadyPlayVoice() const;

    eButton SelectButton() const { return m_SelectButton; }
    int SelectGroupID() const { return m_SelectGroupID; }
    const std::vector<Ref<EventGroupData>>& EventGroupDataList() const { return m_EventGroupDataList; }
    Event<>& OnClickButton() { return m_OnClickButton; }

    void OnClickGroupButtonCallBack(int groupID);
    void OnClickShopButtonCallBack();
    void OnClickChestButtonCallBack();

private:
    void Update() override;

    Handle<ScrollViewBase> m_Scroll;
    Handle<Node> m_LossTimeObj;
    Handle<AnimUIPlayer> m_EventNameAnim;
    Handle<Text> m_EventNameText;
    Handle<QuestEventUICtrl> m_EventUICtrl;
    eButton m_SelectButton = eButton::None;
    // Stays -1 until a group is clicked.
    int m_SelectGroupID = -1;
    // Filled by Setup with what the manager gives for the event type, so it can hold groups that
    // the visible list leaves out.
    std::vector<Ref<EventGroupData>> m_EventGroupDataList;
    Event<> m_OnClickButton;
};
