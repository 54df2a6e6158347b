#pragma once

#include "ui/widgets/scroll/InfiniteScroll.h"

class Image;
class Sprite;

class DownloadImageItemData : public InfiniteScrollItemData {
public:
    /// Empty until it has loaded.
    Ref<Sprite> m_Sprite;
};

/// One page of the download screen's slide show.
class DownloadImageItem : public InfiniteScrollItem {
    COMPONENT(DownloadImageItem, InfiniteScrollItem);

public:
    void Apply(const Ref<InfiniteScrollItemData>& data) override;
    void Destroy() override;

private:
    Handle<Image> m_Image;
};
