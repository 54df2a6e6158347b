#pragma once

#include "platform/assets/Resources.h"

/// A table of resources (the digits and titles of a pop-up, and the like) that an authored template carries, read by
/// index, with an offset for where the template's user places it.
class TownResourceBind : public Component {
    COMPONENT(TownResourceBind, Component);

public:
    struct Resource {
        RECORD(Resource);
        Ref<Asset> m_Res;
    };

    /// The entry as that kind of asset; none off the table, for an empty entry or for another kind.
    template <class T>
    Ref<T> GetRes(int index) const {
        return HasIndex(m_Table, index) ? AssetAs<T>(m_Table[size_t(index)].m_Res) : Ref<T>();
    }
    int GetResNum() const { return Count(m_Table); }

    std::vector<Resource> m_Table;
    Vector3 m_PosOffset;
};
