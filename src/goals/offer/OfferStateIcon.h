#pragma once

#include "goals/OfferData.h"

class Image;
class Sprite;

/// The mark of an offer's state, in the lists and details of main and sub offers.
class OfferStateIcon : public Component {
    COMPONENT(OfferStateIcon, Component);

public:
    void Apply(OfferDefine::eState state);
    /// Shows nothing until the next Apply.
    void Destroy();

private:
    void OnDestroy() override { Destroy(); }

    Handle<Image> m_Icon;
    Ref<Sprite> m_IconCompleted;
    Ref<Sprite> m_IconWIP_Reach;
    Ref<Sprite> m_IconWIP;
    Ref<Sprite> m_IconOccurred;
    Ref<Sprite> m_IconNothing;
};
