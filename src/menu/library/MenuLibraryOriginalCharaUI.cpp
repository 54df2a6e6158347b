/*
 * Lists the characters and shows a page for the selected one, whose texts are set at once and
 * whose two pictures follow later. A click marks the entry, drops the old pictures and requests
 * new ones; Update then polls both leases and shows each sprite when it has arrived. An image
 * without a sprite is the sign that its picture is still awaited.
 */
#include "menu/library/MenuLibraryOriginalCharaUI.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/OriginalCharaLibraryListDB.h"
#include "menu/library/MenuLibraryTitleItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(MenuLibraryOriginalCharaUI, m_IllustGroup, m_Scroll, m_Icon, m_Illust, m_DummyIllust, m_DescriptText, m_NameText,
       m_IllustratorText, m_CVText);
REQUIRED(MenuLibraryOriginalCharaUI, m_IllustGroup, m_Scroll, m_Icon, m_Illust, m_DummyIllust, m_DescriptText,
         m_NameText, m_IllustratorText, m_CVText);
METHODS(MenuLibraryOriginalCharaUI, OnClickIllustButtonCallBack);

namespace {

const std::vector<OriginalCharaLibraryListDB_Param>& Characters() {
    return DatabaseManager::Current().GetOriginalCharaLibraryListDB().m_Params;
}

/// An image without a sprite would be a white box.
void ShowSprite(const Handle<Image>& image, const Ref<Sprite>& sprite) {
    image->SetSprite(sprite);
    image->SetEnabled(static_cast<bool>(sprite));
}

} // namespace

void MenuLibraryOriginalCharaUI::Setup() {
    m_Scroll->Setup();
    for (const OriginalCharaLibraryListDB_Param& character : Characters()) {
        const auto entry = MakeRef<ITitleUIData>();
        // Counted before the entry is appended, so the index is the row's position in the table: 0
        // for the first, 2 for the third.
        entry->m_WordIdx = Count(m_DataList);
        entry->m_TitleName = character.m_Title;
        entry->OnClickWord += Bind(this, &MenuLibraryOriginalCharaUI::OnClickWordButtonCallBack);
        m_Scroll->AddItem(m_DataList.emplace_back(entry));
    }
    // Index 0 differs from the initial m_CurrentIdx of -1, so this call passes the early return
    // and fills the page.
    if (!m_DataList.empty())
        OnClickWordButtonCallBack(0);
}

// Runs at each change of selection as well as at the end. The images are emptied first, so that
// neither still shows a sprite whose lease has been released.
void MenuLibraryOriginalCharaUI::Destroy() {
    ShowSprite(m_Icon, nullptr);
    ShowSprite(m_Illust, nullptr);
    m_SpriteHandler.Release();
    m_SpriteHandlerIllust.Release();
}

void MenuLibraryOriginalCharaUI::OnClickWordButtonCallBack(int idx) {
    // Stores the new index and compares the old one: a second click on entry 2 finds 2 == 2 and
    // keeps the pictures that are there.
    if (std::exchange(m_CurrentIdx, idx) == idx)
        return;
    for (const Ref<ITitleUIData>& entry : m_DataList)
        entry->m_IsSelected = entry->m_WordIdx == idx;
    m_Scroll->ForceApply();

    const OriginalCharaLibraryListDB_Param& character = Characters().at(idx);
    Destroy();
    // The previous character may have turned it on, and ShowLoadedPictures only ever does that.
    m_DummyIllust->SetEnabled(false);
    SpriteManager& sprites = *GameSystem::Inst()->SpriteMng();
    m_SpriteHandler.Hold(sprites.LoadAsyncLibraryOriginalCharaIcon(character.m_ID));
    m_SpriteHandlerIllust.Hold(sprites.LoadAsyncLibraryOriginalCharaIllust(character.m_ID));
    m_DescriptText->SetText(character.m_Descript);
    m_NameText->SetText(character.m_Title);
    m_IllustratorText->SetText(character.m_Illustrator);
    m_CVText->SetText(character.m_CV);
}

void MenuLibraryOriginalCharaUI::OnClickIllustButtonCallBack() {
    m_IllustGroup->Open();
}

void MenuLibraryOriginalCharaUI::Update() {
    ShowLoadedPictures();
    MenuScreen::Update();
}

void MenuLibraryOriginalCharaUI::ShowLoadedPictures() {
    if (!m_Icon->GetSprite() && m_SpriteHandler.IsAvailable())
        ShowSprite(m_Icon, m_SpriteHandler->Obj());
    if (m_Illust->GetSprite() || !m_SpriteHandlerIllust)
        return;
    // m_Illust stays empty in this case, so the branch is taken again at each update, with the
    // same result.
    if (m_SpriteHandlerIllust->IsDummySprite())
        m_DummyIllust->SetEnabled(true);
    else if (m_SpriteHandlerIllust.IsAvailable())
        ShowSprite(m_Illust, m_SpriteHandlerIllust->Obj());
}
