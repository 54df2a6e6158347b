/*
 * Drives three steps of the battle result: the player's rank and experience, the party's
 * experience and friendship, and the items won, with the panel for playing again. The setters
 * store the values before and after the battle and show the starting state; Update then plays the
 * gauges, crowns and sounds over time. Taps or a forced update jump the gauges to their end. The
 * player and party steps each hold a handler for the looping gauge sound, which has to be stopped
 * whenever the gauges end, are skipped or their screen goes away. The item step builds its rows
 * from plain entries, and a point row leads to a window filled from a server response.
 */
#include "battle/result/ResultRewards.h"

#include "assets/sound/SoundHandler.h"
#include "assets/sound/SoundManager.h"
#include "battle/BattleResult.h"
#include "battle/result/BattleResultUI.h"
#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "engine/core/shading/CorvelShaderUtility.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"
#include "ui/widgets/details/ItemDetailWindow.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "ui/widgets/text/TextFieldValueChange.h"

FIELDS(ResultPlayerReward, m_Crowns, m_RankStarObjArray, m_RankStarObjAnimArray, m_RankTextObj, m_CompleteObj,
       m_CompleteAnim, m_AddExpValue, m_ExpGauge);
REQUIRED(ResultPlayerReward, m_RankTextObj, m_AddExpValue, m_ExpGauge);
FIELDS(ResultCharaData, m_ExpWindowAnim, m_LBIcon, m_EXPGauge, m_FriendshipGauge, m_Exist, m_NoExist);
REQUIRED(ResultCharaData, m_EXPGauge, m_FriendshipGauge, m_Exist, m_NoExist);
FIELDS(ResultCharaReward, m_EXPObjAnim, m_FriendshipObjAnim, m_CharaData, m_GetExpText, m_GetFriendshipExpText,
       m_CharaPosition, m_CharaMaskMaterialBase, m_CharaMaskImage_PL);
REQUIRED(ResultCharaReward, m_GetExpText, m_GetFriendshipExpText, m_CharaPosition);
FIELDS(ResultItemScrollItem, m_ItemIconWithFrameCloner, m_Text, m_ReplaceObj, m_ReplaceImage, m_FrameAppeal);
REQUIRED(ResultItemScrollItem, m_ItemIconWithFrameCloner, m_Text, m_ReplaceObj, m_ReplaceImage);
FIELDS(ResultPointEventUIGroup, m_GainPointText, m_PlayerTotalPointText, m_NextRewardNeedTotalPointText,
       m_TotalPointText);
REQUIRED(ResultPointEventUIGroup, m_GainPointText, m_PlayerTotalPointText, m_NextRewardNeedTotalPointText,
         m_TotalPointText);
FIELDS(ResultItemReward, m_Scroll, m_GetMoneyTextObj, m_HaveMoneyTextObj, m_ReorderEnableObj, m_ReorderDisableObj,
       m_ReorderDisableObjText, m_UseStaminaIcon, m_HaveStaminaIcon, m_UseItemIcon, m_HaveItemIcon, m_UseText,
       m_HaveValueChange, m_EventPointSprite, m_PointEventGroup);
REQUIRED(ResultItemReward, m_Scroll, m_GetMoneyTextObj, m_HaveMoneyTextObj, m_ReorderEnableObj, m_ReorderDisableObj,
         m_ReorderDisableObjText, m_UseText, m_HaveValueChange, m_PointEventGroup);

namespace {

/// Crown slot i sounds one of these in turn; the last is followed by the complete mark.
constexpr std::array<eSoundSeListDB, 3> CROWN_SOUNDS{
    eSoundSeListDB::BTL_RESULT_ACHIEVE_1, eSoundSeListDB::BTL_RESULT_ACHIEVE_2, eSoundSeListDB::BTL_RESULT_ACHIEVE_3};
// Caps the offset that GetRankComment adds to a text id, so the sum stays within the texts that
// follow BattleResultDead0.
constexpr int DEATHS_SHOWN_MAX = 3;
constexpr int64_t POINT_SHOWN_MAX = 9'999'999'999;

const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

void PlaySE(eSoundSeListDB id) {
    GameSystem::Inst()->SoundMng()->PlaySE(id);
}

// The handler is kept by the caller, as StopLoop needs it to end the sound. A filled handler also
// tells the Update methods that the loop is running.
void StartLoop(Ref<SoundHandler>& handler) {
    handler = MakeRef<SoundHandler>();
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::SYS_EXP_GAUGE, handler);
}

