/*
 * Shows damage numbers, event points and state pop-ups on a canvas over points of the world. Each
 * display component queues requests; its Update hands the due ones to pooled items and takes back
 * those whose clips have ended. An item stores its target's world position when it starts and
 * projects it again every frame, so it follows the camera and not the target. A pool that runs dry
 * grows instead of dropping a request. Pop-ups also borrow state icons from a shared owner, which
 * Clear must hand back, and their display needs Setup first.
 */
#include "battle/ui/BattleNumbers.h"

#include "assets/sound/SoundManager.h"
#include "battle/ui/BattleIcons.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/PopUpStateIconListDB.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/widgets/gauges/ImageNumbers.h"

FIELDS(DamageDescript, m_SpriteCritical, m_SpriteResist, m_SpriteWeak, m_SpriteRecovery, m_SpriteUnhappy,
       m_SpritePoison, m_Image);
REQUIRED(DamageDescript, m_Image);
FIELDS(DamageValue, m_NumbersParent, m_Anim, m_Material, m_Descript, m_FluctuationDescript);
REQUIRED(DamageValue, m_NumbersParent, m_Anim, m_Descript, m_FluctuationDescript);
FIELDS(DamageValueDisplay, m_DamageValueTemplate);
REQUIRED(DamageValueDisplay, m_DamageValueTemplate);
FIELDS(EventPointValue, m_Number, m_Anim);
REQUIRED(EventPointValue, m_Number, m_Anim);
FIELDS(EventPointValueDisplay, m_EventPointValueTemplate);
REQUIRED(EventPointValueDisplay, m_EventPointValueTemplate);
FIELDS(PopUpIcon, m_IconSpaceObj, m_IconParent, m_Text, m_Animation, m_CanvasGroup, m_MissImage);
REQUIRED(PopUpIcon, m_IconSpaceObj, m_IconParent, m_Text, m_Animation, m_CanvasGroup, m_MissImage);
FIELDS(PopUpIconDisplay, m_PopUpIconTemplate);
REQUIRED(PopUpIconDisplay, m_PopUpIconTemplate);
ENUM(DamageDescript::eType, None, Critical, Resist, Weak, Recovery, Unhappy, Poison);

const Color DamageValue::m_NormalColor{0, 0, 0, 1};
const Color DamageValue::m_CriticalColor{0.8117647f, 0.6509804f, 0.2745098f, 1};
const Color DamageValue::m_WeakColor{0.7215686f, 0, 0, 1};
const Color DamageValue::m_ResistColor{0, 0.1686275f, 0.7137255f, 1};
const Color DamageValue::m_RecoveryColor{0.1372549f, 0.6627451f, 0.0666667f, 1};
const Color DamageValue::m_UnhappyColor{0.5529412f, 0.2588235f, 1, 1};

namespace {

constexpr std::string_view CLIP_NORMAL = "DamageValue";
constexpr std::string_view CLIP_CRITICAL = "DamageValueCritical";

// Looks through inactive parents too, so the camera is found while the rectangle's canvas is
// hidden. Without a canvas the handle is empty.
Handle<Camera> CanvasCamera(const Handle<Node>& rect) {
    const Handle<Canvas> canvas = rect->GetComponentInParent<Canvas>(Inactive::Include);
    return canvas ? canvas->GetCamera() : Handle<Camera>{};
}

/// Plays the player's first clip from its start.
void Restart(const Handle<ClipPlayer>& player, std::string_view name) {
    // The caller picks the clip: DamageValue passes one of the two names above, PopUpIcon the name
    // of its first state, or an empty name when it has none.
    player->Stop();
    player->Play(name);
}

} // namespace

