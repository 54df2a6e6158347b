#pragma once

// The CharaListScrollItem family: CharaListScrollItem and CharaListScrollRemoveItem.

#include "ui/widgets/list/ScrollItemIcon.h"

class CanvasGroup;
class CharaIconWithFrame;
class CharaListScroll;
class CharaListScrollItemData;
class ColorGroup;
class Image;
class Sprite;
class SwitchFade;
class TemplateCloner;

/// A character in the picker: its framed icon, the labels that take turns below it, its marks, and whether it may be
/// picked.
class CharaListScrollItem : public ScrollItemIcon {
    COMPONENT(CharaListScrollItem, ScrollItemIcon);

public:
    enum class eCharaListScrollItemState { Normal, Disactive };

    void ApplyData() override;
    void Destroy() override;

private:
    /// Shows or hides a label, and collects it when shown.
    static void Collect(const Handle<CanvasGroup>& label, bool show, std::vector<Handle<CanvasGroup>>& shown);
    static void SwitchMark(const Handle<Node>& mark, bool show);
    void ApplyPickability(const CharaListScrollItemData& entry, bool isViewChange);
    /// A canvas of the frame's own would draw it apart from the cell's tint and order.
    void RemoveFrameCanvas();

    Handle<CustomButton> m_CharaIconButton;
    Handle<TemplateCloner> m_CharaIconClone;
    Handle<CharaIconWithFrame> m_CharaIcon;
    Handle<ColorGroup> m_ColorGroup;
    Handle<SwitchFade> m_SwitchLabel;
    Handle<CanvasGroup> m_IsPartyCharaCG;
    Handle<CanvasGroup> m_IsBonusCharaCG;
    Handle<CanvasGroup> m_IsTrainingCharaCG;
    Handle<Image> m_TrainingImage;
    /// One for each training slot.
    std::vector<Ref<Sprite>> m_TrainingSprites;
    Handle<Node> m_IsScheduleRoomInCharaObj;
    Handle<Node> m_ViewChangedObj;
    Handle<CanvasGroup> m_IsAbilityCG;
    Handle<CharaListScroll> m_CharaScroll;
    Ref<CharaListScrollItemData> m_CharaData;
    /// Whether the cell was last drawn dark and tinted as not possible yet; unset before the first entry.
    std::optional<std::pair<bool, bool>> m_Pickability;
};

/// The cell in front of the characters that empties the slot being edited. The grid hooks its tap.
class CharaListScrollRemoveItem : public ScrollItemIcon {
    COMPONENT(CharaListScrollRemoveItem, ScrollItemIcon);
};
