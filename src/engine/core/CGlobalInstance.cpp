/*
 * Creates the one node that outlives scene changes and keeps the handle through which the header's
 * templates reach its components.
 */
#include "engine/core/CGlobalInstance.h"

FIELDS(CGlobalInstance);

Handle<CGlobalInstance> CGlobalInstance::ms_Instance;

void CGlobalInstance::CreateInstance() {
    if (ms_Instance)
        return;
    const Handle<Node> node = Node::Create("CorvelGlobal");
    node->KeepAcrossScenes();
    ms_Instance = node->AddComponent<CGlobalInstance>();
}