Vector2 WorldToRectLocal(Vector3 world, const Handle<Node>& rect) {
    const Handle<Camera> main = Camera::Main();
    // A missing camera or rectangle gives the zero vector, as does a failed conversion below, so
    // the item then sits at the rectangle's local origin.
    if (!main || !rect) {
        return {};
    }
    const Vector2 screen = main->WorldToScreenPoint(world).XY();
    return RectUtility::ScreenToLocal(rect, screen, CanvasCamera(rect)).value_or(Vector2{});
}

// Labels.

void DamageDescript::Apply(eType type) {
    m_Type = type;
    // Stays null for None, which hides the image and leaves its last sprite in place.
    const Ref<Sprite>* sprite = nullptr;
    switch (type) {
    case eType::Critical: sprite = &m_SpriteCritical; break;
    case eType::Resist: sprite = &m_SpriteResist; break;
    case eType::Weak: sprite = &m_SpriteWeak; break;
    case eType::Recovery: sprite = &m_SpriteRecovery; break;
    case eType::Unhappy: sprite = &m_SpriteUnhappy; break;
    case eType::Poison: sprite = &m_SpritePoison; break;
    default: break;
    }
    m_Image->SetEnabled(sprite != nullptr);
    if (sprite) {
        m_Image->SetSprite(*sprite);
    }
}

// Damage numbers.

void DamageValue::Setup() {
    // The digits are gathered once, hidden ones included, because Display sets the material on
    // each of them. Digits added after Setup would keep their own material.
    m_Numbers = m_NumbersParent->GetComponentsInChildren<ImageNumber>(Inactive::Include);
    GetNode()->SetActive(false);
}

// Looks are decided in order of rank: unhappy first, then recovery, then damage with its hit kind,
// critical and poison flags. The item comes from a pool, so each branch sets both labels, the
// colour and the scale; one left out would show the previous number's look.
void DamageValue::Display(int value, bool isCritical, int hitKind, bool isUnhappy, bool isPoison,
                          const Handle<Node>& targetTransform, float offsetY) {
    using eType = DamageDescript::eType;
    SetActive(true);
    // The most negative number shows as the largest positive one.
    const int64_t shown = value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                                   : std::abs(static_cast<int64_t>(value));
    // The sign is dropped, so -30 and 30 both read 30, and only colour and label tell damage from
    // recovery. Zero counts as damage.
    m_NumbersParent->SetValue(shown);
    bool useMaterial = true;
    if (isUnhappy) {
        m_Color = m_UnhappyColor;
        m_Descript->Apply(eType::Unhappy);
        m_FluctuationDescript->Apply(eType::None);
        m_Scale = 1;
        // The unhappy look is the only one drawn without m_Material.
        useMaterial = false;
    } else if (value >= 1) {
        m_Color = m_RecoveryColor;
        m_Descript->Apply(eType::Recovery);
        m_FluctuationDescript->Apply(eType::None);
        m_Scale = 1.1f;
    } else {
        // The hit kind sets a first colour and scale, which a critical hit then overrides while
        // the hit kind's label stays. A value of -50 with hitKind 1 and isCritical shows 50 in the
        // critical colour at scale 1.1, labelled both Critical and Weak.
        switch (hitKind) {
        case -1:
            m_Color = m_ResistColor;
            m_FluctuationDescript->Apply(eType::Resist);
            m_Scale = 1;
            break;
        case 1:
            m_Color = m_WeakColor;
            m_FluctuationDescript->Apply(eType::Weak);
            m_Scale = 1.1f;
            break;
        default:
            m_Color = m_NormalColor;
            m_FluctuationDescript->Apply(eType::None);
            m_Scale = 1;
            break;
        }
        if (isCritical) {
            m_Color = m_CriticalColor;
            m_Descript->Apply(eType::Critical);
            m_Scale = 1.1f;
        } else {
            m_Descript->Apply(eType::None);
        }
        // Poison shares the label with Critical and replaces it, but a critical poison hit keeps
        // the critical colour and scale.
        if (isPoison) {
            m_Descript->Apply(eType::Poison);
        }
    }
    for (const Handle<ImageNumber>& digit : m_Numbers) {
        if (const auto image = digit->GetComponent<Image>()) {
            // An empty material is set explicitly, since a pooled digit may still carry m_Material
            // from its last use.
            image->SetMaterial(useMaterial ? m_Material : Ref<Material>{});
        }
    }
    // The clip depends on isCritical alone, so an unhappy or recovering critical value plays the
    // critical clip too.
    Restart(m_Anim, isCritical ? CLIP_CRITICAL : CLIP_NORMAL);
    m_NumbersParent->SetColor(m_Color);
    m_NumbersParent->SetScale(m_Scale);
    // Only the position is kept, not the node, so the target may disappear while the number shows.
    // Without a target the number stands over the world's origin.
    m_TargetPosition = targetTransform ? targetTransform->Position() : Vector3{};
    m_Offset = {0, offsetY, 0};
    GetNode()->SetLocalScale(Vector3::One());
    // Placed at once, so that a reused item does not appear where its last number stood.
    UpdatePosition();
    // InsertByTarget reads this age when later items are inserted; a stale age would make this one
    // look old and spoil the order of numbers that start together.
    m_TimeCount = 0;
}