// The field is emptied before anything else, so a second call does nothing. The check for
// GameSystem matters because this also runs from OnDestroy, when the game system may already be
// gone.
void StopLoop(Ref<SoundHandler>& handler) {
    if (const Ref<SoundHandler> sound = std::exchange(handler, {}); sound && GameSystem::Inst()) {
        sound->Stop();
        GameSystem::Inst()->SoundMng()->RemoveHndl(sound);
    }
}

std::string PlusExp(int64_t exp) {
    return "+" + UIUtility::ExpValueToString(exp);
}

std::string PointText(int64_t value) {
    return ToText(std::min(value, POINT_SHOWN_MAX), "#,0");
}

} // namespace

// A continue outranks the rest: rank 3 with one continue gives the retry text and no complete
// mark. Otherwise rank 3 gives the text for no deaths with the mark, and a lower rank picks its
// text by deaths, so 1 death gives BattleResultDead0 + 1 and 5 deaths give BattleResultDead0 + 3.
// This relies on the text ids being consecutive.
BattleResultRules::RankComment BattleResultRules::GetRankComment(int rank, int continueCount, int deadCount) {
    if (continueCount >= 1) {
        return {eText_CommonDB::BattleResultRetry, false};
    }
    if (rank == 3) {
        return {eText_CommonDB::BattleResultDead0, true};
    }
    const int deaths = std::clamp(deadCount, 0, DEATHS_SHOWN_MAX);
    return {static_cast<eText_CommonDB>(static_cast<int>(eText_CommonDB::BattleResultDead0) + deaths), false};
}

// ---- player reward

void ResultPlayerReward::Prepare() {
    m_ExpGauge->Setup();
    for (const auto& slot : m_RankStarObjArray) {
        slot->SetActive(false);
    }
    // Update takes an active node as a crown that has already played, so these have to start
    // hidden.
    for (const auto& anim : m_RankStarObjAnimArray) {
        anim->GetNode()->SetActive(false);
    }
}

// Stores the rank that Update later uses to limit the crowns, and shows one slot for each rank
// step: rank 2 turns on slots 0 and 1.
void ResultPlayerReward::SetRank(QuestDefine::eClearRank clearRank, int continueCount, int deadCount) {
    m_Rank = static_cast<int>(clearRank);
    for (int i = 0; i < Count(m_RankStarObjArray); ++i) {
        m_RankStarObjArray[i]->SetActive(i < m_Rank);
    }
    // A rank of None has no crown picture; its slots stay hidden anyway.
    const Ref<Sprite> crown = m_Rank >= 1 && m_Rank <= Count(m_Crowns) ? m_Crowns[m_Rank - 1] : Ref<Sprite>();
    // The crowns share one picture, chosen by the final rank and not by their slot.
    for (const auto& anim : m_RankStarObjAnimArray) {
        if (const auto image = anim->GetComponent<Image>(); image && crown) {
            image->SetSprite(crown);
        }
    }
    m_RankTextObj->GetNode()->SetActive(true);
    const auto comment = BattleResultRules::GetRankComment(m_Rank, continueCount, deadCount);
    if (m_CompleteObj) {
        m_CompleteObj->SetActive(comment.m_IsComplete);
    }
    // Only the retry text takes a number, the count of continues.
    m_RankTextObj->SetText(comment.m_Text == eText_CommonDB::BattleResultRetry
                               ? Db().GetTextCommon(comment.m_Text, continueCount)
                               : Db().GetTextCommon(comment.m_Text));
}

