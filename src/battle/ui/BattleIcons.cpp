/*
 * Shows the states and passives of a battler as small icons. Two pools, StateIconOwner and
 * PassiveIconOwner, lend icons out and take them back, and the state pool also holds the sprites
 * of each state type. MultiBuffDisplay lays its icons out in a paged row, and BuffIcon shows one
 * state at a time in a single slot. In both, setters only change flags or counts and mark the
 * display dirty; LateUpdate then does the work once for the whole frame. The pools must be set up
 * before a display draws from them.
 */
#include "battle/ui/BattleIcons.h"

#include "data/master/DatabaseManager.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

FIELDS(StateIcon, m_BaseImage, m_MainImage);
REQUIRED(StateIcon, m_BaseImage, m_MainImage);
FIELDS(StateIconOwner, m_IconTemplate, m_DefaultCacheSize, m_IconSprites);
REQUIRED(StateIconOwner, m_IconTemplate);
FIELDS(PassiveIconOwner, m_IconTemplate, m_DefaultCacheSize);
REQUIRED(PassiveIconOwner, m_IconTemplate);
FIELDS(MultiBuffDisplay, m_CanvasGroup);
REQUIRED(MultiBuffDisplay, m_CanvasGroup);
FIELDS(BuffIcon, m_CanvasGroup);
REQUIRED(BuffIcon, m_CanvasGroup);