bool DamageValue::IsComplete() const {
    // The end of the clip is the only sign of completion, so a looping clip would keep the item
    // out of the pool for good.
    return !m_Anim->IsPlaying();
}

void DamageValue::UpdatePosition() {
    // The offset is in world units and is added before projection, so its size on screen varies
    // with the camera. The result is local to the parent, as SetLocalPosition expects.
    const Vector2 local = WorldToRectLocal(m_TargetPosition + m_Offset, GetNode()->Parent());
    GetNode()->SetLocalPosition({local.x, local.y, 0});
}

void DamageValue::Update() {
    UpdatePosition();
    m_TimeCount += Time::Delta();
}

void DamageValueDisplay::Setup() {
    for (int i = 0; i < DISPLAY_CACHE_NUM; ++i) {
        m_EmptyDamageValueList.push_back(Make());
    }
}

Handle<DamageValue> DamageValueDisplay::Make() {
    const Handle<DamageValue> value = Instantiate(m_DamageValueTemplate, GetNode());
    // Setup leaves the new item hidden until its first Display.
    value->Setup();
    return value;
}

// Only queues the request; the number appears in Update. The target's position is read then, not
// here.
void DamageValueDisplay::Display(int value, bool isCritical, bool isUnhappy, bool isPoison, int hitKind,
                                 const Handle<Node>& targetTransform, float offsetY) {
    m_DamageDataList.push_back({.m_Value = value,
                                .m_IsCritical = isCritical,
                                .m_IsUnhappy = isUnhappy,
                                .m_IsPoison = isPoison,
                                .m_registHit_Or_DefaultHit_Or_WeakHit = hitKind,
                                .m_TargetTransform = targetTransform,
                                .m_OffsetY = offsetY});
}

void DamageValueDisplay::DisplayFromReserve(const DamageData& data) {
    // The sound plays once per critical request, so several critical hits shown in one frame each
    // start it. Without a GameSystem the number shows silently.
    if (data.m_IsCritical) {
        if (const auto system = GameSystem::Inst()) {
            system->SoundMng()->PlaySE(eSoundSeListDB::BTL_ACT_CRITICAL);
        }
    }
    if (m_EmptyDamageValueList.empty()) {
        m_EmptyDamageValueList.push_back(Make());
    }
    // Items are taken from the front and returned at the back, so the one idle longest is reused
    // first.
    const Handle<DamageValue> value = m_EmptyDamageValueList.front();
    m_EmptyDamageValueList.erase(m_EmptyDamageValueList.begin());
    // The argument order differs from this class's own Display: the hit kind comes before the
    // unhappy and poison flags here. Since int and bool convert to each other, a swap would still
    // compile.
    value->Display(data.m_Value, data.m_IsCritical, data.m_registHit_Or_DefaultHit_Or_WeakHit, data.m_IsUnhappy,
                   data.m_IsPoison, data.m_TargetTransform, data.m_OffsetY);
    value->GetNode()->SetAsLastSibling();
    // Must follow Display, which sets the target position compared here. With a young number at
    // height 3 on show, a new one at height 5 goes before it and gets the lower index, so the
    // number over the lower target draws on top.
    InsertByTarget(m_ActiveDamageValueList, value);
}