// Queues the pop-up only for the first clear of a quest that belongs to an offer of the Main
// category; it is not opened here.
void ResultPlayerReward::SetOfferCompPopup(const BattleResult& result) {
    const auto offer = GameSystem::Inst()->QuestMng()->GetOfferQuestData(result.m_QuestID);
    if (!offer || offer->m_Category != OfferDefine::eCategory::Main || !result.m_IsFirstClear) {
        return;
    }
    const auto& title = TitleListDB_Ext::GetParam(Db().GetTitleListDB(), offer->m_TitleType);
    GameSystem::Inst()->GetCharaUnlockWindow()->AddOfferCompPopOnPlayerResult(offer->m_TitleType, title.m_DisplayName);
}

void ResultPlayerReward::SetExpData(int64_t rewardExp, int beforeLevel, int64_t beforeExp, int afterLevel,
                                    int64_t afterExp, int maxLevel, std::vector<int64_t> needExp) {
    m_AddExpValue->SetText(PlusExp(rewardExp));
    m_ExpGauge->SetExpData(rewardExp, beforeLevel, beforeExp, afterLevel, afterExp, maxLevel, std::move(needExp));
}

// m_StartExp is set as well, or Update would start the gauge again once the start time is reached.
void ResultPlayerReward::ForceUpdateExp() {
    m_StartExp = true;
    m_ExpGauge->SkipUpdateExp(true);
    StopGaugeSound();
}

// The sound is stopped here because Update returns early when the group is not idle and would then
// no longer reach its own stop.
void ResultPlayerReward::Close() {
    StopGaugeSound();
    UIGroup::Close();
}

void ResultPlayerReward::StopGaugeSound() {
    StopLoop(m_SoundHandler);
}

void ResultPlayerReward::Update() {
    UIGroup::Update();
    // m_Time grows only while the group is idle, so the opening animation does not use up the
    // delays below.
    if (!IsIdle()) {
        return;
    }
    if (m_Time > EXPINCREASE_STARTTIME && !m_StartExp) {
        m_ExpGauge->Play(false);
        m_StartExp = true;
    }
    m_Time += Time::Delta();
    if (m_ExpGauge->IsPlaying()) {
        // m_StartSE lets the loop start only once, even if the gauge is seen playing again later.
        if (!m_StartSE) {
            m_StartSE = true;
            StartLoop(m_SoundHandler);
        }
    } else if (m_SoundHandler) {
        StopGaugeSound();
    }
    if (m_Time > RESULTSTAR_STARTTIME) {
        // One more crown is due for each full RESULTSTAR_DURATION. At 2.5 durations, once the
        // start time has passed, shown is 2, so crowns 0 and 1 are out, or fewer if the rank is
        // lower. The active check keeps a crown from playing again on each frame.
        const int shown = TruncToInt(m_Time / RESULTSTAR_DURATION);
        for (int i = 0; i < std::min({shown, m_Rank, Count(m_RankStarObjAnimArray)}); ++i) {
            if (const auto& anim = m_RankStarObjAnimArray[i]; !anim->GetNode()->IsActiveSelf()) {
                anim->GetNode()->SetActive(true);
                anim->PlayIn();
            }
        }
    }
    // The delay is added after the division, so it counts in parts of a crown's duration and not
    // in seconds. It shifts each sound against the appearance of its crown.
    const int sounded = TruncToInt(m_Time / RESULTSTAR_DURATION + RESULTSTAR_DELAY);
    for (int i = m_SoundRankIdx; i < std::min(sounded, Count(m_RankStarObjArray)); ++i) {
        if (!m_RankStarObjArray[i]->IsActiveSelf()) {
            continue;
        }
        // The index moves on only past a slot that is shown, so no crown sounds twice. Slots above
        // the rank are hidden and stay silent.
        m_SoundRankIdx = i + 1;
        if (i < Count(CROWN_SOUNDS)) {
            PlaySE(CROWN_SOUNDS[i]);
        }
        // The third slot is shown only from rank 3 on, so lower ranks never get here.
        if (i == Count(CROWN_SOUNDS) - 1) {
            if (m_CompleteAnim) {
                m_CompleteAnim->PlayIn();
            }
            PlaySE(eSoundSeListDB::BTL_RECAST_COMPLETE);
        }
    }
}

