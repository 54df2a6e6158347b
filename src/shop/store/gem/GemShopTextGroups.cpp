/*
 * Sizes and fills the shop's text windows. Each Setup passes its text to Write, which stores the
 * title and label and measures the height, and then gives the full content height to PlaceContent,
 * which decides between centring and scrolling. Open comes after Setup, since it puts the stored
 * title and label on the window.
 */
#include "shop/store/gem/GemShopTextGroups.h"

#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Scrollbar.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"
#include "ui/widgets/OptionalPart.h"

FIELDS(GemShopTextGroup, m_DetailText, m_DetailScrollRect, m_ContentVerticalLayout);
REQUIRED(GemShopTextGroup, m_DetailText, m_DetailScrollRect);
METHODS(GemShopTextGroup, OnClickButton);
FIELDS(GemShopDetailGroup, m_DetailContent, m_DetailContentFrameElement, m_ClampDetailWindowContentSize,
       m_DetailWindowContentMaxSize, m_DetailWindowContentMinSize);
REQUIRED(GemShopDetailGroup, m_DetailContent);
FIELDS(GemShopDetailContainerGroup, m_DetailContainerGroupImageParent, m_DetailContainerGroupImage);
REQUIRED(GemShopDetailContainerGroup, m_DetailContainerGroupImageParent, m_DetailContainerGroupImage);
FIELDS(GemShopPurchaseListGroup, m_Message);
REQUIRED(GemShopPurchaseListGroup, m_Message);

namespace {

void SetHeight(Node& node, float height) {
    node.SetSize({node.Size().x, height});
}

} // namespace

void GemShopTextGroup::Open() {
    UIGroup::Open();
    Window()->SetTitle(m_Title);
    if (!m_ButtonText.empty()) {
        Window()->GetFooterButton(CustomWindow::FOOTER_CLOSE)->GetCustomButton()->SetLabel(m_ButtonText);
    }
}

float GemShopTextGroup::Write(const std::string& title, const std::string& text, const std::string& buttonText) {
    m_Title = title;
    m_ButtonText = buttonText;
    // What the store's windows tell holds its answer's names and details.
    m_DetailText->SetServedText(text);
    // Rounded up so that the node is never lower than its text. A preferred height of 300.2 gives
    // 301, and with margins of 10 above and below and a spacing of 5 the result is 326.
    const float height = std::ceil(m_DetailText->PreferredHeight());
    SetHeight(*m_DetailText->GetNode(), height);
    if (const auto& layout = m_ContentVerticalLayout) {
        return height + layout->Padding().top + layout->Padding().bottom + layout->Spacing();
    }
    return height;
}

void GemShopTextGroup::PlaceContent(float contentHeight) {
    Node& content = *m_DetailScrollRect->Content();
    const float viewHeight = m_DetailScrollRect->Viewport()->Size().y;
    // Content of 300 in a view of 500 is centred without a scrollbar. Content of 800 hangs from
    // its top edge and gets one; at exactly 500 it hangs from the top, without a scrollbar.
    content.SetPivot({content.Pivot().x, contentHeight < viewHeight ? 0.5f : 1});
    OptionalPart::Show(m_DetailScrollRect->VerticalScrollbar(), contentHeight > viewHeight);
    // The scroll position is left to the next LateUpdate, after the new sizes are set; 1 is the
    // top.
    m_AdjustScroll = true;
}

void GemShopTextGroup::LateUpdate() {
    if (std::exchange(m_AdjustScroll, false)) {
        m_DetailScrollRect->SetVerticalNormalizedPosition(1);
    }
    UIGroup::LateUpdate();
}

void GemShopDetailGroup::Setup(const std::string& title, const std::string& message, const std::string& buttonText) {
    const float contentHeight = Write(title, message, buttonText);
    float frameHeight = contentHeight;
    for (const Handle<Node>& element : m_DetailContentFrameElement) {
        // For a stretched node, an inset of 20 below and 30 above gives offsets of 20 and -30,
        // which adds 50.
        frameHeight += element->OffsetMin().y - element->OffsetMax().y;
    }
    if (m_ClampDetailWindowContentSize) {
        // Only the frame is limited. PlaceContent still gets the full text height, so text beyond
        // the limit scrolls.
        frameHeight = Clamp(frameHeight, m_DetailWindowContentMinSize.y, m_DetailWindowContentMaxSize.y);
    }
    SetHeight(*m_DetailContent, frameHeight);
    PlaceContent(contentHeight);
}

void GemShopDetailContainerGroup::Setup(const std::string& title, const std::string& message,
                                        const std::string& buttonText, bool existImage) {
    // Removes the previous product's picture. GemShopUI accepts an arriving picture only while
    // this one is empty.
    UnloadResource();
    m_DetailContainerGroupImageParent->SetActive(existImage);
    // The picture's height counts as content only when there is one, as its node is otherwise
    // hidden.
    PlaceContent(Write(title, message, buttonText) + (existImage ? m_DetailContainerGroupImageParent->Size().y : 0));
}

void GemShopDetailContainerGroup::SetSprite(const Ref<Sprite>& sprite) {
    m_DetailContainerGroupImage->SetSprite(sprite);
    m_DetailContainerGroupImage->SetEnabled(sprite != nullptr);
}

bool GemShopDetailContainerGroup::IsEmptySprite() const {
    return !m_DetailContainerGroupImage->GetSprite();
}

void GemShopDetailContainerGroup::OnFinishFinalize() {
    UnloadResource();
    GemShopTextGroup::OnFinishFinalize();
}

void GemShopPurchaseListGroup::Setup(const std::string& title, const std::string& message,
                                     const std::string& subMessage) {
    m_Message->SetServedText(message);
    PlaceContent(Write(title, subMessage));
}
