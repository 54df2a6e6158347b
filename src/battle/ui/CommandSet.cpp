/*
 * Runs the row of command buttons, the recast gauge on each, the level-up burst, and the owner
 * picture that is dragged aside to start a member change. New button contents are queued as a
 * reserve; CommandSet::Update plays the old faces out and applies the reserves together once every
 * button is ready, so the row turns as one. Applying a reserve starts the gauge from the recast
 * value the set saved for that battler, then saves the new one. Presses work in two stages, select
 * and then decide, both reported through OnClickDecideButton. The owner picture's show, hide and
 * drag calls mostly set flags, which its own Update turns into slides.
 */
#include "battle/ui/CommandSet.h"
#include "battle/system/BattleTutorial.h"

#include "assets/sound/SoundManager.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/ui/BattleUI.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/marks/KindIcons.h"

FIELDS(RecastGauge, m_GaugeImage);
REQUIRED(RecastGauge, m_GaugeImage);
FIELDS(CommandButton, m_Button, m_ButtonImage, m_BlankObj, m_RecastGauge, m_SilenceImageObj, m_ElementIconObjs,
       m_ElementIconBaseObjs, m_ElementIcons, m_SelectAnimObj, m_DecidedAnimObj, m_RecoverAnimObj, m_SelectScaleObj,
       m_PressObj, m_FlickArrowLeft, m_FlickArrowRight, m_Anim);
REQUIRED(CommandButton, m_Button, m_ButtonImage, m_BlankObj, m_RecastGauge, m_SilenceImageObj, m_SelectAnimObj,
         m_DecidedAnimObj, m_RecoverAnimObj, m_SelectScaleObj, m_PressObj, m_FlickArrowLeft, m_FlickArrowRight, m_Anim);
METHODS(CommandButton, OnPointerClickCallBack);
FIELDS(CommandSet, m_CommandSpace, m_SpriteNormalAttack, m_SpriteNormalMagicAttack, m_SpriteSkillAttack,
       m_SpriteSkillMagic, m_SpriteSkillRecovery, m_SpriteSkillBuff, m_SpriteSkillDebuff, m_SpriteSkillOther,
       m_SpriteSkillCharacterAttack, m_SpriteSkillCharacterRecovery, m_SpriteSkillCharacterBuff,
       m_CommandButtonTemplate, m_Parent, m_Anim, m_ShiftMoveObj, m_ShiftAnims);
REQUIRED(CommandSet, m_SpriteNormalAttack, m_SpriteNormalMagicAttack, m_SpriteSkillAttack, m_SpriteSkillMagic,
         m_SpriteSkillRecovery, m_SpriteSkillBuff, m_SpriteSkillDebuff, m_SpriteSkillOther,
         m_SpriteSkillCharacterAttack, m_SpriteSkillCharacterRecovery, m_SpriteSkillCharacterBuff,
         m_CommandButtonTemplate, m_Parent, m_ShiftMoveObj);
FIELDS(CommandButtonLevelUp, m_Animation);
FIELDS(OwnerImage, m_CanvasScaler, m_Images);
REQUIRED(OwnerImage, m_Images);
ENUM(CommandButton::eMode, None, Select, Decide);

namespace {

constexpr float SCALE_UP = 1.075f;
constexpr float SCALE_TIME = 0.2f;
constexpr float SCALE_DELAY = 0.001f;
constexpr float SHIFT_TIME = 0.1f;
constexpr float OWNER_SEND_OFF_TIME = 0.1f;
constexpr float OWNER_RETURN_TIME = 0.2f;
constexpr int TUTORIAL_NONE = -1;

void PlaySE(eSoundSeListDB id) {
    if (const auto system = GameSystem::Inst()) {
        system->SoundMng()->PlaySE(id);
    }
}

int TouchCount() {
    // Without an InputTouch the count is 0, so OnPointerEnterCallBack does nothing and an enlarged
    // button shrinks back on its next Update.
    const Ref<InputTouch>& touch = InputTouch::Inst();
    return touch ? touch->GetAvailableTouchCnt() : 0;
}

} // namespace

// The recast gauge.

