/*
 * Turns the named nodes of the loaded field model into the points where the town can build.
 * MakeBuildPoint walks the model and sorts the nodes into groups and menu points held in
 * m_BuildKey. PrepareMain then gives each group that has an Area node a free area handler and a
 * hit table, and puts the menu points into the build tree. Area points join the tree separately,
 * when their handler calls CallBackFreeArea. m_BuildKey stays filled afterwards because OpenArea
 * reads it to show areas as the town's level rises.
 */
#include "town/handlers/TownObjHandleField.h"

#include "town/handlers/TownObjHandleArea.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuilder.h"

FIELDS(TownObjHandleField);

// If a group holds several Area keys, the first one the walk met is used. The pointer leads into
// m_Node, so it is good only while that list is unchanged.
const TownObjHandleField::CFieldBuildUpKey* TownObjHandleField::CFieldBuildGroup::GetRootNode() const {
    for (const CFieldBuildUpKey& key : m_Node) {
        if (key.m_Type == eTownOption::Area) {
            return &key;
        }
    }
    return nullptr;
}

// A plot node and its touch model are separate nodes that share an access key, and the walk may
// meet either first. Whichever comes first makes the entry and the other completes it: a Buf node
// with key 3 adds an entry without a model, and a HitBuf node with key 3 then fills in model and
// type. A second plot node with the same key replaces the first.
void TownObjHandleField::CFieldBuildGroup::CheckLinkHitNode(const Handle<Node>& node, int key) {
    for (CFieldBuildHitKey& hit : m_Hit) {
        if (hit.m_AccessKey == key) {
            hit.m_Node = node;
            return;
        }
    }
    m_Hit.push_back({node, {}, eTownOption::Non, key});
}

// The type is taken from the model's side only, so an entry that never gets a model keeps Non.
void TownObjHandleField::CFieldBuildGroup::CheckLinkHitModel(const Handle<Node>& node, eTownOption type, int key) {
    for (CFieldBuildHitKey& hit : m_Hit) {
        if (hit.m_AccessKey == key) {
            hit.m_Model = node;
            hit.m_Type = type;
            return;
        }
    }
    m_Hit.push_back({{}, node, type, key});
}

// Locators are not paired or checked for duplicates, so two with the same key both stay.
void TownObjHandleField::CFieldBuildGroup::EntryLocaterNode(const Handle<Node>& node, eTownOption type, int key) {
    m_Loc.push_back({node, type, key});
}

// Finds the group or makes it on first use, so the walk can meet a group's nodes in any order.
// Making a group may move the others in memory, so the reference must be used at once and not
// kept.
TownObjHandleField::CFieldBuildGroup& TownObjHandleField::CFieldPointSetUp::Group(int group) {
    for (CFieldBuildGroup& each : m_BuildNode) {
        if (each.m_GroupNo == group) {
            return each;
        }
    }
    CFieldBuildGroup& made = m_BuildNode.emplace_back();
    made.m_GroupNo = group;
    return made;
}

void TownObjHandleField::CFieldPointSetUp::AddBuildPoint(CFieldBuildUpKey key, int group) {
    Group(group).m_Node.push_back(std::move(key));
}

void TownObjHandleField::CFieldPointSetUp::AddHitNode(const Handle<Node>& node, int group, int key) {
    Group(group).CheckLinkHitNode(node, key);
}

void TownObjHandleField::CFieldPointSetUp::AddHitModel(const Handle<Node>& node, eTownOption type, int group, int key) {
    Group(group).CheckLinkHitModel(node, type, key);
}

void TownObjHandleField::CFieldPointSetUp::AddGroupEffectPoint(const Handle<Node>& node, eTownOption type, int group,
                                                               int key) {
    Group(group).EntryLocaterNode(node, type, key);
}

void TownObjHandleField::CFieldPointSetUp::AddEffectPoint(const Handle<Node>& node, eTownOption type, int group,
                                                          int key) {
    (void)group;
    // Kept outside the groups, which is why the group number is dropped.
    m_LocNode.push_back({node, type, key});
}

