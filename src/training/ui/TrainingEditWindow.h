#pragma once

#include "ui/framework/UIGroup.h"

class CharaListWindow;
class CustomButton;
class TrainingCharaIcon;

/// Changes the members of a free party one place at a time, through the character picker. Nothing is kept before
/// Decide.
class TrainingEditWindow : public UIGroup {
    COMPONENT(TrainingEditWindow, UIGroup);

public:
    using MngIDs = std::vector<int64_t>;

    void SetData(int index, Callback<const MngIDs&> callback);
    void OnClickIcon(int iconIndex, int64_t mngID);
    /// The five places as they stand.
    MngIDs GetNowCharaMngIDList() const;
    void OnClickChara(int64_t mngID);
    void OnClickRemove();
    void CharaListOnClose();
    void OnClickDecide();
    void OnClickCancel() { Close(); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void Unsubscribe();

    std::vector<Handle<TrainingCharaIcon>> m_icon;
    Handle<CustomButton> m_btnDecide;
    Handle<CustomButton> m_btnCancel;
    Handle<CharaListWindow> m_CharaListWindow;
    Handle<Text> m_txtTitle;
    int m_SelectedPartyIndex = -1;
    int m_SelectedIconIndex = -1;
    Callback<const MngIDs&> m_CBPartyDecide;
};