void RecastGauge::Apply(int value, int max, int valueTo) {
    // Here value is the saved recast and valueTo the new one. A skill that was ready and now has a
    // recast starts from max: saved 0, max 4, new 4 starts at 4 instead of climbing from 0.
    const float start = valueTo > 0 && value < 1 ? static_cast<float>(max) : static_cast<float>(value);
    m_CurrentValue = start;
    m_ValueTo = static_cast<float>(valueTo);
    m_Max = static_cast<float>(max);
    // The speed grows with the distance, so a change of 3 takes as long as a change of 1.
    m_Speed = std::abs(m_ValueTo - start) * GAUGE_SPEED;
    const bool shown = valueTo > 0 || start > 0;
    GetNode()->SetActive(shown);
    // If start already equals a target above 0, Update returns early and this stays set. The
    // button is closed in that case anyway, because ApplyReserve clears m_IsInteractable for a
    // recast of 1 or more.
    m_IsPlaying = shown;
    Apply(m_CurrentValue, m_Max);
}

void RecastGauge::Apply(float value, float max) {
    if (value > 0) {
        // The gauge fills as the recast runs down: 3 left of 4 gives 0.25, 1 left gives 0.75. At 0
        // the last fill stays, which does not show because Update has hidden the node by then.
        m_GaugeImage->SetFillAmount(max > 0 ? 1 - value / max : 0);
    }
}

float RecastGauge::FillAmount() const {
    return m_GaugeImage->FillAmount();
}

void RecastGauge::Update() {
    if (m_CurrentValue == m_ValueTo) {
        return;
    }
    const float step = m_Speed * Time::Delta();
    const bool rising = m_ValueTo > m_CurrentValue;
    m_CurrentValue += rising ? step : -step;
    if (rising ? m_CurrentValue >= m_ValueTo : m_CurrentValue <= m_ValueTo) {
        // Landing exactly on the target is what lets the equality test at the top end the
        // movement.
        m_CurrentValue = m_ValueTo;
        if (m_ValueTo <= 0) {
            // Reaching 0 means the recast is over, so the gauge goes away and the button plays its
            // recovery. A stop at a value above 0 leaves the gauge on screen.
            GetNode()->SetActive(false);
            if (m_Owner) {
                m_Owner->PlayRecoverAnim();
            }
        }
        m_IsPlaying = false;
    }
    Apply(m_CurrentValue, m_Max);
}

// A command button.

void CommandButton::Setup(const Handle<CommandSet>& owner, const Handle<BattleUI>& tutorial) {
    m_ButtonImageColorGroup = m_ButtonImage->GetComponent<ColorGroup>();
    m_Owner = owner;
    m_Tutorial = tutorial;
    m_Mode = eMode::None;
    // The gauge calls back to its owner when it runs out. Applying three zeros afterwards hides it
    // and leaves nothing to play.
    m_RecastGauge->SetOwner(Handle<CommandButton>(this));
    m_RecastGauge->Apply(0, 0, 0);
    m_SelectAnimObj->SetActive(false);
    m_DecidedAnimObj->SetActive(false);
    m_SilenceImageObj->SetActive(false);
    m_PressObj->SetActive(false);
    m_IsEnableDecide = false;
}

int CommandButton::TutorialStep() const {
    return m_Tutorial ? m_Tutorial->BattleTutorial() : TUTORIAL_NONE;
}

bool CommandButton::IsAnimShown() const {
    return m_Anim->State() == AnimUIPlayer::STATE_WAIT;
}

void CommandButton::SetIsEnableBlink(bool flag) {
    m_IsEnableBlink = flag;
    UpdateAnimState();
}

void CommandButton::SetMode(eMode mode) {
    m_Mode = mode;
    if (mode == eMode::None) {
        // Dropping the selection also withdraws the permission to decide, so the next press has to
        // select again.
        m_IsEnableDecide = false;
    } else {
        GetNode()->SetAsLastSibling();
    }
    UpdateAnimState();
}

void CommandButton::UpdateAnimState() {
    m_SelectAnimObj->SetActive(m_IsEnableBlink && m_Mode == eMode::Select);
    m_DecidedAnimObj->SetActive(m_IsEnableBlink && m_Mode == eMode::Decide);
}

void CommandButton::SetupNormalAttack(eSkillType type, const std::vector<eElementType>& elements) {
    SetupSkill(type, false, elements, eClassType::Fighter, false);
}