void DamageValueDisplay::Update() {
    // The queue is swapped into a scratch list kept across frames: a request made while these are shown waits for
    // the next frame, and neither list gives back its room.
    m_DamageDataListWork.swap(m_DamageDataList);
    for (const DamageData& data : m_DamageDataListWork) {
        DisplayFromReserve(data);
    }
    m_DamageDataListWork.clear();
    // The swap at the end of the last Update left an old active list here, which must go before
    // the list is refilled.
    m_DamageValueListWork.clear();
    // Finished items return to the pool and the rest are copied in their order, which
    // InsertByTarget relies on. Numbers started above are checked as well, so one whose clip
    // failed to start goes straight back.
    for (const Handle<DamageValue>& value : m_ActiveDamageValueList) {
        if (value->IsComplete()) {
            value->SetActive(false);
            m_EmptyDamageValueList.push_back(value);
        } else {
            m_DamageValueListWork.push_back(value);
        }
    }
    m_ActiveDamageValueList.swap(m_DamageValueListWork);
}

// Event points.

void EventPointValue::Display(int value, const Handle<Node>& targetTransform, float offsetY) {
    // Returns before the node is activated, so a value below 1 leaves the item as it was.
    if (value < 1) {
        return;
    }
    SetActive(true);
    m_Number->SetValue(value);
    m_TargetPosition = targetTransform ? targetTransform->Position() : Vector3{};
    m_Offset = {0, offsetY, 0};
    GetNode()->SetLocalScale(Vector3::One());
    UpdatePosition();
    m_TimeCount = 0;
    m_Anim->Stop();
    // Without any state nothing plays, IsComplete is true at once, and the display takes the item
    // back in the same Update.
    if (!m_Anim->States().empty()) {
        m_Anim->Play(m_Anim->States().front()->name);
    }
}

bool EventPointValue::IsComplete() const {
    return !m_Anim->IsPlaying();
}

void EventPointValue::UpdatePosition() {
    const Vector2 local = WorldToRectLocal(m_TargetPosition + m_Offset, GetNode()->Parent());
    GetNode()->SetLocalPosition({local.x, local.y, 0});
}

void EventPointValue::Update() {
    UpdatePosition();
    m_TimeCount += Time::Delta();
}

void EventPointValueDisplay::Setup() {
    for (int i = 0; i < DISPLAY_CACHE_NUM; ++i) {
        m_EmptyInstList.push_back(Make());
    }
}

Handle<EventPointValue> EventPointValueDisplay::Make() {
    const Handle<EventPointValue> value = Instantiate(m_EventPointValueTemplate, GetNode());
    value->Setup();
    return value;
}

void EventPointValueDisplay::Display(int value, const Handle<Node>& targetTransform, float offsetY) {
    m_PointDataList.push_back({.m_Value = value, .m_TargetTransform = targetTransform, .m_OffsetY = offsetY});
}