// ---- character reward

void ResultCharaData::Setup() {
    m_EXPGauge->Setup();
    m_Exist->SetActive(false);
    m_NoExist->SetActive(true);
    m_IsExist = false;
    m_Step = eStep::None;
    m_GaugeSkipped = false;
}

void ResultCharaData::SetData(int limitBreak) {
    if (m_LBIcon) {
        m_LBIcon->SetValue(limitBreak);
    }
    m_Exist->SetActive(true);
    m_NoExist->SetActive(false);
    m_IsExist = true;
}

void ResultCharaData::SetExpData(int64_t rewardExp, int beforeLevel, int64_t beforeExp, int afterLevel,
                                 int64_t afterExp, int maxLevel, std::vector<int64_t> needExps) {
    m_EXPGauge->SetExpData(rewardExp, beforeLevel, beforeExp, afterLevel, afterExp, maxLevel, std::move(needExps));
}

// Shows the state before the battle and keeps both ends, as the gauge needs them again when
// StartGauges plays it.
void ResultCharaData::SetFriendshipData(int beforeLevel, int64_t beforeExp, int afterLevel, int64_t afterExp,
                                        int8_t expTableID) {
    m_Friendship = beforeLevel;
    m_FriendshipExp = beforeExp;
    m_AfterFrendship = afterLevel;
    m_AfterFriendshipExp = afterExp;
    m_FriendshipExpTableID = expTableID;
    m_FriendshipGauge->Apply(beforeLevel, beforeExp, expTableID);
}

void ResultCharaData::StartGauges() {
    m_EXPGauge->Play(false);
    m_FriendshipGauge->Play(m_Friendship, m_FriendshipExp, m_AfterFrendship, m_AfterFriendshipExp,
                            m_FriendshipExpTableID);
}

// Moves at most one step a frame: ExpIn, Exp, ExpStop, FriendshipStop. Both gauges start together
// but are checked one after the other, so FriendshipStop means that both have ended.
void ResultCharaData::UpdateStep() {
    switch (m_Step) {
    case eStep::ExpIn: {
        // Read before PlayIn, so the gauges start on a later frame, once the window has reached
        // its waiting state. Without a window animation they start at once.
        const bool isShown = !m_ExpWindowAnim || m_ExpWindowAnim->State() == AnimUIPlayer::STATE_WAIT;
        if (m_ExpWindowAnim && m_ExpWindowAnim->State() == AnimUIPlayer::STATE_HIDE) {
            m_ExpWindowAnim->PlayIn();
        }
        if (isShown) {
            // After a skip the gauges already stand at their end, and starting them here would
            // play them a second time.
            if (!m_GaugeSkipped) {
                StartGauges();
            }
            m_Step = eStep::Exp;
        }
        break;
    }
    case eStep::Exp:
        if (!m_EXPGauge->IsPlaying()) {
            m_Step = eStep::ExpStop;
        }
        break;
    case eStep::ExpStop:
        if (!m_FriendshipGauge->IsPlaying()) {
            m_Step = eStep::FriendshipStop;
        }
        break;
    default: break;
    }
}

// During ExpIn the gauges have not been started yet, so they are started first and then taken to
// their end. The flag keeps UpdateStep from starting them again when the window has come in.
void ResultCharaData::SkipExp() {
    if (m_Step == eStep::ExpIn) {
        StartGauges();
    }
    m_EXPGauge->SkipUpdateExp(true);
    m_FriendshipGauge->Skip(true);
    m_GaugeSkipped = true;
}

void ResultCharaData::HideLevelUpPop() {
    m_EXPGauge->HidePopUp();
    m_FriendshipGauge->HidePop();
}

