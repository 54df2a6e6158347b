// The AbilityBoardGroup family: AbilitySlotInfo, AbilitySlot, AbilitySphereMiniIcon, AbilitySlotList,
// AbilityMaterialInfo and AbilityBoardGroup.
#pragma once

#include "character/CharacterEnums.h"
#include "ui/framework/UIGroup.h"
#include "weapon/WeaponEnums.h"

class CustomButton;
class Image;
class ItemIconWithDetail;
class Sprite;
class SpriteHandler;
class TemplateCloner;
class Text;
class TextField;
class VariableIcon;
class ElementIcon;
class ClassIcon;
struct AbilitySlotsDB_Param;
class UserAbilityData;

/// The slot that the player has tapped last.
class AbilitySlotInfo {
public:
    int m_SlotIndex = -1;
    /// The sphere in a released slot (-1 when empty), or the item that releases a locked one.
    int m_ItemId = -1;
    int m_NeedNum = 0;
    int m_Gold = 0;

    void Clear() { *this = {}; }
    bool Available() const { return m_SlotIndex >= 0; }
};

/// One slot button of the board.
class AbilitySlot : public Component {
    COMPONENT(AbilitySlot, Component);

public:
    void Apply(int index, bool isSp, bool isLock, Callback<int> callback);
    void _Apply(bool isSp, bool isLock);
    void Blink(bool active);
    /// Drawn as released, keeping its kind.
    void Unlock() { _Apply(m_IsSp, false); }
    void OnClickCallback();

    bool IsSp() const { return m_IsSp; }
    bool IsLocked() const { return m_IsLocked; }
    bool IsBlinking() const;
    int Index() const { return m_Index; }

private:
    void OnDestroy() override;

    /// 0 ordinary, 1 special.
    std::vector<Ref<Sprite>> m_BlinkSprite;
    Handle<CustomButton> m_CustomButton;
    Handle<Image> m_NormalSlot;
    Handle<Image> m_NormalSlotPlus;
    Handle<Image> m_SpSlot;
    Handle<Image> m_SpSlotPlus;
    Handle<Image> m_LockIcon;
    Handle<Image> m_BlinkImage;
    int m_Index = -1;
    Callback<int> m_OnClickCallback;
    bool m_IsSp = false;
    bool m_IsLocked = false;
};

/// A sphere's kind at a glance, or a lock, or nothing.
class AbilitySphereMiniIcon : public Component {
    COMPONENT(AbilitySphereMiniIcon, Component);

public:
    void Apply(bool isLock, bool isBlank, eAbilitySphereType sphereType);
    void Destroy();
    const Ref<Sprite>& Shown() const;

private:
    void OnDestroy() override { Destroy(); }

    Ref<Sprite> m_SphereSpriteLocked;
    Ref<Sprite> m_SphereSpriteBlank;
    /// By sphere kind.
    std::vector<Ref<Sprite>> m_SphereSprite;
    Handle<Image> m_LockIcon;
    Handle<Image> m_SphereIcon;
};

/// A slot's name with its sphere, or with what releasing it costs: the detail panel, and a row of the slot list.
class AbilitySlotList : public Component {
    COMPONENT(AbilitySlotList, Component);

public:
    /// A released slot; -1 for an empty one.
    void Apply(int slotNumber, int abilitySphereItemID);
    /// A locked slot. `prevSlotNumber` -1 for the first slot that needs a recipe.
    void Apply(int slotNumber, int abilityFragmentItemID, int itemAmount, int amount, int prevSlotNumber);
    void Destroy();

private:
    Handle<AbilitySphereMiniIcon> m_SphereIcon;
    Handle<Text> m_SlotName;
    Handle<Node> m_Line1Object;
    Handle<Text> m_Line1Text;
    Handle<Node> m_Line3Object;
    Handle<Text> m_Line3Header;
    Handle<Text> m_Line3Text1;
    Handle<Text> m_Line3Text2;
    Handle<TemplateCloner> m_Line3Cloner1;
    Handle<TemplateCloner> m_Line3Cloner2;
};

