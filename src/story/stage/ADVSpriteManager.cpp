/*
 * Keeps two lists in step: the picture instances, and the images that the script is going to set.
 * AddNeedList fills both, LoadRecentNeedSprite starts loading the head of the image list, and
 * SetUse retires an instance's old entry, which moves the loading on. An image that is not there
 * yet leaves its instance waiting, and ApplySpriteAll tries again on each update. The lists are
 * tied by one rule: the first entry of an instance that has a file name is the picture it shows or
 * waits for.
 */
#include "story/stage/ADVSpriteManager.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "story/stage/ADVSprite.h"
#include "system/GameSystem.h"

FIELDS(ADVSpriteManager, m_Template);
REQUIRED(ADVSpriteManager, m_Template);

void ADVSpriteManager::ImageInfo::Load() {
    Unload();
    m_SpriteHandler.Hold(GameSystem::Inst()->SpriteMng()->LoadAsyncADVSprite(m_FileName));
}

bool ADVSpriteManager::ImageInfo::IsActive() const {
    // Holding either the handle or the sprite object is enough. When both are gone,
    // LoadRecentNeedSprite and ApplySprite ask for the image again.
    return m_SpriteHandler && (m_SpriteHandler->Hndl() || m_SpriteHandler->Obj());
}

void ADVSpriteManager::Prepare() {
    Destroy();
    m_ImageIdMax = -1;
}

void ADVSpriteManager::Destroy() {
    // The exchange empties m_InstList before ClearNeedList looks at it, so no image counts as in
    // use and the whole list goes.
    for (const auto& inst : std::exchange(m_InstList, {})) {
        inst->Destroy();
    }
    ClearNeedList();
}

void ADVSpriteManager::ClearNeedList() {
    // A new section of the script is listed while the pictures of the last one may still be shown. Each instance's
    // first entry is taken to be what it shows, and its next change retires that entry: with the list emptied, that
    // change would retire the next picture that the new section read ahead for it, and leave it to load only then.
    std::vector<Ref<ImageInfo>> inUse;
    for (const auto& inst : m_InstList) {
        if (const auto image = NextImageOf(inst->InstID()); image && !inst->GetUseFileName().empty()) {
            inUse.push_back(image);
        }
    }
    m_ImageList = std::move(inUse);
}

int ADVSpriteManager::AddNeedList(int instId, const std::string& fileName) {
    // The number comes back unchanged, so only a negative one ends here.
    if (CreateADVSpriteInst(instId) < 0) {
        return -1;
    }
    AddNeedSprite(instId, fileName);
    return instId;
}

int ADVSpriteManager::CreateADVSpriteInst(int instId) {
    if (!GetADVSpriteFromInstID(instId)) {
        const auto inst = m_InstList.emplace_back(Instantiate(m_Template, GetNode()));
        inst->GetNode()->SetName(Format("Sprite{0}", instId));
        inst->GetNode()->SetActive(true);
        inst->Initialize(instId);
    }
    return instId;
}

int ADVSpriteManager::AddNeedSprite(int instId, const std::string& fileName) {
    ImageInfo& image = *m_ImageList.emplace_back(MakeRef<ImageInfo>());
    image.m_ImageId = ++m_ImageIdMax;
    image.m_InstId = instId;
    image.m_FileName = fileName;
    return image.m_ImageId;
}

void ADVSpriteManager::LoadRecentNeedSprite() {
    // The window is the first sixteen entries, counted over all instances together. When one is
    // retired, the seventeenth moves in and is loaded by the next call. Active entries are
    // skipped, because Load would first release what they hold.
    for (int i = 0; i < std::min(LOADMAX, Count(m_ImageList)); ++i) {
        if (!m_ImageList[i]->IsActive()) {
            m_ImageList[i]->Load();
        }
    }
}

bool ADVSpriteManager::IsLoading() const {
    // Entries that have not been asked for are not active and do not count, so this can be false
    // with images still to load.
    return std::ranges::any_of(m_ImageList, [](const auto& image) { return image->IsLoading(); });
}

bool ADVSpriteManager::IsExistLoadingInst() const {
    return std::ranges::any_of(m_InstList, [](const auto& inst) { return inst->IsLoading(); });
}

Handle<ADVSprite> ADVSpriteManager::GetADVSpriteFromInstID(int instId) const {
    return FindFirst(m_InstList, [&](const auto& inst) { return inst->InstID() == instId; });
}

Ref<ADVSpriteManager::ImageInfo> ADVSpriteManager::FindImage(const std::string& fileName) const {
    // Looks by name alone, so instances that want the same file share the entry listed first.
    return FindFirst(m_ImageList, [&](const auto& image) { return image->m_FileName == fileName; });
}

Ref<ADVSpriteManager::ImageInfo> ADVSpriteManager::NextImageOf(int instId) const {
    return FindFirst(m_ImageList, [&](const auto& image) { return image->m_InstId == instId; });
}

