/*
 * Shows effects in the room wherever a row of the effect table has its conditions met. Setup
 * parses the rows once into m_ConditionSetList, which shares its index with the table. Then Main,
 * run on each update after the builder is ready, collects the objects of floor 0 and compares what
 * it reads with the last reading. When needed, MakeEffectList builds a new list through Holds and
 * Apply, moving over the effects that go on, and Main destroys the ones left behind.
 * UpdateEffectList then creates missing effect nodes and places them.
 */
#include "room/effect/RoomEnvEffectManager.h"

#include "data/master/DatabaseManager.h"
#include "engine/effects/EffectComponentBase.h"
#include "platform/core/Strings.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/object/IRoomObjectControll.h"
#include "room/tables/RoomEnvEffectDB.h"
#include "room/tables/RoomObjectListUtil.h"

FIELDS(RoomEnvEffectManager, m_EffectTemplates);

using Cond = eRoomEnvEffectConnectCond;

namespace {

/// The category the room's characters carry.
constexpr auto CHARA_CATEGORY = eRoomObjectCategory::Num;

// Joins category and id into the one number by which the table's conditions and connect targets
// name an object.
int AccessKeyOf(const IRoomObjectControll& obj) {
    return RoomObjectListUtil::CategoryIDToAccessKey(obj.ObjCategory(), obj.ObjID());
}

} // namespace

bool RoomEnvEffectManager::Condition_ExistObj::IsMeet(int resourceID) const {
    return Contains(m_ResourceIDList, resourceID);
}

bool RoomEnvEffectManager::Condition_PlayAnim::IsMeet(const std::string& clipName) const {
    // An object that plays nothing gives an empty name, which must not match an empty piece in the
    // list.
    return !clipName.empty() && Contains(m_ClipNameList, clipName);
}

// Each string is one alternative, its units are joined by '&', and a unit is a keyword, a ':' and
// a comma list. With A for the object keyword and B for the clip keyword, {"A:1,2&B:wave", "A:7"}
// holds when object 1 or 2 exists and "wave" plays, or when object 7 exists.
RoomEnvEffectManager::ConditionSet RoomEnvEffectManager::Parse(const std::vector<std::string>& conditions) {
    ConditionSet set;
    for (const auto& alternative : conditions) {
        std::vector<Unit> units;
        for (const auto& text : Strings::Split(alternative, '&')) {
            const auto parts = Strings::Split(text, ':');
            // Anything but exactly one ':' gives no pieces. The unit is still made, but with an
            // empty list it cannot be met.
            const auto pieces = parts.size() == 2 ? Strings::Split(parts[1], ',') : std::vector<std::string>();
            if (Strings::Contains(text, CONDITION_SCRIPT_EXIST_OBJ)) {
                auto unit = std::make_unique<Condition_ExistObj>();
                for (const auto& piece : pieces) {
                    // Pieces that are not numbers are skipped; the others still count.
                    if (const auto key = Strings::ParseInt(piece)) {
                        unit->m_ResourceIDList.push_back(*key);
                    }
                }
                units.push_back(std::move(unit));
            } else if (Strings::Contains(text, CONDITION_SCRIPT_PLAY_ANIM)) {
                auto unit = std::make_unique<Condition_PlayAnim>();
                // A rule on a clip also holds for its right- and left-facing variants.
                for (const auto& piece : pieces) {
                    unit->m_ClipNameList.push_back(piece);
                    unit->m_ClipNameList.push_back(piece + "_R");
                    unit->m_ClipNameList.push_back(piece + "_L");
                }
                units.push_back(std::move(unit));
            } else {
                // An unknown condition is kept as a null unit, which Holds treats as not met.
                // Leaving it out would let the alternative hold on its remaining units alone.
                units.push_back(nullptr);
            }
        }
        set.list.push_back(std::move(units));
    }
    return set;
}

// Works once: a second call, or one without a builder, returns false and changes nothing.
bool RoomEnvEffectManager::Setup(const Handle<RoomBuilderBase>& builder) {
    if (m_isAvailable || !builder) {
        return false;
    }
    m_ConditionSetList.clear();
    for (const auto& row : DatabaseManager::Current().GetRoomEnvEffectDB().m_Params) {
        // One entry per row, in table order, because MakeEffectList uses the same index for both.
        m_ConditionSetList.push_back(Parse(row.m_Conditions));
    }
    m_Builder = builder;
    m_isAvailable = true;
    return true;
}

void RoomEnvEffectManager::OnStart() {
    // The parent of the effect nodes that UpdateEffectList clones.
    m_ThisTransform = GetNode();
}

