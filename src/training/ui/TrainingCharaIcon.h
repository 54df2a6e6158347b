#pragma once

class CustomButton;
class Image;
class Sprite;
class TemplateCloner;

/// A member place of a training party: the character, or an empty picture, with the tag of the party in which the
/// same person trains elsewhere.
class TrainingCharaIcon : public Component {
    COMPONENT(TrainingCharaIcon, Component);

public:
    /// With `viewInfoIcon` the icon shows shine, limit break, arousal and level.
    void SetData(int index, int64_t charaMngID, bool viewInfoIcon);
    /// Below 0 for an empty place.
    void UpdateCharaIcon(int64_t charaMngID);
    /// The party, by its place in the slot list, in which the person trains; below 0 for none.
    void SetTrainningTag(int index);
    void SetBtnCallback(Callback<int, int64_t> callback);
    void RemoveBtnCallback();
    void SetEnableInput(bool flg);
    void OnClickPanel() { m_callbackBtn(m_Index, m_CharaMngID); }
    int64_t CharaMngID() const { return m_CharaMngID; }

private:
    Handle<TemplateCloner> m_CharaIcon;
    Handle<Image> m_imgEmptyIcon;
    Handle<Image> m_imgTrainingTag;
    /// One a party.
    std::vector<Ref<Sprite>> m_TrainingSprites;
    Handle<CustomButton> m_Button;
    /// Over a member whose person trains in another party.
    Handle<Node> m_TrainingCover;
    int m_Index = 0;
    int64_t m_CharaMngID = -1;
    bool m_viewInfoIcon = false;
    Callback<int, int64_t> m_callbackBtn;
};
