/*
 * Shows the pages of a tip as sliding text, with one picture outside the items that follows the
 * selected page. Update reads the sprite from the page data each time, so a sprite stored there
 * after the page was added appears without a further call.
 */
#include "system/tutorial/TutorialTipsScroll.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

FIELDS(TutorialTipsUIItem, m_Text);
REQUIRED(TutorialTipsUIItem, m_Text);

FIELDS(TutorialTipsScroll, m_Image);
REQUIRED(TutorialTipsScroll, m_Image);

void TutorialTipsUIItem::Apply(const Ref<InfiniteScrollItemData>& data) {
    InfiniteScrollItem::Apply(data);
    m_Text->SetText(data.As<TutorialTipsUIItemData>()->m_Message);
}

void TutorialTipsScroll::Setup() {
    InfiniteScrollEx::Setup();
    m_ScrollActiveControlType = m_ButtonActiveControlType = eActiveControlType::AutoActive;
    SetNotInfiniteFlag(true);
}

void TutorialTipsScroll::Update() {
    // Not the base's update: that would show both arrows again, and a press on one would not outlast the frame.
    InfiniteScrollUpdate();
    const int pages = Count(m_ItemList);
    if (m_ScrollRect) {
        m_ScrollRect->SetHorizontal(pages > 1);
    }
    // With three pages, index 0 has no left arrow and index 2 no right one.
    m_LeftButtonObj->SetActive(GetNowSelect() > 0);
    m_RightButtonObj->SetActive(GetNowSelect() < pages - 1);
    if (pages > 0) {
        ShowPicture(m_ItemList.at(GetNowSelectDataIdx()).As<TutorialTipsUIItemData>()->m_ImageSprite);
    }
}

void TutorialTipsScroll::ShowPicture(const Ref<Sprite>& picture) {
    m_Image->SetSprite(picture);
    m_Image->SetEnabled(picture != nullptr);
}

bool TutorialTipsScroll::IsEndPage() const {
    // Without the empty test, an index of -1 would equal 0 - 1 and count as the end.
    return !m_ItemList.empty() && GetNowSelectDataIdx() == Count(m_ItemList) - 1;
}