void EventPointValueDisplay::Update() {
    // Works as in DamageValueDisplay: requests made while this loop runs land in the other list
    // and wait for the next Update.
    m_PointDataListWork.swap(m_PointDataList);
    for (const PointData& data : m_PointDataListWork) {
        // Dropped before an item is taken, since EventPointValue::Display would refuse the value
        // and the item would only pass through the active list.
        if (data.m_Value < 1) {
            continue;
        }
        if (m_EmptyInstList.empty()) {
            m_EmptyInstList.push_back(Make());
        }
        const Handle<EventPointValue> value = m_EmptyInstList.front();
        m_EmptyInstList.erase(m_EmptyInstList.begin());
        value->Display(data.m_Value, data.m_TargetTransform, data.m_OffsetY);
        value->GetNode()->SetAsLastSibling();
        InsertByTarget(m_ActiveInstList, value);
    }
    m_PointDataListWork.clear();
    m_InstListWork.clear();
    for (const Handle<EventPointValue>& value : m_ActiveInstList) {
        if (value->IsComplete()) {
            value->SetActive(false);
            m_EmptyInstList.push_back(value);
        } else {
            m_InstListWork.push_back(value);
        }
    }
    m_ActiveInstList.swap(m_InstListWork);
}

// Pop-ups.

void PopUpIcon::Setup(const Handle<StateIconOwner>& owner) {
    m_StateIconOwner = owner;
    // Moved under m_IconParent, the node whose width CalcWidth and UpdatePosition read, with its
    // local placement kept.
    m_MissImage->GetNode()->SetParent(m_IconParent, Keep::Local);
    GetNode()->SetActive(false);
}

void PopUpIcon::SetParent(const Handle<Node>& parent) {
    GetNode()->SetParent(parent, Keep::Local);
}

bool PopUpIcon::ShowsMiss() const {
    return m_MissImage->GetNode()->IsActiveSelf();
}

bool PopUpIcon::ShowsIconSpace() const {
    return m_IconSpaceObj->IsActiveSelf();
}

void PopUpIcon::ApplyMiss(bool) {
    // Hands back any borrowed icon first, because the miss mark stands alone, without icon or
    // text.
    Clear();
    m_MissImage->GetNode()->SetActive(true);
    m_IconSpaceObj->SetActive(false);
    m_Text->GetNode()->SetActive(false);
}

// Adds an icon without removing earlier ones, so callers must Clear between two calls. A miss is
// the exception, as ApplyMiss clears by itself.
void PopUpIcon::Apply(const SkillActionEffectSet::IconData& data, bool iconSpace) {
    if (data.m_IsMiss) {
        ApplyMiss(iconSpace);
        return;
    }
    m_MissImage->GetNode()->SetActive(false);
    const PopUpStateIconListDB_Param& row =
        PopUpStateIconListDB_Ext::GetParam(DatabaseManager::Current().GetPopUpStateIconListDB(), data.m_IconType);
    if (row.m_StateIconType != eStateIconType::None && m_StateIconOwner) {
        m_IconSpaceObj->SetActive(true);
        // The icon is borrowed and kept in m_StateIconList until Clear. Its parent, place and
        // scale are all set again because its last user may have changed them.
        const Handle<StateIcon> icon = m_StateIconOwner->ScoopEmptyIcon();
        const Handle<Node> node = icon->GetNode();
        node->SetParent(m_IconParent, Keep::Local);
        node->SetAsFirstSibling();
        node->SetLocalPosition({});
        node->SetLocalScale(Vector3::One() * ICON_SCALE);
        node->SetActive(true);
        icon->Apply(row.m_StateIconType);
        m_StateIconList.push_back(icon);
    } else {
        // With no icon of its own, the entry still keeps the gap when another one in its batch has
        // an icon, so that their texts line up.
        m_IconSpaceObj->SetActive(iconSpace);
    }
    m_Text->GetNode()->SetActive(true);
    // A grade outside the list falls back to the last text: with three texts, grade 1 gives the
    // second, while 5 and -1 both give the third. An empty list gives an empty text.
    const bool inside = data.m_Grade >= 0 && data.m_Grade < Count(row.m_Text);
    m_Text->SetText(inside ? row.m_Text[data.m_Grade] : (row.m_Text.empty() ? std::string{} : row.m_Text.back()));
}

float PopUpIcon::CalcWidth() {
    // Laid out now, since the size would otherwise still be that of the previous content.
    Layout::Rebuild(m_IconParent);
    return m_IconParent->Size().x + SPACE;
}

