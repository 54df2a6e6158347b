/*
 * Mends a town whose objects and layout contradict each other, changing both in place.
 * CheckTownFacilities runs four passes in a fixed order: areas without a place look for one, then
 * doubled points are thinned out, and only then are buildings and layout entries whose area is
 * missing taken off, because the earlier passes settle which areas stand where. The first two
 * passes record the manage IDs they touch in the result list; the last two record nothing.
 */
#include "data/player/UserDataManager.h"
#include "town/TownDefine.h"
#include "town/TownUtility.h"
#include "town/UserTownData.h"
#include "town/world/TownBuilder.h"

namespace {

using Objects = std::vector<Ref<UserTownObjectData>>;
using eOpenState = UserTownObjectData::eOpenState;

constexpr int AREA_OBJ_ID = 1;
constexpr int CONTENT_OBJ_MIN = 10000;

template <typename List>
void AddOnce(List& list, int64_t id) {
    if (std::ranges::find(list, id) == list.end()) {
        list.push_back(id);
    }
}

template <typename List>
void RemoveIfThere(List& list, int64_t id) {
    if (const auto found = std::ranges::find(list, id); found != list.end()) {
        list.erase(found);
    }
}

// Point -1 is what marks an object as having no place, and the passes below test for it. The
// manage ID stays, so the object can still be matched to its layout entry afterwards.
void Park(UserTownObjectData& object) {
    object.SetBuildPoint(-1);
    object.SetOpenState(eOpenState::Non);
}

// An entry matches by object identity or by manage ID, so one that holds another instance with the
// same ID is still found. Returns the first match, or -1 when the layout has none.
int LayoutIndexOf(const UserTownData& layout, const UserTownObjectData& object) {
    for (int i = 0; i < layout.GetBuildObjectDataNum(); ++i) {
        const auto& entry = layout.GetBuildObjectDataAt(i);
        if (entry->m_Object.Get() == &object || entry->m_ManageID == object.m_ManageID) {
            return i;
        }
    }
    return -1;
}

bool IsOnAreaPoint(int point) {
    const int kind = TownUtility::GetPointToBuildType(point);
    return kind == TownDefine::AREA_CONTENTID || kind == TownDefine::AREA_BUFID;
}

/// An area object without a place takes that of the first content object on the first points.
void PlaceAreasWithoutPlace(Objects& objects, UserTownData& layout, TownBuilder::CheckTownFacilitiesList& result) {
    for (size_t i = 0; i < objects.size(); ++i) {
        UserTownObjectData& area = *objects[i];
        if (area.ObjID() != AREA_OBJ_ID || area.BuildPoint() >= 0) {
            continue;
        }
        for (size_t j = i + 1; j < objects.size(); ++j) {
            UserTownObjectData& displaced = *objects[j];
            // Object ID 10000 itself does not count as content here; 10001 does. Points 1 to 9
            // qualify, both ends included.
            if (displaced.ObjID() <= CONTENT_OBJ_MIN || displaced.BuildPoint() < 1 || displaced.BuildPoint() > 9) {
                continue;
            }
            const int entryIndex = LayoutIndexOf(layout, displaced);
            // The point has to be copied before Park resets it to -1. With an unplaced area and
            // content 10001 on point 3, the area ends on 3 and open, and the content on -1.
            area.SetBuildPoint(displaced.BuildPoint());
            area.SetOpenState(eOpenState::Open);
            Park(displaced);
            // The displaced object's entry is rewritten for the area instead of being removed, so
            // the layout keeps its length and the point stays occupied.
            if (entryIndex >= 0) {
                auto& entry = *layout.GetBuildObjectDataAt(entryIndex);
                entry.m_ManageID = area.m_ManageID;
                entry.m_BuildPointIndex = area.BuildPoint();
                entry.m_ObjID = area.ObjID();
                entry.m_Lv = area.Lv();
                entry.m_IsOpen = true;
                entry.m_Object = objects[i];
            }
            result.AddChangeList(area.m_ManageID);
            result.AddRemoveList(displaced.m_ManageID);
            // One displaced object is enough. It now has point -1, so the next unplaced area
            // passes over it and takes another.
            break;
        }
    }
}

/// Of two objects on one point, the later one is parked and leaves the layout.
void ParkDoubled(Objects& objects, UserTownData& layout, TownBuilder::CheckTownFacilitiesList& result) {
    for (size_t i = 0; i < objects.size(); ++i) {
        const int point = objects[i]->BuildPoint();
        // Parked objects and those on point 0 never count as sharing a point.
        if (point <= 0) {
            continue;
        }
        for (size_t j = i + 1; j < objects.size(); ++j) {
            UserTownObjectData& later = *objects[j];
            if (later.BuildPoint() != point) {
                continue;
            }
            const int entryIndex = LayoutIndexOf(layout, later);
            Park(later);
            if (entryIndex >= 0) {
                layout.RemoveBuildObjectDataAtIndex(entryIndex);
            }
            // The inner loop goes on after a match: with three objects on point 5, the first stays
            // and the other two are parked.
            result.AddRemoveList(later.m_ManageID);
        }
    }
}

/// A building on an area's point whose area is gone is parked on the device only.
void ParkWithoutArea(Objects& objects) {
    for (const auto& object : objects) {
        if (object->ObjID() <= AREA_OBJ_ID || !IsOnAreaPoint(object->BuildPoint())) {
            continue;
        }
        const int area = TownUtility::GetBuildAreaID(object->BuildPoint());
        // An area counts when its build point equals the area ID worked out from the building's
        // point. Areas themselves are not parked in this pass, so the order of the objects does
        // not affect the outcome.
        const bool hasArea = std::ranges::any_of(objects, [&](const Ref<UserTownObjectData>& other) {
            return other.Get() != object.Get() && other->ObjID() == AREA_OBJ_ID && other->BuildPoint() == area;
        });
        if (!hasArea) {
            Park(*object);
        }
    }
}

// Does for the layout what ParkWithoutArea does for the objects, judging by the entries' own IDs
// and points. Area entries are never removed here, so one run through the list is enough.
void DropLayoutWithoutArea(UserTownData& layout) {
    for (int i = 0; i < layout.GetBuildObjectDataNum();) {
        const auto& entry = *layout.GetBuildObjectDataAt(i);
        if (entry.m_ObjID > AREA_OBJ_ID && IsOnAreaPoint(entry.m_BuildPointIndex)) {
            const int area = TownUtility::GetBuildAreaID(entry.m_BuildPointIndex);
            bool hasArea = false;
            for (int j = 0; j < layout.GetBuildObjectDataNum(); ++j) {
                const auto& other = *layout.GetBuildObjectDataAt(j);
                hasArea |= j != i && other.m_ObjID == AREA_OBJ_ID && other.m_BuildPointIndex == area;
            }
            if (!hasArea) {
                layout.RemoveBuildObjectDataAtIndex(i);
                // The index stays put, as the entry after the removed one has moved into its slot.
                continue;
            }
        }
        ++i;
    }
}

} // namespace

void TownBuilder::CheckTownFacilitiesList::AddChangeList(int64_t id) {
    AddOnce(m_ChangeList, id);
}
void TownBuilder::CheckTownFacilitiesList::AddRemoveList(int64_t id) {
    AddOnce(m_RemoveList, id);
}
void TownBuilder::CheckTownFacilitiesList::RemoveChangeList(int64_t id) {
    RemoveIfThere(m_ChangeList, id);
}
void TownBuilder::CheckTownFacilitiesList::RemoveRemoveList(int64_t id) {
    RemoveIfThere(m_RemoveList, id);
}

std::optional<TownBuilder::CheckTownFacilitiesList> TownBuilder::CheckTownFacilities(Objects& objects,
                                                                                     UserTownData& layout) {
    CheckTownFacilitiesList result;
    PlaceAreasWithoutPlace(objects, layout, result);
    ParkDoubled(objects, layout, result);
    ParkWithoutArea(objects);
    DropLayoutWithoutArea(layout);
    // An empty result means only that the first two passes recorded nothing; the last two may
    // still have changed the objects or the layout.
    if (!result.IsExistData()) {
        return std::nullopt;
    }
    return result;
}
