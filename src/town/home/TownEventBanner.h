#pragma once

#include "platform/core/DateTime.h"
#include "ui/framework/overlays/info/EventBannerLoader.h"

class AnimUIPlayer;
class Image;
class Sprite;
class SpriteHandler;
class Text;

/// One entry of the quest banner: a running event, or the stamina reduction.
struct QuestBannerUIData {
    enum class eBannerType { Event, StaminaReduction };

    QuestBannerUIData(eBannerType type, int id, std::string imgID, float offsetX, float offsetY)
        : m_BannerType(type), m_ID(id), m_ImgID(std::move(imgID)), m_OffsetX(offsetX), m_OffsetY(offsetY) {}

    eBannerType m_BannerType;
    /// The event's id; -1 for the stamina reduction.
    int m_ID;
    /// The picture's name in the banner bundle; empty for the stamina reduction.
    std::string m_ImgID;
    /// Where the banner stands, in canvas units from its place in the layout.
    float m_OffsetX;
    float m_OffsetY;
};

/// One entry of the gacha banner: a pick-up character, or the free draw.
struct GachaBannerUIData {
    enum class eBannerType { PickUp, Free };

    GachaBannerUIData(eBannerType type, int id, float offsetX, float offsetY, DateTime endAt, DateTime dispEndAt)
        : m_BannerType(type), m_ID(id), m_OffsetX(offsetX), m_OffsetY(offsetY), m_EndAt(endAt), m_DispEndAt(dispEndAt) {
    }

    eBannerType m_BannerType;
    /// The character's id; -1 for the free draw.
    int m_ID;
    float m_OffsetX;
    float m_OffsetY;
    DateTime m_EndAt;
    /// The end shown on the banner.
    DateTime m_DispEndAt;
};

/// A banner of the home screen that turns through the running events of its category: the quest banner through the
/// event banners and the stamina reduction, the gacha banner through the pick-up characters or the free draw. With
/// nothing to show it hides itself. Its list is fixed when it is set up.
class TownEventBanner : public Component {
    COMPONENT(TownEventBanner, Component);

public:
    enum class eMode { None, Shake, ScaleUpDown };

    /// Seconds that an entry stays after its in-animation has ended.
    static constexpr float SPAN = 8.7f;
    static constexpr const char* QUEST_CATEGORY = "1";
    static constexpr const char* GACHA_CATEGORY = "2";

    void SetUp();
    /// Called by the home screen once a frame.
    void UpdateBanner();

    bool GetDonePrepare() const { return m_IsDonePrepare; }
    void SetDonePrepare(bool flag) { m_IsDonePrepare = flag; }
    /// The event shown now; -1 for none and for the stamina reduction.
    int GetEventID() const { return m_EventID; }
    /// The pick-up character's icon is loaded.
    bool IsAvailable() const;

    eMode Mode() const { return m_Mode; }
    bool IsQuestBanner() const { return m_CategoryString == QUEST_CATEGORY; }
    const std::vector<QuestBannerUIData>& QuestEntries() const { return m_QuestBannerUIDataList; }
    const std::vector<GachaBannerUIData>& GachaEntries() const { return m_GachaBannerUIData; }

private:
    void OnDestroy() override;
    void BuildQuestList(bool staminaReduction);
    void BuildGachaList(bool freeDraw);
    void ShowNext();
    void EventBannerImageChange();
    void PickUpCharaImageChange();
    void PlaceAt(float offsetX, float offsetY);
    void ReleaseIcon();

    Handle<Image> m_Image;
    Handle<AnimUIPlayer> m_Anim;
    Handle<Text> m_EndTimeAtText;
    /// The category of the loader's entries that this banner shows: "1" quests, "2" gacha.
    std::string m_CategoryString;
    Ref<Sprite> m_StaminaReductionBannerSprite;
    Handle<Node> m_PickUpCharaObj;
    Handle<Node> m_FreeGachaObj;

    /// The loader's running entries of this category, at set-up.
    std::vector<EventBannerLoader::EventBannerData> m_EventBannerData;
    int m_Index = 0;
    bool m_IsDonePrepare = false;
    eMode m_Mode = eMode::None;
    bool m_SetUpShake = false;
    float m_Span = 0;
    int m_EventID = -1;
    std::vector<QuestBannerUIData> m_QuestBannerUIDataList;
    std::vector<GachaBannerUIData> m_GachaBannerUIData;
    /// The icon of the pick-up character shown now.
    Ref<SpriteHandler> m_Handle;
    /// The icon has been put on the picture.
    bool m_HandleUpdateFlag = false;
};
