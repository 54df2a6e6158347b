/*
 * Brings the town up step by step on top of the shared runner. SetNextStep adds the module for the
 * first step whose data is missing; Update drives requests and modules, and once no module is left
 * it asks for the following step. IsSetUp turns true at the last one.
 */
#include "town/field/net/TownNetComManager.h"

#include "data/player/UserDataManager.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/field/net/TownSetUpModules.h"

FIELDS(TownNetComManager);

namespace {

PerRun<Handle<TownNetComManager>> s_Inst;

} // namespace

TownNetComManager* TownNetComManager::Inst() {
    return *s_Inst ? &**s_Inst : nullptr;
}

Handle<TownNetComManager> TownNetComManager::SetUpManager(const Handle<Node>& target, bool) {
    const Handle<TownNetComManager> manager = target->AddComponent<TownNetComManager>();
    *s_Inst = manager;
    // Comes before SetNextStep, whose modules bind to the live instance and go into the table that
    // this call sizes.
    manager->AwakeCom();
    manager->SetNextStep(eComStep::ListIn);
    return manager;
}

bool TownNetComManager::IsSetUp() {
    return Inst() && Inst()->m_Step == eComStep::Update;
}

// A step whose data is present falls through to the next within the same call: with all three
// present, ListIn ends at Update and no module is added.
void TownNetComManager::SetNextStep(eComStep fnextup) {
    m_Step = fnextup;
    if (m_Step == eComStep::ListIn) {
        if (!FldComDefaultDB::IsSetUp()) {
            AddModule(MakeRef<FldComDefaultDB>());
            return;
        }
        m_Step = eComStep::DefObjSetUp;
    }
    if (m_Step == eComStep::DefObjSetUp) {
        if (!UserTownObjectData::IsSetUpConnect()) {
            AddModule(MakeRef<TownComObjSetUp>());
            return;
        }
        m_Step = eComStep::DefSetUp;
    }
    if (m_Step == eComStep::DefSetUp) {
        if (!UserDataManager::Current().GetUserTownData()->IsSetUpConnect()) {
            AddModule(MakeRef<TownComSetUp>());
            return;
        }
        m_Step = eComStep::Update;
    }
}

void TownNetComManager::Update() {
    UpCom();
    if (UpModule()) {
        return;
    }
    if (m_Step < eComStep::Update) {
        SetNextStep(static_cast<eComStep>(ToInt(m_Step) + 1));
    }
}

void TownNetComManager::OnDestroy() {
    IFldNetComManager::OnDestroy();
    if (Inst() == this) {
        *s_Inst = {};
    }
}
