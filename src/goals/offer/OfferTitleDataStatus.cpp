/*
 * Shows either a work's point gauge or the state of its current offer, and animates the passage
 * from one record to a newer one. Apply draws a record at once and remembers its points as the
 * start of a later count. ApplyCountup stores the newer record, which is what makes Update run;
 * Update moves the numbers until the time is up and then hands over to Skip, which applies the
 * record and, if the work has left the collecting state, plays the change. A single sound handler
 * is shared by the gauge sound and the change sound, so starting one ends the other.
 */
#include "goals/offer/OfferTitleDataStatus.h"

#include "assets/sound/SoundHandler.h"
#include "assets/sound/SoundIds.h"
#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"

FIELDS(OfferTitleDataStatus, m_MainPointObj, m_RepeatPointObj, m_TotalPointText, m_ShortageText, m_RepeatShortageText,
       m_StateIcon, m_SpriteOccurred, m_SpriteWIP, m_SpriteWIPReach, m_SpriteRepeatWIP, m_StateDescript,
       m_StateChangePointAnim, m_StateChangeStateAnim);
REQUIRED(OfferTitleDataStatus, m_MainPointObj, m_RepeatPointObj, m_TotalPointText, m_ShortageText, m_RepeatShortageText,
         m_StateIcon, m_StateDescript);

namespace {

using OfferDefine::eState;

const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

} // namespace

void OfferTitleDataStatus::Apply(const Ref<OfferTitleData>& data) {
    m_AfterTitleData = nullptr;
    StopSE();
    if (!data) {
        Clear();
        return;
    }
    SetState(data->m_Category, data->m_State);
    SetPoint(data->m_Point, data->m_MaxPoint);
    // Only a work in state Nothing leaves a start for a count: 250 points there give 250, while a
    // work in WIP gives -1 whatever its points.
    m_BeforePoint = data->m_State == eState::Nothing ? data->m_Point : -1;
}

void OfferTitleDataStatus::ApplyCountup(const Ref<OfferTitleData>& after) {
    if (!after) {
        Apply(nullptr);
        return;
    }
    // With no start remembered, a count makes sense only towards a work that is collecting points.
    // The gauge is then put up at 0 first, so a new record with 30 points counts from 0 to 30.
    if (m_BeforePoint < 0) {
        if (after->m_State != eState::Nothing) {
            Apply(after);
            return;
        }
        SetState(after->m_Category, eState::Nothing);
        SetPoint(0, after->m_MaxPoint);
        m_BeforePoint = 0;
    }
    m_CountUpRate = 0;
    // Holding the record marks the count as pending for Update, Skip and IsCountUp; Apply and
    // Clear cancel it by emptying it.
    m_AfterTitleData = after;
    PlaySE(eSoundSeListDB::SYS_EXP_GAUGE);
}

bool OfferTitleDataStatus::IsCountUp() const {
    // The change of state plays after the pending record has been dropped, so the players have to
    // be asked as well. Empty handles count as not playing.
    const auto playing = [](const Handle<AnimUIPlayer>& player) { return player && !player->IsEnd(); };
    if (std::ranges::any_of(m_StateChangePointAnim, playing) || std::ranges::any_of(m_StateChangeStateAnim, playing)) {
        return true;
    }
    return m_AfterTitleData != nullptr;
}

void OfferTitleDataStatus::Skip() {
    // The local reference is needed because Apply empties m_AfterTitleData.
    const Ref<OfferTitleData> target = m_AfterTitleData;
    if (!target) {
        return;
    }
    // Apply goes first: it stops the gauge sound and sets the new icon and text, and would cut off
    // the change sound if it came after. A work still collecting points gets no change animation.
    Apply(target);
    if (target->m_State != eState::Nothing) {
        PlayStateChangeAnim();
    }
}

void OfferTitleDataStatus::Clear() {
    m_MainPointObj->SetActive(false);
    m_RepeatPointObj->SetActive(false);
    ShowState(nullptr, std::nullopt);
    m_CountUpRate = 0;
    m_BeforePoint = -1;
    m_AfterTitleData = nullptr;
    for (const auto* part : {&m_StateChangePointAnim, &m_StateChangeStateAnim}) {
        for (const Handle<AnimUIPlayer>& player : *part) {
            player->Show();
        }
    }
    StopSE();
}

