/*
 * Keeps a row of dots copied from a template, and passes a click on as the index of its dot.
 * SetPageMax and SetPage store their values and update the dots that exist; Update creates missing
 * ones from the stored values, so the two may be called in either order. When the number falls,
 * surplus dots are hidden and kept for later.
 */
#include "ui/widgets/scroll/PageSignal.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/framework/CustomButton.h"

FIELDS(PageSignalButton, m_Image);
METHODS(PageSignalButton, OnClickButtonCallBack);
FIELDS(PageSignal, m_SpriteOff, m_SpriteOn, m_Signal);
REQUIRED(PageSignal, m_Signal);

void PageSignalButton::SetSprite(const Ref<Sprite>& sprite) {
    m_Image->SetSprite(sprite);
}

void PageSignal::SetPageMax(int max) {
    m_Max = max;
    for (const Handle<PageSignalButton>& dot : m_SignalList) {
        dot->GetNode()->SetActive(dot->Idx() < max);
    }
}

void PageSignal::SetPage(int currentPage) {
    m_Current = currentPage;
    for (const Handle<PageSignalButton>& dot : m_SignalList) {
        dot->SetSprite(dot->Idx() == currentPage ? m_SpriteOn : m_SpriteOff);
    }
}

void PageSignal::Lock(bool isLock) {
    for (const Handle<PageSignalButton>& dot : m_SignalList) {
        if (const auto button = dot->GetComponent<CustomButton>()) {
            button->SetEnabled(!isLock);
        }
    }
}

void PageSignal::OnStart() {
    // The template serves only for copying, so each copy is activated after it is made.
    m_Signal->GetNode()->SetActive(false);
}

void PageSignal::Update() {
    while (Count(m_SignalList) < m_Max) {
        const Handle<PageSignalButton> dot = Instantiate(m_Signal, GetNode());
        dot->GetNode()->SetActive(true);
        // Taken before the dot joins the list, so the first gets 0.
        dot->SetIdx(Count(m_SignalList));
        dot->OnClick() += Bind(this, &PageSignal::OnClickSignalButton);
        dot->SetSprite(dot->Idx() == m_Current ? m_SpriteOn : m_SpriteOff);
        m_SignalList.push_back(dot);
    }
}
