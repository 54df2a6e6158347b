#pragma once

#include "character/view/SelectedCharaInfoCharacterViewBase.h"

class Image;
class SelectedCharaInfoCharacterBustImage;
class SelectedCharaInfoCharacterIcon;
class SelectedCharaInfoCharacterIllust;
class SelectedCharaInfoModelArea;

/// A portrait area, which shows one of its views at a time. A request plays the present view out, and is served once
/// all views are at rest; a later request replaces one that still waits. Any view may be missing.
class SelectedCharaInfoCharacterViewController : public Component {
    COMPONENT(SelectedCharaInfoCharacterViewController, Component);

public:
    using View = SelectedCharaInfoCharacterViewBase;
    using eState = View::eState;
    enum class eViewType { Model, Illust, Bust, Icon, End, Begin = Model };

    struct ViewRequestFlagPair {
        Handle<View> m_CharaView;
        /// It is the one to load next.
        bool m_NextRequestFlag = false;
    };

    void Setup();
    void Destroy();

    /// Without `automaticDisplay` the view loads and then waits for PlayIn. `callback` runs when it has played in.
    void RequestLoadView(eViewType viewType, int charaID, bool isUserChara, int weaponID, bool automaticDisplay,
                         Callback<> callback = {});
    void RequestLoadView(eViewType viewType, const EquipWeaponCharacterDataController& partyMember,
                         bool automaticDisplay);
    void RequestLoadView(eViewType viewType, const CharacterDataController& characterController, bool automaticDisplay);
    /// Tells the view at once, without waiting for the others: for cells that are refilled as a list scrolls.
    void ForceRequestLoadView(eViewType viewType, int charaID, bool isUserChara, int weaponID, bool automaticDisplay);
    void ForceRequestLoadView(eViewType viewType, const EquipWeaponCharacterDataController& partyMember,
                              bool automaticDisplay);
    /// Changes the illustration in place, while it is shown.
    void Replace(int charaID, bool isUserChara);
    void ResetNextRequestFlags();

    void PlayIn(bool autoIdle) { PlayIn(autoIdle ? eState::Idle : eState::Invalid); }
    void PlayIn(eState toStateAutomaticallyAdvance);
    void FinishIn();
    void PlayOut();

    /// The earliest state of the views that are not at rest; else Prepared, or Wait while nothing was ever loaded.
    eState GetState() const;
    bool IsIdle() const { return GetState() == eState::Wait || GetState() == eState::Idle; }
    bool IsDonePlayOut() const { return GetState() != eState::Out; }
    std::vector<eViewType> GetActiveViewTypes() const;
    Handle<View> GetView(eViewType viewType);
    /// Null before Setup, and for a type that is no view.
    ViewRequestFlagPair* GetViewRequestFlagPair(eViewType viewType);

    void SetIsDisplayBeforeEvolution(bool flag) { m_IsDisplayBeforeEvolution = flag; }
    bool IsDisplayBeforeEvolution() const { return m_IsDisplayBeforeEvolution; }
    int GetDisplayCharaId(int charaId) const;
    /// The look of the waiting request's character; -1 once that was served.
    int GetViewCharaID() const;

    void SetManualUpdate(bool manualUpdate);
    void ManualUpdate();
    void SetLimitBreak(int lb);
    void SetArousal(eRare rarity, int arousalLevel);
    void SetReflection(eRare rarity, int arousalLevel);

private:
    void Update() override;
    void RequestLoadAll();
    void StoreRequest(int charaID, bool isUserChara, int weaponID, bool automaticDisplay);
    /// Those that exist.
    auto Views() const;

    Handle<Image> m_ViewFrame;
    Handle<SelectedCharaInfoModelArea> m_ModelArea;
    Handle<SelectedCharaInfoCharacterIllust> m_CharacterIllust;
    Handle<SelectedCharaInfoCharacterBustImage> m_BustImage;
    Handle<SelectedCharaInfoCharacterIcon> m_CharacterIcon;
    /// The player's own characters are shown in the look chosen for them.
    bool m_IsEnableChangeViewCharaID = false;

    /// Of the waiting request.
    int m_CharaID = -1;
    int m_WeaponID = -1;
    bool m_IsUserChara = false;
    /// By eViewType; empty before Setup.
    std::vector<ViewRequestFlagPair> m_ViewRequestFlagPairs;
    bool m_AutomaticStateAdvance = false;
    Callback<> m_FinishInCallback;
    bool m_ManualUpdate = false;
    bool m_IsDisplayBeforeEvolution = false;
};
