// The character detail screen's illustration viewer: white fades in and out, the picture sideways on a second tap.

#include "assets/sprites/SpriteHandler.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "growth/CharaDetailUI.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundHandler.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/pictures/CharaPictures.h"

namespace {

using BGLayer = UIBackGroundManager::eBackGroundOrderID;
using OptionalPart::Show;

/// The master rarity of a card with a full illustration.
constexpr eRare RARE_ILLUST = eRare::Star5;

GameSystem& Game() {
    return *GameSystem::Inst();
}

FadeManager& Fader() {
    return *Game().FadeMng();
}

// The position is dropped, so a touch anywhere on the screen counts.
bool IsTouched() {
    Vector2 touch;
    return InputTouch::Inst()->DetectTriggerOfSingleTouch(touch, 0);
}

void RotateBackGround(bool isVertical) {
    // There may be no background on this layer, and then nothing is turned.
    if (const auto bg = Game().BackGroundManager()->GetHandler(BGLayer::OverlayUI1)) {
        bg->RotateVertical(isVertical);
    }
}

} // namespace

bool CharaDetailUI::IsRare() const {
    return CharacterListDB_Ext::GetParam(Game().DbMng()->CharaListDB(), GetDisplayCharacterID()).m_Rare == RARE_ILLUST;
}

float CharaDetailUI::IllustFadeInTime() const {
    return m_IsRareIllust ? ILLUST_VIEW_FADETIME_IN_RARE : ILLUST_VIEW_FADETIME_IN;
}

float CharaDetailUI::IllustFadeOutTime() const {
    return m_IsRareIllust ? ILLUST_VIEW_FADETIME_OUT_RARE : ILLUST_VIEW_FADETIME_OUT;
}

// Opens from Idle alone, so a tap during a switch or an effect is ignored.
void CharaDetailUI::OnClickIllustCallBack() {
    if (m_Step != eStep::Idle || !m_IllustViewGroup || !m_ViewIllust) {
        return;
    }
    ChangeStep(eStep::IllustViewIn);
    OnStartViewIllust();
}

// Turned by 90 degrees, the picture's width lies along the screen's height. On a 1600 by 900
// screen a 1000 by 1500 picture gets width 900 and height 900 * 1500 / 1000 = 1350. One of 1000 by
// 2000 would need 1800 and is held at 1600.
void CharaDetailUI::SizeViewIllust(bool isVertical) {
    const Handle<Node> picture = m_ViewIllust->GetNode();
    const Vector2 screen = GetNode()->LocalRect().Size();
    picture->SetLocalEulerAngles({0, 0, isVertical ? 90.0f : 0.0f});
    if (!isVertical) {
        picture->SetSizeDelta(screen);
        return;
    }
    const Ref<Sprite> sprite = m_ViewIllust->GetSprite();
    // Without a sprite the screen's own proportions stand in, so the division below still has a
    // size.
    const Vector2 size = sprite ? sprite->GetRect().Size() : screen;
    picture->SetSizeDelta({screen.y, std::min(screen.x, screen.y * size.y / size.x)});
}

void CharaDetailUI::EnterIllustViewIn() {
    // Must come before the fade, whose time depends on it.
    m_IsRareIllust = IsRare();
    Fader().FadeOut(Color::White(), IllustFadeOutTime());
}

// Waits for full white and then swaps the menu for the picture, so the change is not seen.
void CharaDetailUI::UpdateIllustViewIn() {
    if (!Fader().IsComplete()) {
        return;
    }
    ChangeStep(eStep::IllustViewLoad);
    Show(m_MenuObject, false);
    Show(m_IllustBG, m_IsRareIllust);
    m_ViewIllust->Apply(GetDisplayCharacterID(), false,
                        m_IsRareIllust ? CharaIllust::eCharaIllustType::Full : CharaIllust::eCharaIllustType::Chara);
    Game().GetLoadingUI()->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
    m_IllustViewGroup->Open();
    SizeViewIllust(false);
}

// The white stays up until the picture is loaded, has failed or has no handler at all; without the
// last two cases the viewer could hang here.
void CharaDetailUI::UpdateIllustViewLoad() {
    // A picture that failed shows the blank one, which counts as loaded.
    if (m_ViewIllust->IsDoneLoad() || !m_ViewIllust->GetSpriteHandler() ||
        m_ViewIllust->GetSpriteHandler()->IsError()) {
        ChangeStep(eStep::IllustView);
        Game().GetLoadingUI()->Close();
        Fader().FadeIn(Color::White(), IllustFadeInTime());
    }
}

void CharaDetailUI::UpdateIllustViewShown() {
    // A tap during the fade is dropped, not kept for later.
    if (IsTouched() && Fader().IsComplete()) {
        ChangeStep(eStep::IllustViewRotateFadeOut);
        Fader().FadeOut(Color::White(), IllustFadeOutTime());
    }
}

void CharaDetailUI::UpdateIllustViewRotateFadeOut() {
    if (Fader().IsComplete()) {
        ChangeStep(eStep::IllustViewRotateFadeIn);
        Fader().FadeIn(Color::White(), IllustFadeInTime());
        // Turned in the same call that starts the fade in, while the white still covers the
        // picture.
        SizeViewIllust(true);
        RotateBackGround(true);
    }
}

void CharaDetailUI::UpdateIllustViewRotateFadeIn() {
    if (Fader().IsComplete()) {
        ChangeStep(eStep::IllustViewVertical);
    }
}

void CharaDetailUI::UpdateIllustViewVertical() {
    // Needs no check of the fader, as the step before has waited for the fade to end.
    if (IsTouched()) {
        ChangeStep(eStep::IllustViewOut);
        Fader().FadeOut(Color::White(), IllustFadeOutTime());
    }
}

// Undoes the viewer behind full white.
void CharaDetailUI::UpdateIllustViewOut() {
    if (!Fader().IsComplete()) {
        return;
    }
    m_IllustViewGroup->Hide();
    RotateBackGround(false);
    OnEndViewIllust();
    m_ViewIllust->Destroy();
    // Set upright again, so the next visit does not begin with a turned picture.
    SizeViewIllust(false);
    Show(m_MenuObject, true);
    Fader().FadeIn(Color::White(), IllustFadeInTime());
    Show(m_IllustBG, false);
    // The screen is Idle while the last fade in is still running.
    ChangeStep(eStep::Idle);
}