void RoomEnvEffectManager::Update() {
    if (m_isAvailable && m_Builder && !m_Builder->IsPreparing()) {
        Main();
    }
}

bool RoomEnvEffectManager::IsMeetCondition_ExistObj(const ICondition* unit, const ObjectList&,
                                                    const ObjectList& objectList) {
    if (!unit || unit->GetConditionType() != eConditionType::ExistObj) {
        return false;
    }
    // The type check above is what makes this cast valid. The characters' list is not looked at,
    // so such a condition can be met by room objects alone.
    const auto& exist = static_cast<const Condition_ExistObj&>(*unit);
    return std::ranges::any_of(objectList, [&](const auto& obj) { return obj && exist.IsMeet(AccessKeyOf(*obj)); });
}

bool RoomEnvEffectManager::IsMeetCondition_PlayingAnim(const ICondition* unit, const IRoomObjectControll& roomObj) {
    if (!unit || unit->GetConditionType() != eConditionType::PlayAnim) {
        return false;
    }
    return static_cast<const Condition_PlayAnim&>(*unit).IsMeet(roomObj.GetPlayingAnim());
}

RoomEnvEffect* RoomEnvEffectManager::SearchRoomEnvEffect(const std::vector<std::unique_ptr<RoomEnvEffect>>& list,
                                                         int dbIdx, int64_t uniqueID) {
    for (const auto& effect : list) {
        // Row and object id together name an effect. The returned pointer still belongs to the
        // list and lasts as long as its entry.
        if (effect && effect->dbIdx() == dbIdx && effect->uniqueID() == uniqueID) {
            return effect.get();
        }
    }
    return nullptr;
}

RoomEnvEffectManager::ObjectList RoomEnvEffectManager::SearchRoomObject(int floorID, Cond target) const {
    ObjectList list;
    if (target == Cond::None || !m_Builder) {
        return list;
    }
    const int count = m_Builder->GetActiveObjectNum(floorID);
    for (int i = 0; i < count; ++i) {
        const auto obj = m_Builder->GetActiveObjectAt(floorID, i);
        // Both sides are yes-or-no answers: a Chara target keeps the characters, and any other
        // target but None keeps the rest.
        if (obj && (obj->ObjCategory() == CHARA_CATEGORY) == (target == Cond::Chara)) {
            list.push_back(obj);
        }
    }
    return list;
}

// Narrows an Object row to the keys in its connect target: "101,205" lets just those two through.
// An empty target lets all objects pass, and so do rows for characters, whose target is a joint
// name instead.
bool RoomEnvEffectManager::IsHitConnectConditionObject(const IRoomObjectControll* roomObj,
                                                       const std::string& connectTarget,
                                                       const RoomEnvEffectDB_Param& param) {
    if (!roomObj || connectTarget.empty() || param.m_ConnectCondition != Cond::Object) {
        return true;
    }
    for (const auto& piece : Strings::Split(connectTarget, ',')) {
        if (const auto key = Strings::ParseInt(piece); key && *key == AccessKeyOf(*roomObj)) {
            return true;
        }
    }
    return false;
}

void RoomEnvEffectManager::TransformOffset(Node& dest, const Node* joint, const RoomEnvEffectDB_Param& p) {
    const Vector3 pos{p.m_OffsetPosX, p.m_OffsetPosY, p.m_OffsetPosZ};
    const Vector3 rot{p.m_OffsetRotX, p.m_OffsetRotY, p.m_OffsetRotZ};
    const Vector3 scale{p.m_ScaleX, p.m_ScaleY, p.m_ScaleZ};
    // Without a joint the row's values are the final position, angles and local scale, not
    // offsets.
    if (!joint) {
        dest.SetPosition(pos);
        dest.SetEulerAngles(rot);
        dest.SetLocalScale(scale);
        return;
    }
    // Position and angles are added axis by axis, so the offset does not turn with the joint: a
    // joint at height 2 with an offset of 0.5 gives 2.5 whichever way it faces. Scale is
    // multiplied.
    dest.SetPosition(joint->Position() + pos);
    dest.SetEulerAngles(joint->EulerAngles() + rot);
    dest.SetLocalScale(joint->LocalScale() * scale);
}

