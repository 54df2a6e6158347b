#pragma once

// The PartyEditGroups family: PartyEditPartyNameChangeGroup (the rename window)
// and PartyEditQuestStartGroup (the caption of the last confirmation before a quest, with its warning).
// Together they make the party edit screen's small windows.

#include "ui/framework/UIGroup.h"

class AnimUIPlayer;
class CustomButton;
class TextInput;

/// The rename window.
class PartyEditPartyNameChangeGroup : public UIGroup {
    COMPONENT(PartyEditPartyNameChangeGroup, UIGroup);

public:
    const Handle<CustomButton>& GetDecideButton() const { return m_NameChangeDecideButton; }
    std::string GetInputFieldText() const;
    void SetInputFieldText(std::string_view text);

private:
    Handle<TextInput> m_NameChangeInputFieldEx;
    Handle<CustomButton> m_NameChangeDecideButton;
};

/// Says that the party is confirmed, or for a while that it cannot be edited here.
class PartyEditQuestStartGroup : public UIGroup {
    COMPONENT(PartyEditQuestStartGroup, UIGroup);

public:
    static constexpr float WARNING_SECONDS = 3;

    void Open() override;
    void ShowWarning();
    bool IsShowingWarning() const { return m_Timer > 0; }

protected:
    void Update() override;

private:
    Handle<Node> m_SortiePartyComfirmed;
    Handle<AnimUIPlayer> m_UnableEditWarningAnim;
    /// Seconds that the warning still shows.
    float m_Timer = 0;
};
