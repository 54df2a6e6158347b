#pragma once

// The arousal level-up sequence: ArousalLvUp, and ArousalLvUpEffectScene, the card's effect it plays for each level-up.

#include "growth/arousal/ArousalLvUpEffectHandler.h"
#include "growth/effect/GrowthEffectScene.h"

class ArousalPopupUI;
class ArousalResultUI;
class SpriteHandler;
class UserArousalResultData;

/// One arousal level-up's effect: the card flashes white, the result screen opens under the flash, and a tap on it
/// while the loop plays fades the card out. Made once a sequence and reused for each level-up; only the card changes.
class ArousalLvUpEffectScene : public GrowthEffectScene {
public:
    static constexpr const char* RESOURCE_PATH = "arousallvup.cuast";
    static constexpr const char* OBJECT_PATH = "ArousalLvUp";
    static constexpr float FADE_OUT_SEC = 0.2f;
    /// Where the sequence stands the effect: away from the origin, where the caller's scene keeps its own models and
    /// the cameras that look at them (the gacha's summoner), so that only the effect's own camera sees the card.
    static constexpr Vector3 STAGE_POSITION = {0, -20000, 0};

    explicit ArousalLvUpEffectScene(Handle<ArousalResultUI> resultUI) : m_uiArousalResult(std::move(resultUI)) {}

    /// Always accepts.
    bool Prepare(Ref<UserArousalResultData> result, const Handle<Node>& parent = {}, Vector3 position = {});
    void Play();
    /// Only while the loop plays: the card fades out and the result screen closes.
    void Fadeout();
    const Handle<ArousalLvUpEffectHandler>& EffectHndl() const { return m_EffectHndl; }
    eSoundVoiceListDB GetPlayInVoiceCueID() const override { return eSoundVoiceListDB::voice_006; }

private:
    const char* ResourcePath() const override { return RESOURCE_PATH; }
    const char* ObjectPath() const override { return OBJECT_PATH; }
    std::vector<SoundSeRequest*> SeRequests() override { return {&m_SeRequest}; }
    void TakeHandler(const Handle<Node>& effect) override;
    GrowthEffectHandler* Handler() const override { return m_EffectHndl.Get(); }
    void ConnectHandler(bool isFirst) override;
    void PlayHandler() override;
    void SkipHandler() override {}
    void OnPrepare() override { ReleaseCard(); }
    void OnStartLoading() override;
    bool IsMissingExtra() const override { return !m_SpriteHndl_CharaIllust; }
    bool IsLoadingExtra() const override;
    void OnDestroy() override;
    void OnWhiteout();
    void ReleaseCard();

    Ref<SpriteHandler> m_SpriteHndl_CharaIllust;
    Handle<ArousalLvUpEffectHandler> m_EffectHndl;
    Ref<UserArousalResultData> m_Data;
    Handle<ArousalResultUI> m_uiArousalResult;
    SoundSeRequest m_SeRequest{eSoundSeListDB::SYS_AROUSAL, 0};
};

/// Shows what the duplicates of the last response did: the pop-up of every result, then for each level-up the card's
/// effect and its result screen, and at the end the mission refresh and the notice of sub offers that became ready.
/// The caller runs Update once a frame until it returns true, then drops it.
class ArousalLvUp : public Tracked {
public:
    enum class eStep {
        None = -1,
        PopUp,
        PopUp_Wait,
        EffectPrepare,
        EffectPrepare_Wait,
        EffectPlay_Wait,
        PreEnd,
        SubOffer_Wait,
        End
    };

    ArousalLvUp(Handle<ArousalPopupUI> popupUI, Handle<ArousalResultUI> resultUI);
    ~ArousalLvUp();
    ArousalLvUp(const ArousalLvUp&) = delete;
    ArousalLvUp& operator=(const ArousalLvUp&) = delete;

    bool Play();
    /// True once the sequence has ended.
    bool Update();
    void OnAllSkip();
    void SubOfferWaitFinished(bool answer);
    eStep Step() const { return m_Step; }
    int EffectPlayIndex() const { return m_EffectPlayIndex; }

private:
    /// The player's pending results, read afresh: a response may replace them while the sequence runs.
    const std::vector<Ref<UserArousalResultData>>& Datas() const;
    void NextPlayIndex();
    /// A level-up of a card the player holds: only those play the card and the result panel.
    static bool HasEffect(const UserArousalResultData& result);
    bool HasPlayIndex() const { return m_EffectPlayIndex < static_cast<int>(Datas().size()); }
    void UpdatePopUpWait();
    void UpdateEffectPrepare();
    void UpdateEffectPrepareWait();
    void UpdateEffectPlayWait();
    void UpdatePreEnd();

    eStep m_Step = eStep::None;
    Handle<ArousalPopupUI> m_uiArousalPopup;
    Handle<ArousalResultUI> m_uiArousalResult;
    std::unique_ptr<ArousalLvUpEffectScene> m_EffectScene;
    int m_EffectPlayIndex = -1;
    bool m_AllSkipped = false;
};