// Empties the lists but leaves the object usable: the counts become 0, and a later OpenArea finds
// nothing to do.
void TownObjHandleField::CFieldPointSetUp::Release() {
    m_BuildNode.clear();
    m_MenuNode.clear();
    m_LocNode.clear();
}

// Visits the node itself and then its children, with one less depth at each level. A depth of 6
// reaches the sixth level below the start; the call for the seventh gets -1 and returns.
void TownObjHandleField::MakeBuildPoint(const Handle<Node>& node, CFieldPointSetUp& setup, int depth) {
    if (depth < 0) {
        return;
    }
    // A negative index means the table does not know the name. Such a node is passed over, but its
    // children are still searched.
    if (const int index = TownBuildPointUtil::SearchBuildPointDB(node->Name()); index >= 0) {
        TownBuildPointDB_Param row;
        TownBuildPointUtil::GetBuildPointDB(row, index);
        const auto type = static_cast<eTownOption>(row.m_AttachType);
        // Adds the package component only when a case below calls it, so plot, model and locator
        // nodes get none. The table's layer is spread by 10: layer 3 becomes 30.
        const auto makePackage = [&](int pointIndex) {
            const Handle<TownBuildPakage> package = node->AddComponent<TownBuildPakage>();
            package->m_Index = pointIndex;
            package->m_Layer = row.m_Layer * 10;
            TownBuildPointUtil::RepointBuildKey(row, node);
            return package;
        };
        switch (type) {
        // These points have no access key in their index; it is 0 for each of them.
        case eTownOption::Non: setup.AddMenuPoint({node, makePackage(0), 0, type, row.m_WakeUpKey}); break;
        case eTownOption::System:
            setup.AddMenuPoint(
                {node, makePackage(TownUtility::MakeMenuPointID(row.m_AccessKey)), 0, type, row.m_WakeUpKey});
            break;
        case eTownOption::Area:
            // The index built here later becomes the point's access ID in the build tree.
            setup.AddBuildPoint(
                {node, makePackage(TownUtility::MakeBuildAreaID(row.m_AccessKey, 0)), 0, type, row.m_WakeUpKey},
                row.m_Group);
            break;
        case eTownOption::Buf:
        // Plot nodes are only noted in their group; PrepareMain hands them to the hit table of the
        // group's Area node.
        case eTownOption::Content: setup.AddHitNode(node, row.m_Group, row.m_AccessKey); break;
        case eTownOption::HitContent:
        case eTownOption::HitBuf:
            LinkHitMesh(node);
            setup.AddHitModel(node, type, row.m_Group, row.m_AccessKey);
            break;
        case eTownOption::Point: setup.AddGroupEffectPoint(node, type, row.m_Group, row.m_AccessKey); break;
        // Other types add nothing, though the walk still goes on to the node's children.
        default: break;
        }
    }
    for (const Handle<Node>& child : node->Children()) {
        MakeBuildPoint(child, setup, depth - 1);
    }
}

