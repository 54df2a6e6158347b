#include "platform/scene/Component.h"

/// Holds texts that a scene gives it, and does nothing with them.
class MakeEncrypt : public Component {
    COMPONENT(MakeEncrypt, Component);

    int m_BaseStringNum = 0;
    std::vector<std::string> m_BaseStrings;
};

FIELDS(MakeEncrypt, m_BaseStringNum, m_BaseStrings);
