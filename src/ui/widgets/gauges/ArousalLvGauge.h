#pragma once

#include "character/CharacterEnums.h"

class Image;
class Text;

/// The duplicates that a card still needs for its next arousal level.
class ArousalLvGauge : public Component {
    COMPONENT(ArousalLvGauge, Component);

public:
    /// A level without a row changes nothing.
    void Apply(eRare rare, int arousalLv, int duplicatedCount);

private:
    Handle<Image> m_Gauge;
    Handle<Text> m_TextValue;
};
