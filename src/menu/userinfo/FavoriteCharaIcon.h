#pragma once

class CharaIconWithFrame;
class CustomButton;
class Image;

/// One favourite slot of the profile: the character in it, or an empty mark. A tap reports the slot.
class FavoriteCharaIcon : public Component {
    COMPONENT(FavoriteCharaIcon, Component);

public:
    /// Each call adds one more listener to the button.
    void SetData(int index, int64_t charaMngID);
    /// Shows another character, or none below 0. The id that a tap reports stays the one of SetData.
    void UpdateCharaIcon(int64_t charaMngID);
    void CB_OnClickButton();
    void SetOnClickCallback(Callback<int, int64_t> callback) { m_OnClickCallback = std::move(callback); }
    /// The slot of SetData; -1 before it.
    int Index() const { return m_Index; }

private:
    Handle<CharaIconWithFrame> m_CharaIcon;
    Handle<Image> m_imgEmptyIcon;
    Handle<CustomButton> m_customBtn;
    Callback<int, int64_t> m_OnClickCallback;
    int m_Index = -1;
    int64_t m_CharaMngID = -1;
};
