/*
 * Shows rarity, limit breaks, arousal and level as images, digits or text. RareStar does the most:
 * its Apply first keeps the places that the layout gave the stars of the rarity on show, then
 * switches the stars to the new rarity, and puts that one's places back by hand if they were kept
 * at the row's present size. The other widgets simply write the values they are given.
 */
#include "ui/widgets/marks/GrowthMarks.h"

#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PlacingByHand.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/gauges/ImageNumbers.h"

FIELDS(RareStar, m_Stars, m_FitParent);
FIELDS(LimitBreakIcon, m_IconImageObjs);
FIELDS(ArousalLvIcon, m_ImageNumberMax, m_ImageNumber);
REQUIRED(ArousalLvIcon, m_ImageNumber);
FIELDS(ArousalStar, m_IconStars);
FIELDS(LevelDisplay, m_LimitBreakIcon, m_LevelText);
REQUIRED(LevelDisplay, m_LevelText);

const std::vector<Handle<Image>>& RareStar::Stars() {
    // Inactive images are included, because stars hidden by a lower rarity still belong to the
    // row.
    if (m_Stars.empty()) {
        m_Stars = GetComponentsInChildren<Image>(Inactive::Include);
    }
    return m_Stars;
}

void RareStar::Apply(eRare rare) {
    const std::vector<Handle<Image>>& stars = Stars();
    Node& row = *GetNode();
    // Only a row whose group places the stars for itself alone can have them put back by hand; the row's settings and
    // the stars' sizes come from its template and stay.
    const bool byHand = row.IsActiveInHierarchy() && Layout::PlacesAlone(row);
    // This must come before the stars are switched below: until then their places still belong to
    // m_Shown. While a layout is pending they are not settled, and nothing is kept.
    if (byHand && !Layout::IsPending(row)) {
        RememberPlacement();
    }
    const Placement* known = byHand ? KnownPlacement(rare) : nullptr;
    // Declared out here so that it lasts through both the switching and the placing of the stars.
    std::optional<Layout::PlacingByHand> placing;
    if (known) {
        placing.emplace(row);
    }
    for (int i = 0; i < Count(stars); ++i) {
        // A rarity shows one star more than its number: at 2, stars 0, 1 and 2 are on.
        OptionalPart::Show(stars[i], ToInt(rare) >= i);
    }
    for (int i = 0; known && i < known->count; ++i) {
        if (Node* star = stars[i] ? stars[i]->GetNode() : nullptr) {
            const auto& [anchorMin, anchorMax, position, size] = known->stars[i];
            star->SetAnchors(anchorMin, anchorMax);
            star->SetSizeDelta(size);
            star->SetAnchoredPosition(position);
        }
    }
    m_Shown = rare;
}

void RareStar::RememberPlacement() {
    // None is -1, so adding 1 gives it slot 0. Before the first Apply the index stays at -1 and
    // nothing is kept.
    const int index = m_Shown ? ToInt(*m_Shown) + 1 : -1;
    // Places that still hold for the row's size are left alone; those kept at another size are
    // overwritten.
    if (index < 0 || index >= Count(m_Placements) || KnownPlacement(*m_Shown)) {
        return;
    }
    Placement& placement = m_Placements[index].emplace();
    placement.rowSize = GetNode()->Size();
    placement.count = 0;
    for (int i = 0; i < Count(m_Stars) && i < Count(placement.stars) && ToInt(*m_Shown) >= i; ++i) {
        const Node* star = m_Stars[i] ? m_Stars[i]->GetNode() : nullptr;
        // A missing star still takes its slot, with zeros, so that the places and m_Stars share
        // their indices.
        placement.stars[i] =
            star ? std::array{star->AnchorMin(), star->AnchorMax(), star->AnchoredPosition(), star->SizeDelta()}
                 : std::array<Vector2, 4>{};
        placement.count = i + 1;
    }
}

const RareStar::Placement* RareStar::KnownPlacement(eRare rare) const {
    const int index = ToInt(rare) + 1;
    if (index < 0 || index >= Count(m_Placements) || !m_Placements[index]) {
        return nullptr;
    }
    // Places kept at another row size count as unknown, which leaves the stars to the layout.
    return m_Placements[index]->rowSize == GetNode()->Size() ? &*m_Placements[index] : nullptr;
}

float RareStar::CalcWidth() {
    const auto shown = static_cast<float>(
        std::ranges::count_if(Stars(), [](const Handle<Image>& star) { return star->GetNode()->IsActiveSelf(); }));
    if (shown == 0) {
        return 0;
    }
    // The first star's width stands for all. Three stars of 20 with spacing 2 and a total padding
    // of 4 take 60 + 4 + 4 = 68, before the row's scale.
    float width = m_Stars.front()->GetNode()->Size().x * shown;
    if (const Handle<RowLayout> row = GetComponent<RowLayout>()) {
        width += row->Padding().Total(Axis::Horizontal) + row->Spacing() * (shown - 1);
    }
    return width * GetNode()->LocalScale().x;
}

void RareStar::LateUpdate() {
    if (!m_FitParent || !GetNode()->Parent()) {
        return;
    }
    const float room = GetNode()->Parent()->Size().x;
    const float width = GetNode()->Size().x;
    if (width > room && width > 0) {
        // Size leaves the scale out, so repeating this each frame gives the same result: a row of
        // 120 in a parent of 90 stays at 0.75.
        GetNode()->SetLocalScale({room / width, room / width, 1});
    }
}

void LimitBreakIcon::SetValue(int value) {
    for (int i = 0; i < Count(m_IconImageObjs); ++i) {
        m_IconImageObjs[i]->SetActive(i < value);
    }
}

void ArousalLvIcon::Apply(int arousalLv, bool isMax) {
    const bool showsDigits = !isMax && arousalLv >= 0;
    OptionalPart::Show(m_ImageNumberMax, isMax);
    OptionalPart::Show(m_ImageNumber, showsDigits);
    // Hidden digits are set to 0, so a negative level never reaches SetValue.
    m_ImageNumber->SetValue(showsDigits ? arousalLv : 0);
}

void ArousalStar::SetUp() {
    // Replaces any stars listed by the template. Without stars from either source, Apply has
    // nothing to light.
    m_IconStars = GetComponentsInChildren<Image>(Inactive::Include);
}

void ArousalStar::Apply(eRare rare, int arousalLv) {
    for (int i = 0; i < Count(m_IconStars); ++i) {
        // An unlit star keeps its place in the row.
        OptionalPart::Show(m_IconStars[i], ToInt(rare) >= i);
        // At rarity 3 and arousal level 2, four stars are active and the first two of them are
        // visible.
        m_IconStars[i]->SetAlpha(i < arousalLv ? 1 : 0);
    }
}

void LevelDisplay::SetLevel(int nowLevel, int maxLevel) {
    // Pads each number to at least three characters, so level 5 of 80 reads "  5 /  80".
    SetLevel(Format("{0,3}", nowLevel), Format("{0,3}", maxLevel));
}

void LevelDisplay::SetLevel(std::string_view nowLevelStr, std::string_view maxLevelStr) {
    m_LevelText->SetText(Format("{0} / {1}", nowLevelStr, maxLevelStr));
    Node& rect = *m_LevelText->GetNode();
    // Comes after SetText, because the preferred width depends on the new text. The height is
    // kept.
    rect.SetSize({m_LevelText->PreferredWidth(), rect.Size().y});
}

void LevelDisplay::SetLimitBreakIconValue(int value) {
    if (m_LimitBreakIcon) {
        m_LimitBreakIcon->SetValue(value);
    }
}