void CommandButton::SetupSkill(eSkillType type, bool isCharacterSkill, const std::vector<eElementType>& elements,
                               eClassType, bool isSilence) {
    // Replaces any reserve still waiting. The element slots go dark right away, while the sprite,
    // tint and new elements wait for ApplyReserve.
    m_ReserveStatus = Status{};
    for (int i = 0; i < Count(m_ElementIconObjs); ++i) {
        m_ElementIconObjs[i]->SetActive(false);
        if (HasIndex(m_ElementIconBaseObjs, i)) {
            m_ElementIconBaseObjs[i]->SetActive(false);
        }
    }
    Status& reserve = *m_ReserveStatus;
    reserve.m_Sprite = m_Owner->GetFaceSprite(type, isCharacterSkill);
    reserve.m_Elements = elements;
    reserve.m_ColorChange = !isCharacterSkill;
    reserve.m_IsSilence = isSilence;
    // Has to follow the creation of the reserve, because SetRecastGauge writes into it. This
    // queues no recast; a later call can replace the values until the reserve is applied.
    SetRecastGauge(0, 0, true, {});
    SetMode(eMode::None);
    m_IsEnableDecide = false;
    m_IsNone = false;
    UpdateAnimState();
}

void CommandButton::SetRecastGauge(int value, int max, bool recastRecoverdFlag,
                                   const Handle<CharacterBattle>& charaBattle) {
    if (m_ReserveStatus) {
        m_ReserveStatus->m_CharaBattle = charaBattle;
        // A recovered recast queues 0, so a gauge with a saved value above 0 runs out and plays
        // the recovery.
        m_ReserveStatus->m_RecastValue = recastRecoverdFlag ? 0 : value;
        m_ReserveStatus->m_RecastMax = max;
    }
    // Follows the raw value at once, whatever the flag says. While it is set, Update does not
    // switch the button's input on.
    m_IsRecast = value != 0;
}

void CommandButton::SetupBlank() {
    // An active button whose image is off already shows the blank face, so it is not turned again.
    if (GetNode()->IsActiveSelf() && !m_ButtonImage->IsEnabled()) {
        return;
    }
    SetEnableInput(false);
    if (m_IsNone) {
        m_ReserveStatus = Status{};
    } else {
        for (const Handle<Node>& slot : m_ElementIconObjs) {
            slot->SetActive(false);
        }
        // A fresh reserve carries no sprite, which makes ApplyReserve switch the image off and the
        // blank face on.
        m_ReserveStatus = Status{};
        m_IsRecast = false;
    }
    SetMode(eMode::None);
    m_IsEnableDecide = false;
    UpdateAnimState();
}

void CommandButton::PlayOut() {
    const int state = m_Anim->State();
    // Already hidden or on its way out, so the animation is not started a second time.
    if (state == AnimUIPlayer::STATE_HIDE || state == AnimUIPlayer::STATE_OUT) {
        return;
    }
    m_IsNone = true;
    SetEnableInput(false);
    // Without a reserve the button counts as ready, so it does not hold up the rest of the row,
    // and ApplyReserve will not bring it back until a setup call queues a new one.
    m_ReserveStatus.reset();
    m_IsRecast = false;
    m_Anim->PlayOut();
    SetMode(eMode::None);
    m_IsEnableDecide = false;
    UpdateAnimState();
}

void CommandButton::Hide() {
    m_ReserveStatus.reset();
    SetEnableRender(false);
}

void CommandButton::SetEnableRender(bool flag) {
    // The animation is put in its hidden state while the node is still active, so a button
    // switched on again can take a reserve without first playing an old face out.
    if (!flag && GetNode()->IsActiveSelf()) {
        m_Anim->Hide();
    }
    GetNode()->SetActive(flag);
}

void CommandButton::SetEnableInput(bool flag) {
    // Switching on only records the wish; Update passes it to the button once the face is at rest
    // and no recast is set. Switching off takes effect at once.
    m_IsEnableInput = flag;
    if (!flag) {
        m_Button->SetIsEnableInput(false);
    }
}

void CommandButton::SetInteractable(bool flag) {
    m_Button->SetInteractable(flag);
}

void CommandButton::SetSilence(bool flag) {
    m_IsSilence = flag;
    m_SilenceImageObj->SetActive(flag);
}

void CommandButton::PlayRecoverAnim() {
    m_Owner->RequestRecastRecoverSound();
    m_RecoverAnimObj->SetActive(true);
}

void CommandButton::SetEnableRenderFlickArrowLeft(bool flag) {
    if (m_FlickArrowLeft->IsActiveSelf() != flag) {
        m_FlickArrowLeft->SetActive(flag);
    }
}

void CommandButton::SetEnableRenderFlickArrowRight(bool flag) {
    if (m_FlickArrowRight->IsActiveSelf() != flag) {
        m_FlickArrowRight->SetActive(flag);
    }
}