void OfferTitleDataStatus::SetState(OfferDefine::eCategory category, eState state) {
    using enum eText_CommonDB;
    // The category picks which of the two point objects is active; apart from that it matters only
    // for WIP, which has its own sprite and text for repeat offers.
    const bool isRepeat = category == OfferDefine::eCategory::MainRepeat;
    m_MainPointObj->SetActive(!isRepeat);
    m_RepeatPointObj->SetActive(isRepeat);
    switch (state) {
    case eState::WIP_Reach: ShowState(m_SpriteWIPReach, OfferStatusDescript_WIPReach); break;
    case eState::WIP:
        if (isRepeat) {
            ShowState(m_SpriteRepeatWIP, OfferStatusDescript_RepeatWIP);
        } else {
            ShowState(m_SpriteWIP, OfferStatusDescript_WIP);
        }
        break;
    case eState::Occurred: ShowState(m_SpriteOccurred, OfferStatusDescript_Occurred); break;
    // The only state that shows the point part; it returns early to skip the ShowParts(false) that
    // the other states share.
    case eState::Nothing:
        ShowState(nullptr, std::nullopt);
        ShowParts(true);
        return;
    default: ShowState(nullptr, std::nullopt); break;
    }
    ShowParts(false);
}

void OfferTitleDataStatus::SetPoint(int point, int max) {
    using enum eText_CommonDB;
    // Both shortage texts are written whichever object is active, so SetState and SetPoint can be
    // called in either order.
    const std::string shortage = ToText(max - point, "#,0");
    m_TotalPointText->SetText(Db().GetTextCommon(OfferStatusTotalPointValue, ToText(point, "#,0")));
    m_ShortageText->SetText(Db().GetTextCommon(OfferStatusShortagePointValue, shortage));
    m_RepeatShortageText->SetText(Db().GetTextCommon(OfferStatusRepeatShortagePointValue, shortage));
}

void OfferTitleDataStatus::PlayStateChangeAnim() {
    PlaySE(eSoundSeListDB::SYS_LV_UP);
    for (const Handle<AnimUIPlayer>& player : m_StateChangePointAnim) {
        // SetState has just hidden the point players, so they are shown again in order to play
        // out, while the state players are hidden in order to play in.
        player->Show();
        player->PlayOut();
    }
    for (const Handle<AnimUIPlayer>& player : m_StateChangeStateAnim) {
        player->Hide();
        player->PlayIn();
    }
}

void OfferTitleDataStatus::PlaySE(eSoundSeListDB sound) {
    StopSE();
    m_SoundHandler = MakeRef<SoundHandler>();
    GameSystem::Inst()->SoundMng()->PlaySE(sound, m_SoundHandler);
}

void OfferTitleDataStatus::StopSE() {
    // The member is emptied before the sound is stopped, so a repeated call finds nothing to do.
    // The GameSystem check covers teardown, when OnDestroy can run after it has gone.
    const Ref<SoundHandler> sound = std::exchange(m_SoundHandler, {});
    if (sound && GameSystem::Inst()) {
        sound->Stop();
        GameSystem::Inst()->SoundMng()->RemoveHndl(sound);
    }
}

void OfferTitleDataStatus::Update() {
    if (!m_AfterTitleData) {
        return;
    }
    // The elapsed seconds serve directly as the fraction of the way, which holds only while
    // COUNTUP_SEC is 1; another length would need a division below. From 100 to 300 points, 0.25 s
    // shows 150.
    m_CountUpRate += Clamp(Time::Delta(), 0.0f, 1.0f);
    if (m_CountUpRate < COUNTUP_SEC) {
        const float before = static_cast<float>(m_BeforePoint);
        const float after = static_cast<float>(m_AfterTitleData->m_Point);
        SetPoint(TruncToInt(before + (after - before) * m_CountUpRate), m_AfterTitleData->m_MaxPoint);
        return;
    }
    // The last step goes through Skip, so the exact final points come from the record and not from
    // the interpolation.
    Skip();
}

void OfferTitleDataStatus::OnDestroy() {
    StopSE();
}

void OfferTitleDataStatus::ShowState(const Ref<Sprite>& icon, std::optional<eText_CommonDB> description) {
    m_StateIcon->SetSprite(icon);
    // Without a sprite the image is disabled rather than left on with nothing to draw.
    m_StateIcon->SetEnabled(icon != nullptr);
    m_StateDescript->SetText(description ? Db().GetTextCommon(*description) : std::string());
}

void OfferTitleDataStatus::ShowParts(bool pointPart) {
    for (const Handle<AnimUIPlayer>& player : m_StateChangePointAnim) {
        pointPart ? player->Show() : player->Hide();
    }
    for (const Handle<AnimUIPlayer>& player : m_StateChangeStateAnim) {
        pointPart ? player->Hide() : player->Show();
    }
}