// A slot that already has its material copy keeps it, so calling this again makes no new copies.
void ResultCharaReward::Setup() {
    for (const auto& slot : m_CharaData) {
        slot->Setup();
    }
    if (!m_CharaMaskMaterialBase) {
        return;
    }
    for (int slot = 0; slot < std::min(Count(m_CharaMaskImage_PL), Count(m_CharaMaskMaterial_PL)); ++slot) {
        if (!m_CharaMaskImage_PL[slot] || m_CharaMaskMaterial_PL[slot]) {
            continue;
        }
        // Each member is drawn with its slot's reference and an equality test, so it shows inside its own mask.
        m_CharaMaskMaterial_PL[slot] = m_CharaMaskMaterialBase->Copy();
        // Gives each slot its own reference: slot 0 gets 255, slot 1 gets 254 and so on. Equal
        // values would let one member show inside another's mask.
        CorvelShaderUtility::SetStencilID(*m_CharaMaskMaterial_PL[slot], static_cast<uint8_t>(255 - slot));
        m_CharaMaskImage_PL[slot]->SetMaterial(m_CharaMaskMaterial_PL[slot]);
    }
}

// Takes the material copies off the images before letting go of them. The list keeps its size,
// because Setup uses its count as a limit and would make no copies with an empty list.
void ResultCharaReward::OnDestroy() {
    StopSound();
    for (int slot = 0; slot < Count(m_CharaMaskImage_PL); ++slot) {
        if (m_CharaMaskImage_PL[slot]) {
            m_CharaMaskImage_PL[slot]->SetMaterial({});
        }
    }
    m_CharaMaskMaterial_PL.assign(m_CharaMaskMaterial_PL.size(), {});
    UIGroup::OnDestroy();
}

void ResultCharaReward::SetRewardExp(int64_t exp) {
    m_GetExpText->SetText(PlusExp(exp));
}

void ResultCharaReward::SetRewardFriendshipExp(int64_t exp) {
    m_GetFriendshipExpText->SetText(PlusExp(exp));
}

// Gives an empty handle for an index outside the slots, which makes the setters below ignore
// members that have no slot.
Handle<ResultCharaData> ResultCharaReward::SlotAt(int idx) const {
    return idx >= 0 && idx < Count(m_CharaData) ? m_CharaData[idx] : Handle<ResultCharaData>();
}

void ResultCharaReward::SetCharaData(int idx, int limitbreak) {
    if (const auto slot = SlotAt(idx)) {
        slot->SetData(limitbreak);
    }
}

void ResultCharaReward::SetCharaExpData(int idx, int64_t rewardExp, int beforeLevel, int64_t beforeExp, int afterLevel,
                                        int64_t afterExp, int maxLevel, std::vector<int64_t> needExps) {
    if (const auto slot = SlotAt(idx)) {
        slot->SetExpData(rewardExp, beforeLevel, beforeExp, afterLevel, afterExp, maxLevel, std::move(needExps));
    }
}

void ResultCharaReward::SetCharaFriendshipData(int idx, int beforeLevel, int64_t beforeExp, int afterLevel,
                                               int64_t afterExp, int8_t expTableID) {
    if (const auto slot = SlotAt(idx)) {
        slot->SetFriendshipData(beforeLevel, beforeExp, afterLevel, afterExp, expTableID);
    }
}

void ResultCharaReward::StopSound() {
    StopLoop(m_SoundHandler);
}

