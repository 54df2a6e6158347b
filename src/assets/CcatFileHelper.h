#pragma once

#include "platform/scene/Component.h"

/// The motions of a room object's or a building's model.
class CcatFileHelper : public Component {
    COMPONENT(CcatFileHelper, Component);

public:
    struct CabFileState {
        RECORD(CabFileState);

        /// Carries the clips of the motion.
        Handle<Node> m_CabFile;
        /// The motion's id.
        int m_AccessKey = 0;
        std::string m_AnimeName;
    };

    std::vector<CabFileState> m_Table;
};