void PopUpIcon::Clear() {
    // The list is emptied before the icons go back, so each is returned once and a second Clear
    // does nothing.
    for (const Handle<StateIcon>& icon : std::exchange(m_StateIconList, {})) {
        if (icon && m_StateIconOwner) {
            m_StateIconOwner->SinkEmptyIcon(icon);
        }
    }
}

void PopUpIcon::Display(const SkillActionEffectSet::IconData& data, const Handle<Node>& target,
                        float offsetFromTargetTransform, float pivotX, Vector2 offsetUISpace, bool iconSpace) {
    SetActive(true);
    // The offset is part of the stored world position here, unlike in DamageValue, so
    // TargetPosition includes it when InsertByTarget compares heights.
    m_TargetPosition = (target ? target->Position() : Vector3{}) + Vector3{0, offsetFromTargetTransform, 0};
    Clear();
    Apply(data, iconSpace);
    Restart(m_Animation, m_Animation->States().empty() ? std::string_view{} : m_Animation->States().front()->name);
    m_Pivot = pivotX;
    m_OffsetUISpace = offsetUISpace;
    // Kept transparent until the second Update, because the width used for placing is not rebuilt
    // here and may still belong to the previous content.
    m_CanvasGroup->SetAlpha(0);
    UpdatePosition();
    m_IsAdjust = false;
    m_TimeCount = 0;
}

void PopUpIcon::UpdatePosition() {
    const Handle<Node> node = GetNode();
    node->SetLocalScale(Vector3::One());
    const float w = m_IconParent->Size().x + SPACE;
    Vector2 place = WorldToRectLocal(m_TargetPosition, node->Parent());
    // A pivot of 0.5 adds no shift; a pivot of 1 with a width of 100 would move the pop-up 50 to
    // the right.
    place += Vector2{(m_Pivot - 0.5f) * w, OFFSETY} + m_OffsetUISpace;
    const Handle<Canvas> canvas = node->GetComponentInParent<Canvas>();
    if (canvas) {
        // Keeps the pop-up inside the canvas, measured from its centre. On a canvas 1000 wide with
        // a half icon of 20, x = -490 reaches -510 and moves to -480; x = 450 with a width of 100
        // reaches 550 and moves to 400. The left edge is tested first.
        const float half = canvas->GetNode()->Size().x / 2;
        const float iconHalf = m_StateIconOwner ? m_StateIconOwner->GetIconWidth() * ICON_SCALE / 2 : 0.0f;
        const float left = place.x - iconHalf;
        if (left < -half) {
            place.x += -half - left;
        } else if (place.x + w > half) {
            place.x -= place.x + w - half;
        }
    }
    node->SetLocalPosition({place.x, place.y, 0});
}

void PopUpIcon::Update() {
    UpdatePosition();
    // The flag is tested before it is set, so the first Update only places the pop-up and the
    // second one reveals it.
    if (m_IsAdjust) {
        m_CanvasGroup->SetAlpha(1);
    }
    m_IsAdjust = true;
    // The pop-up hides itself at the end of its clip, and IsComplete reads that hidden state. The
    // icons must go back first, or the shared pool would miss them while this item lies idle.
    if (!m_Animation->IsPlaying()) {
        Clear();
        SetActive(false);
    }
    m_TimeCount += Time::Delta();
}

void PopUpIconDisplay::Setup(const Handle<StateIconOwner>& owner) {
    // Stored before the loop, as Make passes it on to each pop-up.
    m_StateIconOwner = owner;
    for (int i = 0; i < DISPLAY_CACHE_NUM; ++i) {
        m_EmptyList.push_back(Make());
    }
    // A spare pop-up outside the pool, used by Display only to measure widths.
    m_CalcObj = Make();
}

