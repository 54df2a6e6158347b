/*
 * Draws a weapon, its stars, its backgrounds and one line of status. Each Apply overload fills
 * m_DetailStatus as far as its source allows, decides whether the line is visible, and leaves the
 * picture to ShowWeapon. That method either draws the weapon or hands over to ShowEmpty, and both
 * finish with ShowBackgrounds and ShowSlotParts. m_Mode decides what counts as empty and which
 * sprites stand for it, so it has to be set before Apply; SetMode by itself redraws nothing.
 */
#include "ui/widgets/icons/WeaponIconWithFrame.h"

#include "character/CharacterParamCalculator.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserInventory.h"
#include "growth/EditUtility.h"
#include "party/view/CharacterDataController.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/marks/KindIcons.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(WeaponIconWithFrame, m_WeaponIcon, m_Background, m_SwapBackground, m_ExistBackground, m_ExistSwapBackground,
       m_NoExistBackground, m_NoExistSwapBackground, m_NoExistAddModeBackground, m_NoExistAddModeSwapBackground,
       m_NoExistNakedSkipLoadModeBackground, m_NoExistNakedSkipLoadModeSwapBackground, m_NoExistDisableModeHideImages,
       m_RareStar, m_FrameGold, m_DetailObj, m_DetailStatusTitle, m_DetailText, m_Mode, m_CurrentDetail);
// These parts are used without a test. The background images are tested before use and may be left
// unset.
REQUIRED(WeaponIconWithFrame, m_WeaponIcon, m_RareStar, m_DetailStatusTitle, m_DetailText);
ENUM(WeaponIconWithFrame::eMode, Normal, Add, Disable, IgnoreNaked, NakedBGOnly);

// The type of the second argument picks the overload: Apply(id, true) sets the visibility of the
// stars, while Apply(id, 1) gives a level.
void WeaponIconWithFrame::Apply(int weaponID, bool visibleRarity) {
    SetEnableRenderDetailText(false);
    ShowWeapon(weaponID, visibleRarity);
}

void WeaponIconWithFrame::Apply(int id, int lv) {
    SetEnableRenderDetailText(id != -1);
    if (id != -1) {
        m_DetailStatus.m_Lv = lv;
        // Only the level was written above, and the other numbers may still belong to an earlier
        // weapon, so the line shows the level whatever m_CurrentDetail says.
        ApplyDetailText(UISettings::eSortValue_Weapon::Level);
    }
    ShowWeapon(id, true);
}

// Both the data and its Param must be present, as they are read without a test.
void WeaponIconWithFrame::Apply(const Ref<UserWeaponData>& wpnData) {
    const WeaponParam& weapon = *wpnData->Param();
    // The values follow the order of the members in WeaponDetailStatus; a swap would compile and
    // show the wrong number.
    m_DetailStatus = {weapon.Lv(), weapon.Cost(), weapon.Atk(), weapon.Mgc(), weapon.Def(), weapon.MDef()};
    ShowWeapon(weapon.WeaponID(), true);
    // A held weapon always shows its line: the template starts it hidden, and an icon last given a bare id has hidden
    // it, where a list of held weapons shows the value that it is sorted by.
    SetEnableRenderDetailText(true);
    ApplyDetailText(m_CurrentDetail);
}

void WeaponIconWithFrame::Apply(const Ref<EquipWeaponCharacterDataController>& cdc) {
    // The line depends on GetWeaponIdNaked and the level, the picture further down on GetWeaponId,
    // so a weapon can be drawn without a line. An empty controller counts as no weapon.
    const bool holdsWeapon = cdc && cdc->GetWeaponIdNaked() != -1 && cdc->GetWeaponLv() != -1;
    SetEnableRenderDetailText(holdsWeapon);
    if (holdsWeapon) {
        const OutputCharaParam stats = cdc->GetWeaponParam();
        m_DetailStatus = {cdc->GetWeaponLv(), cdc->GetWeaponCost(), stats.Atk(),
                          stats.Mgc(),        stats.Def(),          stats.MDef()};
    }
    ShowWeapon(cdc ? cdc->GetWeaponId() : -1, true);
    ApplyDetailText(m_CurrentDetail);
}

// Writes the text from m_DetailStatus, which therefore has to be filled first. sortValue serves
// this call only and is not stored in m_CurrentDetail.
void WeaponIconWithFrame::ApplyDetailText(UISettings::eSortValue_Weapon sortValue) {
    using eSort = UISettings::eSortValue_Weapon;
    using eTitle = IconStatusTitle::eType;
    const auto show = [&](eTitle title, int value) {
        m_DetailStatusTitle->Apply(title);
        m_DetailText->SetText(ToText(value));
    };
    switch (sortValue) {
    case eSort::Cost: return show(eTitle::Cost, m_DetailStatus.m_Cost);
    case eSort::Atk: return show(eTitle::Atk, m_DetailStatus.m_Atk);
    case eSort::Mgc: return show(eTitle::Mgc, m_DetailStatus.m_Mgc);
    case eSort::Def: return show(eTitle::Def, m_DetailStatus.m_Def);
    case eSort::MDef: return show(eTitle::MDef, m_DetailStatus.m_MDef);
    default: return show(eTitle::Lv, m_DetailStatus.m_Lv);
    }
}