// One alternative with all its units met is enough. An alternative without units holds, while a
// rule without alternatives does not.
bool RoomEnvEffectManager::Holds(const ConditionSet& rule, const IRoomObjectControll& obj, const ObjectList& charaList,
                                 const ObjectList& objectList, PresenceMemo& presence) const {
    for (const auto& units : rule.list) {
        const bool all = std::ranges::all_of(units, [&](const Unit& unit) {
            if (!unit) {
                return false;
            }
            if (unit->GetConditionType() != eConditionType::ExistObj) {
                // Depends on this one object's clip, so the answer cannot be shared through the
                // memo.
                return IsMeetCondition_PlayingAnim(unit.get(), obj);
            }
            // Asked once a frame rather than for each object of the room, each asking after all of them.
            const auto [known, fresh] = presence.try_emplace(unit.get(), false);
            // The memo is keyed by the unit's address, which stays put because the parsed rules do
            // not change while a list is being made.
            if (fresh) {
                known->second = IsMeetCondition_ExistObj(unit.get(), charaList, objectList);
            }
            return known->second;
        });
        if (all) {
            return true;
        }
    }
    return false;
}

// Decides what becomes of one row on one object: carry over the effect it already has, drop it, or
// make a new one.
void RoomEnvEffectManager::Apply(std::vector<std::unique_ptr<RoomEnvEffect>>& fresh, int row, IRoomObjectControll& obj,
                                 bool holds) {
    const auto& param = DatabaseManager::Current().GetRoomEnvEffectDB().m_Params[row];
    for (auto& old : m_EffectList) {
        if (!old || old->dbIdx() != row || old->uniqueID() != obj.ManageID()) {
            continue;
        }
        old->SetActive(holds);
        const bool alive = old->effect() && old->effect()->isAlive();
        // When the rule stops holding, a still playing effect is kept but inactive until it ends.
        // Moving it out leaves a null in m_EffectList, so what Main still finds there is exactly
        // what was dropped.
        if (holds || alive) {
            fresh.push_back(std::move(old));
        }
        return;
    }
    // The connect target is checked for new effects; one already in the list has passed this
    // before.
    if (!holds || !IsHitConnectConditionObject(&obj, param.m_ConnectTarget, param)) {
        return;
    }
    auto effect = std::make_unique<RoomEnvEffect>(row, obj.ManageID());
    effect->SetTarget(obj.GetNode());
    if (param.m_ConnectCondition == Cond::Chara && !param.m_ConnectTarget.empty()) {
        // The direct path is tried first, then a search through all descendants. If neither finds
        // the joint it stays empty, and UpdateEffectList follows the target instead.
        Handle<Node> joint = obj.GetNode()->Find(param.m_ConnectTarget);
        if (!joint) {
            joint = obj.GetNode()->FindDescendant(param.m_ConnectTarget);
        }
        effect->SetJoint(joint);
    }
    effect->SetActive(true);
    fresh.push_back(std::move(effect));
}

void RoomEnvEffectManager::Main() {
    const ObjectList charaList = SearchRoomObject(0, Cond::Chara);
    ObjectList objectList = SearchRoomObject(0, Cond::Object);
    // Wall, floor and background are added by hand so that conditions can ask for them and Object
    // rows can connect to them.
    if (const auto* floor = m_Builder->GetFloorManager(0)) {
        if (floor->GetWall()) {
            objectList.push_back(floor->GetWall());
        }
        if (floor->GetFloor()) {
            objectList.push_back(floor->GetFloor());
        }
    }
    if (m_Builder->GetBG()) {
        objectList.push_back(m_Builder->GetBG());
    }
    // The list follows only from what it reads of the room and of the effects it holds. Once a making has kept
    // every effect as it was, the same reading makes the same list: it is kept until an object comes, goes, changes
    // its identity or clip, or an effect stops playing.
    Read(charaList, objectList);
    if (!m_ListSettled || m_Reading != m_Read) {
        // Keeps the new reading for the next comparison and lets the old buffers be filled again.
        std::swap(m_Read, m_Reading);
        ++m_ListsMade;
        // Noted before the making, because Apply moves the entries out and changes their active
        // flags.
        std::vector<std::pair<const RoomEnvEffect*, bool>> before;
        before.reserve(m_EffectList.size());
        for (const auto& effect : m_EffectList) {
            before.emplace_back(effect.get(), effect && effect->active());
        }
        auto fresh = MakeEffectList(charaList, objectList);
        m_ListSettled = fresh.size() == before.size();
        for (size_t i = 0; m_ListSettled && i < fresh.size(); ++i) {
            // Settled means the same effects in the same places with the same flags. Dropped
            // effects still live in m_EffectList here, so a new one cannot share the address of an
            // old one. A rule that starts to hold adds an effect and leaves the list unsettled;
            // the next frame makes it again, finds no change and settles.
            m_ListSettled = fresh[i].get() == before[i].first && fresh[i]->active() == before[i].second;
        }
        for (const auto& old : m_EffectList) {
            if (old && old->effect()) {
                // Has to happen before the list is replaced, which would lose the handle to the
                // node.
                old->effect()->GetNode()->Destroy();
            }
        }
        m_EffectList = std::move(fresh);
    }
    // Runs even when the list was kept, since joints and targets move from frame to frame.
    UpdateEffectList();
}

