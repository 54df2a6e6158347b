#pragma once

class CustomButton;
class ScrollItemIcon;
class ScrollViewBase;

/// An entry of a list. A screen derives its own, with the record and what a click on it does.
class ScrollItemData {
public:
    virtual ~ScrollItemData() = default;

    virtual void OnClickItemCallBack() {}
    void SetIcon(const Handle<ScrollItemIcon>& icon) { m_Icon = icon; }
    void RefreshItem();

protected:
    /// The cell that took it last, which may have moved on to another entry since.
    Handle<ScrollItemIcon> m_Icon;
};

/// A cell of a list, which shows one entry after another. A screen derives its own and draws in ApplyData.
class ScrollItemIcon : public Component {
    COMPONENT(ScrollItemIcon, Component);

public:
    /// Links cell and entry, and draws.
    void SetItemData(const Ref<ScrollItemData>& data);
    const Ref<ScrollItemData>& GetItemData() const { return m_Data; }

    /// Overrides call the base, which locks the button of a dark cell.
    virtual void ApplyData();
    virtual void Refresh() { ApplyData(); }
    /// Gives back its pictures.
    virtual void Destroy() {}

    Handle<Node> RectTransform() const { return GetNode(); }
    void SetScroll(const Handle<ScrollViewBase>& scroll) { m_Scroll = scroll; }

    Event<Handle<ScrollItemIcon>>& OnClickIcon() { return m_OnClickIcon; }
    Event<Handle<ScrollItemIcon>>& OnHoldIcon() { return m_OnHoldIcon; }
    void OnClickCallBack();
    void OnHoldCallBack();

protected:
    /// Whether the button already shows the cell as dark or not as ApplyData would. Locking or unlocking a button, even
    /// as it was, makes its colour group walk every picture of the cell late in the frame; a scrolled list hands its
    /// cells one entry after another, so a cell that keeps its look may leave its button as it is.
    bool IsButtonAsApplied() const;

    Ref<ScrollItemData> m_Data;
    bool m_IsDark = false;
    bool m_IsEnableClick = true;
    bool m_IsEnableHold = true;
    /// Empty for a cell outside a list.
    Handle<ScrollViewBase> m_Scroll;
    Handle<CustomButton> m_Button;

private:
    Event<Handle<ScrollItemIcon>> m_OnClickIcon;
    Event<Handle<ScrollItemIcon>> m_OnHoldIcon;
};