void CommandButton::UpdateStatus() {
    if (!m_ReserveStatus) {
        return;
    }
    const int state = m_Anim->State();
    // This runs every frame while a reserve waits. Once the face is on its way out the state is
    // neither of these, so the animation is not restarted.
    if (GetNode()->IsActiveSelf() && (state == AnimUIPlayer::STATE_WAIT || state == AnimUIPlayer::STATE_IN)) {
        m_Anim->PlayOut();
    }
    m_IsEnableBlink = false;
    UpdateAnimState();
}

bool CommandButton::IsReadyApplyReserve() const {
    // A button with nothing queued or with an inactive node has no turn to finish, so it must not
    // block the others.
    return !m_ReserveStatus || !GetNode()->IsActiveSelf() || m_Anim->State() == AnimUIPlayer::STATE_HIDE;
}

void CommandButton::ApplyReserve() {
    if (!m_ReserveStatus || (GetNode()->IsActiveSelf() && m_Anim->State() != AnimUIPlayer::STATE_HIDE)) {
        return;
    }
    // Taken out of the member first, so the reserve is used once and the next UpdateStatus does
    // not play the new face straight out again.
    const Status reserve = *std::exchange(m_ReserveStatus, std::nullopt);
    m_IsInteractable = !reserve.m_IsSilence && reserve.m_RecastValue < 1;
    m_ButtonImage->SetSprite(reserve.m_Sprite);
    m_ButtonImage->SetEnabled(static_cast<bool>(reserve.m_Sprite));
    m_BlankObj->SetActive(!reserve.m_Sprite);
    m_Anim->PlayIn();
    const auto tint = [this](const Color& colour) {
        if (m_ButtonImageColorGroup) {
            m_ButtonImageColorGroup->ChangeColor(colour, ColorGroup::eColorBlendMode::Mul, 1);
        }
    };
    if (reserve.m_Elements) {
        const std::vector<eElementType>& elements = *reserve.m_Elements;
        // Only the first element colours the face, even when two icons are shown. Character skills
        // have m_ColorChange off and get white, which leaves a multiplied colour as it is.
        tint(!elements.empty() && reserve.m_ColorChange ? UIUtility::GetIconColor(elements.front()) : Color::White());
        for (int k = 0; k < Count(m_ElementIconObjs); ++k) {
            const bool shown = k < Count(elements);
            m_ElementIconObjs[k]->SetActive(shown);
            if (HasIndex(m_ElementIconBaseObjs, k)) {
                m_ElementIconBaseObjs[k]->SetActive(shown);
            }
            if (shown && HasIndex(m_ElementIcons, k)) {
                m_ElementIcons[k]->Apply(elements[k]);
            }
        }
    } else {
        tint(Color::White());
        for (int k = 0; k < Count(m_ElementIconObjs); ++k) {
            m_ElementIconObjs[k]->SetActive(false);
            if (HasIndex(m_ElementIconBaseObjs, k)) {
                m_ElementIconBaseObjs[k]->SetActive(false);
            }
        }
    }
    SetSilence(reserve.m_IsSilence);
    // The saved value must be read before the next statement overwrites it. With saved 3, new 2
    // and max 4 the gauge moves from 0.25 to 0.5; saving first would start it at its target with
    // nothing to animate.
    m_RecastGauge->Apply(m_Owner->GetRecastSaveData(reserve.m_CharaBattle, m_CommandIndex), reserve.m_RecastMax,
                         reserve.m_RecastValue);
    m_Owner->SetRecastSaveData(reserve.m_CharaBattle, m_CommandIndex, reserve.m_RecastValue);
    m_RecoverAnimObj->SetActive(false);
    // UpdateStatus turned the blink off for the old face; it comes back with the new one.
    m_IsEnableBlink = true;
    UpdateAnimState();
}

void CommandButton::ScaleUp() {
    m_PressObj->SetActive(true);
    m_IsScaleUp = true;
    Tween::ScaleTo(m_SelectScaleObj, Vector3{SCALE_UP, SCALE_UP, 1},
                   {.time = SCALE_TIME, .delay = SCALE_DELAY, .ease = Ease::OutQuad});
}

void CommandButton::ScaleRevert() {
    m_PressObj->SetActive(false);
    m_IsScaleUp = false;
    Tween::ScaleTo(m_SelectScaleObj, Vector3::One(), {.time = SCALE_TIME, .delay = SCALE_DELAY, .ease = Ease::OutQuad});
}

bool CommandButton::TakesPointer(const PointerEventData& event) const {
    // Pointer ids of 1 and up are turned away, and so is any pointer while the face is still
    // moving in or out.
    return event.pointerId < 1 && IsAnimShown() && m_IsEnableInput;
}

