#pragma once

/// The handler of one object of the town: what the scene asks of the object that a player touched.
class ITownObjectHandler : public Component {
    COMPONENT(ITownObjectHandler, Component);

public:
    /// The player's record of the object; -1 for an object of no record.
    int64_t GetManageID() const { return m_ManageID; }
    /// The object's master id; -1 for none.
    int GetObjID() const { return m_ObjID; }
    int GetBuildPoint() const { return m_BuildPoint; }
    void SetupIds(int objID, int buildPoint, int64_t manageID) {
        m_ObjID = objID;
        m_BuildPoint = buildPoint;
        m_ManageID = manageID;
    }

protected:
    int m_ObjID = -1;
    int m_BuildPoint = -1;
    int64_t m_ManageID = -1;
};
