#pragma once

class TemplateCloner;
class Text;
class UIGroup;
class CustomButton;

/// Lists the characters whose quests have opened.
class CharaQuestUnlockWindow : public Component {
    COMPONENT(CharaQuestUnlockWindow, Component);

public:
    enum class eCharaQuestUnlockWindowType { MemorialQuest, SubOffer };

    /// Once it has closed, it calls back with whether the player wants to go to the quests.
    void Open(std::vector<int> charaIDList, Callback<bool> onConfirmGotoQuest);
    /// For nobody it stays closed, gives false and never calls back.
    bool OpenSubOffer(std::vector<int> charaIDs, Callback<bool> onConfirmGotoQuest);
    /// Sorts the list. Those beyond the icon slots are only counted.
    void SetCharaIconInsts(std::vector<int>& charaIDList);
    void SetWindowType(eCharaQuestUnlockWindowType type);
    void OnClickYesButtonCallBack() { Answer(true); }
    void OnClickNoButtonCallBack() { Answer(false); }
    /// The last one given, in this opening or an earlier one.
    bool GetAnswer() const { return m_Answer; }

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override { m_OnConfirmGotoQuest = {}; }
    void Show(std::vector<int>& charaIDs, eCharaQuestUnlockWindowType type);
    void Answer(bool answer);

    Handle<UIGroup> m_MainGroup;
    std::vector<Handle<Node>> m_CharaIconObjs;
    std::vector<Handle<TemplateCloner>> m_CharaIconCloners;
    Handle<Text> m_CharaNameText;
    Handle<Node> m_MainTitleText;
    Handle<Node> m_MainText;
    Handle<CustomButton> m_YesButton;
    Handle<CustomButton> m_NoButton;
    Handle<Node> m_OfferTitleText;
    Handle<Node> m_OfferText;
    Handle<CustomButton> m_CloseButton;
    Callback<bool> m_OnConfirmGotoQuest;
    bool m_Answer = false;
};