void CommandButton::OnPointerDownCallBack(const PointerEventData& event) {
    if (!TakesPointer(event)) {
        return;
    }
    if (m_Mode == eMode::None) {
        // A press on a button not yet selected begins a new swipe for the swipe lesson.
        if (::BattleTutorial* tutorial = TutorialStep() != TUTORIAL_NONE ? m_Tutorial->GetTutorial() : nullptr) {
            tutorial->ClearCommandBtnIndexHistory();
            tutorial->AddCommandBtnIndexHistory(m_CommandIndex);
        }
        OnClickDecideButton(m_CommandIndex, true, m_IsSilence);
        // Cleared after the callback, so the click that ends this same press cannot decide as
        // well. Deciding takes another press, made when the button already has a mode.
        m_IsEnableDecide = false;
    } else {
        m_IsEnableDecide = true;
    }
    ScaleUp();
}

void CommandButton::OnPointerEnterCallBack(const PointerEventData& event) {
    // Sliding onto a button selects it only with exactly one touch down, so a pointer hovering
    // without a touch or a second finger changes nothing.
    if (!TakesPointer(event) || TouchCount() != 1) {
        return;
    }
    if (m_Mode == eMode::None) {
        if (::BattleTutorial* tutorial = TutorialStep() != TUTORIAL_NONE ? m_Tutorial->GetTutorial() : nullptr) {
            tutorial->AddCommandBtnIndexHistory(m_CommandIndex);
        }
        OnClickDecideButton(m_CommandIndex, true, m_IsSilence);
        m_IsEnableDecide = false;
    }
    ScaleUp();
    m_Button->ForceEnableHold(true);
}

void CommandButton::OnPointerUpCallBack(const PointerEventData& event) {
    if (TakesPointer(event)) {
        ScaleRevert();
    }
}

void CommandButton::OnPointerExitCallBack(const PointerEventData& event) {
    if (TakesPointer(event)) {
        ScaleRevert();
    }
}

void CommandButton::OnPointerClickCallBack() {
    // During the swipe lesson a tap decides nothing, even on a selected button.
    if (m_IsEnableDecide && TutorialStep() != TUTORIAL_SWIPE) {
        OnClickDecideButton(m_CommandIndex, false, m_IsSilence);
    }
}

void CommandButton::Update() {
    // Completes SetEnableInput(true): the button itself opens only when the face is at rest and no
    // recast is set.
    if (!m_Button->IsEnableInput() && !m_IsRecast && m_IsEnableInput && IsAnimShown()) {
        m_Button->SetIsEnableInput(true);
    }
    // Written every frame, so a value given through SetInteractable lasts only until the next
    // Update. A gauge that is still running keeps the button closed even if its target is 0.
    m_Button->SetInteractable(m_IsInteractable && !m_RecastGauge->IsPlaying());
    // Covers a release that the up and exit handlers turned away, for example because input was
    // switched off during the press.
    if (m_IsScaleUp && TouchCount() == 0) {
        ScaleRevert();
    }
}

// The set.

void CommandSet::Setup(const Handle<BattleUI>& tutorial) {
    const float W = m_Parent->Size().x;
    for (int i = 0; i < COMMAND_MAX; ++i) {
        const Handle<CommandButton> button = Instantiate(m_CommandButtonTemplate, m_Parent);
        button->Setup(Handle<CommandSet>(this), tutorial);
        const float w = button->GetNode()->SizeDelta().x;
        // Index 0 sits at the right end and higher indices go left. With a parent 600 wide,
        // buttons 100 wide and a space of 20, the centres are at 240, 120, 0 and so on.
        button->GetNode()->SetLocalPosition({W / 2 - (static_cast<float>(i) + 0.5f) * (w + m_CommandSpace), 0, 0});
        m_CommandButtons.push_back(button);
    }
    m_CanvasGroup = GetComponent<CanvasGroup>();
    for (const Handle<AnimUIPlayer>& anim : m_ShiftAnims) {
        anim->Show();
    }
}

void CommandSet::SetEnableInput(bool flag) {
    if (m_CanvasGroup) {
        m_CanvasGroup->SetInteractable(flag);
    }
    for (const Handle<CommandButton>& button : m_CommandButtons) {
        button->SetEnableInput(flag);
    }
}

void CommandSet::PlayIn() {
    for (const Handle<AnimUIPlayer>& anim : m_Anim) {
        anim->PlayIn();
    }
}

