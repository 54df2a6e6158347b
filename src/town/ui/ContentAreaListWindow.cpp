/*
 * Lets the player pick a content building to build on an area or to swap in. Opening only sets the
 * texts and starts the build list; Update then polls that list and, once it is available, fills
 * the scroll view and plays the window in. Each cell holds the handler of an asynchronously loaded
 * logo and gives it back before it takes another. A tap, back and cancel all end in Answer, which
 * stores the button and the ids for the getters before it closes the window.
 */
#include "town/ui/ContentAreaListWindow.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "town/TownUtility.h"
#include "town/UserTownObjectData.h"
#include "town/UserTownUtil.h"
#include "town/tables/TownObjectListDB.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(ContentAreaListItem, m_CustomButton, m_objIcon, m_IconImage, m_TextObj, m_Builded, m_textBuildLv);
FIELDS(ContentAreaListWindow, m_Scroll, m_TitleText, m_MessageText, m_CancelButton);
METHODS(ContentAreaListWindow, OnBackButtonCallBack, OnCancelButtonCallBack);

// ---- The cell

void ContentAreaListItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    // Without an entry of the expected type the cell's own widgets, its logo included, stay as
    // they were.
    const auto* entry = dynamic_cast<const ContentAreaListItemData*>(m_Data.Get());
    if (!entry) {
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    // The table row is found through the converted content id, while the icon and the count of
    // standing buildings below take the entry's id unconverted.
    const int contentID = TownUtility::CalcAreaToContentID(entry->m_ObjID);
    const TownObjectListDB_Param& row = TownObjectListDB_Ext::GetParam(db.TownObjListDB(), contentID);
    int level = 1;
    // An id of -1 means there is no copy to look up, so level 1 is shown; a lookup that finds
    // nothing gives the same.
    if (entry->m_ObjMngID != -1) {
        if (const Ref<UserTownObjectData> owned = UserTownUtil::GetTownObjData(entry->m_ObjMngID)) {
            level = owned->Lv();
        }
    }
    // A recycled cell gives its last logo back before it asks for this one.
    ReleaseLogo();
    // Hidden until Update has a sprite to put in, so no empty image shows during the load.
    if (m_IconImage) {
        m_IconImage->SetEnabled(false);
    }
    m_SpriteHandler = GameSystem::Inst()->SpriteMng()->LoadAsyncContentTitleLogo(row.m_TitleType);
    if (m_TextObj) {
        m_TextObj->SetText(row.m_ObjName);
    }
    if (m_textBuildLv) {
        m_textBuildLv->SetText(db.GetTextCommon(eText_CommonDB::TownBuildSelectItemBuildLv) + Format("{0}", level));
    }
    if (m_objIcon) {
        m_objIcon->Apply(entry->m_ObjID, level);
    }
    // One standing copy is enough to lock the button and show the mark, so the same building
    // cannot be tapped a second time.
    const bool standing = UserTownUtil::GetTownObjBuildNum(entry->m_ObjID) >= 1;
    if (m_CustomButton) {
        m_CustomButton->SetInteractable(!standing);
    }
    if (m_Builded) {
        m_Builded->SetActive(standing);
    }
}

void ContentAreaListItem::Update() {
    // The load is polled each frame. The test for an empty image makes this run once per logo, and
    // ReleaseLogo clears the image to arm it again.
    if (m_IconImage && !m_IconImage->GetSprite() && m_SpriteHandler && m_SpriteHandler->IsAvailable()) {
        m_IconImage->SetEnabled(true);
        m_IconImage->SetSprite(m_SpriteHandler->Obj());
    }
}

void ContentAreaListItem::ReleaseLogo() {
    if (m_IconImage) {
        // The image drops its sprite before the handler is unloaded, so it never draws one that
        // has been given back.
        m_IconImage->SetSprite(nullptr);
    }
    if (m_SpriteHandler) {
        // The exchange empties the member as the handler is passed on, so a second call, such as
        // Destroy after a release, unloads nothing twice.
        GameSystem::Inst()->SpriteMng()->Unload(std::exchange(m_SpriteHandler, nullptr));
    }
}

