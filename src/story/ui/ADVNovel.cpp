/*
 * Builds a page of novel text by cloning a caption for each paragraph and placing it under the one
 * before. SetText reaches the newest caption only, so AddText has to come first. ClearText goes
 * back to the start position that SetAnchorPosition stored.
 */
#include "story/ui/ADVNovel.h"

#include "story/ui/ADVNovelCaption.h"
#include "story/ui/ADVRubyPool.h"

FIELDS(ADVNovel, m_CaptionTemplate, m_RubyPool);
REQUIRED(ADVNovel, m_CaptionTemplate, m_RubyPool);

namespace {

constexpr float DEFAULT_MARGIN_SHARE = 0.1f;

} // namespace

void ADVNovel::Setup() {
    ClearText();
    SetAnchorPositionDefault();
}

void ADVNovel::Open() {
    if (!IsOpenOrIn()) {
        Super::Open();
    }
}

void ADVNovel::Close() {
    if (IsOpenOrIn()) {
        Super::Close();
    }
}

void ADVNovel::SetAnchorPositionDefault() {
    SetAnchorPosition(eADVAnchor::MiddleLeft, DEFAULT_MARGIN_SHARE, DEFAULT_MARGIN_SHARE);
}

void ADVNovel::SetAnchorPosition(eADVAnchor anchor, float x, float y) {
    // Down is negative: on a 1000 by 600 panel, shares of 0.1 and 0.1 give (100, -60).
    m_StartPosition = m_LastPosition = GetNode()->Size() * Vector2(x, -y);
    m_Anchor = anchor;
}

Handle<ADVNovelCaption> ADVNovel::AddText() {
    if (m_LastCaption) {
        // It may have been added in this very frame.
        m_LastCaption->UpdateLayout();
        const Node& above = *m_LastCaption->GetNode();
        // Read from the node because the first paragraph may be shifted by its pivot. One at -60
        // and 100 high puts the next at -172.
        m_LastPosition.y = above.AnchoredPosition().y - above.Size().y - LINESPACE;
    }
    const auto caption = Instantiate(m_CaptionTemplate, GetNode());
    caption->GetNode()->SetName("Paragraph");
    caption->GetNode()->SetLocalScale(Vector3::One());
    caption->Setup(m_RubyPool);
    caption->SetIsNeedPositionAdjust(!m_LastCaption);
    caption->SetPosition(m_LastPosition.x, m_LastPosition.y);
    caption->SetAnchor(m_Anchor);
    caption->SetText({});
    m_ADVNovelCaptionList.push_back(caption);
    m_LastCaption = caption;
    return caption;
}

void ADVNovel::SetText(const std::string& text) {
    if (m_LastCaption) {
        m_LastCaption->SetText(text);
    }
}

void ADVNovel::ClearText() {
    m_LastPosition = m_StartPosition;
    for (const auto& caption : std::exchange(m_ADVNovelCaptionList, {})) {
        // The readings hang inside the caption, so they return to the pool before its node is
        // destroyed.
        caption->ClearRuby();
        caption->GetNode()->DestroyNow();
    }
    m_LastCaption = nullptr;
}
