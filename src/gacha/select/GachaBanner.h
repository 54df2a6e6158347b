#pragma once

// The GachaBanner family: GachaBannerItemData and GachaBanner.

#include "ui/widgets/scroll/InfiniteScroll.h"

class Image;
class Sprite;

/// One lottery's large banner; its picture arrives once it has loaded.
class GachaBannerItemData : public InfiniteScrollItemData {
public:
    explicit GachaBannerItemData(std::string bannerID) : m_GachaBannerID(std::move(bannerID)) {}

    void SetSprite(Ref<Sprite> sprite) { m_Sprite = std::move(sprite); }
    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    const std::string& GachaBannerID() const { return m_GachaBannerID; }
    void Destroy() { m_Sprite = nullptr; }

private:
    Ref<Sprite> m_Sprite;
    std::string m_GachaBannerID;
};

/// A page of the looping banners.
class GachaBanner : public InfiniteScrollItem {
    COMPONENT(GachaBanner, InfiniteScrollItem);

public:
    void Apply(const Ref<InfiniteScrollItemData>& data) override;
    void Destroy() override;

private:
    void Update() override;

    Handle<Image> m_Image;
};
