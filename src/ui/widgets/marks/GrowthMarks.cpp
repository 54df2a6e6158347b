#include "ui/widgets/marks/GrowthMarks.h"

#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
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
    if (m_Stars.empty()) {
        m_Stars = GetComponentsInChildren<Image>(Inactive::Include);
    }
    return m_Stars;
}

void RareStar::Apply(eRare rare) {
    for (int i = 0; i < Count(Stars()); ++i) {
        OptionalPart::Show(m_Stars[i], ToInt(rare) >= i);
    }
}

float RareStar::CalcWidth() {
    const auto shown = static_cast<float>(
        std::ranges::count_if(Stars(), [](const Handle<Image>& star) { return star->GetNode()->IsActiveSelf(); }));
    if (shown == 0) {
        return 0;
    }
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
    m_ImageNumber->SetValue(showsDigits ? arousalLv : 0);
}

void ArousalStar::SetUp() {
    m_IconStars = GetComponentsInChildren<Image>(Inactive::Include);
}

void ArousalStar::Apply(eRare rare, int arousalLv) {
    for (int i = 0; i < Count(m_IconStars); ++i) {
        // An unlit star keeps its place in the row.
        OptionalPart::Show(m_IconStars[i], ToInt(rare) >= i);
        m_IconStars[i]->SetAlpha(i < arousalLv ? 1 : 0);
    }
}

void LevelDisplay::SetLevel(int nowLevel, int maxLevel) {
    SetLevel(Format("{0,3}", nowLevel), Format("{0,3}", maxLevel));
}

void LevelDisplay::SetLevel(std::string_view nowLevelStr, std::string_view maxLevelStr) {
    m_LevelText->SetText(Format("{0} / {1}", nowLevelStr, maxLevelStr));
    Node& rect = *m_LevelText->GetNode();
    rect.SetSize({m_LevelText->PreferredWidth(), rect.Size().y});
}

void LevelDisplay::SetLimitBreakIconValue(int value) {
    if (m_LimitBreakIcon) {
        m_LimitBreakIcon->SetValue(value);
    }
}
