/*
 * Puts each character on a node of its own, settles its display scale and keeps a list of handles.
 * A character can vanish with its scene and leave a null handle, so creation sweeps these out and
 * lookups allow for them. Destroying lets the character give back its resources before its node
 * goes.
 */
#include "character/runtime/CharacterManager.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"

Handle<CharacterHandler> CharacterManager::InstantiateCharacter(CharacterSetup setup, const std::string& name,
                                                                const Handle<Node>& parent) {
    const Handle<CharacterHandler> chara =
        Node::Create(name.empty() ? "CHARACTER" : name)->AddComponent<CharacterHandler>();
    chara->GetNode()->SetParent(parent, Keep::Local);
    // A player's 0 is looked up first, then anything still at or below 0 becomes 1. An enemy
    // passing 0 gets 1; a passed 0.8 stays.
    if (setup.resourceType == eCharaResourceType::Player && setup.dispScale == 0 && setup.charaParam) {
        setup.dispScale =
            CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), setup.charaParam->ViewCharaID())
                .m_DispScale;
    }
    if (setup.dispScale <= 0) {
        setup.dispScale = 1;
    }
    ++m_UniqueIDGenerator;
    chara->SetupInInstantiate(setup);
    // Some went with their scene.
    std::erase(m_CharaList, nullptr);
    return m_CharaList.emplace_back(chara);
}

void CharacterManager::DestroyChara(const Handle<CharacterHandler>& charaHndl) {
    // The argument may refer to an element of m_CharaList, which the removal below changes, so a
    // copy is used.
    if (const Handle<CharacterHandler> chara = charaHndl) {
        chara->Destroy();
        chara->GetNode()->Destroy();
        RemoveFirst(m_CharaList, chara);
    }
}

void CharacterManager::DestroyCharaAt(int index) {
    if (const Handle<CharacterHandler> chara = GetCharaAt(index)) {
        DestroyChara(chara);
    } else if (HasIndex(m_CharaList, index)) {
        // A null entry must leave the list too, or DestroyCharaAll would never end.
        m_CharaList.erase(m_CharaList.begin() + index);
    }
}

void CharacterManager::DestroyCharaAll() {
    while (!m_CharaList.empty()) {
        DestroyCharaAt(0);
    }
}

Handle<CharacterHandler> CharacterManager::FindChara(uint32_t uniqueID) const {
    return FindFirst(m_CharaList,
                     [=](const Handle<CharacterHandler>& chara) { return chara && chara->UniqueID() == uniqueID; });
}