// Nothing is collected until the base class reports the model ready, because the nodes to search
// come with it.
bool TownObjHandleField::PrepareMain() {
    if (!TownObjModelHandle::PrepareMain()) {
        return false;
    }
    m_BuildKey = std::make_unique<CFieldPointSetUp>();
    MakeBuildPoint(Handle<Node>(GetNode()), *m_BuildKey, 6);
    // Read once, so all groups are judged against the same level.
    const int level = TownBuilder::GetSceneLevel();
    for (int i = 0; i < m_BuildKey->GetBuildNum(); ++i) {
        const CFieldBuildGroup& group = m_BuildKey->GetBuildPoint(i);
        const CFieldBuildUpKey* root = group.GetRootNode();
        if (!root || !root->m_Pakage) {
            // A group of the field model without its Area node has nowhere to stand: it is left out.
            Log::Warning("The town's field has build group {} without an area node", group.m_GroupNo);
            continue;
        }
        const Handle<TownBuildPakage> package = root->m_Pakage;
        const auto free = CreateHandler(root->m_Object, eResCategory::AreaFree, m_Builder).As<TownObjHandleFree>();
        // The free area starts with manage ID -1, as no building stands there yet, and takes index
        // and layer from the package made during the walk.
        free->SetupHandle(0, package->m_Index, -1, package->m_Layer, m_TimeKey, true);
        // Set before Prepare, so the callback is in place whenever the handler becomes ready.
        free->SetBuildUpCallBack(Bind(this, &TownObjHandleField::CallBackFreeArea), package);
        free->Prepare();
        package->SetLinkHandle(free);
        // An area with wake-up key 5 is hidden at level 4 and shown at level 5. A hidden one still
        // gets its handler and hit table, so OpenArea only has to switch the node on.
        if (level < root->m_WakeUpKey) {
            root->m_Object->SetActive(false);
        }
        const Handle<TownHitNodeState> hits = root->m_Object->AddComponent<TownHitNodeState>();
        // The table is sized from the group's hit entries before they are added. An entry may lack
        // its model or its plot node if the field has only one of the pair.
        hits->CreateHitTable(Count(group.m_Hit));
        for (const CFieldBuildHitKey& hit : group.m_Hit) {
            hits->AddHitNode(hit.m_Model, hit.m_Node, hit.m_Type, hit.m_AccessKey);
        }
        for (const CFieldLocatorKey& loc : group.m_Loc) {
            hits->AddLocNode(loc.m_Trs, loc.m_Type, loc.m_AccessKey);
        }
    }
    TownBuildTree* tree = m_Builder ? m_Builder->GetBuildTree() : nullptr;
    // Menu points have no handler to wait for, so they enter the tree right here. Without a
    // builder the tree is null and the loop does not run.
    for (int i = 0; tree && i < m_BuildKey->GetMenuNum(); ++i) {
        const CFieldBuildUpKey& key = m_BuildKey->GetMenuPoint(i);
        const auto node = MakeRef<TownBuildLinkPoint>(eBuildPointCategory::Menu);
        node->m_Object = key.m_Object;
        node->m_Pakage = key.m_Pakage;
        node->m_AccessID = key.m_Pakage->m_Index;
        tree->AddBuildPoint(node);
    }
    m_State = eState::Main;
    return true;
}

// An update either prepares or runs actions, never both, so queued actions wait until preparation
// is over.
void TownObjHandleField::Update() {
    if (m_IsPreparing) {
        PrepareMain();
    } else {
        m_Action->PakageUpdate();
    }
}

// Makes the tree entry for an area, as PrepareMain does for a menu point, but with the Area
// category and the package handed back by the free area's handler. Without a tree or package no
// point is added.
void TownObjHandleField::CallBackFreeArea(Handle<TownBuildPakage> package) {
    TownBuildTree* tree = m_Builder ? m_Builder->GetBuildTree() : nullptr;
    if (!tree || !package) {
        return;
    }
    const auto node = MakeRef<TownBuildLinkPoint>(eBuildPointCategory::Area);
    node->m_Object = Handle<Node>(package->GetNode());
    node->m_Pakage = package;
    node->m_AccessID = package->m_Index;
    tree->AddBuildPoint(node);
}

// Uses the reverse of the test in PrepareMain and only ever switches areas on, so a lower level
// does not hide one again. Calling it before the field is prepared does nothing, and calling it
// repeatedly is harmless.
void TownObjHandleField::OpenArea() {
    if (!m_BuildKey) {
        return;
    }
    const int level = TownBuilder::GetSceneLevel();
    for (int i = 0; i < m_BuildKey->GetBuildNum(); ++i) {
        const CFieldBuildUpKey* root = m_BuildKey->GetBuildPoint(i).GetRootNode();
        if (root && root->m_Object && level >= root->m_WakeUpKey) {
            root->m_Object->SetActive(true);
        }
    }
}

void TownObjHandleField::Destroy() {
    // There is no key data if the field goes before its model was ready. Otherwise the node
    // handles are let go ahead of the base class's own teardown.
    if (m_BuildKey) {
        m_BuildKey->Release();
    }
    TownObjModelHandle::Destroy();
}

void TownObjHandleField::OnDestroy() {
    // Frees the key object itself, which Destroy only empties.
    m_BuildKey.reset();
    TownObjModelHandle::OnDestroy();
}
