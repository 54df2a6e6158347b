#pragma once

class ABResourceLoader;
class ABResourceObjectHandler;
class CorvelwwwParam;
class Sprite;

/// The banners of the running events, and the bundle with their pictures.
class EventBannerLoader : public Tracked {
public:
    struct EventBannerData {
        int m_ID = 0;
        std::string m_Category;
        /// The name of its sprite.
        std::string m_ImgID;
        float m_OffsetX = 0;
        float m_OffsetY = 0;
        DateTime m_StartAt;
        DateTime m_EndAt;
        DateTime m_DispEndAt;
        std::vector<int> m_PickupCharacterIds;
    };

    static constexpr const char* BANNER_PATH = "texture/eventbanner.cuast";

    /// `onResponse` runs for every answer, also for a refusal, which opens the retry window.
    void Request_EventBanner(Callback<> onResponse);
    const std::vector<EventBannerData>& GetList() const { return m_EventBannerData; }

    void Prepare();
    /// Once a frame. It begins the load if nobody has.
    void UpdatePrepare();
    /// The load has ended, well or badly.
    bool IsDonePrepare() const { return m_IsDonePrepare; }
    bool GetIsDonePrepare() const { return m_IsDonePrepare; }
    bool IsSuccessPrepare() const;
    Ref<Sprite> GetSprite(const std::string& imgID) const;
    void Destroy();

private:
    void OnResponse_EventBanner(const Ref<CorvelwwwParam>& wwwParam);

    std::vector<EventBannerData> m_EventBannerData;
    Ref<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_Hndl;
    bool m_IsDonePrepare = false;
    Callback<> m_OnResponse;
};
