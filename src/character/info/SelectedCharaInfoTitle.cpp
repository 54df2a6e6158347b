/*
 * Passes the title data of a character on to the widgets that the layout has, skipping absent
 * ones. Setup decides where the star row comes from and clones the weapon icon, so it has to run
 * before the star and weapon setters can reach those two. Constructor narrows the block further by
 * dropping handles, after which the matching setters do nothing.
 */
#include "character/info/SelectedCharaInfoTitle.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/marks/KindIcons.h"
#include "ui/widgets/pictures/TitleImage.h"

FIELDS(SelectedCharaInfoTitle, m_TitleImage, m_ClassIcon, m_ElementIcon, m_RareStarCloner, m_RareStar, m_ArousalStar,
       m_RareIcon, m_NameText, m_CostText, m_WeaponIconCloner, m_BackGround, m_BoxBackGround, m_UnderLine,
       m_ObjectsArray);

void SelectedCharaInfoTitle::Setup() {
    // A cloner wins over a star row placed in the layout. The else belongs to this outer test, so
    // when the cloner exists but has no template, m_RareStar is not used either.
    if (m_RareStarCloner) {
        if (m_RareStarCloner->IsExistTemplate()) {
            m_RareStarCloner->Setup();
            // The clone may be null, so both lookups on it are guarded. The spacing is applied
            // only to a cloned row; one placed in the layout keeps its own.
            const Handle<Node> clone = m_RareStarCloner->Inst();
            m_RareStarComponent = clone ? clone->GetComponent<RareStar>() : nullptr;
            if (const Handle<LineLayout> row = clone ? clone->GetComponent<LineLayout>() : nullptr) {
                row->SetSpacing(RARE_STAR_SPACING);
            }
        }
    } else if (m_RareStar) {
        m_RareStarComponent = m_RareStar;
    }
    if (m_WeaponIconCloner && m_WeaponIconCloner->IsExistTemplate()) {
        m_WeaponIconCloner->Setup();
        m_WeaponIconComponent = m_WeaponIconCloner->GetInst<WeaponIconWithFrame>();
    }
    if (m_ArousalStar) {
        m_ArousalStar->SetUp();
    }
}

void SelectedCharaInfoTitle::Destroy() {
    if (m_TitleImage) {
        m_TitleImage->Destroy();
    }
    if (m_WeaponIconComponent) {
        m_WeaponIconComponent->Destroy();
    }
}

// Only the handles are cleared: the nodes are not hidden, and a later call with true does not
// bring a dropped part back. The star flag and the position are ignored.
void SelectedCharaInfoTitle::Constructor(bool activeClassIcon, bool activeElementIcon, bool /*activeRareStar*/,
                                         bool activeName, bool activeUnderLine, float /*rareStarClonePositionY*/) {
    if (!activeClassIcon) {
        m_ClassIcon = nullptr;
    }
    if (!activeElementIcon) {
        m_ElementIcon = nullptr;
    }
    if (!activeName) {
        m_NameText = nullptr;
    }
    if (!activeUnderLine) {
        m_UnderLine = nullptr;
    }
}

void SelectedCharaInfoTitle::SetTitleImage(eTitleType title) {
    if (m_TitleImage) {
        m_TitleImage->Prepare(title);
    }
}

void SelectedCharaInfoTitle::SetClassIcon(eClassType classType) {
    if (m_ClassIcon) {
        m_ClassIcon->Apply(classType);
    }
}

void SelectedCharaInfoTitle::SetElementIcon(eElementType element) {
    if (m_ElementIcon) {
        m_ElementIcon->Apply(element);
    }
}

// The star row and the single rarity icon are independent, and a layout with both gets both
// updated.
void SelectedCharaInfoTitle::SetCharacterRareStars(eRare rare) {
    if (m_RareStarComponent) {
        m_RareStarComponent->Apply(rare);
    }
    if (m_RareIcon) {
        m_RareIcon->Apply(rare);
    }
}

void SelectedCharaInfoTitle::SetName(std::string_view name) {
    if (m_NameText) {
        m_NameText->SetText(name);
    }
}

// Writes the bare number, without the padding that the two-cost overload uses.
void SelectedCharaInfoTitle::SetCostText(int cost) {
    if (m_CostText) {
        m_CostText->SetText(Format("{0}", cost));
    }
}

// The widths are minimums: costs 12 and 5 give " 12+ 5", 12 and 0 give " 12", and 1000 still
// prints all four digits. A weapon cost of zero or less leaves out the plus sign too.
std::string SelectedCharaInfoTitle::CostText(int charaCost, int weaponCost) {
    std::string text = fmt::format("{:>3}", charaCost);
    if (weaponCost > 0) {
        text += fmt::format("+{:>2}", weaponCost);
    }
    return text;
}

void SelectedCharaInfoTitle::SetCostText(int charaCost, int weaponCost) {
    if (m_CostText) {
        m_CostText->SetText(CostText(charaCost, weaponCost));
    }
}

void SelectedCharaInfoTitle::SetWeaponIcon(int weaponId) {
    if (m_WeaponIconComponent) {
        m_WeaponIconComponent->Apply(weaponId, true);
    }
}

void SelectedCharaInfoTitle::SetWeaponIconRareStarActive(bool active) {
    if (!m_WeaponIconComponent) {
        return;
    }
    // Inactive nodes are searched as well; otherwise stars hidden by an earlier call with false
    // could not be found again to be shown.
    if (const Handle<RareStar> stars =
            m_WeaponIconComponent->GetNode()->GetComponentInChildren<RareStar>(Inactive::Include)) {
        stars->GetNode()->SetActive(active);
    }
}

void SelectedCharaInfoTitle::SetBackGround(const Ref<Sprite>& sprite) {
    if (m_BackGround) {
        m_BackGround->SetSprite(sprite);
    }
}

// All boxes share the one sprite; empty slots in the list are skipped.
void SelectedCharaInfoTitle::SetBoxBackGround(const Ref<Sprite>& sprite) {
    for (const Handle<Image>& box : m_BoxBackGround) {
        if (box) {
            box->SetSprite(sprite);
        }
    }
}

void SelectedCharaInfoTitle::SetUnderLine(const Ref<Sprite>& sprite) {
    if (m_UnderLine) {
        m_UnderLine->SetSprite(sprite);
    }
}

void SelectedCharaInfoTitle::SetArousalStar(eRare rare, int arousalLv) {
    if (m_ArousalStar) {
        m_ArousalStar->Apply(rare, arousalLv);
    }
}
