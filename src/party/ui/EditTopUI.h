#pragma once

#include "party/edit/EditMain.h"
#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class CategorySelectMenu;
class EditTopTransitEditChildSceneButtonController;
class MasterIllust;
class UIGroup;

/// The edit scene's menu beside the master's picture: the edit top's four buttons, or the enhance top's. A press
/// records the button and plays the screen out; the state reads the choice and the menu's scroll.
class EditTopUI : public MenuUIBase {
    COMPONENT(EditTopUI, MenuUIBase);

public:
    enum class eButton {
        None,
        PartyEdit,
        SupportPartyEdit,
        Upgrade,
        LimitBreak,
        Evolution,
        CharaView,
        ViewChange,
        Ability
    };
    enum class eStep { Hide, In, Idle, Out, End };

    /// Whether a top shows the button.
    static bool IsShownOn(eButton button, EditMain::eTopType topType);

    void Setup(EditMain::eTopType topType, float scrollValue);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    eButton SelectButton() const { return m_SelectButton; }
    /// 1 without a scroll area.
    float GetScrollValue() const;
    void OnClickButtonCallBack(eButton button);
    eStep Step() const { return m_Step; }

private:
    void Update() override;
    void ChangeStep(eStep step);
    bool IsAnimEnd() const;

    std::vector<Handle<AnimUIPlayer>> m_AnimList;
    Handle<UIGroup> m_MainGroup;
    Handle<CategorySelectMenu> m_MenuScroll;
    Handle<MasterIllust> m_MasterIllust;
    std::vector<Handle<EditTopTransitEditChildSceneButtonController>> m_TransitButtons;
    eStep m_Step = eStep::Hide;
    eButton m_SelectButton = eButton::None;
    Handle<Node> m_SceneObject;
};
