#pragma once

// The PartyCharaPanels family: PartyCharaPanelBase reports touches to its page;
// PartyEditCharaPanelBase adds the frame coloured by rarity; PartyCharaPanel is a battle party's slot and
// SupportPartyCharaPanel a support party's, with its core SupportPartyCharaPanelCore.
// Together they make a member slot of a party's page.

#include "ui/widgets/party/EnumerationCharaPanelAdapter.h"

class Image;
class PartyEditPartyPanelBase;
class Sprite;

class PartyCharaPanelBase : public EnumerationCharaPanelAdapterExGen<PartyEditPartyPanelBase> {
    COMPONENT(PartyCharaPanelBase, EnumerationCharaPanelAdapterExGen<PartyEditPartyPanelBase>);

public:
    /// What was touched.
    enum class eButton { Chara, Weapon };

    // Bound to the slot's character button, its weapon button and the character button's hold.
    void OnClickCallBack();
    void OnClickWeaponCallBack();
    void OnHoldCharaCallBack();
};

/// The core of a plain member slot: the shared one, unchanged.
using PartyCharaPanelBaseCore = EnumerationCharaPanel;

/// The core of a slot with a frame: sprite 0 for no character, then one per rarity.
class PartyEditCharaPanelBaseCore : public PartyCharaPanelBaseCore {
public:
    void ApplyProcess(const Ref<EquipWeaponPartyMemberController>& member) override;
    /// Clamped to the sprites that there are.
    void ApplyFrameImage(int rare);
};

class PartyEditCharaPanelBase : public PartyCharaPanelBase {
    COMPONENT(PartyEditCharaPanelBase, PartyCharaPanelBase);

public:
    const Handle<Image>& GetFrame() const { return m_Frame; }
    const std::vector<Ref<Sprite>>& GetRareFrameSprites() const { return m_RareFrameSprites; }

protected:
    Ref<EnumerationCharaPanel> CreateCore() override { return MakeRef<PartyEditCharaPanelBaseCore>(); }

private:
    Handle<Image> m_Frame;
    std::vector<Ref<Sprite>> m_RareFrameSprites;
};

class PartyCharaPanel : public PartyEditCharaPanelBase {
    COMPONENT(PartyCharaPanel, PartyEditCharaPanelBase);
};

/// A support slot's core: on a read-only page an empty slot reads as empty and takes no touch.
class SupportPartyCharaPanelCore : public PartyEditCharaPanelBaseCore {
public:
    void ApplyProcess(const Ref<EquipWeaponPartyMemberController>& member) override;
};

class SupportPartyCharaPanel : public PartyEditCharaPanelBase {
    COMPONENT(SupportPartyCharaPanel, PartyEditCharaPanelBase);

public:
    /// Shown in place of the free place's invitation on a friend's page.
    const Handle<Node>& GetReadOnlyEmptyObj() const { return m_ReadOnlyEmptyObj; }

protected:
    Ref<EnumerationCharaPanel> CreateCore() override { return MakeRef<SupportPartyCharaPanelCore>(); }

private:
    Handle<Node> m_ReadOnlyEmptyObj;
};
