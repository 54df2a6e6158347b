#pragma once

#include "ui/framework/MenuUIBase.h"
#include "ui/framework/overlays/reward/RewardPlayer.h"

class AnimUIPlayer;
class CustomButton;
class RewardPanel;
class Text;
class UIGroup;

/// The window of RewardPlayer. It shows as many rewards as it has panels, and leaves out the rest.
class RewardUI : public MenuUIBase {
    COMPONENT(RewardUI, MenuUIBase);

public:
    /// For one, two and three rewards.
    static constexpr std::array<float, 3> WINDOW_WIDTH{720, 720, 920};
    /// For the note.
    static constexpr float WINDOW_HEIGHT_EXTEND = 40;

    void ApplyDisplayData(const RewardPlayer::DisplayData& displayData);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void OnCloseButtonCallBack() { PlayOut(); }

private:
    enum class eStep { Hide, In, Idle, Out, End };

    void Update() override;
    void ChangeStep(eStep step);
    bool IsAnyAnimIn(int state) const;
    void ApplyHeading(const RewardPlayer::DisplayData& displayData);
    /// Gives the names of the kinds shown that the note is about.
    std::vector<std::string> ApplyQuestReward(const WWWTypes::QuestReward& reward);
    /// Shows the next free panel if `isWanted`; empty otherwise, or when none is left.
    Handle<RewardPanel> TakePanel(bool isWanted);

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
    Handle<Text> m_TitleText;
    Handle<Text> m_DetailText;
    Handle<Text> m_NoteText;
    std::vector<Handle<RewardPanel>> m_RewardPanels;
    Handle<Node> m_WindowRect;
    Handle<CustomButton> m_CloseButton;
    float m_DefaultHeight = -1;
    int m_ShownPanelNum = 0;
};
