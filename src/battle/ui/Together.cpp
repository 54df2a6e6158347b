/*
 * Runs the interface of a joint attack, from charging a gauge to picking its members and showing
 * their cut-in. TogetherButton turns a gauge value into stars, a fill and an enabled state.
 * TogetherSelect listens to its TogetherCutInButton children by index and keeps the picks, in
 * order, as indices into the lists given to SetCharacter. TogetherCutIn is a step machine moved on
 * by Update: Play starts it, a show request lets the characters in, and End puts it back to Hide.
 * TogetherGauge stands apart and spreads one value over its segments.
 */
#include "battle/ui/Together.h"

#include "assets/sound/SoundManager.h"
#include "battle/BattleSystem.h"
#include "battle/cutin/BattleUniqueSkillCutIn.h"
#include "battle/tables/SkillListDB.h"
#include "battle/ui/BattleFade.h"
#include "battle/ui/BattleOrderFrames.h"
#include "battle/ui/BattleUI.h"
#include "character/tables/CharacterIllustOffsetDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(TogetherButton, m_Button, m_InteractableAnimation, m_SelectedAnimObj, m_GaugeBody, m_GaugeMaxObj, m_StarObjs);
REQUIRED(TogetherButton, m_Button, m_InteractableAnimation, m_SelectedAnimObj, m_GaugeBody, m_GaugeMaxObj, m_StarObjs);
FIELDS(TogetherCutInButton, m_Button, m_BackGroundImage, m_BackGroundEffect, m_NumberSprite, m_NumberExtendSprite,
       m_NumberObj, m_NumberColorGroup, m_NumberImage, m_NumberExtendImage, m_BustImage, m_FlashImage, m_DarkImage);
// The two number sprite lists are left out here, and SetNumber checks their bounds before it reads
// them.
REQUIRED(TogetherCutInButton, m_Button, m_BackGroundImage, m_BackGroundEffect, m_NumberObj, m_NumberColorGroup,
         m_NumberImage, m_NumberExtendImage, m_BustImage, m_FlashImage, m_DarkImage);
METHODS(TogetherCutInButton, OnClickCallBack, OnHoldCallBack);
FIELDS(TogetherSelect, m_CutInButtons, m_DecideButton, m_DescriptWindow, m_DescriptNameText, m_DescriptText,
       m_DescriptCancelImage, m_GaugeStars, m_GaugeStarEffects, m_LabelAnim, m_RainbowScrAnim);
// m_RainbowScrAnim is left out here, so code that uses it tests it for null first.
REQUIRED(TogetherSelect, m_CutInButtons, m_DecideButton, m_DescriptWindow, m_DescriptNameText, m_DescriptText,
         m_DescriptCancelImage, m_GaugeStars, m_GaugeStarEffects, m_LabelAnim);
METHODS(TogetherSelect, OnClickDecideCallBack, OnClickCancelCallBack, CancelDescript);
FIELDS(TogetherCutIn, m_CharaObj, m_CharaObjs, m_BustImages, m_CharaAnims, m_Fade, m_SelectUI);
REQUIRED(TogetherCutIn, m_CharaObj, m_CharaObjs, m_BustImages, m_CharaAnims, m_Fade, m_SelectUI);
FIELDS(TogetherGauge, m_GaugeMask);
REQUIRED(TogetherGauge, m_GaugeMask);
ENUM(TogetherCutIn::eStep, Hide, WaitStartFade, WaitPrepare, CharaIn, WaitCharaIn, ShowChara, WaitEndFadeOut, Filled);

using BattleDefine::eJoinMember;

