/*
 * Declares image widgets that show one picture, chosen by an id or a title type. Apart from
 * QuestEventTypeIcon, a widget keeps the key of its picture in one field, which Apply passes to
 * Change and Destroy passes to Forget. Destroy is virtual, so a clear through an ASyncImage handle
 * reaches that key as well.
 */
#pragma once

// The BannerPictures family: TitleIcon, ContentTitleLogo, MovieBanner, ADVLibraryIcon, QuestGroupIcon, QuestTypeIcon,
// QuestPartImage, ShopItemLabel and QuestEventTypeIcon.

#include "character/CharacterEnums.h"
#include "ui/widgets/ASyncImage.h"

// The pictures of works, stories, quests and shops.

class TitleIcon : public ASyncImage {
    COMPONENT(TitleIcon, ASyncImage);

public:
    void Apply(eTitleType titleType);
    void Destroy() override { Forget(m_TitleType); }

private:
    // Starts as None, so a fresh widget has no title to compare with a real one.
    eTitleType m_TitleType = eTitleType::None;
};

class ContentTitleLogo : public ASyncImage {
    COMPONENT(ContentTitleLogo, ASyncImage);

public:
    void Apply(eTitleType titleType);
    void Destroy() override { Forget(m_TitleType); }

private:
    eTitleType m_TitleType = eTitleType::None;
};

class MovieBanner : public ASyncImage {
    COMPONENT(MovieBanner, ASyncImage);

public:
    void Apply(int bannerId);
    void Destroy() override { Forget(m_BannerID); }

private:
    // Starts at -1 for no banner: a first Apply(7) gives Change -1 as the current id and 7 as the
    // wanted one.
    int m_BannerID = -1;
};

class ADVLibraryIcon : public ASyncImage {
    COMPONENT(ADVLibraryIcon, ASyncImage);

public:
    void Apply(int advLibID);
    void Destroy() override { Forget(m_AdvLibID); }

private:
    int m_AdvLibID = -1;
};

class QuestGroupIcon : public ASyncImage {
    COMPONENT(QuestGroupIcon, ASyncImage);

public:
    void Apply(int bannerID);
    void Destroy() override { Forget(m_BannerID); }

private:
    int m_BannerID = -1;
};

class QuestTypeIcon : public ASyncImage {
    COMPONENT(QuestTypeIcon, ASyncImage);

public:
    void Apply(int id);
    void Destroy() override { Forget(m_IconID); }

private:
    int m_IconID = -1;
};

class QuestPartImage : public ASyncImage {
    COMPONENT(QuestPartImage, ASyncImage);

public:
    void Apply(int part);
    void Destroy() override { Forget(m_part); }

private:
    int m_part = -1;
};

class ShopItemLabel : public ASyncImage {
    COMPONENT(ShopItemLabel, ASyncImage);

public:
    void Apply(int id);
    void Destroy() override { Forget(m_LabelID); }

private:
    int m_LabelID = -1;
};

class QuestEventTypeIcon : public ASyncImage {
    // Has no key field and no Destroy of its own, so clearing goes straight to the base class.
    COMPONENT(QuestEventTypeIcon, ASyncImage);

public:
    /// Here -1 is the icon of ordinary chapters; any other negative type clears the picture.
    void Apply(int eventType);
};
