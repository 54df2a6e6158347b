#pragma once

// The TutorialTipsScroll family: TutorialTipsUIItem and TutorialTipsScroll.

#include "ui/widgets/scroll/InfiniteScrollEx.h"

class Image;
class Sprite;
class Text;

/// One page of a tip.
struct TutorialTipsUIItemData : InfiniteScrollItemData {
    TutorialTipsUIItemData(std::string title, std::string message)
        : m_TitleText(std::move(title)), m_Message(std::move(message)) {}

    /// Empty to go on under the title before it.
    std::string m_TitleText;
    Ref<Sprite> m_ImageSprite;
    std::string m_Message;
};

/// The text of a page. Its picture does not slide with it: see TutorialTipsScroll.
class TutorialTipsUIItem : public InfiniteScrollItem {
    COMPONENT(TutorialTipsUIItem, InfiniteScrollItem);

public:
    void Apply(const Ref<InfiniteScrollItemData>& data) override;

private:
    Handle<Text> m_Text;
};

/// The pages of a tip, which stop at both ends, and the picture of the current one.
class TutorialTipsScroll : public InfiniteScrollEx {
    COMPONENT(TutorialTipsScroll, InfiniteScrollEx);

public:
    void Setup() override;
    void InitializeMainImage() { ShowPicture(nullptr); }
    /// False without pages.
    bool IsEndPage() const;

private:
    void Update() override;
    void ShowPicture(const Ref<Sprite>& picture);

    Handle<Image> m_Image;
};