// Fills m_Reading with all that the making of the list depends on. A new input to Holds or Apply
// must be added here too, or a change in it would go unnoticed once the list has settled.
void RoomEnvEffectManager::Read(const ObjectList& charaList, const ObjectList& objectList) {
    const auto& rows = DatabaseManager::Current().GetRoomEnvEffectDB().m_Params;
    m_Reading.rows = rows.data();
    m_Reading.rowCount = rows.size();
    const auto read = [](std::vector<ObjectRead>& into, const ObjectList& list) {
        into.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const auto* obj = list[i].Get();
            auto& at = into[i];
            at.object = obj;
            at.accessKey = obj ? AccessKeyOf(*obj) : 0;
            at.manageID = obj ? obj->ManageID() : 0;
            if (obj) {
                at.clip = obj->GetPlayingAnim();
            } else {
                // The buffers are reused, so a null object has to overwrite the clip left from an
                // earlier reading.
                at.clip.clear();
            }
        }
    };
    read(m_Reading.charas, charaList);
    read(m_Reading.objects, objectList);
    m_Reading.alive.resize(m_EffectList.size());
    for (size_t i = 0; i < m_EffectList.size(); ++i) {
        const auto& effect = m_EffectList[i];
        // Watched because an inactive effect leaves the list once it stops playing. An effect
        // without a node counts as not alive.
        m_Reading.alive[i] = effect && effect->effect() && effect->effect()->isAlive();
    }
}

// Goes row by row and object by object, so the same input gives the same order; Main's comparison
// by position depends on that.
std::vector<std::unique_ptr<RoomEnvEffect>> RoomEnvEffectManager::MakeEffectList(const ObjectList& charaList,
                                                                                 const ObjectList& objectList) {
    std::vector<std::unique_ptr<RoomEnvEffect>> fresh;
    PresenceMemo presence;
    const auto& rows = DatabaseManager::Current().GetRoomEnvEffectDB().m_Params;
    for (int row = 0; row < int(rows.size()) && row < int(m_ConditionSetList.size()); ++row) {
        const Cond connect = rows[row].m_ConnectCondition;
        if (connect != Cond::Chara && connect != Cond::Object) {
            continue;
        }
        for (const auto& obj : connect == Cond::Chara ? charaList : objectList) {
            if (obj) {
                // Called even when the rule does not hold, so that Apply can switch off or drop
                // the effect it had.
                Apply(fresh, row, *obj, Holds(m_ConditionSetList[row], *obj, charaList, objectList, presence));
            }
        }
    }
    return fresh;
}

void RoomEnvEffectManager::UpdateEffectList() {
    const auto& rows = DatabaseManager::Current().GetRoomEnvEffectDB().m_Params;
    // Entries are not null here: Main has just replaced any list that Apply moved effects out of,
    // and Apply adds real ones.
    for (const auto& instance : m_EffectList) {
        const auto& param = rows[instance->dbIdx()];
        // The node is made the first time the effect is shown. A missing template is looked for
        // again on the next update.
        if (!instance->effect()) {
            // An effect id that names no template shows nothing, rather than reading past the list.
            if (!HasIndex(m_EffectTemplates, param.m_EffectID) || !m_EffectTemplates[param.m_EffectID]) {
                continue;
            }
            const auto node = m_EffectTemplates[param.m_EffectID]->Clone(m_ThisTransform);
            const auto effect = node ? node->GetComponent<EffectComponentBase>() : Handle<EffectComponentBase>();
            if (!effect) {
                continue;
            }
            instance->SetEffect(effect);
            // With nothing to follow, the effect is placed once from the row's own values and then
            // left there.
            if (!instance->joint() && !instance->target()) {
                TransformOffset(*node, nullptr, param);
            }
        }
        Node& dest = *instance->effect()->GetNode();
        // A joint takes precedence over the object itself. Either way the transform is set again
        // on each update, so the effect follows.
        if (instance->joint()) {
            TransformOffset(dest, instance->joint().Get(), param);
        } else if (instance->target()) {
            TransformOffset(dest, instance->target().Get(), param);
        }
        // An effect whose rule has ended is told so here; Apply keeps it until it is no longer
        // alive.
        instance->effect()->Activate(instance->active());
    }
}

ENUM(eRoomEnvEffectID, Ripple00, Ripple01);
