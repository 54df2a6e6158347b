/*
 * Animates duplicates filling each card's gauge, then shows what a single level-up changed. The
 * pop-up hands each result to a panel, the panels advance on their own Update, and the pop-up
 * polls them to run the shared gauge sound and to hide the skip button once the last one stops.
 * The result screen works the values before the level-up back from the player's current record,
 * and carries a white overlay that fades by frame time. Both screens report their end through a
 * callback stored by the latest Open, or called at once when there is nothing to show.
 */
#include "growth/arousal/ArousalPopupUI.h"

#include "assets/sound/SoundHandler.h"
#include "assets/sound/SoundManager.h"
#include "battle/SkillLearnData.h"
#include "character/CharacterParamCalculator.h"
#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/gauges/LevelUpPop.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/text/TextFieldValueChange.h"

FIELDS(ArousalCharaPanel, m_CharaIconCloner, m_ItemObj, m_ItemIcon, m_ItemNumText, m_ItemIconAnim, m_ItemNumAnim,
       m_LvIcon, m_Gauge, m_NextText, m_LvPop);
FIELDS(ArousalPopupUI, m_MainGroup, m_CharaPanelParent, m_ArousalCharaPanelTemplate, m_SkipButton, m_OtherNumText);
// The handles named as required are used below without a check. The others are tested first or go
// through Show and Write, so a new use of one of them needs the same care.
REQUIRED(ArousalPopupUI, m_MainGroup, m_CharaPanelParent, m_ArousalCharaPanelTemplate);
METHODS(ArousalPopupUI, OnClickCloseButtonCallBack, OnClickSkipButtonCallBack);
FIELDS(ArousalResultUI, m_MainGroup, m_SkipButtonGroup, m_Fade, m_ArousalLvIcon, m_BeforeArousalLvText,
       m_AfterArousalLvText, m_SkillLvBeforeText, m_SkillLvAfterText, m_CostBeforeText, m_CostAfterText,
       m_CostAfterObject, m_Hp, m_Atk, m_Mgc, m_Def, m_MDef, m_Spd);
REQUIRED(ArousalResultUI, m_MainGroup);
METHODS(ArousalResultUI, OnClickNextCallBack, OnClickSkipButtonCallBack);

using namespace UIUtility;
using OptionalPart::Show;
using OptionalPart::Write;

namespace {

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

const ArousalLevelsDB& Arousals() {
    return Db().GetArousalLevelsDB();
}

eRare RarityOf(int charaID) {
    return CharacterListDB_Ext::GetParam(Db().CharaListDB(), charaID).m_Rare;
}

// An item ID of -1 stands for no item, and an amount below 1 counts as none too.
bool HasItem(const UserArousalResultData& result) {
    return result.ArousalItemID() != -1 && result.ArousalItemAmount() >= 1;
}

/// The card's icon opens its detail until an item takes its place.
void SetClickable(const Handle<TemplateCloner>& cloner, bool flag) {
    if (const auto button = cloner ? cloner->Inst()->GetComponentInChildren<CustomButton>() : nullptr) {
        button->SetIsEnableInput(flag);
    }
}

template <class T>
Handle<T> Cloned(const Handle<TemplateCloner>& cloner) {
    return cloner ? cloner->GetInst<T>() : nullptr;
}

} // namespace

// A card's panel.

void ArousalCharaPanel::Setup(const UserArousalResultData& result) {
    // The panel keeps a copy of its own, so its animation doesn't depend on the caller's result
    // staying in place.
    m_Data = MakeRef<UserArousalResultData>(result);
    if (const auto icon = Cloned<CharaIconWithFrame>(m_CharaIconCloner)) {
        icon->ApplyCharaID(result.CharaID());
    }
    // Panels are reused between openings, and ShowItem may have switched this button off the last
    // time.
    SetClickable(m_CharaIconCloner, true);
    // The rarity has to be set before UpdateLvParam, which looks up the level's row by it.
    m_Rarity = RarityOf(result.CharaID());
    UpdateLvParam(result.BeforeArousalLevel());
    m_CurrentDuplicatedCount = static_cast<float>(ArousalLevelsDB_Ext::GetCurrentDuplicatedCount(
        Arousals(), m_Rarity, result.BeforeArousalLevel(), result.BeforeDuplicatedCount()));
    // At the highest level there is no next level to fill toward, so the target is 0 and the
    // animation ends as soon as that level is reached.
    m_FinishDuplicatedCount =
        ArousalLevelsDB_Ext::IsMax(Arousals(), m_Rarity, result.AfterArousalLevel())
            ? 0
            : ArousalLevelsDB_Ext::GetCurrentDuplicatedCount(Arousals(), m_Rarity, result.AfterArousalLevel(),
                                                             result.AfterDuplicatedCount());
    m_IsPlaying = false;
    Apply();
    Show(m_ItemObj, false);
}

