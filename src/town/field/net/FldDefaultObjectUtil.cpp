#include "town/field/net/FldDefaultObjectUtil.h"

#include "town/field/FieldTable.h"

namespace {

using Holder = FieldTable<DefaultObjectListDB>;
PerRun<Ref<Holder>> s_DefaultObjDB;

} // namespace

void FldDefaultObjectUtil::DatabaseSetUp() {
    LoadFieldTable(*s_DefaultObjDB, "Template/FldDB/DefaultObjectList");
}

bool FldDefaultObjectUtil::IsSetUp() {
    return *s_DefaultObjDB && (*s_DefaultObjDB)->IsDone();
}

Ref<DefaultObjectListDB> FldDefaultObjectUtil::GetDB() {
    return *s_DefaultObjDB ? (*s_DefaultObjDB)->GetDatabase() : nullptr;
}

void FldDefaultObjectUtil::DatabaseRelease() {
    ReleaseFieldTable(*s_DefaultObjDB);
}
