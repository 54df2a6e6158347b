#pragma once

// The OfferRoom family: OfferRoomState and OfferRoomUI, what the offers' windows and effects ask of the content room
// that hosts them.

#include "character/CharacterEnums.h"
#include "goals/OfferData.h"

class OfferCutInScene;

/// The content room's main state, as the offers see it: the room itself, and its tables of the work's sub offers.
class OfferRoomState {
public:
    virtual ~OfferRoomState() = default;
    /// What tells whether the state is still there.
    virtual const Lifeline& GetLifeline() const = 0;

    /// Rebuilds the room for the work's current level, in its ready form or not, and calls back when done.
    virtual void ReplaceRoomInterior(bool isReady, bool isSkip, Callback<int> callback) = 0;
    /// The tip for a work whose main offers are all done, once a player. Whether it opened.
    virtual bool OpenTipsWindow(Callback<> onComplete) = 0;
    /// The room's cut-in for a room object that has become available.
    virtual Ref<OfferCutInScene> CreateRoomObjectCutIn() = 0;

    /// Empty for none.
    virtual Ref<OfferData> GetSubOfferData(int64_t mngID) const = 0;
    /// The persons with sub offers: those whom the player has first.
    virtual const std::vector<eCharaNamedType>& GetNamedList() const = 0;
    /// 0 when absent.
    virtual int GetNamedIndex(eCharaNamedType namedType) const = 0;
    /// Ascending.
    virtual std::vector<int> GetCharacterIDList(eCharaNamedType namedType) const = 0;
    virtual std::vector<Ref<OfferData>> GetSubOfferDataList(int charaID) const = 0;
    /// The card itself or another form of it.
    virtual bool IsHaveCharacter(int charaID) const = 0;
    /// At least one of the item that ordering a sub offer takes.
    virtual bool IsHaveItem() const = 0;
    /// The person's sub offers that can be completed, and those that can be ordered.
    virtual int GetBadgeCountNamed(eCharaNamedType namedType) const = 0;
};

/// The content room's screen, as the offers see it.
class OfferRoomUI {
public:
    virtual ~OfferRoomUI() = default;
    /// What tells whether the screen is still there.
    virtual const Lifeline& GetLifeline() const = 0;

    /// The room's interface and the header.
    virtual void StartHideUI() = 0;
    virtual bool IsCompleteHideUI() const = 0;
    virtual void StartShowUI() = 0;
    virtual bool IsCompleteShowUI() const = 0;

    /// Opens nothing for an offer that is not among the work's main offers.
    virtual void OpenMainOfferRewardWindow(int64_t mngId, bool requestTips) = 0;
    virtual bool IsOpenMainOfferRewardWindow() const = 0;

    virtual void OpenSubOfferWindow() = 0;
    virtual void CloseSubOfferWindow() = 0;
    /// The unlock items, the persons, and the offers of the card.
    virtual void ApplySubOfferWindow(int characterID) = 0;
    virtual bool IsOpenSubOfferWindow() const = 0;
    virtual bool IsCloseSubOfferWindow() const = 0;
    /// Its decide button asks the main state for the offer's effect.
    virtual void OpenSubOfferDetailWindow(const Ref<OfferData>& offer) = 0;
    virtual void CloseSubOfferDetailWindow() = 0;
    virtual bool IsCloseSubOfferDetailWindow() const = 0;
    virtual void OpenSubOfferRewardWindow(const std::vector<RewardSet>& rewards) = 0;
};