// Sets the level together with the number of duplicates it needs for the next one. A level without
// a row keeps the previous need.
void ArousalCharaPanel::UpdateLvParam(int lv) {
    m_CurrentLv = lv;
    if (const ArousalLevelsDB_Param* row = ArousalLevelsDB_Ext::GetParam(Arousals(), m_Rarity, lv)) {
        m_NeedDuplicatedCount = row->m_DuplicatedCountForNextLv;
    }
}

void ArousalCharaPanel::Apply() {
    if (m_LvIcon) {
        m_LvIcon->Apply(m_CurrentLv, ArousalLevelsDB_Ext::IsMax(Arousals(), m_Rarity, m_CurrentLv));
    }
    if (const auto icon = Cloned<CharaIconWithFrame>(m_CharaIconCloner)) {
        icon->SetReflection(m_Rarity, m_CurrentLv);
    }
    // No need means no next level: the text shows dashes and the gauge stays full, which also
    // avoids a division by zero below.
    if (m_NeedDuplicatedCount <= 0) {
        Write(m_NextText, "--");
        if (m_Gauge) {
            m_Gauge->SetFillAmount(1);
        }
        return;
    }
    // The count is fractional while the gauge moves. With 4 needed and 1.5 counted, the text
    // rounds 2.5 to 3 and the gauge stands at 0.375.
    Write(m_NextText, std::to_string(static_cast<int>(std::lround(m_NeedDuplicatedCount - m_CurrentDuplicatedCount))));
    if (m_Gauge) {
        m_Gauge->SetFillAmount(m_CurrentDuplicatedCount / static_cast<float>(m_NeedDuplicatedCount));
    }
}

void ArousalCharaPanel::LvUp() {
    m_OnLvUp();
    if (m_LvPop) {
        m_LvPop->Play();
    }
}

void ArousalCharaPanel::Update() {
    if (!m_IsPlaying || !m_Data) {
        return;
    }
    // Starting at 1 of 3 with one level to gain and a final count of 1, the gauge takes one second
    // to fill at 2 duplicates a second, drops to 0 at the new level, and takes half a second more
    // to reach 1.
    m_CurrentDuplicatedCount += GAUGE_SPEED * Time::Delta();
    const int afterLv = m_Data->AfterArousalLevel();
    // At most one level is gained a frame, so each gets its own pop and sound. The cast drops the
    // fraction, so a duplicate counts only once it has filled completely.
    if (m_CurrentLv < afterLv && static_cast<int>(m_CurrentDuplicatedCount) >= m_NeedDuplicatedCount) {
        m_CurrentDuplicatedCount = 0;
        UpdateLvParam(m_CurrentLv + 1);
        LvUp();
    }
    if (m_CurrentLv < afterLv || static_cast<int>(m_CurrentDuplicatedCount) < m_FinishDuplicatedCount) {
        Apply();
    } else {
        // The normal end shares the skip's path, which sets the exact final values and shows the
        // item.
        SkipGaugeProgress();
    }
}

void ArousalCharaPanel::SkipGaugeProgress() {
    if (!m_Data) {
        return;
    }
    // A skip plays one pop and one sound however many levels are left. At the normal end the level
    // is already the final one, so nothing plays twice.
    if (m_CurrentLv < m_Data->AfterArousalLevel()) {
        LvUp();
    }
    m_CurrentDuplicatedCount = static_cast<float>(m_FinishDuplicatedCount);
    UpdateLvParam(m_Data->AfterArousalLevel());
    m_IsPlaying = false;
    Apply();
    ShowItem();
}

void ArousalCharaPanel::ShowItem() {
    if (!HasItem(*m_Data)) {
        Show(m_ItemObj, false);
        return;
    }
    // The item now covers the card's icon, so a tap must no longer open the card's detail.
    SetClickable(m_CharaIconCloner, false);
    Show(m_ItemObj, true);
    if (const auto item = Cloned<ItemIconWithFrame>(m_ItemIcon)) {
        item->Apply(m_Data->ArousalItemID());
    }
    Show(m_ItemIconAnim, true);
    // A single item shows no number; from two on it reads "x2" and so forth.
    const bool several = m_Data->ArousalItemAmount() >= 2;
    Show(m_ItemNumAnim, several);
    Write(m_ItemNumText, several ? "x" + std::to_string(m_Data->ArousalItemAmount()) : "");
}