namespace {

constexpr int ICON_TYPE_NUM = static_cast<int>(eStateIconType::Num);
/// The flags of the battle rules: eight abnormal states, then 15 ups, 15 downs and 13 others.
constexpr int UI_STATUS_FLAG_NUM = 51;
constexpr int RESIST_FIRE_UP_FLAG = 16;
constexpr int RESIST_FIRE_DOWN_FLAG = 31;
constexpr int PROBABILITY_UP_FLAG = 22;
constexpr int PROBABILITY_DOWN_FLAG = 37;
/// A page lasts this long: out, in, then shown.
constexpr float PAGE_CYCLE_SEC = MultiBuffDisplay::DISP_SEC + MultiBuffDisplay::TRANSIT_SEC * 2;

// "a/b/icon" gives "icon"; a name without a slash comes back whole.
std::string_view LastPart(std::string_view name) {
    const size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

Ref<Sprite> FindSprite(const std::vector<Ref<Sprite>>& sprites, std::string_view name) {
    // An empty name stands for no picture, and ApplySprite then switches the image off.
    if (name.empty()) {
        return {};
    }
    for (const auto& sprite : sprites) {
        if (sprite && LastPart(sprite->Name()) == name) {
            return sprite;
        }
    }
    return {};
}

void ApplySprite(Image& image, const Ref<Sprite>& sprite) {
    // Icons are reused, so an image without a sprite is disabled; otherwise it would go on showing
    // the picture of the state it had before.
    image.SetEnabled(static_cast<bool>(sprite));
    if (sprite) {
        image.SetSprite(sprite);
    }
}

} // namespace

void ReturnIconToPool(const Handle<Node>& icon, const Handle<Node>& pool, Vector2 size) {
    icon->SetActive(false);
    // The borrower may have changed parent, anchors, pivot, size and scale. All are put back here,
    // so the next borrower gets an icon as good as new.
    icon->SetParent(pool, Keep::Local);
    icon->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    icon->SetPivot({0.5f, 0.5f});
    icon->SetSize(size);
    icon->SetAnchoredPosition({});
    icon->SetLocalScale(Vector3::One());
}

// A state icon.

void StateIcon::Setup(const Handle<StateIconOwner>& owner) {
    m_Owner = owner;
}

void StateIcon::Apply(eStateIconType type) {
    // Needs Setup first, because the sprites live with the owner and not with the icon.
    const StateIconOwner::StateIconData& data = m_Owner->GetIconData(type);
    ApplySprite(*m_BaseImage, data.m_BaseSprite);
    ApplySprite(*m_MainImage, data.m_MainSprite);
}

bool StateIcon::SortComp(eStateIconType l, eStateIconType r) {
    const StateIconListDB& db = DatabaseManager::Current().GetStateIconListDB();
    const int left = StateIconListDB_Ext::GetParam(db, l).m_Sort;
    const int right = StateIconListDB_Ext::GetParam(db, r).m_Sort;
    // Equal sort values fall back on the type's own order. The sort is not stable, so without this
    // tie-break icons of equal rank could change places between layouts.
    return left != right ? left < right : l < r;
}

void StateIcon::Sort(std::vector<eStateIconType>& types) {
    std::ranges::sort(types, &StateIcon::SortComp);
}

eStateIconType StateIcon::ConvertUIStatusIconToType(int flag) {
    if (flag < 0 || flag >= UI_STATUS_FLAG_NUM) {
        return eStateIconType::None;
    }
    if (flag == PROBABILITY_UP_FLAG) {
        return eStateIconType::AbnormalAdditionalProbabilityUp;
    }
    if (flag == PROBABILITY_DOWN_FLAG) {
        return eStateIconType::AbnormalAdditionalProbabilityDown;
    }
    // The rules order the elements fire, water, earth, wind; the icons fire, wind, earth, water.
    for (const int fire : {RESIST_FIRE_UP_FLAG, RESIST_FIRE_DOWN_FLAG}) {
        // Fire keeps its place and the other three are mirrored. For the ups, flag 17 (water)
        // gives 16 + 1 + (20 - 17) = 20, flag 18 (earth) gives 19 and flag 19 (wind) gives 18.
        if (flag > fire && flag <= fire + 3) {
            return static_cast<eStateIconType>(fire + 1 + (fire + 4 - flag));
        }
    }
    // Icon types start one after the flags, so flag 0 becomes type 1; fire, left out of the loop
    // above, also takes this way.
    return static_cast<eStateIconType>(flag + 1);
}

// The state icon pool.

void StateIconOwner::Setup() {
    for (int i = 0; i < m_DefaultCacheSize; ++i) {
        m_EmptyList.push_back(MakeIcon());
    }
    const StateIconListDB& db = DatabaseManager::Current().GetStateIconListDB();
    // The table is indexed by type, so GetIconData needs no search and the sprite names are
    // matched only once, here.
    for (int type = 0; type < ICON_TYPE_NUM; ++type) {
        StateIconData& data = m_StateIconDatas[type];
        data.m_Type = static_cast<eStateIconType>(type);
        data.m_DBParam = StateIconListDB_Ext::GetParam(db, data.m_Type);
        data.m_BaseSprite = FindSprite(m_IconSprites, data.m_DBParam.m_IconBaseSpriteName);
        data.m_MainSprite = FindSprite(m_IconSprites, data.m_DBParam.m_IconSpriteName);
    }
}

Handle<StateIcon> StateIconOwner::MakeIcon() {
    const Handle<Node> node = m_IconTemplate->GetNode()->Clone(GetNode());
    node->SetActive(false);
    node->SetLocalScale(Vector3::One());
    const Handle<StateIcon> icon = node->GetComponent<StateIcon>();
    // The icon gets its owner at birth, so any icon from this pool can be given a type straight
    // away.
    icon->Setup(Handle<StateIconOwner>(this));
    return icon;
}

Handle<StateIcon> StateIconOwner::ScoopEmptyIcon() {
    Handle<StateIcon> icon;
    if (m_EmptyList.empty()) {
        // The default cache size is no limit: an empty pool grows by one icon for each further
        // request.
        icon = MakeIcon();
    } else {
        icon = m_EmptyList.front();
        m_EmptyList.erase(m_EmptyList.begin());
    }
    m_ActiveList.push_back(icon);
    // Handed out inactive; the borrower gives it a parent and switches it on.
    icon->GetNode()->SetActive(false);
    return icon;
}

void StateIconOwner::SinkEmptyIcon(const Handle<StateIcon>& icon) {
    if (!icon) {
        return;
    }
    ReturnIconToPool(icon->GetNode(), GetNode(), {GetIconWidth(), m_IconTemplate->GetNode()->Size().y});
    std::erase(m_ActiveList, icon);
    // Returning an icon twice must not list it twice, or two borrowers would later share the same
    // icon.
    if (std::ranges::find(m_EmptyList, icon) == m_EmptyList.end()) {
        m_EmptyList.push_back(icon);
    }
}

void StateIconOwner::SinkEmptyIcon(const Handle<Node>& icon) {
    if (icon) {
        SinkEmptyIcon(icon->GetComponent<StateIcon>());
    }
}

const StateIconOwner::StateIconData& StateIconOwner::GetIconData(eStateIconType type) const {
    const int index = static_cast<int>(type);
    // A type outside the table falls back on entry 0 instead of making at() throw.
    return m_StateIconDatas.at(index >= 0 && index < ICON_TYPE_NUM ? index : 0);
}

float StateIconOwner::GetIconWidth() const {
    return m_IconTemplate->GetNode()->Size().x;
}

void StateIconOwner::Destroy() {
    // Icons still lent out are destroyed too, so no display may go on using them after this.
    for (auto* list : {&m_EmptyList, &m_ActiveList}) {
        for (const auto& icon : *list) {
            if (icon) {
                icon->GetNode()->Destroy();
            }
        }
        list->clear();
    }
}

// The passive icon pool.

void PassiveIconOwner::Setup() {
    for (int i = 0; i < m_DefaultCacheSize; ++i) {
        m_EmptyList.push_back(MakeIcon());
    }
}

// Works like the state pool, but lends bare nodes: a passive icon is a plain copy of the template
// with no type to apply.
Handle<Node> PassiveIconOwner::MakeIcon() {
    const Handle<Node> node = m_IconTemplate->Clone(GetNode());
    node->SetActive(false);
    node->SetLocalScale(Vector3::One());
    return node;
}

Handle<Node> PassiveIconOwner::ScoopEmptyIcon() {
    Handle<Node> icon;
    if (m_EmptyList.empty()) {
        icon = MakeIcon();
    } else {
        icon = m_EmptyList.front();
        m_EmptyList.erase(m_EmptyList.begin());
    }
    m_ActiveList.push_back(icon);
    icon->SetActive(false);
    return icon;
}

void PassiveIconOwner::SinkEmptyIcon(const Handle<Node>& icon) {
    if (!icon) {
        return;
    }
    ReturnIconToPool(icon, GetNode(), m_IconTemplate->Size());
    std::erase(m_ActiveList, icon);
    if (std::ranges::find(m_EmptyList, icon) == m_EmptyList.end()) {
        m_EmptyList.push_back(icon);
    }
}

void PassiveIconOwner::Destroy() {
    for (auto* list : {&m_EmptyList, &m_ActiveList}) {
        for (const auto& icon : *list) {
            if (icon) {
                icon->Destroy();
            }
        }
        list->clear();
    }
}

// The row of icons.

void MultiBuffDisplay::Setup() {
    Clear();
}

void MultiBuffDisplay::SetPassiveIconOwners(const Handle<PassiveIconOwner>& weapon,
                                            const Handle<PassiveIconOwner>& ability) {
    m_PassiveIconOwner = weapon;
    m_AbilityPassiveIconOwner = ability;
}

void MultiBuffDisplay::Clear() {
    // Leaving Out here keeps the next LateUpdate from taking the reset for the end of a fade and
    // turning the page.
    m_Step = eStep::Idle;
    m_IsBlink = false;
    m_CanvasGroup->SetAlpha(0);
    Resize(m_PassiveIconList, 0, m_PassiveIconOwner);
    Resize(m_AbilityPassiveIconList, 0, m_AbilityPassiveIconOwner);
    m_PassiveNum = 0;
    m_AbilityPassiveNum = 0;
    for (const auto& icon : m_StateIconList) {
        if (m_IconOwner) {
            m_IconOwner->SinkEmptyIcon(icon);
        }
    }
    m_StateIconList.clear();
    // No page yet: the next change makes LateUpdate start again from the first one.
    m_Page = -1;
    m_Buffs.fill(false);
    m_IconNum = 0;
}

void MultiBuffDisplay::SetIcon(eStateIconType type, bool flg) {
    if (type == eStateIconType::None || type >= eStateIconType::Num) {
        return;
    }
    m_Buffs[static_cast<size_t>(type)] = flg;
    m_IsDirty = true;
}

void MultiBuffDisplay::SetPassiveIcon(int num) {
    m_PassiveNum = num;
    m_IsDirty = true;
}

void MultiBuffDisplay::SetAbilityPassiveIcon(int num) {
    m_AbilityPassiveNum = num;
    m_IsDirty = true;
}

void MultiBuffDisplay::LateUpdate() {
    if (m_IsDirty) {
        m_IconNum = m_AbilityPassiveNum + m_PassiveNum + static_cast<int>(std::ranges::count(m_Buffs, true));
        // When icons have gone and the current page no longer exists, the row returns to the first
        // page and stays solid until the next Idle.
        if (m_Page < 0 || m_Page >= GetPageNum()) {
            m_Page = 0;
            m_IsBlink = false;
        }
        LayoutPage();
        m_IsDirty = false;
    }
    // The phase comes from the common clock and not from a timer of its own, so all rows fade and
    // turn their pages together.
    const float t = std::fmod(Time::Now(), PAGE_CYCLE_SEC);
    const eStep step = t < TRANSIT_SEC ? eStep::Out : t < TRANSIT_SEC * 2 ? eStep::In : eStep::Idle;
    // The page turns on the first frame after Out, when the row has faded away. Testing for "no
    // longer Out" also catches a long frame that jumps over In.
    if (m_Step == eStep::Out && step != eStep::Out) {
        // (m_IconNum - 1) / MAX_DISP is the last page. With six to a page, 13 icons give 12 / 6 =
        // 2, so page 2 is followed by page 0; 12 icons give 1.
        m_Page = m_Page + 1 > (m_IconNum - 1) / MAX_DISP ? 0 : m_Page + 1;
        LayoutPage();
    }
    m_Step = step;
    switch (step) {
    case eStep::In: m_CanvasGroup->SetAlpha(m_IsBlink ? (t - TRANSIT_SEC) / TRANSIT_SEC : 1); break;
    case eStep::Idle:
        m_CanvasGroup->SetAlpha(1);
        // Decided only while the row stands still, so a row that grows past one page in the middle
        // of a fade does not suddenly drop in brightness.
        m_IsBlink = m_IconNum > MAX_DISP;
        break;
    case eStep::Out: m_CanvasGroup->SetAlpha(m_IsBlink ? 1 - t / TRANSIT_SEC : 1); break;
    }
}

void MultiBuffDisplay::Resize(std::vector<Handle<Node>>& list, int count, const Handle<PassiveIconOwner>& owner) {
    // Without an owner the list cannot grow, and the loop must end there instead of waiting for
    // icons that never come.
    while (Count(list) < count && owner) {
        list.push_back(owner->ScoopEmptyIcon());
    }
    while (Count(list) > count) {
        if (owner) {
            owner->SinkEmptyIcon(list.back());
        }
        list.pop_back();
    }
}

void MultiBuffDisplay::Place(const Handle<Node>& icon, int slot) const {
    const float w = GetNode()->Size().x / MAX_DISP;
    if (icon->Parent() != GetNode()) {
        icon->SetParent(GetNode(), Keep::Local);
    }
    icon->SetActive(true);
    // Slots are w wide and counted from the left, centred on the node: slot 0 lies at 0.5w - 3w =
    // -2.5w and slot 5 at 2.5w.
    icon->SetLocalPosition({w * (static_cast<float>(slot) + 0.5f) - w * 3, 0, 0});
    icon->SetLocalScale(Vector3::One());
}

void MultiBuffDisplay::LayoutPage() {
    // The row is one sequence of weapon passives, ability passives and sorted states, and a page
    // is a window on it. With six to a page, 4 weapon and 5 ability passives, page 1 skips 6: no
    // weapon passives remain, 5 - 2 = 3 abilities follow, and states fill the last three slots
    // from the first one on.
    const int skipped = std::max(m_Page, 0) * MAX_DISP;
    const int passives = std::clamp(m_PassiveNum - skipped, 0, MAX_DISP);
    const int abilities = std::clamp(m_AbilityPassiveNum - std::max(skipped - m_PassiveNum, 0), 0, MAX_DISP - passives);
    Resize(m_PassiveIconList, passives, m_PassiveIconOwner);
    Resize(m_AbilityPassiveIconList, abilities, m_AbilityPassiveIconOwner);
    int slot = 0;
    for (const auto& icon : m_PassiveIconList) {
        Place(icon, slot++);
    }
    for (const auto& icon : m_AbilityPassiveIconList) {
        Place(icon, slot++);
    }
    std::vector<eStateIconType> types;
    for (int type = 0; type < ICON_TYPE_NUM; ++type) {
        if (m_Buffs[type]) {
            types.push_back(static_cast<eStateIconType>(type));
        }
    }
    // The whole set is sorted before the page is cut out, so the order carries on from one page to
    // the next.
    StateIcon::Sort(types);
    const int first = std::max(skipped - m_PassiveNum - m_AbilityPassiveNum, 0);
    const int shown = std::clamp(Count(types) - first, 0, MAX_DISP - slot);
    while (Count(m_StateIconList) < shown && m_IconOwner) {
        m_StateIconList.push_back(m_IconOwner->ScoopEmptyIcon());
    }
    while (Count(m_StateIconList) > shown) {
        m_IconOwner->SinkEmptyIcon(m_StateIconList.back());
        m_StateIconList.pop_back();
    }
    for (int i = 0; i < Count(m_StateIconList); ++i) {
        Place(m_StateIconList[i]->GetNode(), slot++);
        // Applied on every layout, because an icon kept from the last page usually stands for
        // another state now.
        m_StateIconList[i]->Apply(types[first + i]);
    }
}

// The cycling slot.

void BuffIcon::Setup() {
    ClearImmidiate();
}

void BuffIcon::SetIcon(eStateIconType type, bool flg) {
    if (type >= eStateIconType::None && type < eStateIconType::Num) {
        m_Buffs[static_cast<size_t>(type)] = flg;
        m_IsDirty = true;
    }
}

void BuffIcon::Clear() {
    // Only the flags go; the icon itself is returned by the next LateUpdate, which finds the count
    // at zero.
    m_Buffs.fill(false);
    m_IsDirty = true;
}

void BuffIcon::ClearImmidiate() {
    // Stopped first, since the end of a running fade would call PlayOut or ChangeStateIcon on a
    // slot that is already empty.
    Tween::Stop(GetNode(), TweenKind::Value);
    if (m_CurrentStateIcon && m_IconOwner) {
        m_IconOwner->SinkEmptyIcon(m_CurrentStateIcon);
    }
    m_CurrentStateIcon = {};
    m_CurrentBuff = eStateIconType::None;
    m_Buffs.fill(false);
    m_BuffNum = 0;
}

void BuffIcon::ResetIcon() {
    // Clear empties the flags, so they are saved and put back. The icon on show stays, and
    // LateUpdate looks at the set afresh.
    const auto buffs = m_Buffs;
    Clear();
    m_Buffs = buffs;
    m_IsDirty = true;
}

int BuffIcon::SetCount() const {
    return static_cast<int>(std::ranges::count(m_Buffs, true));
}

void BuffIcon::LateUpdate() {
    if (!m_IsDirty) {
        return;
    }
    m_IsDirty = false;
    m_BuffNum = SetCount();
    if (m_BuffNum == 0) {
        ClearImmidiate();
    } else if (m_CurrentBuff == eStateIconType::None || !m_Buffs[static_cast<size_t>(m_CurrentBuff)]) {
        Tween::Stop(GetNode(), TweenKind::Value);
        ChangeStateIcon();
    } else if (m_BuffNum >= 2 && m_CanvasGroup->Alpha() >= 1) {
        PlayOut();
    }
}

void BuffIcon::ChangeStateIcon() {
    const int start = static_cast<int>(m_CurrentBuff);
    // Searches from the type after the current one and wraps round, reaching the current one last.
    // With types 3 and 9 set, 9 is followed by 3; with only 9 set, 9 comes up again.
    for (int step = 1; step <= ICON_TYPE_NUM; ++step) {
        const int type = (start + step) % ICON_TYPE_NUM;
        if (m_Buffs[type]) {
            m_CurrentBuff = static_cast<eStateIconType>(type);
            break;
        }
    }
    // One icon is borrowed and kept; later changes only give it new sprites.
    if (!m_CurrentStateIcon && m_IconOwner) {
        m_CurrentStateIcon = m_IconOwner->ScoopEmptyIcon();
        const Handle<Node>& icon = m_CurrentStateIcon->GetNode();
        icon->SetActive(true);
        icon->SetParent(GetNode(), Keep::Local);
        icon->SetLocalPosition({});
        icon->SetLocalScale(Vector3::One());
    }
    if (m_CurrentStateIcon) {
        m_CurrentStateIcon->Apply(m_CurrentBuff);
    }
    // A single state stands still at full alpha with no tween, which also ends the cycle when the
    // others have gone.
    if (SetCount() < 2) {
        OnUpdateAlpha(1);
        return;
    }
    OnUpdateAlpha(0);
    PlayIn();
}

void BuffIcon::PlayIn() {
    // PlayIn, PlayOut and ChangeStateIcon call each other in a ring through onComplete. Stopping
    // the old tween first keeps a second ring from running beside it.
    Tween::Stop(GetNode(), TweenKind::Value);
    Tween::ValueTo(GetNode(), 0, 1, Bind(this, &BuffIcon::OnUpdateAlpha),
                   {.time = TRANSIT_SEC, .delay = 0.001f, .onComplete = Bind(this, &BuffIcon::PlayOut)});
}

void BuffIcon::PlayOut() {
    Tween::Stop(GetNode(), TweenKind::Value);
    // The delay is the time the icon stays fully visible before it fades.
    Tween::ValueTo(GetNode(), 1, 0, Bind(this, &BuffIcon::OnUpdateAlpha),
                   {.time = TRANSIT_SEC, .delay = DISP_SEC, .onComplete = Bind(this, &BuffIcon::ChangeStateIcon)});
}

void BuffIcon::OnUpdateAlpha(float alpha) {
    m_CanvasGroup->SetAlpha(alpha);
}
