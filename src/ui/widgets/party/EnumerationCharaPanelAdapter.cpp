/*
 * Builds the records that connect a slot's template to its core, and passes calls on to that core.
 * A record starts as a copy of the serialized parts, takes the parts set directly on the adapter
 * in their place, and then gets the adapter as its parent. For a list's cell, Setup makes the
 * core, keeps the page, builds the record and hands it to the core, in that order. The forwarding
 * methods do nothing while there is no core.
 */
#include "ui/widgets/party/EnumerationCharaPanelAdapter.h"

#include "ui/widgets/party/EnumerationPanel.h"

FIELDS(EnumerationCharaPanelAdapterBase, m_DataContent, m_CharaInfo, m_Blank, m_EmptyObj, m_FriendObj, m_NpcOnlyObj,
       m_SerializedConstructInstances);
FIELDS(EnumerationCharaPanelAdapter);
FIELDS(EnumerationCharaPanelAdapterConst);
FIELDS(EnumerationCharaPanelScrollItemIconAdapterBase, m_DataContent, m_CharaInfo, m_Blank, m_EmptyObj, m_FriendObj,
       m_SerializedConstructInstances);
FIELDS(EnumerationCharaPanelScrollItemIconAdapter);

namespace {

// An empty source leaves the target alone. If only m_Blank is set on the adapter, the record gets
// that blank and keeps its own m_DataContent.
template <class T>
void Override(Handle<T>& target, const Handle<T>& source) {
    if (source) {
        target = source;
    }
}

} // namespace

EnumerationCharaPanelBase::SharedInstance EnumerationCharaPanelAdapterBase::CollectParts() const {
    EnumerationCharaPanelBase::SharedInstance parts = m_SerializedConstructInstances;
    Override(parts.m_DataContent, m_DataContent);
    Override(parts.m_CharaInfo, m_CharaInfo);
    Override(parts.m_Blank, m_Blank);
    Override(parts.m_EmptyObj, m_EmptyObj);
    Override(parts.m_FriendObj, m_FriendObj);
    Override(parts.m_NpcOnlyObj, m_NpcOnlyObj);
    return parts;
}

Ref<EnumerationCharaPanelStandardSharedInstance> EnumerationCharaPanelAdapter::CreateArgument() {
    const auto argument = MakeRef<EnumerationCharaPanelStandardSharedInstance>();
    // The cast limits the assignment to the shared parts, as CollectParts returns only the base
    // record. The parent is set separately, and the member stays empty until the first Apply.
    static_cast<EnumerationCharaPanelBase::SharedInstance&>(*argument) = CollectParts();
    argument->parent = this;
    return argument;
}

Ref<EnumerationCharaPanelStandardSharedInstance>
EnumerationCharaPanelAdapterConst::CreateArgument(const Ref<EquipWeaponPartyMemberController>& member) {
    const auto argument = MakeRef<EnumerationCharaPanelStandardSharedInstance>();
    static_cast<EnumerationCharaPanelBase::SharedInstance&>(*argument) = CollectParts();
    argument->parent = this;
    // The core's Apply without arguments reads the member from the record, so it has to be there
    // before the slot is applied.
    argument->partyMemberController = member;
    return argument;
}

void EnumerationCharaPanelAdapter::Apply(const Ref<EquipWeaponPartyMemberController>& member) {
    if (m_Core) {
        m_Core->Apply(member);
    }
}

void EnumerationCharaPanelScrollItemIconAdapterBase::Setup(const Handle<EnumerationPanelScrollItemIconBase>& page) {
    // Each call makes a new core, which starts in Edit mode unless an overridden CreateCore sets
    // another. SetMode therefore has to follow Setup, not precede it.
    m_Core = CreateCore();
    // Kept before CreateArgument, which is virtual, so an override can already use the page.
    m_Parent = page;
    m_SharedInstance = CreateArgument();
    m_Core->Setup(m_SharedInstance);
}

Ref<EnumerationCharaPanelScrollItemIconSharedInstance>
EnumerationCharaPanelScrollItemIconAdapterBase::CreateArgument() {
    const auto argument = MakeRef<EnumerationCharaPanelScrollItemIconSharedInstance>();
    EnumerationCharaPanelBase::SharedInstance& parts = *argument;
    // This adapter has no m_NpcOnlyObj field, so that part can come only from the serialized
    // record; when it is empty, the core skips it.
    parts = m_SerializedConstructInstances;
    Override(parts.m_DataContent, m_DataContent);
    Override(parts.m_CharaInfo, m_CharaInfo);
    Override(parts.m_Blank, m_Blank);
    Override(parts.m_EmptyObj, m_EmptyObj);
    Override(parts.m_FriendObj, m_FriendObj);
    argument->parent = this;
    return argument;
}

void EnumerationCharaPanelScrollItemIconAdapterBase::Destroy() {
    if (m_Core) {
        m_Core->Destroy();
    }
}

void EnumerationCharaPanelScrollItemIconAdapterBase::SetMode(EnumerationCharaPanelBase::eMode mode) {
    if (m_Core) {
        m_Core->SetMode(mode);
    }
}

void EnumerationCharaPanelScrollItemIconAdapterBase::Apply(const Ref<EquipWeaponPartyMemberController>& member) {
    if (m_Core) {
        m_Core->ApplyProcess(member);
    }
}

void EnumerationCharaPanelScrollItemIconAdapterBase::ApplyGachaDetailDropListCharacter(
    const Ref<GachaDetailDropListItemDataController>& row) {
    if (m_Core) {
        m_Core->ApplyGachaDetailDropListCharacter(row);
    }
}