// The pop-up.

void ArousalPopupUI::Open(const std::vector<Ref<UserArousalResultData>>& results, Callback<> onEnd) {
    std::vector<Ref<UserArousalResultData>> shown;
    for (const Ref<UserArousalResultData>& result : results) {
        // Null results are dropped, and so is a card already at its highest level that gave no
        // item, since its gauge has nowhere to move.
        if (result && (HasItem(*result) || !ArousalLevelsDB_Ext::IsMax(Arousals(), RarityOf(result->CharaID()),
                                                                       result->BeforeArousalLevel()))) {
            shown.push_back(result);
        }
    }
    if (shown.empty()) {
        onEnd();
        return;
    }
    // The listener is added only once, or each reopening would make the end callback run one more
    // time. It reads m_OnEnd when it fires, so it reaches the callback of the latest opening.
    if (!m_IsDoneSetup) {
        m_IsDoneSetup = true;
        m_MainGroup->OnEnd().Add(Bind(this, [this] { m_OnEnd(); }));
    }
    // Later openings may bring more results than the first: panels are made as they are needed, up to the most.
    while (Count(m_PanelList) < std::min(Count(shown), DISP_CHARA_MAX)) {
        const Handle<Node> node = m_ArousalCharaPanelTemplate->Clone(m_CharaPanelParent);
        node->SetActive(true);
        const Handle<ArousalCharaPanel> panel = node->GetComponent<ArousalCharaPanel>();
        panel->RegisterLvUpCallBack(Bind(this, &ArousalPopupUI::PlayLvUpSound));
        m_PanelList.push_back(panel);
    }
    m_MainGroup->Open();
    // Panels left over from a larger opening are switched off: after seven results, an opening
    // with three hides the last four.
    for (int i = 0; i < Count(m_PanelList); ++i) {
        const bool used = i < Count(shown);
        m_PanelList[i]->GetNode()->SetActive(used);
        if (used) {
            m_PanelList[i]->Setup(*shown[i]);
            m_PanelList[i]->PlayGaugeProgress();
        }
    }
    // With 13 results, ten get a panel and the text reports the other 3.
    const int others = Count(shown) - DISP_CHARA_MAX;
    Show(m_OtherNumText, others > 0);
    if (others > 0) {
        Write(m_OtherNumText, Db().GetTextMessage(eText_MessageDB::CharaQuestUnlockOtherNum, others));
    }
    Show(m_SkipButton, true);
    m_IsPlaying = true;
    m_OnEnd = std::move(onEnd);
}

bool ArousalPopupUI::IsOpen() const {
    return m_MainGroup->IsOpen();
}

void ArousalPopupUI::Update() {
    if (!m_IsPlaying) {
        return;
    }
    // Only active panels count, since one hidden by a later opening could still be marked as
    // playing.
    const bool running = std::ranges::any_of(m_PanelList, [](const Handle<ArousalCharaPanel>& panel) {
        return panel->GetNode()->IsActiveSelf() && panel->IsPlayingGaugeProgress();
    });
    SoundManager& sounds = *GameSystem::Inst()->SoundMng();
    if (running) {
        // The handler doubles as the mark that the sound has started, so the panels share one
        // gauge sound instead of starting it each frame.
        if (!m_GaugeSoundHandler) {
            m_GaugeSoundHandler = MakeRef<SoundHandler>();
            sounds.PlaySE(eSoundSeListDB::SYS_EXP_GAUGE, m_GaugeSoundHandler, 1);
        }
        return;
    }
    Show(m_SkipButton, false);
    m_IsPlaying = false;
    if (m_GaugeSoundHandler) {
        m_GaugeSoundHandler->Stop();
        m_GaugeSoundHandler = nullptr;
    }
}

// Up to ten panels can level up in the same frame, but only three of these sounds may overlap.
// Slots whose sound is over are freed first; if all three are still busy, the new sound is left
// out.
void ArousalPopupUI::PlayLvUpSound() {
    for (Ref<SoundHandler>& handle : m_LvUpSoundHandlers) {
        if (handle && !handle->IsPrepare() && !handle->IsPlaying()) {
            handle = nullptr;
        }
    }
    for (Ref<SoundHandler>& handle : m_LvUpSoundHandlers) {
        if (!handle) {
            handle = MakeRef<SoundHandler>();
            GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::SYS_LV_UP, handle, 1);
            return;
        }
    }
}

