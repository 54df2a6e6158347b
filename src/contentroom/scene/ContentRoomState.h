/*
 * Defines the states of the content room scene, each driven by OnStateUpdate through a step enum
 * of its own. Entering the init or the main state puts its step at First, and the init state's
 * server and room callbacks raise flags that its update can test. The main state also stands
 * between the screen and the scene: room queries and member changes are passed straight to
 * m_Owner, while requests from the screen, such as hiding the interface or playing an offer's
 * effect, are kept in fields until the update takes them up.
 */
#pragma once

// The ContentRoomState family: ContentRoomState, ContentRoomState_Init and ContentRoomState_Main.

#include "contentroom/scene/ContentRoomMain.h"
#include "goals/offer/OfferRoom.h"
#include "net/ResultCode.h"
#include "system/scene/SceneDefine.h"

class ContentRoomUI;
class OfferEffectSequencer;

/// A state of the content room scene.
class ContentRoomState : public GameStateBase {
public:
    explicit ContentRoomState(ContentRoomMain& owner) : m_Owner(owner) {}

    // The base answers STAY for both its ID and its update; the init and main states override
    // both.
    int GetStateID() const override { return STAY; }
    int OnStateUpdate() override { return STAY; }

protected:
    /// The scene owns its states.
    ContentRoomMain& m_Owner;
    // Starts at STAY, the same value the base update returns.
    int m_NextState = STAY;
};

/// Tells the server the room has been seen, fetches the offers and the members, and builds the room.
class ContentRoomState_Init : public ContentRoomState {
public:
    enum class eStep { None, First, LoadWait, BuildRoom, BuildRoomWait, End };

    using ContentRoomState::ContentRoomState;

    int GetStateID() const override { return ContentRoomMain::STATE_INIT; }
    // Sets the step alone. The two flags below are not touched here, so a second entry finds them
    // as the last run left them unless a step clears them.
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;

private:
    void UpdateFirst();
    void UpdateLoadWait();
    void UpdateBuildRoom();
    int UpdateEnd();
    void OnResponse_SetShown();
    void OnResponse_GetAll();
    // Raises the flag and nothing else; the step is not moved from inside the response.
    void OnResponse_ContentRoom_GetAll() { m_IsResponse = true; }
    void BuildRoomCallback() { m_BuildRoom = true; }

    // None lasts until OnStateEnter sets First.
    eStep m_Step = eStep::None;
    bool m_IsResponse = false;
    // Raised by BuildRoomCallback, apart from m_IsResponse, so the end of the building is not
    // mistaken for a server response.
    bool m_BuildRoom = false;
};

/// The screen over the room: the offers' windows and their effects, the member editor, the hidden interface, and
/// the way out.
class ContentRoomState_Main : public ContentRoomState, public OfferRoomState {
public:
    enum class eStep {
        None,
        First,
        LoadWait,
        Setup,
        Main,
        WaitAPI,
        Effect,
        ClosingUI,
        HideUI,
        OpeningUI,
        UnloadResource,
        UnloadResourceWait,
        End
    };
    // The offer's kind and what happened to it in one value: Accept and Complete have a Sub twin,
    // so code that handles one pair usually has to consider the other.
    enum class eOfferEffectType { None, Accept, Complete, AcceptSub, CompleteSub };
    // Which kind of offer the screen has reported; None means nothing is pending.
    enum class eOccurredEffectType { None, MainOffer, SubOffer };

    using ContentRoomState::ContentRoomState;
    ~ContentRoomState_Main() override;

    int GetStateID() const override { return ContentRoomMain::STATE_MAIN; }
    void OnStateEnter() override { m_Step = eStep::First; }
    void OnStateExit() override;
    int OnStateUpdate() override;
    void OnDispose() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    eStep Step() const { return m_Step; }
    // Gives holders of the OfferRoomState side the lifeline of the state itself.
    // ContentRoomUI::Setup keeps it beside its raw pointer to this state and tests it before each
    // use.
    const Lifeline& GetLifeline() const override { return ContentRoomState::GetLifeline(); }