Handle<PopUpIcon> PopUpIconDisplay::Make() {
    const Handle<PopUpIcon> icon = Instantiate(m_PopUpIconTemplate, GetNode());
    icon->Setup(m_StateIconOwner);
    return icon;
}

void PopUpIconDisplay::Display(const std::vector<SkillActionEffectSet::IconData>& datas,
                               const Handle<Node>& targetTransform, float offsetY) {
    const int n = Count(datas);
    float widest = 0;
    bool iconSpace = false;
    const PopUpStateIconListDB& table = DatabaseManager::Current().GetPopUpStateIconListDB();
    m_CalcObj->SetActive(true);
    for (int i = 0; i < n; ++i) {
        const SkillActionEffectSet::IconData& data = datas[i];
        // Rows stack downwards from the first and start in pairs. For three entries the heights
        // are 96, 64 and 32, and the delays are 0, 0 and 0.1 s, since i / 2 is a whole-number
        // division.
        m_ReserveList.push_back({.m_Data = data,
                                 .m_TargetTransform = targetTransform,
                                 .m_OffsetYFromTargetTransform = offsetY,
                                 .m_PivotX = 0.5f,
                                 .m_OffsetUISpace = {0, static_cast<float>(n - i) * SPACE_HEIGHT},
                                 .m_Delay = static_cast<float>(i / 2) * DELAY_TIME_PER_IDX});
        m_CalcObj->Apply(data, false);
        widest = std::max(widest, m_CalcObj->CalcWidth());
        // Returns the icon borrowed for measuring, so the next entry is measured without it.
        m_CalcObj->Clear();
        if (!data.m_IsMiss &&
            PopUpStateIconListDB_Ext::GetParam(table, data.m_IconType).m_StateIconType != eStateIconType::None) {
            iconSpace = true;
        }
    }
    m_CalcObj->SetActive(false);
    // As the batches were always laid out: the whole queue, earlier entries included, lines up on this batch's widest.
    for (PopUpIconReserveData& reserve : m_ReserveList) {
        // Every row starts half the widest width left of the target, which centres the block and
        // gives the rows a common left edge: a widest row of 120 puts them all at -60.
        reserve.m_OffsetUISpace.x = -widest / 2;
        reserve.m_IconSpace = iconSpace;
    }
}

void PopUpIconDisplay::Update() {
    // Entries still waiting stay queued in their order; those due move to a scratch list and show from there, so a
    // batch queued meanwhile joins the queue for the next frame.
    m_ReserveWorkList.clear();
    std::erase_if(m_ReserveList, [&](PopUpIconReserveData& reserve) {
        // The countdown runs inside the predicate, which is called once for each entry. A delay of
        // 0 is due at the first Update.
        reserve.m_Delay -= Time::Delta();
        if (reserve.m_Delay > 0) {
            return false;
        }
        // Copied before true is returned, because the erase then overwrites the entry.
        m_ReserveWorkList.push_back(reserve);
        return true;
    });
    for (const PopUpIconReserveData& reserve : m_ReserveWorkList) {
        if (m_EmptyList.empty()) {
            m_EmptyList.push_back(Make());
        }
        const Handle<PopUpIcon> icon = m_EmptyList.front();
        m_EmptyList.erase(m_EmptyList.begin());
        icon->Display(reserve.m_Data, reserve.m_TargetTransform, reserve.m_OffsetYFromTargetTransform, reserve.m_PivotX,
                      reserve.m_OffsetUISpace, reserve.m_IconSpace);
        icon->GetNode()->SetAsLastSibling();
        InsertByTarget(m_ActiveList, icon);
    }
    m_ReserveWorkList.clear();
    m_WorkList.clear();
    // Unlike the other displays, this one need not hide finished items: being hidden is what marks
    // them as finished.
    for (const Handle<PopUpIcon>& icon : m_ActiveList) {
        (icon->IsComplete() ? m_EmptyList : m_WorkList).push_back(icon);
    }
    m_ActiveList.swap(m_WorkList);
}
