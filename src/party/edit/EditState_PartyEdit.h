/*
 * Declares a template for a party screen and its two uses, for battle and for support parties. The
 * base fixes the course of play-in, leaving and renaming, and calls virtual hooks where the two
 * differ: child scene, character list state, place of the selection and requests. Both uses have
 * to supply RequestSetPartyName and SaveAndLeave, which are pure.
 */
#pragma once

#include "net/ResultCode.h"
#include "party/edit/EditState_Screen.h"
#include "party/ui/PartyEditUI.h"
#include "party/ui/SupportEditUI.h"

class CorvelwwwParam;

/// The battle or support party screen. It saves the parties when the player leaves, and sends a rename.
template <class UIType>
class EditState_PartyEditBase : public EditState_Screen<UIType> {
public:
    // The scene passed here holds only until the first step, where EditState_Screen replaces it by
    // ChildSceneID(); a virtual call from the constructor would not yet reach the derived class.
    explicit EditState_PartyEditBase(EditMain& owner) : EditState_Screen<UIType>(owner, eChildSceneID::PartyEditUI) {}

    void OnClickBackButton(bool isCallFromShortCut) override;

protected:
    using Base = EditState_Screen<UIType>;

    virtual eChildSceneID GetChildSceneId() const { return eChildSceneID::PartyEditUI; }
    // A derived class with a character to pick overrides this, since DecideNextState hands the
    // value on as the next state.
    virtual int GetCharaListSceneId() const { return -1; }
    virtual void SetSceneInfo();
    // The three setters do nothing unless overridden; DecideNextState calls them in this order
    // before the unload.
    virtual void SetSelectedPartyIndex(int /*index*/) {}
    virtual void SetSelectedPartyMemberIndex(int /*index*/) {}
    virtual void SetSelectedCharaMngId(int64_t /*mngID*/) {}
    virtual void RequestSetPartyName(const std::string& name) = 0;
    virtual void OpenTutorialTipsWindow() {}
    /// Saves the parties, then leaves.
    virtual void SaveAndLeave() = 0;

    eChildSceneID ChildSceneID() const override { return GetChildSceneId(); }
    void SetupScreen() override;
    int DecideNextState() override;
    void GoToMenuEnd();
    /// A rename's answer: the party on show takes the name, and the window closes.
    void OnRenamed(const WWWTypes::ResultCode& result);

    // Outlives the request: set when it is sent and read when the answer arrives.
    std::string m_RequestedPartyName;
};

class EditState_PartyEdit : public EditState_PartyEditBase<PartyEditUI> {
public:
    using EditState_PartyEditBase::EditState_PartyEditBase;

    int GetStateID() const override { return EditMain::STATE_PARTY_EDIT; }

protected:
    eChildSceneID GetChildSceneId() const override { return eChildSceneID::PartyEditUI; }
    int GetCharaListSceneId() const override { return EditMain::STATE_CHARALIST_PARTY_EDIT; }
    void SetSceneInfo() override;
    void SetSelectedPartyIndex(int index) override;
    void SetSelectedPartyMemberIndex(int index) override;
    void SetSelectedCharaMngId(int64_t mngID) override;
    void RequestSetPartyName(const std::string& name) override;
    void OpenTutorialTipsWindow() override;
    void SaveAndLeave() override;

private:
    void OnResponse_BattlePartySetName(const Ref<CorvelwwwParam>& param);
};

class EditState_SupportEdit : public EditState_PartyEditBase<SupportEditUI> {
public:
    using EditState_PartyEditBase::EditState_PartyEditBase;

    int GetStateID() const override { return EditMain::STATE_SUPPORT_EDIT; }
    // Besides the base's work, this flags the cached bust sprites for clearing.
    void OnDispose() override;

protected:
    eChildSceneID GetChildSceneId() const override { return eChildSceneID::SupportEditUI; }
    int GetCharaListSceneId() const override { return EditMain::STATE_CHARALIST_SUPPORT_EDIT; }
    void SetSceneInfo() override;
    void SetSelectedPartyIndex(int index) override;
    void SetSelectedPartyMemberIndex(int index) override;
    void SetSelectedCharaMngId(int64_t mngID) override;
    void RequestSetPartyName(const std::string& name) override;
    void OpenTutorialTipsWindow() override;
    void SaveAndLeave() override;

private:
    void OnResponse_SupportPartySetName(const Ref<CorvelwwwParam>& param);
};
