#include "ui/framework/select/TabGroup.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "ui/framework/CustomButton.h"

FIELDS(TabButton, m_Button, m_Image, m_Text);
REQUIRED(TabButton, m_Button, m_Image, m_Text);
METHODS(TabButton, OnClickButtonCallBack);
FIELDS(TabGroup, m_TabButtonTemplate, m_ButtonParent, m_ScrollRect, m_LeftButton, m_RightButton, m_ButtonSprites,
       m_DisableScroll, m_OnChangeIdx);
REQUIRED(TabGroup, m_TabButtonTemplate, m_ButtonParent, m_ScrollRect);
METHODS(TabGroup, OnClickRightButtonCallBack, OnClickLeftButtonCallBack);

namespace {

void SetWidthDelta(const Handle<Node>& node, float width) {
    node->SetSizeDelta({width, node->SizeDelta().y});
}

} // namespace

void TabButton::Setup(int idx, std::string_view text) {
    m_Idx = idx;
    m_Text->SetText(text);
    m_Image->GetNode()->SetActive(false);
    m_Text->GetNode()->SetActive(true);
}

void TabButton::Setup(int idx, const Ref<Sprite>& sprite) {
    m_Idx = idx;
    m_Image->SetSprite(sprite);
    m_Image->GetNode()->SetSizeDelta(GetLowestSize() - Vector2(MARGIN, 0));
    m_Image->GetNode()->SetActive(true);
    m_Text->SetText("");
    m_Text->GetNode()->SetActive(false);
}

Vector2 TabButton::GetLowestSize() const {
    if (!m_Image->GetSprite()) {
        return {m_Text->PreferredWidth() + MARGIN, m_Text->PreferredHeight()};
    }
    const Vector2 size = m_Image->NativeSize();
    return size * std::min(1.0f, IMAGE_HEIGHT / size.y) + Vector2(MARGIN, 0);
}

void TabButton::SetWidth(float width) {
    SetWidthDelta(GetNode(), width);
}

void TabGroup::Setup(const std::vector<std::string>& buttonTexts, float buttonWidth, int selectIdx) {
    PrepareRow();
    m_SelectIdx = selectIdx;
    for (int i = 0; i < Count(buttonTexts); ++i) {
        AddTab()->Setup(i, buttonTexts[i]);
    }
    Arrange(buttonWidth, !m_DisableScroll);
}

void TabGroup::Setup(float buttonWidth) {
    PrepareRow();
    for (int i = 0; i < Count(m_ButtonSprites); ++i) {
        AddTab()->Setup(i, m_ButtonSprites[i]);
    }
    if (const auto layout = GetComponentInParent<LayoutGroup>(Inactive::Include)) {
        Layout::Rebuild(layout->GetNode());
    }
    Arrange(buttonWidth, true);
}

void TabGroup::PrepareRow() {
    if (const auto layout = m_ButtonParent->GetComponent<RowLayout>()) {
        layout->SetEnabled(false);
    }
    m_ScrollRect->GetNode()->Stretch();
}

Handle<TabButton> TabGroup::AddTab() {
    const auto tab = Instantiate(m_TabButtonTemplate, m_ButtonParent);
    tab->OnClick() += Bind(this, &TabGroup::OnClickTabButtonCallBack);
    m_TabButtonList.push_back(tab);
    return tab;
}

float TabGroup::TabWidth(float buttonWidth) const {
    float widest = 0;
    for (const auto& tab : m_TabButtonList) {
        widest = std::max(widest, tab->GetLowestSize().x);
    }
    return buttonWidth > 0 ? buttonWidth : widest;
}

void TabGroup::Arrange(float buttonWidth, bool mayScroll) {
    const int count = GetButtonNum();
    if (count == 0) {
        return;
    }
    const Handle<Node> viewport = m_ScrollRect->Viewport();
    SetWidthDelta(viewport, SCROLL_SIZEDELTA);
    viewport->SetPivot({0.5f, 0});
    viewport->SetAnchoredPosition({});

    float width = TabWidth(buttonWidth);
    const bool scrolls = mayScroll && viewport->Size().x < width * count;
    m_ScrollRect->SetHorizontal(scrolls);
    if (scrolls) {
        SetWidthDelta(viewport, SCROLL_SIZEDELTA_SCROLLMODE);
    } else if (buttonWidth <= 0) {
        width = (viewport->Size().x - 2 * MARGIN) / count;
    }
    SetWidthDelta(m_ButtonParent, width * count + 2 * MARGIN);
    for (int i = 0; i < count; ++i) {
        m_TabButtonList[i]->RectTransform()->SetPivot({0, 0});
        m_TabButtonList[i]->SetWidth(width);
        m_TabButtonList[i]->RectTransform()->SetAnchoredPosition({width * i + MARGIN, 0});
    }
    for (const auto& arrow : {m_LeftButton, m_RightButton}) {
        if (arrow) {
            arrow->GetNode()->SetActive(scrolls);
        }
    }
    MarkSelected(true);
    UpdateArrows();
}

void TabGroup::MarkSelected(bool isSelected) {
    if (m_SelectIdx == NO_SELECT) {
        return;
    }
    const auto& tab = m_TabButtonList.at(m_SelectIdx);
    tab->Button()->SetIsDecided(isSelected);
    tab->Button()->SetIsEnableInput(!isSelected);
    if (isSelected) {
        tab->RectTransform()->SetAsLastSibling();
    }
}

void TabGroup::ChangeIdx(int idx) {
    if (!HasIndex(m_TabButtonList, idx) || idx == m_SelectIdx) {
        return;
    }
    MarkSelected(false);
    m_SelectIdx = idx;
    MarkSelected(true);
    if (m_ScrollRect->Horizontal()) {
        const float x = m_TabButtonList[idx]->RectTransform()->LocalPosition().x;
        const float rowWidth = m_ButtonParent->Size().x;
        const float hiddenWidth = rowWidth - m_ScrollRect->Viewport()->Size().x;
        m_ScrollRect->SetHorizontalNormalizedPosition(Clamp01((x - rowWidth / 2) / hiddenWidth + 0.5f));
    }
    m_OnChangeIdx(idx);
    UpdateArrows();
}

void TabGroup::UpdateArrows() {
    if (m_LeftButton) {
        m_LeftButton->SetInteractable(m_SelectIdx > 0);
    }
    if (m_RightButton) {
        m_RightButton->SetInteractable(m_SelectIdx < GetButtonNum() - 1);
    }
}

void TabGroup::Step(int direction) {
    const int count = GetButtonNum();
    for (int distance = 1; distance < count; ++distance) {
        const int idx = (m_SelectIdx + direction * distance + count) % count;
        if (m_TabButtonList[idx]->Button()->Interactable()) {
            ChangeIdx(idx);
            return;
        }
    }
}

void TabGroup::SetIntaractable(bool flg, int idx) {
    GetButton(idx)->Button()->SetInteractable(flg);
}

void TabGroup::SetButtonActive(bool flg, int idx) {
    GetButton(idx)->GetNode()->SetActive(flg);
}