// Panels that have finished are passed over, so their level-up doesn't play again. The button and
// the gauge sound are left to the next Update, which sees that no panel is running.
void ArousalPopupUI::OnClickSkipButtonCallBack() {
    for (const Handle<ArousalCharaPanel>& panel : m_PanelList) {
        if (panel->IsPlayingGaugeProgress()) {
            panel->SkipGaugeProgress();
        }
    }
}

void ArousalPopupUI::OnClickCloseButtonCallBack() {
    m_MainGroup->Close();
}

void ArousalPopupUI::OnDestroy() {
    // The game system may already be gone when the program shuts down, and then the sounds are
    // left alone.
    if (!GameSystem::Inst() || !GameSystem::Inst()->IsAvailable()) {
        return;
    }
    // The slots are listed one by one, so a change to LVUP_SE_MAX has to be carried over here.
    for (Ref<SoundHandler>* handle :
         {&m_GaugeSoundHandler, &m_LvUpSoundHandlers[0], &m_LvUpSoundHandlers[1], &m_LvUpSoundHandlers[2]}) {
        if (*handle) {
            (*handle)->Stop();
            *handle = nullptr;
        }
    }
}

// The result.

void ArousalResultUI::Open(const UserArousalResultData& result, Callback<> onTap, Callback<> onEnd) {
    if (!m_IsDoneSetup) {
        m_IsDoneSetup = true;
        m_MainGroup->OnEnd().Add(Bind(this, [this] { m_OnEnd(); }));
    }
    const UserDataManager& records = UserDataManager::Current();
    const Ref<UserCharacterData> chara = records.GetUserCharaDataByCharaID(result.CharaID());
    if (!chara) {
        // A level-up comes only for a card that the player holds after the answer; any other has nothing to show.
        Log::Warning("an arousal result for a card that is not owned: {}", result.CharaID());
        onEnd();
        return;
    }
    const CharacterParam& param = *chara->Param();
    const eRare rarity = RarityOf(result.CharaID());
    const int before = result.BeforeArousalLevel();
    const int after = result.AfterArousalLevel();

    Write(m_BeforeArousalLvText, std::to_string(before));
    Write(m_AfterArousalLvText, GetIncreaseString(std::to_string(after)));
    if (m_ArousalLvIcon) {
        m_ArousalLvIcon->Apply(after, ArousalLevelsDB_Ext::IsMax(Arousals(), rarity, after));
    }

    const Ref<UserNamedData> named = records.GetUserNamedData(param.NamedType());
    // Both calls use the card's current level, experience and friendship and differ only in the
    // arousal level, so the difference shown comes from the arousal alone.
    const auto stats = [&](int arousalLv) {
        return CharacterParamCalculator()
            .SetCharaID(param.CharaID())
            .SetCharaLv(param.Lv())
            .SetCharaExp(param.Exp())
            .SetFriendship(named ? named->FriendShip() : 0)
            .SetArousalLv(arousalLv)
            .Calc(eCharaParamCalc::Lv | eCharaParamCalc::Arousal | eCharaParamCalc::Friendship);
    };
    const OutputCharaParam statsBefore = stats(before);
    const OutputCharaParam statsAfter = stats(after);
    const auto show = [](const Handle<TextFieldValueChange>& field, int valueBefore, int valueAfter) {
        if (field) {
            field->Apply(valueBefore, valueAfter);
        }
    };
    show(m_Hp, statsBefore.Hp(), statsAfter.Hp());
    show(m_Atk, statsBefore.Atk(), statsAfter.Atk());
    show(m_Mgc, statsBefore.Mgc(), statsAfter.Mgc());
    show(m_Def, statsBefore.Def(), statsAfter.Def());
    show(m_MDef, statsBefore.MDef(), statsAfter.MDef());
    show(m_Spd, statsBefore.Spd(), statsAfter.Spd());

    // The record already includes the skill uses granted by the level-up, so they are added up
    // here to be taken off again. Going from level 2 to 4 sums the rows of 3 and 4; the row of the
    // starting level was granted earlier.
    int bonusUses = 0;
    for (int lv = before + 1; lv <= after; ++lv) {
        if (const ArousalLevelsDB_Param* row = ArousalLevelsDB_Ext::GetParam(Arousals(), rarity, lv)) {
            bonusUses += row->m_SkillExp;
        }
    }
    const ArousalLevelsDB_Param* rowBefore = ArousalLevelsDB_Ext::GetParam(Arousals(), rarity, before);
    const ArousalLevelsDB_Param* rowAfter = ArousalLevelsDB_Ext::GetParam(Arousals(), rarity, after);
    // The rise of the skill's level cap between the two rows. If the limits are 2 and 5, a current
    // cap of 25 was 22 before. A missing row counts as no rise.
    const int capBonus = rowBefore && rowAfter ? rowAfter->m_SkillLvLimit - rowBefore->m_SkillLvLimit : 0;
    if (const Ref<SkillLearnData> skill = param.UniqueSkillLearnData()) {
        const int maxBefore = skill->SkillMaxLv() - capBonus;
        // The earlier skill level is recomputed from the reduced uses under the earlier cap,
        // because both can hold it below the present level.
        const int lvBefore =
            EditUtility::CalcSkillLvFromTotalUseNum(maxBefore, skill->TotalUseNum() - bonusUses, skill->ExpTableID());
        Write(m_SkillLvBeforeText,
              SkillLvValueToString(lvBefore, maxBefore, eLvColorChange::None, eLvColorChange::None));
        Write(m_SkillLvAfterText,
              SkillLvValueToString(skill->SkillLv(), skill->SkillMaxLv(),
                                   skill->SkillLv() > lvBefore ? eLvColorChange::Increase : eLvColorChange::None,
                                   eLvColorChange::Increase));
    }

    const int costBefore = EditUtility::CalcCharaCost(param.CharaID(), before);
    Write(m_CostBeforeText, CharaCostToString(costBefore, 0));
    Show(m_CostAfterObject, param.Cost() != costBefore);
    if (param.Cost() != costBefore) {
        // The difference is the old cost minus the new one: a cost going from 10 to 8 passes 2.
        Write(m_CostAfterText, CharaCostToString(param.Cost(), costBefore - param.Cost()));
    }

    m_MainGroup->Open();
    m_OnTap = std::move(onTap);
    m_OnEnd = std::move(onEnd);
}

