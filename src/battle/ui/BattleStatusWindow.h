#pragma once

#include "ui/framework/UIGroup.h"

class BattleStatusWindowStatusChange;
class CharacterHandler;
class CharacterStatus;
class FixScrollRect;
class PassiveIconOwner;
class StateIconOwner;
class Text;

/// A battler's status, opened by holding a finger on it: its name and bar, the states in force on it and its
/// passive skills. A tap on another battler while it is open fills it again. For an enemy it stands mirrored.
class BattleStatusWindow : public UIGroup {
    COMPONENT(BattleStatusWindow, UIGroup);

public:
    /// How much lower a player's bar sits in the window than an enemy's.
    static constexpr float CHARASTATUS_PLAYER_POS_Y = -16.0f;

    void Setup();
    void Apply(const Handle<CharacterHandler>& charaHndl, bool isEnemy);
    void Open(const Handle<CharacterHandler>& charaHndl, bool isEnemy);
    using UIGroup::Open;
    static bool IsEnemy(const Handle<CharacterHandler>& charaHndl);

protected:
    void OnFinishPlayOut() override;

private:
    void ApplyStatus(const Handle<CharacterHandler>& charaHndl);
    Handle<BattleStatusWindowStatusChange> AddLine(std::vector<Handle<BattleStatusWindowStatusChange>>& list,
                                                   const Handle<BattleStatusWindowStatusChange>& lineTemplate);
    void ShowLast(const Handle<Node>& node) const;
    void ApplyBar(const Handle<CharacterHandler>& charaHndl, bool isEnemy);

    Handle<Node> m_Shift;
    Handle<StateIconOwner> m_StateIconOwner;
    Handle<PassiveIconOwner> m_PassiveIconOwner;
    Handle<PassiveIconOwner> m_AbilityIconOwner;
    Handle<Node> m_StatusChangeTitleTemplate;
    Handle<Node> m_StatusChangeTitleInst;
    Handle<Node> m_ExSkillTitleTemplate;
    Handle<Node> m_ExSkillTitleInst;
    Handle<Node> m_EmptyTemplate;
    Handle<Node> m_EmptyInst;
    Handle<BattleStatusWindowStatusChange> m_StatusChangeTemplate;
    std::vector<Handle<BattleStatusWindowStatusChange>> m_StatusChangeInstList;
    Handle<BattleStatusWindowStatusChange> m_ExSkillTemplate;
    std::vector<Handle<BattleStatusWindowStatusChange>> m_ExSkillInstList;
    Handle<Text> m_NameText;
    /// The bar inside the window.
    Handle<CharacterStatus> m_StatusUI;
    Handle<FixScrollRect> m_Scroll;
    Vector2 m_DefaultPosition;
    Vector2 m_CharaStatusDefaultPosition;
};
