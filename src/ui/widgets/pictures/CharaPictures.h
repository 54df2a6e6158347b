#pragma once

// The CharaPictures family: CharaPicture, CharaIcon, CharaIllust, BustImage and OrderIcon.

#include "ui/widgets/ASyncImage.h"

// With `enableViewChange`, an owned card shows the look that the player has chosen for it.

/// Without a stand-in image, it shows the blank picture when its file fails to load.
class CharaPicture : public ASyncImage {
    COMPONENT(CharaPicture, ASyncImage);

public:
    void ApplyLoadedSprite() override;
    void Destroy() override { Forget(m_CharaID); }

protected:
    /// The id of the picture to show for a card.
    int SwitchLook(int charaID, bool enableViewChange);

    int m_CharaID = -1;
};

class CharaIcon : public CharaPicture {
    COMPONENT(CharaIcon, CharaPicture);

public:
    void Apply(int charaID);
};

class CharaIllust : public CharaPicture {
    COMPONENT(CharaIllust, CharaPicture);

public:
    /// Only a five-star card has a Full picture; the others show Chara.
    enum class eCharaIllustType { Chara, Full, Bust, Edit, Card };

    void Apply(int charaID, bool enableViewChange, eCharaIllustType type);
    void Destroy() override;

private:
    static Ref<SpriteHandler> Load(int charaID, eCharaIllustType type);
};

class BustImage : public CharaPicture {
    COMPONENT(BustImage, CharaPicture);

public:
    enum class eBustImageType { Chara, Full };

    void Apply(int charaID, bool enableViewChange, eBustImageType bustImageType);
    void ApplyLoadedSprite() override;
};

/// A battler in the turn order.
class OrderIcon : public ASyncImage {
    COMPONENT(OrderIcon, ASyncImage);

public:
    enum class eType { PL, EN };

    void ApplyPL(int charaID) { Apply(eType::PL, charaID); }
    void ApplyEN(int resourceID) { Apply(eType::EN, resourceID); }
    void Destroy() override;

private:
    void Apply(eType type, int id);

    eType m_Type = eType::PL;
    int m_ID = -1;
};
