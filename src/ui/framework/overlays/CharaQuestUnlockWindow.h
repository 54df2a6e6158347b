#pragma once

/// Lists the characters whose quests have opened.
class CharaQuestUnlockWindow : public Component {
    COMPONENT(CharaQuestUnlockWindow, Component);

public:
    /// Once it has closed, it calls back with whether the player wants to go to the quests.
    void Open(std::vector<int> charaIDList, Callback<bool> onConfirmGotoQuest);
};
