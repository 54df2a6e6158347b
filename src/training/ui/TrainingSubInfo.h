#pragma once

class CustomButton;
class Text;
class TrainingCharaIcon;
enum class eText_CommonDB;
enum class eText_MessageDB;

/// The area under the lists: the guide's talk, or the chosen party with two buttons that depend on whether it trains.
class TrainingSubInfo : public Component {
    COMPONENT(TrainingSubInfo, Component);

public:
    enum class eMode { Mode_NPCTalk, Mode_PartyInfo, Mode_PartyInfoInOrder };

    void SetCharaTalkMode();
    /// What the guide says: a finished training first, then a free slot, else to wait.
    static eText_MessageDB GetTrainingMessage();
    /// A free party whose list of trainings is open: recommend and edit.
    void SetPartyInfoMode(int index, Callback<> callbackEdit);
    /// A running party: cancel and complete for gems.
    void SelectPartyInOrderMode(int index, Callback<> callbackRetire, Callback<> callbackSkip);
    /// With `flgIconInput` a tap on a member edits the party.
    void SetPartyInfo(int index, bool flgIconInput);
    /// The button that completes the running party for gems.
    void SetSkipInteractable(bool flg);
    void SetCompleteAllBtnCallback(Callback<> callback) { m_CBCompleteAll = std::move(callback); }
    eMode Mode() const { return m_mode; }

    void OnClickRecommendParty();
    void OnClickPartyEdit() { m_CBEdit(); }
    void OnClickRetire() { m_CBRetire(); }
    void OnClickTrainingSkip() { m_CBSkip(); }
    void OnClickCompleteAll() { m_CBCompleteAll(); }
    void OnClickCharaIcon(int index, int64_t mngID) { m_CBEdit(); }

private:
    void OnStart() override;
    void Update() override;
    void SetButtons(eText_CommonDB rightText, Callback<> onRight, eText_CommonDB leftText, Callback<> onLeft);
    void ShowParty(bool isShown);

    Handle<Node> m_goPartyList;
    Handle<Text> m_TalkText;
    /// What is shown with the talk, such as its balloon; the text alone without it.
    Handle<Node> m_goTalk;
    /// One a member place.
    std::vector<Handle<Node>> CharacterInfo;
    Handle<CustomButton> m_btnRight;
    Handle<CustomButton> m_btnLeft;
    Handle<Text> m_txtBtnRight;
    Handle<Text> m_txtBtnLeft;
    Handle<CustomButton> m_btnCompleteAll;
    Handle<Text> m_txtPartyName;
    int m_SelectedPartyIndex = -1;
    std::vector<Handle<TrainingCharaIcon>> CharaIcon;
    Callback<> m_CBRetire;
    Callback<> m_CBSkip;
    Callback<> m_CBEdit;
    Callback<> m_CBCompleteAll;
    eMode m_mode = eMode::Mode_NPCTalk;
};