// Runs the party step: wait for the start time, play the gauges, then wait for taps. The slots
// advance first, so the checks below see their steps of this frame. ExpStop, UnlockWait and End
// have no case here; Tap leads out of the first two.
void ResultCharaReward::Update() {
    UIGroup::Update();
    for (const auto& slot : m_CharaData) {
        if (slot->IsExist()) {
            slot->UpdateStep();
        }
    }
    switch (m_Step) {
    case eStep::Idle:
        if (m_TimeCount > STARTTIME) {
            for (const auto& slot : m_CharaData) {
                if (slot->IsExist()) {
                    slot->StartExpIn();
                }
            }
            m_IsDoneStart = true;
            m_Step = eStep::Exp;
        }
        break;
    case eStep::Exp: {
        // The hidden state is left as soon as PlayIn runs, so the headings come in once although
        // this is tested each frame.
        if (m_EXPObjAnim && m_EXPObjAnim->State() == AnimUIPlayer::STATE_HIDE) {
            m_EXPObjAnim->PlayIn();
            if (m_FriendshipObjAnim) {
                m_FriendshipObjAnim->PlayIn();
            }
        }
        // Starts as true, so a party without filled slots goes on to ExpStop at once.
        bool isAllStopped = true;
        for (const auto& slot : m_CharaData) {
            if (!slot->IsExist()) {
                continue;
            }
            // The party shares one loop: the first slot to reach Exp starts it, and the filled
            // handler keeps the others from adding more.
            if (slot->Step() == ResultCharaData::eStep::Exp && !m_SoundHandler) {
                StartLoop(m_SoundHandler);
            }
            isAllStopped = isAllStopped && slot->Step() == ResultCharaData::eStep::FriendshipStop;
        }
        if (isAllStopped) {
            m_Step = eStep::ExpStop;
            StopSound();
        }
        break;
    }
    case eStep::CheckUnlock:
        // Opens what has been queued. Whether the window is open afterwards decides between
        // waiting for the player and closing the group straight away.
        GameSystem::Inst()->GetCharaUnlockWindow()->OpenStackPop();
        if (GameSystem::Inst()->GetCharaUnlockWindow()->IsOpen()) {
            m_Step = eStep::UnlockWait;
        } else {
            Close();
            m_Step = eStep::End;
        }
        break;
    default: break;
    }
    m_TimeCount += Time::Delta();
}

// One tap skips the gauges, the next asks for the unlock pop-ups, and a later one closes the group
// after that window has gone. Taps before the gauges start are ignored.
void ResultCharaReward::Tap() {
    switch (m_Step) {
    case eStep::Exp:
        for (const auto& slot : m_CharaData) {
            if (slot->IsExist()) {
                slot->SkipExp();
            }
        }
        StopSound();
        // The group does not wait for the slots after a skip; UpdateStep still takes them through
        // their remaining steps.
        m_Step = eStep::ExpStop;
        break;
    case eStep::ExpStop:
        StopSound();
        m_Step = eStep::CheckUnlock;
        break;
    case eStep::UnlockWait:
        if (!GameSystem::Inst()->GetCharaUnlockWindow()->IsOpen()) {
            HideLevelUpPop();
            Close();
            m_Step = eStep::End;
        }
        break;
    default: break;
    }
}

void ResultCharaReward::HideLevelUpPop() {
    for (const auto& slot : m_CharaData) {
        if (slot->IsExist()) {
            slot->HideLevelUpPop();
        }
    }
}

// Adding the two local positions gives the anchor in the space of this node's parent. That holds
// only while m_CharaPosition sits directly under this node and this node has no scale or rotation.
Vector2 ResultCharaReward::GetCharaPosition() const {
    return GetNode()->LocalPosition().XY() + m_CharaPosition->LocalPosition().XY();
}

// ---- item reward

void ResultItemScrollItemData::OnClickItemCallBack() {
    ScrollItemData::OnClickItemCallBack();
    // An id of -1 marks a row that is no item, such as event points; it runs its own callback, if
    // it has one, and opens no item details.
    if (m_ItemID == -1) {
        if (OnClick) {
            OnClick();
        }
        return;
    }
    GameSystem::Inst()->GetItemDetailWindow()->OpenItem(m_ItemID);
}

void ResultItemScrollItem::ApplyData() {
    if (const auto data = m_Data.As<ResultItemScrollItemData>()) {
        Apply(data->m_ItemID, data->m_Num, data->m_ExtNum, data->m_Appeal, data->m_Sprite);
    }
    ScrollItemIcon::ApplyData();
}

void ResultItemScrollItem::Destroy() {
    if (const auto icon = m_ItemIconWithFrameCloner->GetInst<ItemIconWithFrame>()) {
        icon->Destroy();
    }
}