    // For the screen.
    void SetOccurredOfferEffect(eOccurredEffectType type, int64_t occurredCharaOfferMngID);
    // A request, not the present state of the interface: the hide button sets it to true through
    // the setter, and the hiding itself is not done there.
    bool TransitHideUIMode() const { return m_TransitHideUIMode; }
    void SetTransitHideUIMode(bool on) { m_TransitHideUIMode = on; }
    // Hands out a reference, not a copy, so it should not be held across ReplaceRoomMember.
    const std::vector<int64_t>& GetRoomMember() const { return m_Owner.RoomMember(); }
    void ReplaceRoomMember(const std::vector<int64_t>& ids, Callback<> callback) {
        m_Owner.ReplaceRoomMember(ids, std::move(callback));
    }
    // ContentRoomUI turns this off before it opens a window and on again once the window has
    // ended.
    void SetFlgPlayScriptSoundForUI(bool flag) { m_Owner.SetFlgPlayScriptSoundForUI(flag); }
    eTitleType TitleType() const { return m_Owner.TitleType(); }
    /// The character's own hide and show requests; nothing while the player keeps the interface hidden.
    void StartShowUI();
    void StartHideUI();

    // For the offers.
    void ReplaceRoomInterior(bool isReady, bool isSkip, Callback<int> callback) override {
        m_Owner.ReplaceRoomInterior(isReady, isSkip, std::move(callback));
    }
    bool OpenTipsWindow(Callback<> onComplete) override;
    Ref<OfferCutInScene> CreateRoomObjectCutIn() override;
    Ref<OfferData> GetSubOfferData(int64_t mngID) const override { return m_Owner.GetSubOfferData(mngID); }
    const std::vector<eCharaNamedType>& GetNamedList() const override { return m_Owner.GetNamedList(); }
    int GetNamedIndex(eCharaNamedType namedType) const override { return m_Owner.GetNamedIndex(namedType); }
    std::vector<int> GetCharacterIDList(eCharaNamedType namedType) const override {
        return m_Owner.GetCharacterIDList(namedType);
    }
    std::vector<Ref<OfferData>> GetSubOfferDataList(int charaID) const override {
        return m_Owner.GetSubOfferDataList(charaID);
    }
    bool IsHaveCharacter(int charaID) const override { return m_Owner.IsHaveCharacter(charaID); }
    bool IsHaveItem() const override { return m_Owner.IsHaveItem(); }
    int GetBadgeCountNamed(eCharaNamedType namedType) const override { return m_Owner.GetBadgeCountNamed(namedType); }
    int GetBadgeCountCharacter(int characterID, bool haveItem) const {
        return m_Owner.GetBadgeCountCharacter(characterID, haveItem);
    }

    void OnResponseOfferOrderAPI();
    void OnResponseOfferCompleteAPI();
    void OnResponseSubOfferAPI();
    void OnResponseOfferAPI_Failed(WWWTypes::ResultCode code);

private:
    void UpdateFirst();
    void UpdateLoadWait();
    void UpdateSetup();
    void UpdateMain();
    void UpdateHideUI();
    void UpdateUnloadResource();
    int UpdateEnd();
    void StartSubOffer();
    void StartMainOffer();
    void UpdateAttentionBadge();
    // The ID is a non-const reference, so the check can hand back an offer's ID next to the effect
    // type; CheckEffectSubOffer takes its ID by value.
    eOfferEffectType CheckEffect(int64_t& mngID) const;
    eOfferEffectType CheckEffectSubOffer(int64_t mngID) const;
    bool UpdateEffect();
    void _GotoMenuEnd();

    eStep m_Step = eStep::None;
    eOfferEffectType m_OfferEffectType = eOfferEffectType::None;
    // -1 while no offer is chosen.
    int64_t m_OfferEffectMngId = -1;
    bool m_ResponseOfferAPI = false;
    // -1 means no quest to go to, the same mark ContentRoomUI uses for its own field.
    int m_TransitQuestID = -1;
    bool m_TransitHideUIMode = false;
    // Holds the kind of offer, not a yes or no, despite its name.
    eOccurredEffectType m_IsOccurredOfferEffect = eOccurredEffectType::None;
    // The screen passes -1 here for a main offer and the offer's own ID for a character offer.
    int64_t m_OccurredCharaOfferMngID = -1;
    Handle<ContentRoomUI> m_UI;
    Ref<OfferEffectSequencer> m_OfferEffectSequencer;
    eChildSceneID m_ChildSceneID = eChildSceneID::ContentRoomUI;
};
