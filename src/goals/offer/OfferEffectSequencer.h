#pragma once

// The OfferEffectSequencer family: OfferEffectSequencer, what plays once an offer has been ordered or completed, and
// its four kinds: MainOfferAcceptEffectSequencer, MainOfferCompleteEffectSequencer, and SubOfferAcceptEffectSequencer
// and SubOfferCompleteEffectSequencer over SubOfferEffectSequencer.

#include "comic/tables/FlavorsDB.h"
#include "goals/OfferData.h"
#include "goals/offer/OfferRoom.h"

class FlavorController;
class OfferCutInScene;

/// Created by the content room's main state once the answer has come; Update each frame until it returns true, then
/// Destroy.
class OfferEffectSequencer : public Tracked {
public:
    OfferEffectSequencer(OfferRoomState& ownerState, OfferRoomUI& ui)
        : m_OwnerState(ownerState), m_UI(&ui, ui.GetLifeline()) {}
    virtual ~OfferEffectSequencer() = default;

    virtual void Destroy() {}
    /// True once it has ended.
    virtual bool Update() { return true; }

protected:
    /// Owns this sequence.
    OfferRoomState& m_OwnerState;
    Handle<OfferRoomUI> m_UI;
};

/// The interface goes, the start cut-in plays, the room takes its ready form, and the interface comes back.
class MainOfferAcceptEffectSequencer : public OfferEffectSequencer {
public:
    enum class eStep {
        None,
        StartCloseUI,
        WaitCloseUI,
        PlayCutIn,
        WaitCutIn,
        ConvertRoomObject,
        StartOpenUI,
        WaitOpenUI,
        End
    };

    using OfferEffectSequencer::OfferEffectSequencer;
    void Setup() { m_Step = eStep::StartCloseUI; }
    void Destroy() override;
    bool Update() override;
    eStep Step() const { return m_Step; }

private:
    void UpdateWaitCloseUI();
    void UpdatePlayCutIn();
    void UpdateWaitCutIn();

    eStep m_Step = eStep::None;
    bool m_ReplacedInterior = false;
    Ref<OfferCutInScene> m_CutInScene;
};

/// The end cut-in, the rewards, the room's cut-in of what became available, the room rebuilt, and the tip of a work
/// whose main offers are all done.
class MainOfferCompleteEffectSequencer : public OfferEffectSequencer {
public:
    enum class eStep {
        None,
        StartCloseUI,
        WaitCloseUI,
        InitCutIn,
        PlayCutIn,
        WaitCutIn,
        OpenRewardDetailWindow,
        WaitRewardDetailWindow,
        PlayRoomObjectCutIn,
        WaitRoomObjectCutIn,
        ConvertRoomObject,
        OpenNoticeBonusCraft,
        WaitNoticeBonusCraft,
        StartOpenUI,
        WaitOpenUI,
        PreEnd,
        End
    };

    using OfferEffectSequencer::OfferEffectSequencer;
    void Setup(int64_t offerMngId);
    void Destroy() override;
    bool Update() override;
    eStep Step() const { return m_Step; }

private:
    void UpdateInitCutIn();
    /// Either cut-in, once prepared; then `next`.
    void UpdatePlayCutIn(eStep next);
    void UpdateWaitCutIn();
    void UpdateWaitRewardDetailWindow();
    void UpdateWaitRoomObjectCutIn();
    void UpdateOpenNoticeBonusCraft();

    eStep m_Step = eStep::None;
    int64_t m_OfferMngId = -1;
    bool m_ReplacedInterior = false;
    Ref<OfferCutInScene> m_CutInScene;
};

/// The windows close, the offer's flavor text plays, the windows come back, and a notice follows.
class SubOfferEffectSequencer : public OfferEffectSequencer {
public:
    enum class eStep {
        None,
        StartCloseUI_SubOfferDetailWindow,
        WaitCloseUI_SubOfferDetailWindow,
        StartCloseUI_SubOfferWindow,
        WaitCloseUI_SubOfferWindow,
        PlayCutIn,
        WaitCutIn,
        StartOpenUI,
        WaitOpenUI,
        OpenPopup,
        End
    };

    using OfferEffectSequencer::OfferEffectSequencer;
    /// The offer is looked up in the room's tables, which the answer has just rebuilt; it may be missing.
    void Setup(int64_t offerMngId);
    void Destroy() override;
    bool Update() override;
    eStep Step() const { return m_Step; }

protected:
    virtual eFlavorConditionType FlavorCondition() const = 0;
    virtual void OpenPopup() = 0;

    Ref<OfferData> m_OfferData;

private:
    void UpdateStartCloseSubOfferWindow();
    void UpdatePlayCutIn();
    void UpdateWaitCutIn();
    void UpdateStartOpenUI();

    eStep m_Step = eStep::None;
    Ref<FlavorController> m_FlavorController;
    bool m_FinishFlavor = false;
};

/// Tells of the character quests that the order opened, or else that the offer was taken up.
class SubOfferAcceptEffectSequencer : public SubOfferEffectSequencer {
public:
    using SubOfferEffectSequencer::SubOfferEffectSequencer;

private:
    eFlavorConditionType FlavorCondition() const override { return eFlavorConditionType::Cond_OfferStart; }
    void OpenPopup() override;
};

/// Shows the offer's reward.
class SubOfferCompleteEffectSequencer : public SubOfferEffectSequencer {
public:
    using SubOfferEffectSequencer::SubOfferEffectSequencer;

private:
    eFlavorConditionType FlavorCondition() const override { return eFlavorConditionType::Cond_OfferFinished; }
    void OpenPopup() override;
};