void CommandSet::PlayOut() {
    for (const Handle<AnimUIPlayer>& anim : m_Anim) {
        anim->PlayOut();
    }
}

void CommandSet::ShiftDown(bool flg, bool immediate) {
    if (!m_ShiftRestPos) {
        // The resting place is taken on the first call only, so later calls measure from it and
        // repeated shifts do not add up. That call has to come before anything else moves the
        // object.
        m_ShiftRestPos = m_ShiftMoveObj->LocalPosition();
    }
    const Vector3 rest = *m_ShiftRestPos;
    const float y = rest.y + (flg ? -SHIFT_MOVE : 0.0f);
    if (immediate) {
        // A slide still running would carry on from its own values and undo the position set next.
        Tween::Stop(m_ShiftMoveObj, TweenKind::Move);
        m_ShiftMoveObj->SetLocalPosition({rest.x, y, rest.z});
        for (const Handle<AnimUIPlayer>& anim : m_ShiftAnims) {
            flg ? anim->Hide() : anim->Show();
        }
        return;
    }
    Tween::MoveTo(m_ShiftMoveObj, TweenAxes{.x = rest.x, .y = y}, {.time = SHIFT_TIME, .ease = Ease::OutCubic});
    for (const Handle<AnimUIPlayer>& anim : m_ShiftAnims) {
        flg ? anim->PlayOut() : anim->PlayIn();
    }
}

int CommandSet::GetRecastSaveData(const Handle<CharacterBattle>& charaBattle, int idx) const {
    const auto entry = std::ranges::find(m_RecastDataList, charaBattle, &RecastData::m_CharaBattle);
    // An unknown battler or an index outside the list reads as 0, the same as no recast.
    return entry != m_RecastDataList.end() && HasIndex(entry->m_Recasts, idx) ? entry->m_Recasts[idx] : 0;
}

void CommandSet::SetRecastSaveData(const Handle<CharacterBattle>& charaBattle, int idx, int recast) {
    auto entry = std::ranges::find(m_RecastDataList, charaBattle, &RecastData::m_CharaBattle);
    if (entry == m_RecastDataList.end()) {
        m_RecastDataList.push_back({.m_CharaBattle = charaBattle});
        // Adding an entry can move the whole list in memory, so the iterator is taken again from
        // the end.
        entry = std::prev(m_RecastDataList.end());
    }
    if (HasIndex(entry->m_Recasts, idx)) {
        entry->m_Recasts[idx] = recast;
    }
}

Ref<Sprite> CommandSet::GetSkillSprite(eSkillType type, bool characterSkill) const {
    switch (type) {
    case eSkillType::Attack_atk: return characterSkill ? m_SpriteSkillCharacterAttack : m_SpriteSkillAttack;
    // Character skills share faces: both attack kinds use one sprite, and so do buff and debuff.
    // Other has a single sprite for either case.
    case eSkillType::Attack_mgc: return characterSkill ? m_SpriteSkillCharacterAttack : m_SpriteSkillMagic;
    case eSkillType::Recovery: return characterSkill ? m_SpriteSkillCharacterRecovery : m_SpriteSkillRecovery;
    case eSkillType::AssistBuff: return characterSkill ? m_SpriteSkillCharacterBuff : m_SpriteSkillBuff;
    case eSkillType::AssistDeBuff: return characterSkill ? m_SpriteSkillCharacterBuff : m_SpriteSkillDebuff;
    case eSkillType::Other: return m_SpriteSkillOther;
    // An empty sprite is a valid answer, and the button then shows its blank face.
    default: return {};
    }
}

Ref<Sprite> CommandSet::GetFaceSprite(eSkillType type, bool characterSkill) const {
    switch (type) {
    case eSkillType::NormalAttack_atk: return m_SpriteNormalAttack;
    case eSkillType::NormalAttack_mgc: return m_SpriteNormalMagicAttack;
    default: return GetSkillSprite(type, characterSkill);
    }
}

void CommandSet::Update() {
    for (const Handle<CommandButton>& button : m_CommandButtons) {
        button->UpdateStatus();
    }
    // The whole row waits for its slowest button. If one face is still going out, no reserve is
    // applied this frame, even on buttons that are already hidden.
    if (std::ranges::all_of(m_CommandButtons,
                            [](const Handle<CommandButton>& b) { return b->IsReadyApplyReserve(); })) {
        for (const Handle<CommandButton>& button : m_CommandButtons) {
            button->ApplyReserve();
        }
        ApplyFlickArrows();
    }
    // The request is cleared as it is read, so several gauges running out in the same frame give
    // one sound.
    if (std::exchange(m_RequestRecastSE, false)) {
        PlaySE(eSoundSeListDB::BTL_RECAST_COMPLETE);
    }
}

