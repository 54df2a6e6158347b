/*
 * Starts the sprite loads behind title, banner, quest and shop pictures. Apart from
 * QuestEventTypeIcon, an Apply hands Change the field for the current key, the requested key and a
 * lambda that asks the sprite manager for the picture. The lambdas capture parameters by
 * reference, so they have to run before Apply returns.
 */
#include "ui/widgets/pictures/BannerPictures.h"

#include "assets/sprites/SpriteManager.h"
#include "quest/model/QuestUtility.h"

FIELDS(TitleIcon);
FIELDS(ContentTitleLogo);
FIELDS(MovieBanner);
FIELDS(ADVLibraryIcon);
FIELDS(QuestGroupIcon);
FIELDS(QuestTypeIcon);
FIELDS(QuestPartImage);
FIELDS(ShopItemLabel);
FIELDS(QuestEventTypeIcon);

void TitleIcon::Apply(eTitleType titleType) {
    Change(m_TitleType, titleType, [&] { return Sprites().LoadAsyncTitleIcon(titleType); });
}

void ContentTitleLogo::Apply(eTitleType titleType) {
    Change(m_TitleType, titleType, [&] { return Sprites().LoadAsyncContentTitleLogo(titleType); });
}

void MovieBanner::Apply(int bannerId) {
    Change(m_BannerID, bannerId, [&] { return Sprites().LoadAsyncMovieBanner(bannerId); });
}

void ADVLibraryIcon::Apply(int advLibID) {
    Change(m_AdvLibID, advLibID, [&] { return Sprites().LoadAsyncADVLibraryIcon(advLibID); });
}

void QuestGroupIcon::Apply(int bannerID) {
    Change(m_BannerID, bannerID, [&] { return Sprites().LoadAsyncQuestGroupIcon(bannerID); });
}

void QuestTypeIcon::Apply(int id) {
    Change(m_IconID, id, [&] { return Sprites().LoadAsyncQuestTypeIcon(id); });
}

void QuestPartImage::Apply(int part) {
    Change(m_part, part, [&] { return Sprites().LoadAsyncQuestPartImage(part); });
}

void ShopItemLabel::Apply(int id) {
    Change(m_LabelID, id, [&] { return Sprites().LoadAsyncShopLabel(id); });
}

// No type is remembered here, so applying the same valid type twice calls BeginLoad twice.
void QuestEventTypeIcon::Apply(int eventType) {
    ASyncImage::Apply();
    // -1 is accepted before IsAvailableEventType is asked; another type loads only if that check
    // passes.
    if (eventType == -1 || QuestUtility::IsAvailableEventType(eventType)) {
        BeginLoad(Sprites().LoadAsyncQuestEventTypeIcon(eventType));
    } else {
        Destroy();
    }
}
