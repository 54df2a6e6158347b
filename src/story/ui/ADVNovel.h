#pragma once

#include "story/StoryEnums.h"
#include "ui/framework/UIGroup.h"

class ADVNovelCaption;
class ADVRubyPool;

/// The page on which novel text is written, one paragraph under another. Closing it keeps the paragraphs.
class ADVNovel : public UIGroup {
    COMPONENT(ADVNovel, UIGroup);

public:
    /// The gap between paragraphs.
    static constexpr float LINESPACE = 12;

    void Setup();
    // Neither starts again when it is already that way.
    void Open() override;
    void Close() override;

    void SetAnchorPositionDefault();
    /// Where the next page begins, in shares of the panel from its top left.
    void SetAnchorPosition(eADVAnchor anchor, float x, float y);
    /// A new, empty paragraph.
    Handle<ADVNovelCaption> AddText();
    /// Of the newest paragraph.
    void SetText(const std::string& text);
    void ClearText();
    const Handle<ADVNovelCaption>& LastCaption() const { return m_LastCaption; }

private:
    Handle<ADVNovelCaption> m_CaptionTemplate;
    Handle<ADVRubyPool> m_RubyPool;

    std::vector<Handle<ADVNovelCaption>> m_ADVNovelCaptionList;
    Handle<ADVNovelCaption> m_LastCaption;
    Vector2 m_StartPosition;
    Vector2 m_LastPosition;
    eADVAnchor m_Anchor = eADVAnchor::MiddleLeft;
};
