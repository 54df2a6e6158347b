/*
 * Loads and shows character pictures, from icons and illustrations to busts and turn-order icons.
 * CharaIllust and BustImage first let SwitchLook turn the card id into the id to show, then give
 * that id to Change with a lambda that starts the load. ApplyLoadedSprite later puts the sprite on
 * the image, or deals with a dummy sprite in its place.
 */
#include "ui/widgets/pictures/CharaPictures.h"

#include "assets/sprites/SpriteManager.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/ui/Image.h"
#include "ui/framework/UIUtility.h"

FIELDS(CharaPicture);
FIELDS(CharaIcon);
FIELDS(CharaIllust);
FIELDS(BustImage);
FIELDS(OrderIcon);
ENUM(CharaIllust::eCharaIllustType, Chara, Full, Bust, Edit, Card);
ENUM(BustImage::eBustImageType, Chara, Full);

void CharaPicture::ApplyLoadedSprite() {
    // With m_NoImage set, exactly one of the two images is on. Without it, showsStandIn stays
    // false and the dummy sprite itself is shown.
    const bool showsStandIn = m_NoImage && m_SpriteHandler->IsDummySprite();
    GetImage()->SetSprite(m_SpriteHandler->Obj());
    GetImage()->SetEnabled(!showsStandIn);
    if (m_NoImage) {
        m_NoImage->SetEnabled(showsStandIn);
    }
}

// Change is given the id returned here, not the card's. If card 10 has look 12 chosen, asking for
// 10 while 12 is on show clears the picture and returns 12.
int CharaPicture::SwitchLook(int charaID, bool enableViewChange) {
    if (charaID == m_CharaID || !enableViewChange) {
        return charaID;
    }
    // Loaded anew, even when that look is the one on show.
    Destroy();
    return UIUtility::GetViewCharaID(charaID);
}

void CharaIcon::Apply(int charaID) {
    Change(m_CharaID, charaID, [&] { return Sprites().LoadAsyncCharaIcon(charaID); });
}

void CharaIllust::Apply(int charaID, bool enableViewChange, eCharaIllustType type) {
    const int viewID = SwitchLook(charaID, enableViewChange);
    Change(m_CharaID, viewID, [&] { return Load(viewID, type); });
}

Ref<SpriteHandler> CharaIllust::Load(int charaID, eCharaIllustType type) {
    switch (type) {
    case eCharaIllustType::Full:
        if (CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID).m_Rare == eRare::Star5) {
            return Sprites().LoadAsyncCharaIllustFull(charaID);
        }
        [[fallthrough]];
    case eCharaIllustType::Chara: return Sprites().LoadAsyncCharaIllustChara(charaID);
    case eCharaIllustType::Bust: return Sprites().LoadAsyncCharaIllustBust(charaID);
    case eCharaIllustType::Edit: return Sprites().LoadAsyncCharaIllustEdit(charaID);
    case eCharaIllustType::Card: return Sprites().LoadAsyncCharaCard(charaID);
    }
    return {};
}

void CharaIllust::Destroy() {
    Super::Destroy();
    if (m_NoImage) {
        m_NoImage->SetEnabled(false);
    }
}

void BustImage::Apply(int charaID, bool enableViewChange, eBustImageType bustImageType) {
    const int viewID = SwitchLook(charaID, enableViewChange);
    // The return type is spelled out because the empty braces at the end give the compiler nothing
    // to deduce it from.
    Change(m_CharaID, viewID, [&]() -> Ref<SpriteHandler> {
        switch (bustImageType) {
        case eBustImageType::Chara: return Sprites().LoadAsyncBust(viewID);
        case eBustImageType::Full: return Sprites().LoadAsyncBustFull(viewID);
        }
        return {};
    });
}

void BustImage::ApplyLoadedSprite() {
    // A bust that failed to load leaves its image bare and off, and its no-image picture as it was.
    const bool isMissing = m_SpriteHandler->IsDummySprite();
    GetImage()->SetSprite(isMissing ? Ref<Sprite>{} : m_SpriteHandler->Obj());
    GetImage()->SetEnabled(!isMissing);
}

void OrderIcon::Apply(eType type, int id) {
    // The same id means a different picture for each type: going from PL 5 to EN 5, Change would
    // see 5 both times, so the old picture is cleared first.
    if (type != m_Type) {
        Destroy();
    }
    Change(m_ID, id,
           [&] { return type == eType::PL ? Sprites().LoadAsyncPLOrderIcon(id) : Sprites().LoadAsyncENOrderIcon(id); });
    // Written last because Destroy resets it to PL.
    m_Type = type;
}

void OrderIcon::Destroy() {
    Forget(m_ID);
    m_Type = eType::PL;
}