// Each branch sets both the icon and the replacement picture, so a row that is given new data
// shows nothing of its former entry. A row with a replacement picture never gets the appeal frame.
void ResultItemScrollItem::Apply(int itemID, int num, int extNum, bool appeal, const Ref<Sprite>& sprite) {
    const auto icon = m_ItemIconWithFrameCloner->GetInst<ItemIconWithFrame>();
    bool isAppeal = false;
    if (sprite) {
        icon->GetNode()->SetActive(false);
        m_ReplaceObj->SetActive(true);
        m_ReplaceImage->SetSprite(sprite);
    } else {
        m_ReplaceObj->SetActive(false);
        m_ReplaceImage->SetSprite({});
        icon->GetNode()->SetActive(true);
        isAppeal = icon->Apply(itemID, appeal, true);
    }
    if (m_FrameAppeal) {
        m_FrameAppeal->GetNode()->SetActive(isAppeal);
    }
    // Below 1 the text is only disabled and keeps its old content. With num 3 and extNum 2 it
    // reads x3, followed by a coloured (+2).
    m_Text->SetEnabled(num >= 1);
    if (num >= 1) {
        std::string text = "x" + UIUtility::ItemHaveNumToString(num, false);
        if (extNum > 0) {
            text += "<color=#ffe744>(+" + UIUtility::ItemHaveNumToString(extNum, false) + ")</color>";
        }
        m_Text->SetText(text);
    }
}

// Asks the server only when the event differs from the last one. For the same event the window
// opens with the texts of the earlier response, so the gain passed in should not have changed.
void ResultPointEventUIGroup::Open(int64_t pointEventID, int64_t gain) {
    const bool isSame = pointEventID == m_PointEventID;
    m_PointEventID = pointEventID;
    m_Gain = gain;
    if (isSame) {
        Open();
        return;
    }
    GameSystem::Inst()->QuestMng()->Request_PointEventGet(pointEventID,
                                                          Bind(this, &ResultPointEventUIGroup::OnResponse));
}

// The callback carries no values, so the event and the gain are taken from the fields that Open
// stored before its request.
void ResultPointEventUIGroup::OnResponse() {
    const auto data = GameSystem::Inst()->QuestMng()->GetPointEventData(m_PointEventID);
    if (!data) {
        // Without data the next opening asks the server again, instead of showing texts that were never set.
        m_PointEventID = -1;
        return;
    }
    SetPoint(m_Gain, data->m_TotalPoint, data->m_PlayerTotalPoint, data->m_NextRewardNeedTotalPoint);
    Open();
}

void ResultPointEventUIGroup::SetPoint(int64_t gain, int64_t total, int64_t playerTotal, int64_t nextRewardNeedTotal) {
    m_GainPointText->SetText(PointText(gain));
    m_TotalPointText->SetText(PointText(total));
    m_PlayerTotalPointText->SetText(PointText(playerTotal));
    // A value below 1 means that no further reward has a target, and a fixed text takes the place
    // of the number.
    m_NextRewardNeedTotalPointText->SetText(nextRewardNeedTotal < 1
                                                ? Db().GetTextCommon(eText_CommonDB::BattleResultPointEventNextNoRemain)
                                                : PointText(nextRewardNeedTotal));
}

void ResultItemReward::SetupScroll() {
    m_Scroll->Setup();
}

// Keeps the full gain for the point window, while the row holds an int: a gain of 3,000,000,000
// shows as 2,147,483,647 there. A gain of 0 adds no row, as AddItemData drops it.
void ResultItemReward::SetEventPointData(int64_t pointEventID, int64_t gain) {
    m_PointEventID = pointEventID;
    m_PointGain = gain;
    AddItemData(eResultItemType::Point, -1, static_cast<int>(std::min<int64_t>(gain, INT32_MAX)), 0, false);
}

void ResultItemReward::AddItemData(eResultItemType type, int id, int num, int extNum, bool appeal) {
    if (num < 1) {
        return;
    }
    const bool isPoint = type == eResultItemType::Point;
    // Points always get the id -1, whatever was passed, because the row's click handler uses that
    // value to choose the callback over the item details.
    auto entry = MakeRef<ResultItemScrollItemData>(isPoint ? -1 : id, num, extNum, appeal,
                                                   isPoint ? m_EventPointSprite : Ref<Sprite>());
    if (isPoint) {
        entry->OnClick = Bind(this, &ResultItemReward::OpenPointEvent);
    }
    m_Scroll->AddItem(entry);
}

