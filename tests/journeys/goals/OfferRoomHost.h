#pragma once

#include "goals/offer/OfferRoom.h"
#include "goals/offer/OfferWindow.h"

class MainOfferRewardWindow;
class OfferEffectSequencer;
class SubOfferDetailWindow;
class SubOfferRewardWindow;
class SubOfferWindow;

/// Stands in for a work's content room in the offers' own journeys, which look at the windows and effects without a
/// room behind them: it lays the offers' windows over the screen, keeps the tables of the work's sub offers, sends the
/// order or completion that a window asks for, and plays its effect. Its room is a record of the rebuilds asked for.
class OfferRoomHost final : public Component, public OfferRoomState, public OfferRoomUI {
    COMPONENT(OfferRoomHost, Component);

public:
    struct Rebuild {
        bool isReady = false;
        bool isSkip = false;
        bool operator==(const Rebuild&) const = default;
    };

    static Handle<OfferRoomHost> Create(eTitleType titleType);

    void OpenMainOffers();
    /// The sub offers from their first page.
    void OpenSubOffers();
    bool IsPlayingEffect() const { return m_Sequence != nullptr; }
    const std::vector<Rebuild>& Rebuilds() const { return m_Rebuilds; }
    /// The cut-in that the room plays for a room object that became available.
    std::function<Ref<OfferCutInScene>()> m_RoomObjectCutIn;

    const Lifeline& GetLifeline() const override { return Component::GetLifeline(); }

    // The main state.
    void ReplaceRoomInterior(bool isReady, bool isSkip, Callback<int> callback) override;
    bool OpenTipsWindow(Callback<> onComplete) override;
    Ref<OfferCutInScene> CreateRoomObjectCutIn() override { return m_RoomObjectCutIn(); }
    Ref<OfferData> GetSubOfferData(int64_t mngID) const override;
    const std::vector<eCharaNamedType>& GetNamedList() const override { return m_NamedList; }
    int GetNamedIndex(eCharaNamedType namedType) const override { return std::max(0, IndexOf(m_NamedList, namedType)); }
    std::vector<int> GetCharacterIDList(eCharaNamedType namedType) const override;
    std::vector<Ref<OfferData>> GetSubOfferDataList(int charaID) const override;
    bool IsHaveCharacter(int charaID) const override;
    bool IsHaveItem() const override;
    int GetBadgeCountNamed(eCharaNamedType namedType) const override;

    // The screen.
    void StartHideUI() override { m_IsUIShown = false; }
    bool IsCompleteHideUI() const override { return !m_IsUIShown; }
    void StartShowUI() override { m_IsUIShown = true; }
    bool IsCompleteShowUI() const override { return m_IsUIShown; }
    void OpenMainOfferRewardWindow(int64_t mngId, bool requestTips) override;
    bool IsOpenMainOfferRewardWindow() const override;
    void OpenSubOfferWindow() override;
    void CloseSubOfferWindow() override;
    void ApplySubOfferWindow(int characterID) override;
    bool IsOpenSubOfferWindow() const override;
    bool IsCloseSubOfferWindow() const override;
    void OpenSubOfferDetailWindow(const Ref<OfferData>& offer) override;
    void CloseSubOfferDetailWindow() override;
    bool IsCloseSubOfferDetailWindow() const override;
    void OpenSubOfferRewardWindow(const std::vector<RewardSet>& rewards) override;

private:
    void Update() override;
    void BuildSubOfferTables();
    void OnMainOfferClosed(OfferWindow::eButtonID button, int64_t mngID);
    void OnSubOfferDecided(int64_t mngID);
    void Play(Ref<OfferEffectSequencer> sequence);

    eTitleType m_TitleType = eTitleType::None;
    Handle<OfferWindow> m_MainOffer;
    Handle<MainOfferRewardWindow> m_MainOfferReward;
    Handle<SubOfferWindow> m_SubOffer;
    Handle<SubOfferDetailWindow> m_SubOfferDetail;
    Handle<SubOfferRewardWindow> m_SubOfferReward;
    std::vector<eCharaNamedType> m_NamedList;
    OrderedMap<eCharaNamedType, std::vector<int>> m_CharaIDs;
    Ref<OfferEffectSequencer> m_Sequence;
    std::vector<Rebuild> m_Rebuilds;
    bool m_IsUIShown = true;
};
