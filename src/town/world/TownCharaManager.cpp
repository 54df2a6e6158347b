/*
 * Keeps a fixed table of town characters and draws the icon of each character model. A slot is
 * free while it has no node; adding fills the first free one with a node and a handler, and
 * deleting or releasing empties it. The icon's sprite loads in the background, so the model's
 * Update waits for it and then builds the model once. Frame and visibility asked for before that
 * are remembered and applied at the build.
 */
#include "town/world/TownCharaManager.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "character/tables/CharacterListDB.h"
#include "data/player/UserCharaUtil.h"
#include "platform/collision/Collider.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "system/GameSystem.h"
#include "town/TownUtility.h"
#include "town/handlers/TownObjHandleChara.h"
#include "town/world/TownBuilder.h"

FIELDS(TownCharaModel);

TownCharaManager::TownCharaManager(Handle<TownBuilder> builder) : m_Table(MAX_CHARA), m_Builder(std::move(builder)) {}

// With all slots taken the character is dropped without notice. An id added twice takes two slots,
// and lookups by id then find the first.
void TownCharaManager::AddCharacter(int64_t manageID, bool reposition, bool debug) {
    (void)debug;
    const auto slot = std::ranges::find_if(m_Table, [](const TownCharaInfo& info) { return !info.m_Object; });
    if (slot == m_Table.end()) {
        return;
    }
    slot->m_MngID = manageID;
    slot->m_Object = Node::Create(Format("Chara_{0}", manageID));
    slot->m_Handle = ITownObjectHandler::CreateHandler(slot->m_Object, TownUtility::eResCategory::Chara, m_Builder)
                         .As<TownObjHandleChara>();
    slot->m_Handle->SetUpChara(manageID);
    if (reposition) {
        slot->m_Handle->BindBuildPoint(false);
    }
}

// The slot is emptied at once and can be reused, while the handler is only requested to go;
// Release destroys handlers directly.
void TownCharaManager::DeleteCharacter(int64_t manageID) {
    const auto slot = std::ranges::find(m_Table, manageID, &TownCharaInfo::m_MngID);
    if (slot == m_Table.end()) {
        return;
    }
    if (slot->m_Handle) {
        slot->m_Handle->DestroyRequest();
    }
    *slot = {};
}

void TownCharaManager::CallbackCharaState(eCharaBuildUp type, int64_t manageID, int roomID) {
    (void)roomID;
    switch (type) {
    // Added without a build point; RefreshBindPos binds it later along with the others.
    case eCharaBuildUp::Add: AddCharacter(manageID, false, false); break;
    case eCharaBuildUp::Del: DeleteCharacter(manageID); break;
    default: break;
    }
}

void TownCharaManager::RefreshBindPos() {
    for (const TownCharaInfo& info : m_Table) {
        if (info.m_Handle) {
            info.m_Handle->BindBuildPoint(false);
        }
    }
}

void TownCharaManager::Release() {
    for (TownCharaInfo& info : m_Table) {
        if (info.m_Handle) {
            info.m_Handle->Destroy();
        }
        info = {};
    }
    // No slot is left after this, so a later AddCharacter finds none free and does nothing.
    m_Table.clear();
}

int TownCharaManager::CharaNum() const {
    return static_cast<int>(
        std::ranges::count_if(m_Table, [](const TownCharaInfo& info) { return static_cast<bool>(info.m_Handle); }));
}

Handle<TownObjHandleChara> TownCharaManager::GetChara(int64_t manageID) const {
    const auto slot = std::ranges::find(m_Table, manageID, &TownCharaInfo::m_MngID);
    return slot == m_Table.end() ? Handle<TownObjHandleChara>() : slot->m_Handle;
}

TownCharaModel::~TownCharaModel() = default;