void ArousalResultUI::Close() {
    m_MainGroup->Close();
}

// Unlike Close, this also resets the overlay, or an interrupted flash would leave the screen
// white. With the state at None, Update won't touch the alpha again.
void ArousalResultUI::Abort() {
    m_MainGroup->Hide();
    if (m_SkipButtonGroup) {
        m_SkipButtonGroup->Hide();
    }
    SetFadeAlpha(0);
    m_FadeState = eFadeState::None;
}

bool ArousalResultUI::IsOpen() const {
    return m_MainGroup->IsOpen();
}

void ArousalResultUI::ShowSkipButton(Callback<> onSkip) {
    m_OnSkip = std::move(onSkip);
    if (m_SkipButtonGroup) {
        m_SkipButtonGroup->Open();
    }
}

void ArousalResultUI::HideSkipButton() {
    if (m_SkipButtonGroup) {
        m_SkipButtonGroup->Close();
    }
}

// Starts from clear whatever the overlay showed before, and Update does the rest.
void ArousalResultUI::FadeOut(float sec) {
    SetFadeAlpha(0);
    m_FadeState = eFadeState::Out;
    m_FadeSec = 0;
    m_FadeFinishSec = sec;
}

void ArousalResultUI::FadeIn(float sec) {
    SetFadeAlpha(1);
    m_FadeState = eFadeState::In;
    m_FadeSec = 0;
    m_FadeFinishSec = sec;
}

void ArousalResultUI::SetFadeAlpha(float alpha) {
    if (m_Fade) {
        m_Fade->SetColor(Color(1, 1, 1, alpha));
    }
}

void ArousalResultUI::Update() {
    if (m_FadeState == eFadeState::None) {
        return;
    }
    m_FadeSec += Time::Delta();
    // A quarter of the way through, the alpha is 0.25 when fading out and 0.75 when fading in. A
    // duration of zero counts as finished, which avoids dividing by it.
    const float share = m_FadeFinishSec > 0 ? Clamp01(m_FadeSec / m_FadeFinishSec) : 1.0f;
    SetFadeAlpha(m_FadeState == eFadeState::Out ? share : 1 - share);
    // The state ends only after the alpha is written, and the share is clamped, so the last frame
    // lands exactly on full white or fully clear.
    if (m_FadeSec >= m_FadeFinishSec) {
        m_FadeState = eFadeState::None;
    }
}
