#pragma once

#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/GlobalUI.h"

class CustomButton;
class OrbIcon;
class ScrollViewBase;
class SelectedSkillIcon;
class SkillInfoMasterOrb;
class Text;

/// The master orb window: the player's orbs, the selected one's name, level, skill rule, its stat bonus and three
/// skills, and the button that equips it on the party after a question. While open it owns the header's back button.
class MasterOrbGroup : public UIGroup {
    COMPONENT(MasterOrbGroup, UIGroup);

public:
    static constexpr int SKILL_MAX = 3;
    static constexpr int SKILL_IDX_START = 1;

    /// Once, when the party screen is set up.
    void Setup();
    void Open(int targetPartyIndex, Callback<> onClose);
    void Open() override;
    void Close() override;
    void SelectOrb(int orbId);
    void OnSelectSkill(int idx);
    void UpdateSkillDisp();
    void OnClickEquipCallBack();
    void OnConfirmEquipCallBack(int answer);
    void OnClickBackButtonCallBack(bool isCallFromShortCut);

    int SelectOrbId() const { return m_SelectOrbId; }
    int SelectSkillIdx() const { return m_SelectSkillIdx; }
    const std::vector<Handle<SelectedSkillIcon>>& SkillIcons() const { return m_SelectedSkillIcons; }

private:
    void MarkEntries();

    Handle<Text> m_OrbNameText;
    Handle<Text> m_OrbLvText;
    Handle<Text> m_OrbSkillUseTypeText;
    Handle<OrbIcon> m_OrbIcon;
    Handle<SkillInfoMasterOrb> m_SkillInfo;
    Handle<SelectedSkillIcon> m_SelectedSkillIconTemplate;
    Handle<Node> m_SelectedSkillParent;
    Handle<ScrollViewBase> m_OrbScroll;
    Handle<CustomButton> m_EquipButton;
    std::vector<Handle<Node>> m_SkillIndexIcons;
    std::vector<Handle<SelectedSkillIcon>> m_SelectedSkillIcons;
    Ref<GlobalUI::SceneInfoStack> m_SceneInfoStack;
    Event<bool> m_SavedBackButtonCallBack;
    Callback<> m_OnClose;
    int m_TargetPartyIndex = 0;
    int m_SelectOrbId = -1;
    /// 0 for the stat bonus, 1 to 3 for the skills.
    int m_SelectSkillIdx = 1;
};