void WeaponIconWithFrame::SetEnableRenderDetailText(bool flg) {
    OptionalPart::Show(m_DetailObj, flg);
}

void WeaponIconWithFrame::Destroy() {
    m_WeaponIcon->Destroy();
}

void WeaponIconWithFrame::ShowWeapon(int weaponID, bool visibleRarity) {
    // The test for -1 comes first, so CheckDefaultWeapon is not asked about a missing weapon.
    const bool isDefault = weaponID != -1 && EditUtility::CheckDefaultWeapon(weaponID);
    if (weaponID == -1 || (isDefault && IsSlot())) {
        ShowEmpty();
        return;
    }
    // A default weapon gets this far only in Normal, where it is drawn, or in IgnoreNaked, where
    // the icon stays but its picture and background are the empty ones.
    const bool isDrawn = !isDefault || m_Mode != eMode::IgnoreNaked;
    const eRare rarity = WeaponListDB_Ext::GetParam(DatabaseManager::Current().GetWeaponListDB(), weaponID).m_Rare;
    // Undoes the hiding that ShowEmpty may have done for an earlier call.
    GetNode()->SetActive(true);
    m_WeaponIcon->Apply(isDrawn ? weaponID : -1);
    m_RareStar->Apply(visibleRarity ? rarity : eRare::None);
    // The gold frame follows the real rarity, even when visibleRarity keeps the stars away.
    OptionalPart::Show(m_FrameGold, rarity == eRare::Star5);
    ShowBackgrounds(isDrawn, true);
    ShowSlotParts(true);
}

void WeaponIconWithFrame::ShowEmpty() {
    Destroy();
    m_RareStar->Apply(eRare::None);
    OptionalPart::Show(m_FrameGold, false);
    ShowBackgrounds(false, m_Mode != eMode::Disable);
    ShowSlotParts(false);
    // Outside a slot nothing is left to show, so the whole node goes; a slot keeps its place and
    // its empty background.
    if (!IsSlot()) {
        GetNode()->SetActive(false);
    }
}

void WeaponIconWithFrame::ShowBackgrounds(bool hasWeapon, bool isEnabled) {
    if (m_Background) {
        m_Background->SetSprite(hasWeapon ? GetExistBackgroundSprite() : GetNoExistBackgroundSprite());
        m_Background->SetEnabled(isEnabled);
    }
    if (m_SwapBackground) {
        m_SwapBackground->SetSprite(hasWeapon ? GetExistSwapBackgroundSprite() : GetNoExistSwapBackgroundSprite());
        m_SwapBackground->SetEnabled(isEnabled);
    }
}

// Acts in every slot mode, Add and NakedBGOnly as well as Disable. In the other modes the parts
// are left as they are.
void WeaponIconWithFrame::ShowSlotParts(bool hasWeapon) {
    if (!IsSlot()) {
        return;
    }
    for (const Handle<Node>& part : m_NoExistDisableModeHideImages) {
        OptionalPart::Show(part, hasWeapon);
    }
}

Ref<Sprite> WeaponIconWithFrame::GetExistSwapBackgroundSpriteNaked() const {
    // A filled slot has no swap sprite of its own, so GetExistSwapBackgroundSprite gives it
    // m_ExistBackground, the same as its normal background.
    return IsSlot() ? nullptr : m_ExistSwapBackground;
}

Ref<Sprite> WeaponIconWithFrame::GetExistSwapBackgroundSprite() const {
    const Ref<Sprite> swap = GetExistSwapBackgroundSpriteNaked();
    return swap ? swap : GetExistBackgroundSprite();
}

Ref<Sprite> WeaponIconWithFrame::GetNoExistBackgroundSprite() const {
    switch (m_Mode) {
    case eMode::Add: return m_NoExistAddModeBackground;
    case eMode::NakedBGOnly: return m_NoExistNakedSkipLoadModeBackground;
    case eMode::Disable: return {};
    // Normal and IgnoreNaked share this sprite.
    default: return m_NoExistBackground;
    }
}

Ref<Sprite> WeaponIconWithFrame::GetNoExistSwapBackgroundSpriteNaked() const {
    switch (m_Mode) {
    case eMode::Add: return m_NoExistAddModeSwapBackground;
    case eMode::NakedBGOnly: return m_NoExistNakedSkipLoadModeSwapBackground;
    case eMode::Disable: return {};
    default: return m_NoExistSwapBackground;
    }
}

Ref<Sprite> WeaponIconWithFrame::GetNoExistSwapBackgroundSprite() const {
    const Ref<Sprite> swap = GetNoExistSwapBackgroundSpriteNaked();
    // The fallback stays within the mode: in Add, an unset swap sprite gives
    // m_NoExistAddModeBackground, not m_NoExistSwapBackground. In Disable both are empty.
    return swap ? swap : GetNoExistBackgroundSprite();
}
