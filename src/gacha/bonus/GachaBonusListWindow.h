#pragma once

// The GachaBonusListWindow family: GachaBonusListItem and GachaBonusListWindow.

#include "ui/framework/UIGroup.h"

class CanvasGroup;
class GridLayout;
class ImageNumbers;
class Text;
class VariableIconWithFrame;
struct GachaData;

/// A row of the bonus list: a heading, a step's number, one bonus item or a note; or nothing.
class GachaBonusListItem : public Component {
    COMPONENT(GachaBonusListItem, Component);

public:
    enum class eKind { Empty, Title, StepNum, ItemDetail, Message };

    void SetTitle(const std::string& text);
    void SetStepNum(int step, bool isCurrent);
    void SetItemDetail(int itemID, int num);
    void SetMessage(const std::string& text);
    void SetEmpty() { Show(eKind::Empty); }
    bool Hidden() const;
    void SetHidden(bool hidden);

    // The parts, as the layout wires them.
    struct GachaBonusListItemTitle {
        RECORD(GachaBonusListItemTitle);
        Handle<Text> textTitle;
    };
    struct GachaBonusListItemStepNum {
        RECORD(GachaBonusListItemStepNum);
        Handle<ImageNumbers> goNumbers;
        Handle<Node> goBalloon;
        /// The tens digit, whose width a one-digit number moves left by.
        Handle<Node> trfNum10;
        Handle<Node> trfBase;
    };
    struct GachaBonusListItemItemDetail {
        RECORD(GachaBonusListItemItemDetail);
        Handle<VariableIconWithFrame> icon;
        Handle<Text> textName;
        Handle<Text> textNum;
    };
    struct GachaBonusListItemMessage {
        RECORD(GachaBonusListItemMessage);
        Handle<Text> textMessage;
    };

private:
    void Show(eKind kind);

    Handle<Node> m_goTitle, m_goStepNum, m_goItemDetail, m_goItemMessage;
    Handle<CanvasGroup> m_Alpha;
    GachaBonusListItemTitle m_title;
    GachaBonusListItemStepNum m_stepNum;
    GachaBonusListItemItemDetail m_itemDetail;
    GachaBonusListItemMessage m_Message;
    /// Where the step's base stands for a number of two digits.
    std::optional<Vector2> m_BasePosition;
};

/// The bonus items of every step of a step-up lottery, opened at the current step.
class GachaBonusListWindow : public UIGroup {
    COMPONENT(GachaBonusListWindow, UIGroup);

public:
    using UIGroup::Open;
    void Open(const GachaData& gacha);
    void OnClickCloseButton() { Close(); }
    int ListStartIndex() const { return m_listStartIndex; }
    /// The content's offset that shows the row above the current step at the top, without passing the end.
    static float CalcScrollOffset(int startIndex, int entryCount, float rowHeight, float viewHeight);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Handle<GachaBonusListItem> AddEntry();

    Handle<Node> m_ListParent;
    Handle<GachaBonusListItem> m_ItemTemplate;
    Handle<Node> m_rtfListMask;
    Handle<Node> m_rtfScrollRect;
    Handle<Node> m_rtfContents;
    Handle<GridLayout> m_glgContents;
    /// Each entry and its rectangle, in the order made.
    std::vector<std::pair<Handle<GachaBonusListItem>, Handle<Node>>> m_dicListItem;
    int m_listStartIndex = -1;
};