void CommandSet::ApplyFlickArrows() {
    if (m_CommandButtons.size() < COMMAND_MAX) {
        return;
    }
    for (int i = 1; i < COMMAND_MAX; ++i) {
        // The neighbour to the left has the next higher index, so button 0 points left only while
        // button 1 is active. The last button has no such neighbour and is switched off below.
        m_CommandButtons[i - 1]->SetEnableRenderFlickArrowLeft(m_CommandButtons[i]->GetNode()->IsActiveSelf());
    }
    m_CommandButtons[COMMAND_MAX - 1]->SetEnableRenderFlickArrowLeft(false);
    m_CommandButtons[0]->SetEnableRenderFlickArrowRight(false);
}

// The level-up burst.

const Handle<ClipPlayer>& CommandButtonLevelUp::Animation() {
    if (!m_Animation) {
        m_Animation = GetComponent<ClipPlayer>();
    }
    return m_Animation;
}

void CommandButtonLevelUp::Play() {
    GetNode()->SetActive(true);
    // The clip is stopped before it is played, so a burst asked for during another starts from the
    // beginning. With no clip or no states, only the node and the sound are used.
    if (const Handle<ClipPlayer>& clip = Animation(); clip && !clip->States().empty()) {
        clip->Stop();
        clip->Play(clip->States().front()->name);
    }
    m_IsPlaying = true;
    PlaySE(eSoundSeListDB::BTL_SKILLLV_UP);
}

void CommandButtonLevelUp::Update() {
    // A missing clip counts as finished, so the burst then ends on the next Update instead of
    // staying on screen.
    if (!m_IsPlaying || (Animation() && Animation()->IsPlaying())) {
        return;
    }
    // Cleared before the callback so the end is reported once for each Play.
    m_IsPlaying = false;
    OnEndAnimation();
    GetNode()->SetActive(false);
}

// The owner picture.

void OwnerImage::Setup(const Handle<BattleUI>& ui) {
    m_UI = ui;
    m_IsDrag = false;
    m_IsDisplay = false;
    m_StartPosition = {};
    // The hidden place differs from the resting one only in x, and the slides change x alone.
    m_HidePosition = m_StartPosition + Vector3{HIDE_OFFSETX, 0, 0};
    m_Handlers.clear();
    for (const Handle<Image>& image : m_Images) {
        image->SetEnabled(static_cast<bool>(image->GetSprite()));
        m_Handlers.push_back({.m_Image = image, .m_RectTransform = image->GetNode(), .m_IsMoving = false});
    }
}

void OwnerImage::Destroy() {
    for (const Handle<Image>& image : m_Images) {
        image->SetSprite({});
        image->SetEnabled(false);
    }
}

void OwnerImage::SetSprite(const Ref<Sprite>& sprite, bool isChangeOnOutOfScreen) {
    // Asking for the sprite already shown does nothing, so the pictures do not swap or slide
    // again.
    if (m_Handlers.empty() || m_Handlers[m_CurrentIdx].m_Image->GetSprite() == sprite) {
        return;
    }
    if (isChangeOnOutOfScreen) {
        // The pictures take turns: with two of them the index runs 0, 1, 0. The old one is no
        // longer current, so Update slides it to the hide point while the new one comes in from
        // there.
        m_CurrentIdx = (m_CurrentIdx + 1) % Count(m_Handlers);
        ImageHandler& next = m_Handlers[m_CurrentIdx];
        // A slide left from this picture's last turn would otherwise pull it away from the
        // position set below, and a stale m_IsMoving would keep Update from starting the new one.
        Tween::Stop(next.m_RectTransform, TweenKind::Move);
        next.m_IsMoving = false;
        // Only across: the pictures rest at the height their layout gives them, which the slides keep too. Put at
        // the hide point's own height, the next owner's bust would come in raised, its head cut off by the clip.
        const Vector3 at = next.m_RectTransform->LocalPosition();
        next.m_RectTransform->SetLocalPosition({m_HidePosition.x, at.y, at.z});
    }
    m_Handlers[m_CurrentIdx].m_Image->SetSprite(sprite);
    // A picture without a sprite would draw as a plain box.
    m_Handlers[m_CurrentIdx].m_Image->SetEnabled(static_cast<bool>(sprite));
}

