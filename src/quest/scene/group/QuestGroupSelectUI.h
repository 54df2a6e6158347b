#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class QuestEventUICtrl;
class ScrollViewBase;
class Text;
class UIGroup;
struct EventGroupData;

/// The groups of one event: open ones, then those of its period still locked, or all of them as over.
class QuestGroupSelectUI : public MenuUIBase {
    COMPONENT(QuestGroupSelectUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };
    enum class eButton { None = -1, Group, Shop, Chest };

    void Setup(int eventType);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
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
    void ChangeStep(eStep step);
    bool IsAnimInState(int state) const;

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
    Handle<ScrollViewBase> m_Scroll;
    Handle<Node> m_LossTimeObj;
    Handle<AnimUIPlayer> m_EventNameAnim;
    Handle<Text> m_EventNameText;
    Handle<QuestEventUICtrl> m_EventUICtrl;
    eButton m_SelectButton = eButton::None;
    int m_SelectGroupID = -1;
    std::vector<Ref<EventGroupData>> m_EventGroupDataList;
    Event<> m_OnClickButton;
};