namespace {

constexpr float GAUGE_MAX = 3;
// Alpha lost per second, so a flash that starts at 1 is gone after FLASH_SEC.
constexpr float FLASH_FADE_PER_SEC = 1 / TogetherCutInButton::FLASH_SEC;

// Without a GameSystem the sound is skipped, so callers need no check of their own.
void PlaySE(eSoundSeListDB id) {
    if (const auto system = GameSystem::Inst()) {
        system->SoundMng()->PlaySE(id);
    }
}

// Null for a missing player or one without clips. The pointer leads into the player's own list, so
// use it at once and don't keep it.
const Ref<ClipState>* FirstClip(const Handle<ClipPlayer>& player) {
    return player && !player->States().empty() ? &player->States().front() : nullptr;
}

/// Plays the player's first clip from its start.
void Restart(const Handle<ClipPlayer>& player) {
    // Stop comes before Play so that a clip already under way starts over. The speed goes back to
    // 1 because a clip left at 0 would stand still.
    if (const Ref<ClipState>* clip = FirstClip(player)) {
        player->Stop();
        (*clip)->speed = 1;
        player->Play((*clip)->name);
    }
}

Color FromBytes(int r, int g, int b) {
    return Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

} // namespace

// The together button.

void TogetherButton::OnCreate() {
    if (!m_Button) {
        return;
    }
    // An immediate zero brings the goal, the shown gauge and the button into one known state
    // before the first Update.
    Apply(0, true, false);
    for (const Handle<Node>& star : m_StarObjs) {
        star->SetActive(false);
    }
    SetEnableFlash(false);
}

int TogetherButton::LitStars() const {
    return static_cast<int>(
        std::ranges::count_if(m_StarObjs, [](const Handle<Node>& star) { return star->IsActiveSelf(); }));
}

// Lights the first `whole` stars and touches a star only where its state differs.
void TogetherButton::ApplyStars(int whole) {
    for (int i = 0; i < Count(m_StarObjs); ++i) {
        if (m_StarObjs[i]->IsActiveSelf() != (i < whole)) {
            m_StarObjs[i]->SetActive(i < whole);
        }
    }
}

void TogetherButton::Apply(float gauge, bool isImmediate, bool isSealed) {
    const float g = std::clamp(gauge, 0.0f, GAUGE_MAX);
    m_GoalGauge = g;
    if (g < m_DispGauge || isImmediate) {
        ApplyStars(static_cast<int>(g));
        m_DispGauge = g;
    }
    // Judged by the goal, not by the shown gauge: the button can be used from one whole unit on,
    // even while the fill is still climbing. A seal blocks it at any value.
    SetExecutableTogetherAttack(g >= 1 && !isSealed);
}

// Combines two independent flags, which is why both setters end here. Locking the input stops
// presses and the flash but leaves the button interactable; only a lack of charge or a seal takes
// that away.
void TogetherButton::ApplyButton() {
    const bool input = m_Executable && m_IsEnableInput;
    m_Button->SetIsEnableInput(input);
    m_Button->SetInteractable(m_Executable);
    SetEnableFlash(input);
}

void TogetherButton::SetExecutableTogetherAttack(bool flag) {
    m_Executable = flag;
    ApplyButton();
}

void TogetherButton::SetEnableInput(bool flag) {
    m_IsEnableInput = flag;
    ApplyButton();
}

// Turning the flash off rewinds the clip and holds it at speed 0 instead of stopping it. Turning
// it on restores the speed and calls Play only if the clip isn't playing, so repeated calls don't
// restart a running flash.
void TogetherButton::SetEnableFlash(bool flag) {
    if (const Ref<ClipState>* clip = FirstClip(m_InteractableAnimation)) {
        if (flag) {
            (*clip)->speed = 1;
            if (!m_InteractableAnimation->IsPlaying((*clip)->name)) {
                m_InteractableAnimation->Play((*clip)->name);
            }
        } else {
            (*clip)->time = 0;
            (*clip)->speed = 0;
        }
    }
    m_SelectedAnimObj->SetActive(flag);
}

void TogetherButton::Update() {
    const int before = static_cast<int>(m_DispGauge);
    if (m_GoalGauge > m_DispGauge) {
        // The min stops the climb exactly on the goal, so a goal of 3 is really reached and the
        // test for a full gauge holds.
        m_DispGauge = std::min(m_DispGauge + m_GaugeSpeed * Time::Delta(), m_GoalGauge);
        const int after = static_cast<int>(m_DispGauge);
        // Sounds once per frame in which a whole unit is passed, even if a long frame passes two.
        // The third unit has a sound of its own.
        if (after > before) {
            PlaySE(after >= 3 ? eSoundSeListDB::BTL_MIRELOJUMP_CHARGE_MAX : eSoundSeListDB::BTL_MIRELOJUMP_CHARGE);
        }
    }
    const bool full = m_DispGauge >= GAUGE_MAX;
    // The body shows the part above the last whole unit: 1.4 fills 0.4 beside one star. A full
    // gauge needs its own case, as 3 minus its floor would show it empty.
    m_GaugeBody->SetFillAmount(full ? 1.0f : m_DispGauge - std::floor(m_DispGauge));
    m_GaugeMaxObj->SetActive(full);
    // Covers the climb only; Apply has already set the stars for a fall.
    if (static_cast<int>(m_DispGauge) != before) {
        ApplyStars(static_cast<int>(m_DispGauge));
    }
}

// A member button.

void TogetherCutInButton::Setup(int idx) {
    m_Idx = idx;
    m_Anim = GetComponent<ClipPlayer>();
    SetNumber(-1);
    m_DarkImage->SetActive(false);
    m_Button->SetIsEnableInput(true);
}

void TogetherCutInButton::SetNumber(int num) {
    // Numbers count from 0, and whatever lies outside 0 to 2 becomes -1, meaning not picked. This
    // also keeps the index into COLOURS in range.
    m_Number = num >= 0 && num < 3 ? num : -1;
    const Handle<CanvasGroup> effect = m_BackGroundEffect->GetComponent<CanvasGroup>();
    if (m_Number < 0) {
        m_NumberObj->SetActive(false);
        m_NumberImage->SetSprite({});
        m_NumberExtendImage->SetSprite({});
        if (effect) {
            effect->SetAlpha(0);
        }
        return;
    }
    constexpr std::array COLOURS = {NUMCOLOR_1, NUMCOLOR_2, NUMCOLOR_3};
    m_NumberObj->SetActive(true);
    if (HasIndex(m_NumberSprite, m_Number)) {
        m_NumberImage->SetSprite(m_NumberSprite[m_Number]);
    }
    if (HasIndex(m_NumberExtendSprite, m_Number)) {
        m_NumberExtendImage->SetSprite(m_NumberExtendSprite[m_Number]);
    }
    m_NumberColorGroup->ChangeColor(COLOURS[m_Number], ColorGroup::eColorBlendMode::Mul, 1);
    if (effect) {
        effect->SetAlpha(1);
    }
}

void TogetherCutInButton::SetChara(int charaID) {
    m_BustImage->Apply(charaID, false, BustImage::eBustImageType::Chara);
    // There is no offset row to look up for -1, so the picture keeps its position.
    if (charaID == -1) {
        return;
    }
    const float eye = CharacterIllustOffsetDB_Ext::GetParam(DatabaseManager::Current().CharaIllustOffsetDB(), charaID)
                          .m_BustEyeOffsetY;
    const Handle<Node> bust = m_BustImage->GetNode();
    Vector3 at = bust->LocalPosition();
    // Shifts the bust so that the eyes of different characters sit at the same height in the
    // frame. The offset is in the picture's own units, hence the scale: eyes 20 above the default
    // at a scale of 0.5 move the bust to -10.
    at.y = (DEFAULT_FRAME_POSITION_Y - eye) * bust->LocalScale().y;
    bust->SetLocalPosition(at);
}

void TogetherCutInButton::SetCharaElement(eElementType element) {
    struct Look {
        Color background;
        Color effect;
    };
    // Indexed by the element's number, so the rows must stay in the order of eElementType. A
    // number outside the table gets black for both colours.
    static const std::array<Look, 6> LOOKS = {{
        {FromBytes(227, 20, 2), FromBytes(227, 229, 0)},
        {FromBytes(73, 98, 177), FromBytes(179, 198, 250)},
        {FromBytes(211, 144, 94), FromBytes(244, 230, 118)},
        {FromBytes(57, 138, 74), FromBytes(212, 251, 255)},
        {FromBytes(132, 75, 186), FromBytes(198, 210, 255)},
        {FromBytes(235, 185, 15), FromBytes(255, 247, 218)},
    }};
    const int index = ToInt(element);
    const Look look = index >= 0 && index < Count(LOOKS) ? LOOKS[index] : Look{Color::Black(), Color::Black()};
    m_BackGroundImage->SetColor(look.background);
    m_BackGroundEffect->ChangeColor(look.effect, ColorGroup::eColorBlendMode::Mul, 1);
}

Color TogetherCutInButton::BackgroundColor() const {
    return m_BackGroundImage->GetColor();
}

void TogetherCutInButton::Play() {
    Restart(m_Anim);
    // Starts the clock for Update here; otherwise the next frame would count all the time since
    // the last Update as elapsed.
    m_BeforeTime = Time::Real();
}

bool TogetherCutInButton::IsPlay() const {
    return m_Anim && m_Anim->IsPlaying();
}

void TogetherCutInButton::Flash() {
    m_FlashImage->SetAlpha(1);
}

float TogetherCutInButton::FlashAlpha() const {
    return m_FlashImage->GetColor().a;
}

void TogetherCutInButton::SetEnableDark(bool flag) {
    m_DarkImage->SetActive(flag);
}

void TogetherCutInButton::OnClickCallBack() {
    // Presses and holds are dropped while the button's own clip, such as the entrance begun by
    // Play, is running.
    if (!IsPlay()) {
        OnClickButton(m_Idx);
    }
}

void TogetherCutInButton::OnHoldCallBack() {
    if (!IsPlay()) {
        OnHoldButton(m_Idx);
    }
}

void TogetherCutInButton::Update() {
    // The flash runs on real time, whatever the battle's speed.
    const double now = Time::Real();
    // A negative earlier time means there is none yet, so no time counts as passed. After half of
    // FLASH_SEC an untouched flash stands at alpha 0.5.
    const float elapsed = m_BeforeTime < 0 ? 0.0f : static_cast<float>(now - m_BeforeTime);
    m_BeforeTime = now;
    const float alpha = FlashAlpha();
    if (alpha > 0) {
        m_FlashImage->SetAlpha(std::max(0.0f, alpha - FLASH_FADE_PER_SEC * elapsed));
    }
}

// The selection panel.

void TogetherSelect::Setup() {
    m_SelectOrder = {-1, -1, -1};
    for (int i = 0; i < Count(m_CutInButtons); ++i) {
        // Each button learns its index here and hands it back through its events, which is how the
        // panel knows who was pressed.
        m_CutInButtons[i]->Setup(i);
        m_CutInButtons[i]->OnClickButton += Bind(this, &TogetherSelect::OnPressCallBack);
        m_CutInButtons[i]->OnHoldButton += Bind(this, &TogetherSelect::OnHoldCallBack);
    }
    m_DescriptCancelImage->GetNode()->SetActive(false);
    GetNode()->SetActive(false);
}

// The four lists run in parallel, and charaIDs decides how many buttons show. A shorter list falls
// back to None or -1. Picks are not cleared here, and since they are indices into these lists,
// call ResetSelectOrder when the members change.
void TogetherSelect::SetCharacter(const std::vector<int>& charaIDs, const std::vector<eElementType>& elements,
                                  const std::vector<int>& skillIDs, const std::vector<eJoinMember>& join) {
    m_CharaIDs = charaIDs;
    m_JoinMembers = join;
    m_SkillIDs.assign(m_CutInButtons.size(), -1);
    for (int i = 0; i < Count(m_CutInButtons); ++i) {
        const bool shown = i < Count(charaIDs);
        m_CutInButtons[i]->GetNode()->SetActive(shown);
        if (!shown) {
            continue;
        }
        m_CutInButtons[i]->SetChara(charaIDs[i]);
        m_CutInButtons[i]->SetCharaElement(HasIndex(elements, i) ? elements[i] : eElementType::None);
        m_SkillIDs[i] = HasIndex(skillIDs, i) ? skillIDs[i] : -1;
    }
}

// Grays the stars past the limit, and SelectChara refuses picks beyond it. Picks already made
// stay, even if the new limit is lower.
void TogetherSelect::SetSelectableMax(int max) {
    m_SelectableMax = max;
    for (int i = 0; i < Count(m_GaugeStars); ++i) {
        if (i < max) {
            m_GaugeStars[i]->RevertColor();
        } else {
            m_GaugeStars[i]->ChangeColor(Color::Gray(), ColorGroup::eColorBlendMode::Mul, 1);
        }
    }
}

// Clears the button numbers, the order and the next free place together, as they must agree:
// m_SelectOrder[n] is i exactly when button i carries number n. The stars and the decide button
// follow at the next Open or SelectChara.
void TogetherSelect::ResetSelectOrder() {
    for (const Handle<TogetherCutInButton>& button : m_CutInButtons) {
        button->SetNumber(-1);
    }
    m_SelectingNumber = 0;
    m_SelectOrder = {-1, -1, -1};
}

void TogetherSelect::Open() {
    UIGroup::Open();
    for (int i = 0; i < Count(m_CutInButtons) && i < Count(m_CharaIDs); ++i) {
        m_CutInButtons[i]->Play();
    }
    for (int i = 0; i < Count(m_GaugeStarEffects); ++i) {
        // The stars are redrawn from the order, so picks that were kept since the last time light
        // up again.
        const bool filled = i < SLOT_NUM && m_SelectOrder[i] != -1;
        m_GaugeStarEffects[i]->SetActive(filled);
        if (filled) {
            Restart(m_GaugeStarEffects[i]->GetComponent<ClipPlayer>());
        }
    }
    if (const Ref<ClipState>* label = FirstClip(m_LabelAnim)) {
        (*label)->time = 0;
        (*label)->speed = 0;
    }
    if (m_RainbowScrAnim) {
        m_RainbowScrAnim->SetSpeed(0);
    }
    // Picks are packed from the front, so the first place alone tells whether there are any.
    m_DecideButton->SetInteractable(m_SelectOrder[0] != -1);
}

void TogetherSelect::Close() {
    UIGroup::Close();
}

void TogetherSelect::Destroy() {
    for (const Handle<TogetherCutInButton>& button : m_CutInButtons) {
        button->SetChara(-1);
    }
}

// The members in the order they were picked. With an order of {2, 0, -1} the result is the members
// of button 2, then button 0; the first -1 ends it because no pick can follow a gap. An unknown
// index still adds an entry, which keeps this list in step with GetSelectOrderCharaIDs.
std::vector<eJoinMember> TogetherSelect::GetSelectOrderJoin() const {
    std::vector<eJoinMember> joins;
    for (const int candidate : m_SelectOrder) {
        if (candidate == -1) {
            break;
        }
        joins.push_back(HasIndex(m_JoinMembers, candidate) ? m_JoinMembers[candidate] : eJoinMember::None);
    }
    return joins;
}

std::vector<int> TogetherSelect::GetSelectOrderCharaIDs() const {
    std::vector<int> ids;
    for (const int candidate : m_SelectOrder) {
        if (candidate == -1) {
            break;
        }
        ids.push_back(HasIndex(m_CharaIDs, candidate) ? m_CharaIDs[candidate] : -1);
    }
    return ids;
}

void TogetherSelect::OnPressCallBack(int idx) {
    if (!IsIdle()) {
        return;
    }
    // While a description is open, a press just closes it and leaves the picks as they are.
    if (m_DescriptWindow->GetNode()->IsActiveSelf()) {
        CancelDescript();
        return;
    }
    SelectChara(idx);
    // Raised after SelectChara, so a listener already sees the new order. It also comes after a
    // deselection or a pick refused by the limit, so it doesn't mean that a member was added.
    OnDecideMember(HasIndex(m_JoinMembers, idx) ? m_JoinMembers[idx] : eJoinMember::None);
}

// Toggles a member. With an order of {4, 1, 3}, pressing button 4 empties place 0, then 1 and 3
// move up and are renumbered 0 and 1, giving {1, 3, -1} with 2 as the next free place.
void TogetherSelect::SelectChara(int idx) {
    if (!HasIndex(m_CutInButtons, idx)) {
        return;
    }
    const Handle<TogetherCutInButton>& button = m_CutInButtons[idx];
    // With no place empty this gives one past the last, which makes the limit test below refuse a
    // further pick.
    const auto firstEmpty = [this] {
        const auto it = std::ranges::find(m_SelectOrder, -1);
        return static_cast<int>(it - m_SelectOrder.begin());
    };
    if (button->GetNumber() == -1) {
        if (m_SelectingNumber >= m_SelectableMax || m_SelectingNumber >= SLOT_NUM) {
            return;
        }
        PlaySE(eSoundSeListDB::BTL_DECISION);
        button->SetNumber(m_SelectingNumber);
        m_SelectOrder[m_SelectingNumber] = idx;
        m_SelectingNumber = firstEmpty();
    } else {
        PlaySE(eSoundSeListDB::BTL_CANCEL);
        // The button's number is the index of its place, so the place must be emptied before the
        // number is cleared.
        m_SelectOrder[button->GetNumber()] = -1;
        button->SetNumber(-1);
        m_SelectingNumber = firstEmpty();
    }
    button->Flash();
    // Later picks move up into an emptied place.
    for (int i = 0; i < SLOT_NUM; ++i) {
        if (m_SelectOrder[i] != -1) {
            continue;
        }
        // Moves what follows one place forward and renumbers each moved button, so that the
        // numbers on screen match the order.
        for (int j = i; j + 1 < SLOT_NUM; ++j) {
            m_SelectOrder[j] = m_SelectOrder[j + 1];
            if (m_SelectOrder[j] != -1) {
                m_CutInButtons[m_SelectOrder[j]]->SetNumber(j);
            }
        }
        m_SelectOrder[SLOT_NUM - 1] = -1;
        // Still empty after the shift means that nothing followed, so this is the next free place
        // and the packing is done.
        if (m_SelectOrder[i] == -1) {
            m_SelectingNumber = i;
            break;
        }
    }
    ApplySelectState();
}

// Brings the stars, label, rainbow and decide button in line with the order. Lit stars restart
// their clip at each change, including those lit before; the label plays on undisturbed while a
// pick remains and rewinds once none is left.
void TogetherSelect::ApplySelectState() {
    for (int i = 0; i < Count(m_GaugeStarEffects); ++i) {
        const bool filled = i < SLOT_NUM && m_SelectOrder[i] != -1;
        m_GaugeStarEffects[i]->SetActive(filled);
        if (filled) {
            Restart(m_GaugeStarEffects[i]->GetComponent<ClipPlayer>());
        }
    }
    const bool any = m_SelectOrder[0] != -1;
    if (const Ref<ClipState>* label = FirstClip(m_LabelAnim)) {
        if (any) {
            (*label)->speed = 1;
            if (!m_LabelAnim->IsPlaying((*label)->name)) {
                m_LabelAnim->Play((*label)->name);
            }
        } else {
            (*label)->time = 0;
            (*label)->speed = 0;
        }
    }
    if (m_RainbowScrAnim) {
        m_RainbowScrAnim->SetSpeed(any ? 1.0f : 0.0f);
    }
    m_DecideButton->SetInteractable(any);
}

void TogetherSelect::OnHoldCallBack(int idx) {
    DispDescript(idx);
}

void TogetherSelect::DispDescript(int idx) {
    // A second hold is ignored while the window is open or opening, so the text and the darkened
    // buttons keep matching the member held first.
    if (m_DescriptWindow->IsOpenOrIn()) {
        return;
    }
    m_DescriptWindow->Open();
    m_DescriptCancelImage->GetNode()->SetActive(true);
    const SkillListDB_Param& skill = SkillListDB_Ext::GetParam(DatabaseManager::Current().SkillListDB_PL(),
                                                               HasIndex(m_SkillIDs, idx) ? m_SkillIDs[idx] : -1);
    m_DescriptNameText->SetText(skill.m_SkillName);
    m_DescriptText->SetText(skill.m_SkillDetail);
    for (int i = 0; i < Count(m_CutInButtons); ++i) {
        m_CutInButtons[i]->SetEnableDark(i != idx);
    }
}

// Also called by the decide and cancel handlers, whether or not a description is open.
void TogetherSelect::CancelDescript() {
    m_DescriptWindow->Close();
    m_DescriptCancelImage->GetNode()->SetActive(false);
    for (const Handle<TogetherCutInButton>& button : m_CutInButtons) {
        button->SetEnableDark(false);
    }
}

void TogetherSelect::OnClickDecideCallBack() {
    if (!IsIdle()) {
        return;
    }
    OnDecideTogether();
    // Comes after the event, so input ends up off whatever a listener did, and a second press
    // can't decide again.
    SetEnableInput(false);
    CancelDescript();
    PlaySE(eSoundSeListDB::BTL_MIRELOJUMP_DECISION);
}

// The picks are not cleared here: unless a listener resets them, the next Open shows them again.
void TogetherSelect::OnClickCancelCallBack() {
    OnCancelTogether();
    CancelDescript();
    Close();
}

// The cut-in.

void TogetherCutIn::Setup(const Handle<BattleUI>& owner) {
    m_Owner = owner;
}

void TogetherCutIn::OnEnable() {
    // Shown only by Play, which leaves Hide first; an enable in Hide, the layout's first among them, hides it again.
    if (m_Step == eStep::Hide) {
        GetNode()->SetActive(false);
    }
}

// Covers the screen with the white fade and starts loading the pictures while m_CharaObj stays
// hidden. A slot with no id or with -1 is switched off and its picture released, and the others
// are counted for the choice of the entrance sound.
void TogetherCutIn::Play(const std::vector<int>& charaIDs) {
    m_Step = eStep::WaitStartFade;
    GetNode()->SetActive(true);
    m_CharaObj->SetActive(false);
    m_Fade->SetColor(Color::White());
    m_Fade->Show();
    // Drops a request left from before, so the characters wait for one made after Play.
    m_IsReserveShowChara = false;
    m_InCharaNum = 0;
    for (int i = 0; i < Count(m_CharaObjs); ++i) {
        const int id = HasIndex(charaIDs, i) ? charaIDs[i] : -1;
        if (id == -1) {
            m_CharaObjs[i]->SetActive(false);
            if (HasIndex(m_BustImages, i)) {
                m_BustImages[i]->Destroy();
            }
            continue;
        }
        ++m_InCharaNum;
        m_CharaObjs[i]->SetActive(true);
        if (HasIndex(m_BustImages, i)) {
            m_BustImages[i]->Apply(id, false, BustImage::eBustImageType::Full);
        }
    }
}

// Looked up anew at each use and null without an owner or a battle system; callers then go on
// without the model.
BattleUniqueSkillCutIn* TogetherCutIn::CutInModel() const {
    const Handle<BattleSystem> system = m_Owner ? m_Owner->GetBattleSystem() : nullptr;
    return system ? system->UniqueSkillCutIn().Get() : nullptr;
}

// Works from any step. Filled is a resting step that Update never leaves, so the cut-in stays up
// until End is called.
void TogetherCutIn::End() {
    if (BattleUniqueSkillCutIn* model = CutInModel()) {
        model->Stop();
    }
    m_CharaObj->SetActive(false);
    GetNode()->SetActive(false);
    m_Step = eStep::Hide;
    Destroy();
}

void TogetherCutIn::Destroy() {
    for (const Handle<BustImage>& bust : m_BustImages) {
        bust->Destroy();
    }
}

void TogetherCutIn::Update() {
    switch (m_Step) {
    case eStep::WaitStartFade:
        // The model starts and the selection goes away only once the fade has finished, so the
        // change happens behind the white.
        if (!m_Fade->IsPlaying()) {
            if (BattleUniqueSkillCutIn* model = CutInModel()) {
                model->Play();
            }
            m_SelectUI->Hide();
            m_Step = eStep::WaitPrepare;
        }
        break;
    case eStep::WaitPrepare: {
        const bool loaded = std::ranges::all_of(m_BustImages, [](const Handle<BustImage>& bust) {
            return !bust->GetNode()->IsActiveInHierarchy() || bust->IsDoneLoad();
        });
        // The slots lie under the hidden group: a slot is waited for when it is shown.
        const bool allLoaded = loaded && [this] {
            for (int i = 0; i < Count(m_CharaObjs) && i < Count(m_BustImages); ++i) {
                if (m_CharaObjs[i]->IsActiveSelf() && !m_BustImages[i]->IsDoneLoad()) {
                    return false;
                }
            }
            return true;
        }();
        // Needs both the pictures and the request, in whichever order they come; until then the
        // white stays up.
        if (!allLoaded || !m_IsReserveShowChara) {
            break;
        }
        m_IsReserveShowChara = false;
        m_Fade->Hide();
        m_CharaObj->SetActive(true);
        // Each character is switched off here and comes back on when its turn arrives in CharaIn.
        for (const Handle<ClipPlayer>& anim : m_CharaAnims) {
            anim->GetNode()->SetActive(false);
        }
        constexpr std::array CUTIN_SE = {eSoundSeListDB::BTL_MIRELOJUMP_CUTIN_1, eSoundSeListDB::BTL_MIRELOJUMP_CUTIN_2,
                                         eSoundSeListDB::BTL_MIRELOJUMP_CUTIN_3};
        // One sound for each number of characters: two give index 1. The clamp keeps an empty
        // party from indexing -1.
        PlaySE(CUTIN_SE[std::clamp(m_InCharaNum, 1, 3) - 1]);
        m_InCharaIdx = 0;
        m_Timer = 0;
        m_Step = eStep::CharaIn;
        break;
    }
    case eStep::CharaIn:
        m_Timer += Time::Delta();
        // Entrance i is due at CHARAIN_START_TIME plus i times CHARAIN_INTERVAL, measured on one
        // timer that isn't reset between them. The loop lets a long frame start several, so none
        // is put off.
        while (m_InCharaIdx < Count(m_CharaAnims) &&
               m_Timer >= CHARAIN_START_TIME + CHARAIN_INTERVAL * static_cast<float>(m_InCharaIdx)) {
            const Handle<ClipPlayer>& anim = m_CharaAnims[m_InCharaIdx];
            anim->GetNode()->SetActive(true);
            Restart(anim);
            // The voice is asked for once, with the first entrance.
            if (const Handle<BattleSystem> system = m_Owner ? m_Owner->GetBattleSystem() : nullptr;
                system && m_InCharaIdx == 0) {
                system->RequestMireloJumpVoice();
            }
            ++m_InCharaIdx;
        }
        if (m_InCharaIdx >= Count(m_CharaAnims)) {
            m_Step = eStep::WaitCharaIn;
        }
        break;
    case eStep::WaitCharaIn:
        // The wait of SHOWCHARA_TIME counts from the end of the last entrance, hence the timer
        // reset.
        if (std::ranges::none_of(m_CharaAnims, [](const Handle<ClipPlayer>& anim) { return anim->IsPlaying(); })) {
            m_Timer = 0;
            m_Step = eStep::ShowChara;
        }
        break;
    case eStep::ShowChara:
        m_Timer += Time::Delta();
        if (m_Timer >= SHOWCHARA_TIME) {
            if (const auto system = GameSystem::Inst()) {
                // This is the system's fade, not m_Fade, which was hidden when the characters came
                // in.
                system->FadeMng()->FadeOut(Color::White(), ENDFADE_TIME);
            }
            m_Step = eStep::WaitEndFadeOut;
        }
        break;
    case eStep::WaitEndFadeOut:
        // Without a GameSystem no fade was started, so the step passes at once instead of waiting
        // forever.
        if (!GameSystem::Inst() || GameSystem::Inst()->FadeMng()->IsComplete()) {
            m_Step = eStep::Filled;
        }
        break;
    default: break;
    }
}

// The five-segment gauge.

void TogetherGauge::Apply(float value) {
    // The loop below stops at the segment where the value runs out, so later ones would keep an
    // old fill if they weren't cleared first.
    for (const Handle<Image>& mask : m_GaugeMask) {
        mask->SetFillAmount(0);
    }
    for (int i = 0; i < Count(m_GaugeMask) && i < Count(OCCUPATION); ++i) {
        const float o = OCCUPATION[i];
        // OCCUPATION is the share of the value a segment holds; START and END are the fills at
        // which it looks empty and full. If segments held 0.2 with fills from 0.1 to 0.9, a value
        // of 0.3 would set the first to 0.9 and, with 0.1 left, the second to 0.5. Whatever
        // exceeds the last segment is ignored.
        if (value > o) {
            m_GaugeMask[i]->SetFillAmount(OCCUPATION_END[i]);
            value -= o;
        } else {
            m_GaugeMask[i]->SetFillAmount(OCCUPATION_START[i] + value / o * (OCCUPATION_END[i] - OCCUPATION_START[i]));
            break;
        }
    }
}
