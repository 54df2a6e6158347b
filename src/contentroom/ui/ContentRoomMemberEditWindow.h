#pragma once

// The ContentRoomMemberEditWindow family: ContentRoomMemberEditWindow, the room's members chosen one slot at a time,
// and ContentRoomMemberIcon, one slot.

#include "character/CharacterEnums.h"
#include "ui/framework/UIGroup.h"

class CharaListWindow;
class ContentRoomUI;
class CustomButton;
class Image;
class TemplateCloner;

/// One slot of the room: the member's icon with its shine, limit break, arousal and level, or the empty picture.
class ContentRoomMemberIcon : public Component {
    COMPONENT(ContentRoomMemberIcon, Component);

public:
    void SetData(int index, int64_t charaMngID);
    void SetBtnCallback(Callback<int, int64_t> callback);
    void RemoveBtnCallback();
    void OnClickPanel();
    void SetEnableInput(bool flag);
    /// Below 0 for an empty slot.
    void UpdateCharaIcon(int64_t charaMngID);
    int64_t CharaMngID() const { return m_CharaMngID; }

private:
    Handle<TemplateCloner> m_CharaIcon;
    Handle<Image> m_imgEmptyIcon;
    Handle<CustomButton> m_Button;
    int m_Index = 0;
    int64_t m_CharaMngID = -1;
    Callback<int, int64_t> m_callbackBtn;
};

/// The members of the room, changed one slot at a time through the character picker; nothing is sent before Decide.
class ContentRoomMemberEditWindow : public UIGroup {
    COMPONENT(ContentRoomMemberEditWindow, UIGroup);

public:
    using MngIDs = std::vector<int64_t>;

    /// A list shorter than the slots leaves the rest empty.
    void SetData(ContentRoomUI& ownerUI, eTitleType titleType, const MngIDs& memberMngIDArray,
                 Callback<const MngIDs&> callback);
    void OnClickIcon(int iconIndex, int64_t mngID);
    /// The slots' ids in slot order.
    MngIDs GetNowCharaMngIDList() const;
    void OnClickChara(int64_t mngID);
    void OnClickRemove();
    void CharaListOnClose();
    void CharaListOnEnd();
    void OnClickDecide();
    void OnClickCancel();
    const std::vector<Handle<ContentRoomMemberIcon>>& Icons() const { return m_icon; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void Unsubscribe();

    std::vector<Handle<ContentRoomMemberIcon>> m_icon;
    Handle<CustomButton> m_btnDecide;
    Handle<CustomButton> m_btnCancel;
    Handle<CharaListWindow> m_CharaListWindow;
    Handle<ContentRoomUI> m_OwnerUI;
    int m_SelectedIconIndex = -1;
    Callback<const MngIDs&> m_CBPartyDecide;
    eTitleType m_titleType = eTitleType::None;
};
