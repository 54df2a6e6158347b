#pragma once

#include "ui/widgets/list/ScrollItemIcon.h"

class QuestPartImage;

/// The picture of a part of the main story, with its new and stamina-reduction marks.
class QuestPartUIItem : public ScrollItemIcon {
    COMPONENT(QuestPartUIItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;
    /// The cell's button: chooses the entry's part.
    void OnClickItemCallBack();

private:
    Handle<QuestPartImage> m_Image;
    Handle<Node> m_NewIcon;
    Handle<Node> m_StaminaIcon;
};

/// One part of the list.
class QuestPartUIItemData : public ScrollItemData {
public:
    QuestPartUIItemData(int partType, bool isNew, bool isStaminaReduction, Callback<int> callback)
        : m_PartType(partType), m_IsNew(isNew), m_IsStaminaReduction(isStaminaReduction),
          m_OnClick(std::move(callback)) {}

    /// The part's number, 0 for the first.
    int m_PartType;
    /// A quest of a normal chapter of the part is not cleared.
    bool m_IsNew;
    /// A stamina reduction runs for the part's chapters.
    bool m_IsStaminaReduction;
    Callback<int> m_OnClick;
};
