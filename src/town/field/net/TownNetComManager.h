#pragma once

#include "town/field/net/IFldNetComManager.h"

/// The town's runner. It also sets the town up: the default object list, the facilities, then the town's grid, each
/// step run by a module unless what it fetches is on the device already.
class TownNetComManager : public IFldNetComManager {
    COMPONENT(TownNetComManager, IFldNetComManager);

public:
    enum class eComStep { ListIn, DefObjSetUp, DefSetUp, Update };

    /// Null while no town runner lives.
    static TownNetComManager* Inst();
    /// `resetnet` is not read: each step tests its own data.
    static Handle<TownNetComManager> SetUpManager(const Handle<Node>& target, bool resetnet);
    /// The town may be built.
    static bool IsSetUp();

    /// From `fnextup` on, the first step whose data is missing; Update adds nothing.
    void SetNextStep(eComStep fnextup);
    eComStep Step() const { return m_Step; }

private:
    void Update() override;
    void OnDestroy() override;

    eComStep m_Step = eComStep::ListIn;
};
