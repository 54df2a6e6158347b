/*
 * Picks the banner entries that apply at set-up, then turns through them frame by frame. SetUp
 * filters the loader's list, has one of the two builders fill the entries and chooses the mode by
 * their number; no entry is put up until SetDonePrepare(true). UpdateBanner then drives the
 * animation and has ShowNext put up the entry at m_Index, which moves on by one each time. Quest
 * pictures come ready from the loader, while pick-up icons load asynchronously and are put on the
 * picture by UpdateBanner once they arrive.
 */
#include "town/home/TownEventBanner.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "gacha/GachaUtility.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"

FIELDS(TownEventBanner, m_Image, m_Anim, m_EndTimeAtText, m_CategoryString, m_StaminaReductionBannerSprite,
       m_PickUpCharaObj, m_FreeGachaObj);
REQUIRED(TownEventBanner, m_Image, m_Anim);
ENUM(TownEventBanner::eMode, None, Shake, ScaleUpDown);

void TownEventBanner::SetUp() {
    const GameSystem& game = *GameSystem::Inst();
    const bool quest = IsQuestBanner();
    const bool extra = quest ? game.QuestMng()->CheckExistStaminaReduction() : GachaUtility::IsExistFreeDraw();
    m_IsDonePrepare = false;
    m_Mode = eMode::None;
    m_SetUpShake = false;
    m_EventBannerData.clear();
    const DateTime now = game.ServerTime();
    for (const auto& entry : game.EventBannerLoad()->GetList()) {
        // Both limits are inclusive: an entry is still taken at exactly m_EndAt.
        if (entry.m_StartAt <= now && now <= entry.m_EndAt && entry.m_Category == m_CategoryString) {
            m_EventBannerData.push_back(entry);
        }
    }
    m_QuestBannerUIDataList.clear();
    m_GachaBannerUIData.clear();
    if (m_EventBannerData.empty() && !extra) {
        GetNode()->SetActive(false);
        return;
    }
    m_Index = 0;
    const size_t count = quest ? (BuildQuestList(extra), m_QuestBannerUIDataList.size())
                               : (BuildGachaList(extra), m_GachaBannerUIData.size());
    if (count == 0) {
        // Running gacha banners that name no pick-up character.
        GetNode()->SetActive(false);
        return;
    }
    // A single entry has nothing to turn to, so it plays in once and stays; two or more rotate.
    m_Mode = count == 1 ? eMode::Shake : eMode::ScaleUpDown;
}

void TownEventBanner::BuildQuestList(bool staminaReduction) {
    using enum QuestBannerUIData::eBannerType;
    for (const auto& entry : m_EventBannerData) {
        m_QuestBannerUIDataList.emplace_back(Event, entry.m_ID, entry.m_ImgID, entry.m_OffsetX, entry.m_OffsetY);
    }
    if (staminaReduction) {
        m_QuestBannerUIDataList.emplace_back(StaminaReduction, -1, "", 0.f, 0.f);
    }
    // Set before the first picture is shown, so that GetEventID already answers. The list has a
    // front here because SetUp gets this far only with a running entry or the stamina reduction.
    m_EventID = m_QuestBannerUIDataList.front().m_ID;
}

void TownEventBanner::BuildGachaList(bool freeDraw) {
    using enum GachaBannerUIData::eBannerType;
    // A free draw displaces the pick-up characters, so the list has one entry and the mode becomes
    // Shake.
    if (freeDraw) {
        m_GachaBannerUIData.emplace_back(Free, -1, 0.f, 0.f, DateTime(), DateTime());
        return;
    }
    // Entries are per character, not per banner: banners with 2 and 1 characters give 3 entries.
    for (const auto& entry : m_EventBannerData) {
        for (const int charaID : entry.m_PickupCharacterIds) {
            m_GachaBannerUIData.emplace_back(PickUp, charaID, entry.m_OffsetX, entry.m_OffsetY, entry.m_EndAt,
                                             entry.m_DispEndAt);
        }
    }
}

bool TownEventBanner::IsAvailable() const {
    return m_Handle && m_Handle->IsAvailable();
}

