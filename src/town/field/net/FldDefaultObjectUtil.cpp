/*
 * Holds one table for the run with the default object list: DatabaseSetUp starts the load, IsSetUp
 * reports its end, and both IsSetUp and GetDB first test for a missing table.
 */
#include "town/field/net/FldDefaultObjectUtil.h"

#include "town/field/FieldTable.h"

namespace {

using Holder = FieldTable<DefaultObjectListDB>;
PerRun<Ref<Holder>> ms_FldDefaultObjDB;

} // namespace

void FldDefaultObjectUtil::DatabaseSetUp() {
    LoadFieldTable(*ms_FldDefaultObjDB, "Template/FldDB/DefaultObjectList");
}

bool FldDefaultObjectUtil::IsSetUp() {
    return *ms_FldDefaultObjDB && (*ms_FldDefaultObjDB)->IsDone();
}

Ref<DefaultObjectListDB> FldDefaultObjectUtil::GetDB() {
    return *ms_FldDefaultObjDB ? (*ms_FldDefaultObjDB)->GetDatabase() : nullptr;
}

void FldDefaultObjectUtil::DatabaseRelease() {
    ReleaseFieldTable(*ms_FldDefaultObjDB);
}