// Only starts the load; the picture is set in SetUpModel once IsAvailable holds.
void TownCharaModel::SetCharaModel(const Handle<ITownObjectHandler>& handler, int64_t manageID, float size,
                                   Vector3 centre) {
    m_BaseHandle = handler;
    m_BaseSize = size;
    m_Center = centre;
    m_Handle = GameSystem::Inst()->SpriteMng()->LoadAsyncCharaIcon(UserCharaUtil::GetCharaParam(manageID).m_CharaID);
    m_FrameNo = 0;
}

void TownCharaModel::ChangeFrame(int frameNo) {
    // m_FrameObj has no node at 1, so frame 1 would hide all the frames; it borrows the "Lv3" node
    // at 2.
    const int frame = frameNo == 1 ? 2 : frameNo;
    if (frame != m_FrameNo) {
        m_FrameNo = frame;
        ChangeFrame();
    }
}

void TownCharaModel::ChangeFrame() {
    for (int i = 0; i < Count(m_FrameObj); ++i) {
        if (m_FrameObj[i]) {
            m_FrameObj[i]->SetActive(i == m_FrameNo);
        }
    }
}

// Before the build the flag is just stored, and SetUpModel passes it on to the children.
void TownCharaModel::SetRenderActive(bool flag) {
    m_ActiveView = flag;
    if (!m_SetUp) {
        return;
    }
    for (const Handle<Node>& child : GetNode()->Children()) {
        child->SetActive(flag);
    }
}

void TownCharaModel::SetStarPos() {
    m_StarTime = 0;
    if (!m_Star) {
        return;
    }
    // The sparkle's radius is in the pixels of the icon, which is drawn at a quarter of its size.
    const float angle = Random::Range(0.0f, 2 * PI);
    // Gives 0.1 to 0.175 units from the centre.
    const float radius = Random::Range(40.0f, 70.0f) / 400.0f;
    m_Star->SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
    m_Star->SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
}

bool TownCharaModel::IsAvailable() const {
    return m_Handle && m_Handle->IsAvailable();
}

// Needs a loaded sprite, as m_Handle is read unchecked; Update makes sure of that. Child nodes
// that aren't found are skipped.
void TownCharaModel::SetUpModel() {
    const Handle<Node> root(GetNode());
    if (const Handle<Node> image = TownUtility::FindTransform(root, "Image", 10)) {
        if (const auto renderer = image->GetComponent<SpriteRenderer>()) {
            renderer->SetSprite(m_Handle->Obj());
        }
    }
    m_FrameObj = {TownUtility::FindTransform(root, "Lv1", 10),
                  {},
                  TownUtility::FindTransform(root, "Lv3", 10),
                  TownUtility::FindTransform(root, "Lv4", 10)};
    m_Star = TownUtility::FindTransform(root, "Star", 10);
    SetStarPos();
    if (const auto collider = root->GetComponentInChildren<SphereCollider>(Inactive::Include)) {
        // The link leads from the collider's node back to the handler that owns this model.
        collider->GetNode()->GetOrAddComponent<TownObjectConnect>()->m_Link = m_BaseHandle;
    }
    // Must come before SetRenderActive, which returns early while m_SetUp is false.
    m_SetUp = true;
    ChangeFrame();
    SetRenderActive(m_ActiveView);
}

void TownCharaModel::Update() {
    if (m_Star) {
        m_StarTime += Time::Delta();
        if (m_StarTime >= 0.75f) {
            SetStarPos();
        }
        // The time serves as the scale: the sparkle grows from 0 to just under 0.75, then
        // SetStarPos resets the time and it starts from nothing at a new spot.
        m_Star->SetLocalScale(Vector3::One() * m_StarTime);
    }
    if (!m_SetUp && IsAvailable()) {
        SetUpModel();
    }
}

void TownCharaModel::OnDestroy() {
    if (m_Handle) {
        // The game system may be gone before this component, and then there is nothing to hand the
        // sprite back to.
        if (const auto game = GameSystem::Inst()) {
            game->SpriteMng()->Unload(m_Handle);
        }
        m_Handle = nullptr;
    }
    m_BaseHandle = {};
    m_Star = {};
    m_FrameObj = {};
}