/// An item with how many are needed and how many are owned.
class AbilityMaterialInfo : public Component {
    COMPONENT(AbilityMaterialInfo, Component);

public:
    void Apply(int itemID, int needNum, int haveNum);

private:
    Handle<ItemIconWithDetail> m_ItemIconWithDetail;
    Handle<TextField> m_NeedTextField;
    Handle<TextField> m_HaveTextField;
};

/// One character's board: its slots, the detail of the tapped slot, and the buttons to the slot list and the status.
class AbilityBoardGroup : public UIGroup {
    COMPONENT(AbilityBoardGroup, UIGroup);

public:
    static constexpr float ABILITY_SLOT_UI_EFFECT_SEC = 1.1f;
    enum class eButtonType { Unlock, Set, Change };

    /// The board reads nothing of its state but the character, so it is handed that alone.
    void Setup(int64_t charaMngID);
    void ApplySlotList();
    void ApplyCharacterName(std::string_view name, eRare rare, eElementType elementType, eClassType classType);
    void LoadBackGround();
    void ApplyBackGround();
    void ShowAbilitySlotList_Unlocked(int dispSlotNumber, int itemID, bool isActiveSetButton);
    void ShowAbilitySlotList_Locked(int dispSlotNumber, int itemID, int itemAmount, int amount, bool isActiveButton,
                                    int prevSlotNumber);
    void HideAbilitySlotList();
    /// -1 stops them all.
    void BlinkAbilitySlot(int slotIndex);
    void HideCurrentSlotUI();
    void OnClickBackGround() { HideCurrentSlotUI(); }
    /// (0, 0) beyond the slot buttons.
    Vector2 GetSlotPosition(int slotIndex) const;
    void OnClickAbilitySlotCallback(int slotIndex);
    void OnClickAbilitySlotListButton();
    void OnClickAbilitySlotListButton_Upgrade();
    void OnClickStatusButton();
    void OnCloseCharaDetail();
    void SetupAbilitySlotUIEffect() { m_IsDoneAbilitySlotUIEffect = false; }
    void UpdateAbilitySlotUIEffect(float elapsedSec);
    void Close() override;
    void Destroy();

    const AbilitySlotInfo& SlotInfo() const { return m_AbilitySlotInfo; }
    const std::vector<Handle<AbilitySlot>>& AbilitySlots() const { return m_AbilitySlot; }
    eButtonType ButtonType() const { return m_ButtonType; }
    const Handle<Node>& AbilitySlotListParent() const { return m_AbilitySlotListParent; }

    Callback<> OnClickUnlockButtonCallback;
    Callback<> OnClickOpenSphereListButtonCallback;
    Callback<> OnClickUpgradeButtonCallback;

private:
    void Update() override;
    Ref<UserAbilityData> AbilityData() const;

    Handle<Image> m_BackGround;
    Handle<VariableIcon> m_VariableIconTemplate;
    std::vector<Handle<AbilitySlot>> m_AbilitySlot;
    Handle<Node> m_AbilitySlotListParent;
    Handle<AbilitySlotList> m_AbilitySlotList;
    Handle<CustomButton> m_AbilitySlotListButton;
    Handle<Text> m_AbilitySlotListButtonText;
    Handle<CustomButton> m_AbilitySlotListButtonUpgrade;
    Handle<Text> m_AbilitySlotListButtonUpgradeText;
    Handle<Text> m_CharacterName;
    std::vector<Handle<Image>> m_CharacterRare;
    Handle<ElementIcon> m_CharacterElement;
    Handle<ClassIcon> m_CharacterClass;
    Handle<Text> m_EquipListButtonText;
    Handle<Text> m_StatusButtonText;
    int64_t m_CharaMngID = -1;
    eButtonType m_ButtonType = eButtonType::Unlock;
    bool m_IsDoneAbilitySlotUIEffect = false;
    Ref<SpriteHandler> m_SpriteHandler;
    bool m_IsOpenStatusDetail = false;
    std::vector<Handle<VariableIcon>> m_VariableIconList;
    AbilitySlotInfo m_AbilitySlotInfo;
};