void ResultItemReward::SetGoldData(int64_t get, int64_t have) {
    m_GetMoneyTextObj->SetText("+" + UIUtility::GoldValueToString(get));
    m_HaveMoneyTextObj->SetText(UIUtility::GoldValueToString(have));
}

void ResultItemReward::SetReorderData(const ReorderParam& param) {
    m_ReorderParam = param;
    UpdateReorderUI();
}

// Shows what playing again costs and what would be left. It runs when the parameters are set and
// again from Update when the stamina has changed, so it sets each part anew.
void ResultItemReward::UpdateReorderUI() {
    const bool isInteractable = m_ReorderParam.IsInteractable();
    m_ReorderEnableObj->SetActive(isInteractable);
    m_ReorderDisableObj->SetActive(!isInteractable);
    // When both reasons apply, the missing continuous play wins over the first clear. When neither
    // does, the text stays as it was.
    if (!m_ReorderParam.m_IsContinuous) {
        m_ReorderDisableObjText->SetText(Db().GetTextCommon(eText_CommonDB::BattleResultReorderContinuousDisable));
    } else if (m_ReorderParam.m_IsFirstClear) {
        m_ReorderDisableObjText->SetText(Db().GetTextCommon(eText_CommonDB::BattleResultReorderDisable));
    }
    const bool isStamina = m_ReorderParam.m_ItemID == -1;
    int64_t have = 0;
    std::string before;
    std::string after;
    if (isStamina) {
        // Remembered so that Update can tell when the shown amount is out of date.
        m_CheckedStamina = GameSystem::Inst()->UserDataMng()->GetUserData()->Stamina().GetValue();
        have = m_CheckedStamina;
        before = UIUtility::StaminaValueToString(have, true, false);
        after = UIUtility::StaminaValueToString(have - m_ReorderParam.m_UseNum, true, false);
        m_UseText->SetText(UIUtility::StaminaValueToString(int64_t{m_ReorderParam.m_UseNum}, true, false));
    } else {
        have = GameSystem::Inst()->UserDataMng()->GetItemNum(m_ReorderParam.m_ItemID);
        before = UIUtility::ItemHaveNumToString(static_cast<int>(have));
        after = UIUtility::ItemHaveNumToString(static_cast<int>(have - m_ReorderParam.m_UseNum));
        m_UseText->SetText(UIUtility::ItemHaveNumToString(m_ReorderParam.m_UseNum));
        for (const auto& icon : {m_UseItemIcon, m_HaveItemIcon}) {
            if (icon) {
                icon->Apply(m_ReorderParam.m_ItemID);
            }
        }
    }
    // Having 50 and using 20 leaves 30 in the normal colour; having 10 and using 20 gives -10, and
    // the text after is wrapped in red.
    if (have < m_ReorderParam.m_UseNum) {
        after = "<color=red>" + after + "</color>";
    }
    m_HaveValueChange->Apply(before, after, 0);
    for (const auto& icon : {m_UseStaminaIcon, m_HaveStaminaIcon}) {
        if (icon) {
            icon->SetActive(isStamina);
        }
    }
    for (const auto& icon : {m_UseItemIcon, m_HaveItemIcon}) {
        if (icon) {
            icon->GetNode()->SetActive(!isStamina);
        }
    }
}

void ResultItemReward::Update() {
    UIGroup::Update();
    // An item id of -1 stands for stamina, the only cost watched here. Item costs and a disabled
    // panel are not refreshed.
    if (!IsIdle() || !m_ReorderParam.IsInteractable() || m_ReorderParam.m_ItemID != -1) {
        return;
    }
    if (GameSystem::Inst()->UserDataMng()->GetUserData()->Stamina().GetValue() != m_CheckedStamina) {
        UpdateReorderUI();
    }
}

// Passes the full stored gain and not the limited number of the row.
void ResultItemReward::OpenPointEvent() {
    m_PointEventGroup->Open(m_PointEventID, m_PointGain);
}