void ContentAreaListItem::Destroy() {
    ScrollItemIcon::Destroy();
    ReleaseLogo();
}

// ---- The window

void ContentAreaListWindow::Setup() {
    if (m_Scroll) {
        m_Scroll->Setup();
    }
}

void ContentAreaListWindow::Open(bool swapMode) {
    m_IsSwapMode = swapMode;
    using enum eText_CommonDB;
    const DatabaseManager& db = DatabaseManager::Current();
    if (m_TitleText) {
        m_TitleText->SetText(db.GetTextCommon(swapMode ? TownBuildContentSwapTitle : TownBuildContentTitle));
    }
    if (m_MessageText) {
        m_MessageText->SetText(db.GetTextCommon(swapMode ? TownBuildContentSwapQuestion : TownBuildContentQuestion));
    }
    m_TownBuildList.Open(TownBuildList::eCategory::Area);
    GetNode()->SetActive(true);
    PrepareStart();
    // The base class's Open is not called here: while this is false, Update keeps waiting for the
    // list and then opens the window itself.
    m_IsDonePrepare = false;
    if (m_CancelButton) {
        m_CancelButton->SetInteractable(!GameSystem::Inst()->TutorialMng()->IsTownTutorial());
    }
}

void ContentAreaListWindow::Update() {
    UIGroup::Update();
    if (m_IsDonePrepare) {
        return;
    }
    // The call that builds the list also returns, so the cells are filled on the next Update at
    // the earliest.
    if (!m_TownBuildList.IsAvailable()) {
        m_TownBuildList.UpdateOpen();
        return;
    }
    Apply();
    UIGroup::Open();
    m_IsDonePrepare = true;
    // The frame copies its title once, as it is first built; a list opened again in the other mode retitles it.
    if (Window() && m_TitleText) {
        Window()->SetTitle(m_TitleText->GetText());
    }
}

void ContentAreaListWindow::Apply() {
    if (!m_Scroll) {
        return;
    }
    // The scroll view keeps its entries between calls, so without this a second Apply would list
    // each building twice.
    m_Scroll->RemoveAllData();
    for (int i = 0; i < m_TownBuildList.GetItemNum(); ++i) {
        const TownBuildList::TownObj& obj = *m_TownBuildList.GetItem(i);
        const auto entry = MakeRef<ContentAreaListItemData>();
        entry->m_ObjID = obj.objID;
        entry->m_ObjMngID = obj.mngID;
        entry->m_PlaceNum = obj.buildNum;
        entry->OnClick += Bind(this, &ContentAreaListWindow::OnClickItemCallBack);
        m_Scroll->AddItem(entry);
    }
}

void ContentAreaListWindow::OnFinishPlayOut() {
    UIGroup::OnFinishPlayOut();
    // Done after the closing animation, so the list stays on screen while the window leaves.
    if (m_Scroll) {
        m_Scroll->Destroy();
    }
}

void ContentAreaListWindow::Answer(eButton button, int objID, int64_t objMngID) {
    // The answer is stored before Close, so whatever reacts to the closing already reads the new
    // values.
    m_SelectButton = button;
    SetSelect(objID, objMngID);
    Close();
}

void ContentAreaListWindow::OnClickItemCallBack(int objID, int64_t objMngID) {
    Answer(eButton::Build, objID, objMngID);
}

void ContentAreaListWindow::OnBackButtonCallBack() {
    // The ids of -1 overwrite an earlier choice, so a getter cannot return a building from a
    // previous opening.
    Answer(eButton::Back, -1, -1);
}

void ContentAreaListWindow::OnCancelButtonCallBack() {
    Answer(eButton::Cancel, -1, -1);
}