void TownEventBanner::UpdateBanner() {
    // The exchange marks the start as done while reading the mark. It stands last so that the mark
    // is not spent before the pictures are ready, and the block runs once for each SetUp.
    if (m_IsDonePrepare && m_Mode == eMode::Shake && !std::exchange(m_SetUpShake, true)) {
        m_Anim->PlayIn();
        ShowNext();
        GetNode()->SetLocalScale({1, 1, 1});
    }
    if (m_IsDonePrepare && m_Mode == eMode::ScaleUpDown && m_Anim->IsEnd()) {
        // The span counts down only while the animation is at rest. After SPAN seconds in WAIT the
        // banner plays out and the span is left at 0, so the first frame after the out-animation
        // takes the other branch without a further wait, shows the next entry and refills the
        // span.
        m_Span -= Time::Delta();
        if (m_Span <= 0) {
            if (m_Anim->State() == AnimUIPlayer::STATE_WAIT) {
                m_Span = 0;
                m_Anim->PlayOut();
            } else {
                m_Span = SPAN;
                ShowNext();
                m_Anim->PlayIn();
            }
        }
    }
    // Independent of the mode, since an icon can arrive in the middle of an animation; the flag
    // limits the assignment to once per icon.
    if (!IsQuestBanner() && IsAvailable() && m_Handle->Obj() && !m_HandleUpdateFlag) {
        m_Image->SetSprite(m_Handle->Obj());
        m_HandleUpdateFlag = true;
    }
}

void TownEventBanner::ShowNext() {
    if (!m_IsDonePrepare) {
        return;
    }
    if (IsQuestBanner()) {
        EventBannerImageChange();
    } else {
        PickUpCharaImageChange();
    }
}

void TownEventBanner::EventBannerImageChange() {
    GetNode()->SetActive(true);
    // The index wraps when it is used: with 3 entries it runs 0, 1, 2, and the 3 left behind
    // becomes 0 here.
    if (m_Index >= int(m_QuestBannerUIDataList.size())) {
        m_Index = 0;
    }
    const QuestBannerUIData& entry = m_QuestBannerUIDataList[size_t(m_Index)];
    m_Image->SetSprite(nullptr);
    PlaceAt(entry.m_OffsetX, entry.m_OffsetY);
    m_Image->SetSprite(entry.m_BannerType == QuestBannerUIData::eBannerType::StaminaReduction
                           ? m_StaminaReductionBannerSprite
                           : GameSystem::Inst()->EventBannerLoad()->GetSprite(entry.m_ImgID));
    m_Image->SetColor(Color::White());
    m_EventID = entry.m_ID;
    ++m_Index;
}

void TownEventBanner::PickUpCharaImageChange() {
    GetNode()->SetActive(true);
    if (m_Index >= int(m_GachaBannerUIData.size())) {
        m_Index = 0;
    }
    const GachaBannerUIData& entry = m_GachaBannerUIData[size_t(m_Index)];
    PlaceAt(entry.m_OffsetX, entry.m_OffsetY);
    const bool free = entry.m_BannerType == GachaBannerUIData::eBannerType::Free;
    if (m_FreeGachaObj) {
        m_FreeGachaObj->SetActive(free);
    }
    if (m_PickUpCharaObj) {
        m_PickUpCharaObj->SetActive(!free);
    }
    if (!free) {
        // The icon shown before is given back as the next one is asked for, so that the rotation holds one at most.
        ReleaseIcon();
        m_Handle = GameSystem::Inst()->SpriteMng()->LoadAsyncCharaIcon(entry.m_ID);
        if (m_EndTimeAtText) {
            m_EndTimeAtText->SetText(Format("{0:MM/dd HH:mm}", entry.m_DispEndAt));
        }
    }
    // Cleared only now, because ReleaseIcon needs the old value to know whether the former icon
    // was on the picture.
    m_HandleUpdateFlag = false;
    ++m_Index;
}

void TownEventBanner::PlaceAt(float offsetX, float offsetY) {
    // The offsets move the banner from its place in the layout, so they are taken from the layout's anchors rather
    // than from the parent's origin, which a rectangle of the layout does not sit on.
    GetNode()->SetAnchoredPosition({offsetX, offsetY});
}

void TownEventBanner::ReleaseIcon() {
    if (m_Handle) {
        // The picture lets go of the sprite before it is unloaded. An icon that was never put on
        // leaves the picture as it is.
        if (m_Image && m_HandleUpdateFlag) {
            m_Image->SetSprite(nullptr);
        }
        GameSystem::Inst()->SpriteMng()->Unload(std::exchange(m_Handle, nullptr));
    }
}

void TownEventBanner::OnDestroy() {
    // Without a game system there is no sprite manager to give the icon back to.
    if (GameSystem::Inst()) {
        ReleaseIcon();
    }
}
