/*
 * Keeps at most one character for the menus. Preparing builds a new one in place of the old, and
 * suspending or resuming only switches its rendering, so it need not be built again.
 */
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterManager.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "system/GameSystem.h"

Handle<CharacterHandler> GameSystem::PrepareCharaHndlForMenu(int viewCharaID, const Handle<Node>& parent) {
    constexpr int MAX_LEVEL = 99;
    constexpr Vector3 OUT_OF_SIGHT{0, 10000, 0};
    DestroyCharaHndlForMenu();
    CharacterSetup setup{.charaParam = MakeRef<CharacterParam>(),
                         .resourceID =
                             CharacterListDB_Ext::GetParam(m_DatabaseManager->CharaListDB(), viewCharaID).m_ResourceID,
                         .mode = CharacterDefine::eMode::Menu};
    CharacterUtility::SetupCharacterParam(*setup.charaParam, -1, viewCharaID, viewCharaID, 1, MAX_LEVEL, 0, 0, 0, 0);
    m_CharaHndlForMenu = m_CharacterManager->InstantiateCharacter(setup, "CHARA_MENU", parent);
    m_CharaHndlForMenu->Prepare();
    // Set after Prepare has been called, so the character stays 10000 units up until the caller
    // places it.
    m_CharaHndlForMenu->GetNode()->SetPosition(OUT_OF_SIGHT);
    return m_CharaHndlForMenu;
}

void GameSystem::DestroyCharaHndlForMenu() {
    // The member is emptied in the same expression that hands the character over, so no handle to
    // a destroyed character stays behind. With none held, null is passed on.
    m_CharacterManager->DestroyChara(std::exchange(m_CharaHndlForMenu, nullptr));
}

void GameSystem::SuspendCharaHndlForMenu() {
    if (m_CharaHndlForMenu) {
        m_CharaHndlForMenu->SetEnableRender(false);
    }
}

void GameSystem::ResumeCharaHndlForMenu() {
    if (m_CharaHndlForMenu) {
        m_CharaHndlForMenu->SetEnableRender(true);
    }
}
