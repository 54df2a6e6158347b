/*
 * Declares a picker whose owner calls Setup, may open a character's list, then calls PlayIn, and
 * after PlayOut polls IsMenuEnd until it is true. The click event carries no arguments, so the
 * owner reads the choice back through the getters.
 */
#pragma once

#include "character/CharacterEnums.h"
#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class ScrollViewBase;
class UIGroup;

/// The characters' quests: first the works that have some, then a work's characters.
class QuestCharaSelectUI : public MenuUIBase {
    COMPONENT(QuestCharaSelectUI, MenuUIBase);

public:
    // In turns to Idle and Out to End in Update, once the animations are over.
    enum class eStep { Hide, In, Idle, Out, End };
    enum class eGroup { None, Title, Chara };
    enum class eButton { None = -1, Chara };

    void Setup();
    void OpenTitleList();
    void OpenCharaList(eTitleType titleType);
    void OpenCharaList(int charaID);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;

    eGroup CurrentGroup() const { return m_CurrentGroup; }
    eButton SelectButton() const { return m_SelectButton; }
    int SelectCharaID() const { return m_SelectCharaID; }
    Event<>& OnClickButton() { return m_OnClickButton; }

    void OnClickTitleCallBack(eTitleType title);
    void OnClickCharaCallBack(int charaID);

private:
    void Update() override;
    void ChangeStep(eStep step);
    bool IsAnimInState(int state) const;
    bool IsGroupPlaying() const;

    eStep m_Step = eStep::Hide;
    eGroup m_CurrentGroup = eGroup::None;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_TitleGroup;
    Handle<ScrollViewBase> m_TitleScroll;
    Handle<UIGroup> m_CharaGroup;
    Handle<ScrollViewBase> m_CharaScroll;
    // Remains None until a character is clicked, which lets the owner tell leaving without a
    // choice from leaving with one.
    eButton m_SelectButton = eButton::None;
    // -1 until a character is clicked.
    int m_SelectCharaID = -1;
    Event<> m_OnClickButton;
};
