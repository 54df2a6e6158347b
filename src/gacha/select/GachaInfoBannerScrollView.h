#pragma once

// The GachaInfoBannerScrollView family: GachaInfoBannerScrollData, GachaInfoBannerScrollItem and
// GachaInfoBannerScrollView.

#include "gacha/GachaDefine.h"
#include "ui/widgets/list/ScrollViewBase.h"

class GachaSelectUI;
class Image;
class ScrollRectEx;

/// A row of the banner list: one lottery, or a filler that pads the list to the height of its view.
class GachaInfoBannerScrollData : public ScrollItemData {
public:
    GachaInfoBannerScrollData(Handle<GachaSelectUI> owner, std::string bannerID, int index,
                              GachaDefine::eFreeDrawType freeType, bool containUnlimitedGemVariable)
        : m_OwnerUI(std::move(owner)), m_BannerID(std::move(bannerID)), m_Index(index), m_FreeType(freeType),
          m_ContainUnlimitedGemVariable(containUnlimitedGemVariable) {}

    const Handle<GachaSelectUI>& OwnerUI() const { return m_OwnerUI; }
    void SetCurrent(bool current) { m_IsCurrent = current; }

    Handle<GachaSelectUI> m_OwnerUI;
    /// The picture's name in the banner list's bundle; empty for a filler.
    std::string m_BannerID;
    /// In the display order of the lotteries; -1 for a filler.
    int m_Index = -1;
    bool m_IsCurrent = false;
    GachaDefine::eFreeDrawType m_FreeType = GachaDefine::eFreeDrawType::None;
    bool m_ContainUnlimitedGemVariable = false;
};

/// A cell of the banner list.
class GachaInfoBannerScrollItem : public ScrollItemIcon {
    COMPONENT(GachaInfoBannerScrollItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;
    void RefreshCursor();
    int GetIndex() const;
    void OnClickBanner();
    void Lock(bool isLock);

private:
    bool IsFiller() const { return GetIndex() < 0; }

    Handle<Image> m_Banner;
    Handle<Node> m_Cursor;
    Handle<Node> m_FreeObj, m_Free1Image, m_Free10Image, m_VariableImage;
    bool m_Lock = false;
};

/// The upright list of the lotteries beside the banners. The current row carries a cursor and is eased into view.
class GachaInfoBannerScrollView : public ScrollViewBase {
    COMPONENT(GachaInfoBannerScrollView, ScrollViewBase);

public:
    /// How fast the list eases towards a row, a second.
    static constexpr float ADJUST_SPEED = 10.0f;

    void Setup() override;
    void RemoveAll() override;
    /// The rows that fill the view.
    int CalcItemCountJustFit(bool isRoundUp) const;
    /// The fillers needed for the rows to fill the view.
    int CalcDummyCount(bool isRoundUp) const;
    void AddDummy(const Ref<GachaInfoBannerScrollData>& data);
    /// Whether the current row changed.
    bool SetSelectIndex(int index);
    bool Prev();
    bool Next();
    int CurrentIndex() const { return m_CurrentIndex; }
    /// The row is not wholly in view.
    bool IsOutsideViewport(int index) const;
    void ApplyEasing(int index) { m_ExecEasing = IsOutsideViewport(index); }
    void SetExecEasing(bool ease) { m_ExecEasing = ease; }
    void ReserveImmediateScroll(int index);
    /// The list's position that puts the row at the top of the view at rate 0, at its bottom at rate 1.
    float CalcNormalizePosition(int index, int indexMax, float rate) const;
    void Lock(bool isLock);
    bool IsDrag() const;
    void SetOnBeginDragCallback(Callback<Handle<Node>, bool&> callback);
    void SetOnEndDragCallback(Callback<Handle<Node>> callback);
    void OnClickIconCallBack(const Handle<ScrollItemIcon>& icon) override;

    /// Each frame of a drag.
    Event<> OnDragAction;

protected:
    void LateUpdate() override;

private:
    int RealCount() const;
    float ViewportHeight() const;
    float ContentHeight() const;
    float Position() const;
    void SetPosition(float position);
    void UpdateCursor();
    void UpdateMove();

    std::vector<Ref<GachaInfoBannerScrollData>> m_DummyItemDataList;
    Handle<ScrollRectEx> m_ScrollRectEx;
    int m_CurrentIndex = -1;
    bool m_UpdateCursorAnimation = false;
    bool m_PlayingMoveAnimation = false;
    bool m_ExecEasing = false;
    float m_EaseEndPosition = 0;
    bool m_ImmediateScroll = false;
    int m_ImmediateScrollTargetIndex = 0;
};