void OwnerImage::Appear() {
    m_IsDrag = false;
    m_IsDisplay = true;
}

void OwnerImage::Disappear() {
    // Appear does not undo this; input has to be switched on again through SetEnableInput.
    m_IsEnableInput = false;
    m_IsDrag = false;
    m_IsDisplay = false;
}

void OwnerImage::SetEnableInput(bool flag) {
    m_IsEnableInput = flag;
    if (!flag) {
        m_IsDrag = false;
    }
}

void OwnerImage::OnPointerDown(const PointerEventData&) {
    // A press on a picture that is hidden or leaving does not start a drag.
    if (m_IsDisplay) {
        m_IsDrag = true;
    }
}

void OwnerImage::OnPointerUp(const PointerEventData&) {
    m_IsDrag = false;
}

void OwnerImage::OnPointerExit(const PointerEventData&) {
    m_IsDrag = false;
}

void OwnerImage::MoveTo(ImageHandler& handler, float x, float time) {
    Tween::Stop(handler.m_RectTransform);
    // Marks the slide as running, so Update does not start it afresh every frame.
    handler.m_IsMoving = true;
    const Vector3 at = handler.m_RectTransform->LocalPosition();
    // The handlers live as long as the picture, and a tween ends with its node.
    const int idx = static_cast<int>(&handler - m_Handlers.data());
    Tween::MoveTo(handler.m_RectTransform, Vector3{x, at.y, at.z},
                  {.time = time, .ease = Ease::OutQuad, .onComplete = Bind(this, [this, idx] {
                                                            if (HasIndex(m_Handlers, idx)) {
                                                                OnCompleteMove(m_Handlers[idx]);
                                                            }
                                                        })});
}

void OwnerImage::Update() {
    const int touches = TouchCount();
    // A drag needs exactly one touch; a second finger or a lifted one ends it.
    if (m_IsEnableInput && touches != 1) {
        m_IsDrag = false;
    }
    for (int i = 0; i < Count(m_Handlers); ++i) {
        ImageHandler& handler = m_Handlers[i];
        const bool isCurrent = i == m_CurrentIdx;
        // Only the current picture can rest in view, and only while m_IsDisplay is set. The others
        // are always sent to the hide point.
        const float target = isCurrent && m_IsDisplay ? m_StartPosition.x : m_HidePosition.x;
        if (isCurrent && m_IsEnableInput && m_IsDrag && touches > 0 && InputTouch::Inst()) {
            const Vector3 diff = InputTouch::Inst()->GetInfo(0).m_DiffFromPrev;
            const float moved = diff.x * diff.z;
            // The picture follows movement in one direction only. A pull the other way leaves it
            // where it is until the drag ends.
            if (moved > 0) {
                const float reference = m_CanvasScaler ? m_CanvasScaler->ReferenceResolution().x
                                                       : static_cast<float>(Screen::DEFAULT_WIDTH);
                const float screenWidth = static_cast<float>(Screen::Width());
                // Converts screen pixels to canvas units: a movement of 30 on a screen 1440 wide
                // with a reference width of 720 gives 15 units. A screen width of 0 skips the
                // division.
                const float units = screenWidth > 0 ? moved * reference / screenWidth : moved;
                Tween::Stop(handler.m_RectTransform, TweenKind::Move);
                Vector3 at = handler.m_RectTransform->LocalPosition();
                at.x += units;
                handler.m_RectTransform->SetLocalPosition(at);
                // The finger has taken over from any slide, and clearing this lets the return
                // slide start after the release.
                handler.m_IsMoving = false;
                if (at.x > m_StartPosition.x + FLICK_THRESHOLD) {
                    if (m_UI) {
                        m_UI->StartMemberChange();
                    }
                    MoveTo(handler, m_HidePosition.x, OWNER_SEND_OFF_TIME);
                    // Makes the hide point the target from the next frame on, so the picture is
                    // not drawn back into view.
                    m_IsDisplay = false;
                }
            }
            // While the finger holds the picture no slide is started, even if the finger rests.
            continue;
        }
        // Brings back a picture let go short of the threshold: left at 40 with a target of 0, it
        // slides home. Gaps of 1 unit or less are ignored, and a target that changes during a
        // slide is picked up once m_IsMoving is cleared.
        if (!handler.m_IsMoving && std::abs(handler.m_RectTransform->LocalPosition().x - target) > 1) {
            MoveTo(handler, target, OWNER_RETURN_TIME);
        }
    }
}