Ref<ADVSpriteManager::ImageInfo> ADVSpriteManager::GetAvailableImageInfo(const std::string& fileName) const {
    const auto image = FindImage(fileName);
    return image && image->IsAvailable() ? image : nullptr;
}

bool ADVSpriteManager::SetUse(int id, const std::string& fileName) {
    const auto inst = GetADVSpriteFromInstID(id);
    if (!inst) {
        return false;
    }
    // Has to run first: it drops the old entry, so that NextImageOf then gives the coming one. It
    // also puts back place, scale and colour, so moves or colours meant for the new picture must
    // follow SetUse.
    UnuseAndLoadNext(id);
    // An instance's first entry is always what it shows, also when no row had listed it.
    if (const auto next = NextImageOf(id); !fileName.empty() && (!next || next->m_FileName != fileName)) {
        AddNeedSprite(id, fileName);
        // Brings the entry just added from the end to the front. With B for instance 2 and C for
        // instance 1 listed, setting D on instance 1 gives B, C, D and then D, B, C, so D is found
        // before C.
        std::ranges::rotate(m_ImageList, m_ImageList.end() - 1);
    }
    inst->SetUseFileName(fileName);
    return ApplySprite(inst);
}

void ADVSpriteManager::UnuseAndLoadNext(int instId) {
    const auto inst = GetADVSpriteFromInstID(instId);
    if (!inst) {
        return;
    }
    // Without a file name the instance shows nothing, so its first entry is still to come and must
    // stay listed.
    if (!inst->GetUseFileName().empty()) {
        RemoveFirst(m_ImageList, NextImageOf(instId));
        LoadRecentNeedSprite();
    }
    inst->SetSprite(nullptr);
    inst->SetUseFileName({});
}

bool ADVSpriteManager::ApplySprite(const Handle<ADVSprite>& inst) {
    // Reached when no picture is wanted or the sprite is already set, so false does not always
    // mean that an image is missing.
    if (!inst->IsLoading()) {
        return false;
    }
    if (const auto image = GetAvailableImageInfo(inst->GetUseFileName())) {
        inst->SetSprite(image->m_SpriteHandler->Obj());
        return true;
    }
    // A picture past the sixteen read ahead, or that no row listed, is loaded now rather than waited for without end.
    if (const auto image = FindImage(inst->GetUseFileName()); image && !image->IsActive()) {
        // Runs only for an inactive entry, so later frames wait for this request instead of
        // starting another.
        image->Load();
    }
    return false;
}

void ADVSpriteManager::ApplySpriteAll() {
    for (const auto& inst : m_InstList) {
        ApplySprite(inst);
    }
}

void ADVSpriteManager::EnableRender(int id, bool flag) {
    if (const auto inst = GetADVSpriteFromInstID(id)) {
        inst->SetImageEnabled(flag);
    }
}

void ADVSpriteManager::Move(int id, Vector2 pos, float sec) {
    if (const auto inst = GetADVSpriteFromInstID(id)) {
        inst->Move(pos, sec);
    }
}

void ADVSpriteManager::Scale(int id, Vector2 scale, float sec) {
    if (const auto inst = GetADVSpriteFromInstID(id)) {
        inst->Scale(scale, sec);
    }
}

void ADVSpriteManager::SetColor(int id, Color color, float sec) {
    if (const auto inst = GetADVSpriteFromInstID(id)) {
        inst->SetColor(color, sec);
    }
}

void ADVSpriteManager::SetFadeIn(int id, float sec) {
    if (const auto inst = GetADVSpriteFromInstID(id)) {
        inst->FadeIn(sec);
    }
}

void ADVSpriteManager::SetFadeOut(int id, float sec) {
    if (const auto inst = GetADVSpriteFromInstID(id)) {
        inst->FadeOut(sec);
    }
}

bool ADVSpriteManager::IsAny(int id, bool (ADVSprite::*isBusy)() const) const {
    return std::ranges::any_of(m_InstList, [&](const auto& inst) {
        // An id of -1 matches each instance. One without a sprite is left out, so a move given
        // before its image arrived is not reported until the image is there.
        return (id == -1 || inst->InstID() == id) && inst->IsAvailable() && (*inst.*isBusy)();
    });
}

bool ADVSpriteManager::IsMoving(int id) const {
    return IsAny(id, &ADVSprite::IsMoving);
}

bool ADVSpriteManager::IsScaling(int id) const {
    return IsAny(id, &ADVSprite::IsScaling);
}

bool ADVSpriteManager::IsChangingColor(int id) const {
    return IsAny(id, &ADVSprite::IsChangingColor);
}

bool ADVSpriteManager::IsFade(int id) const {
    return IsAny(id, &ADVSprite::IsFade);
}
