/*
 * Provides a town built out to the full, as a list of buildings and as a field with room for them.
 * FullTown only computes the list, while WiderField loads the field's layout and its table of
 * points and changes both in place, adding nodes to the one and matching rows to the other. The
 * two share the count of areas and plots, so a facility's point in the list has its plot on the
 * field. The loaded handlers are kept until the WiderField goes.
 */
#include "FullTown.h"

#include "assets/bundles/CorvelResourceManager.h"
#include "platform/assets/LayoutAsset.h"
#include "town/TownUtility.h"
#include "town/world/TownBuildTree.h"

#include <array>
#include <stdexcept>

namespace {

constexpr int AREAS = 3;
/// The plots of an area on the shipped field, and on the wider one.
constexpr int SHIPPED_PLOTS = 4;
// FACILITIES has to grow with this number, as entries left out would silently be zero. From ten
// plots on, the facilities' ids would also collide between areas.
constexpr int PLOTS = 6;

} // namespace

std::vector<Placed> FullTown() {
    using namespace TownUtility;
    std::vector<Placed> town{{100, 10, 0}};
    for (const int menu : {1200, 1201, 1202, 1203, 1204, 1205}) {
        town.push_back({menu, menu, MakeMenuPointID(menu)});
    }
    constexpr std::array<int, AREAS * PLOTS> FACILITIES{30, 31, 32, 33, 34, 40, 30, 31, 32,
                                                        33, 34, 41, 40, 41, 40, 41, 40, 41};
    for (int area = 1; area <= AREAS; ++area) {
        town.push_back({200 + area, 1, area});
        for (int plot = 1; plot <= PLOTS; ++plot) {
            // Area 2, plot 3 gets the id 423 and entry 8 of the table, which is 32.
            town.push_back({400 + 10 * area + plot, FACILITIES[size_t(PLOTS * (area - 1) + plot - 1)],
                            MakeBuildPointID(area, plot)});
        }
    }
    // These two ids have to stay the same as WORKS_BUILDINGS in the header.
    town.push_back({301, 100, MakeBuildContentID(1)});
    town.push_back({302, 110, MakeBuildContentID(2)});
    return town;
}

WiderField::WiderField(const Wait& wait) {
    m_Points = Load("Template/Town/Option/TownBuildPointDB", wait);
    m_Field = Load(TownUtility::GetModelResourcePath(TownUtility::eResCategory::Field, 0, 0), wait);
    const auto table = m_Points->GetAsset<TownBuildPointDB>();
    const auto field = m_Field->GetAsset<LayoutAsset>();
    if (!table || !field) {
        throw std::runtime_error("the town's field or its table of points did not load");
    }
    const Handle<Node> root = field->Root();
    // The last shipped number, 12: area 1 gets 13 and 14, area 2 gets 15 and 16, area 3 gets 17
    // and 18. It advances for skipped plots too, so the numbers stay with their areas.
    int next = AREAS * SHIPPED_PLOTS;
    for (int area = 1; area <= AREAS; ++area) {
        const auto row = std::ranges::find_if(table->m_Params, [&](const TownBuildPointDB_Param& each) {
            return each.m_Group == area && each.m_AttachType == ToInt(eTownOption::Area);
        });
        // The area's own row names its node. A missing row and a missing node both end in the
        // error below.
        const Handle<Node> areaNode = row == table->m_Params.end() ? nullptr : root->FindDescendant(row->m_MakeID);
        if (!areaNode) {
            throw std::runtime_error(fmt::format("area {} is not on the field", area));
        }
        for (int plot = SHIPPED_PLOTS + 1; plot <= PLOTS; ++plot) {
            const std::string name = fmt::format("{:02}", ++next);
            if (root->FindDescendant("LOC_" + name)) {
                continue; // widened already, for a town before
            }
            // The plot two before, moved on by as much as that one lies from the one two before it.
            const int first = (area - 1) * SHIPPED_PLOTS + plot - 2;
            // Both models are shipped plots: for area 2, plot 5, they are LOC_07 and LOC_05.
            const Handle<Node> near = areaNode->FindDescendant(fmt::format("LOC_{:02}", first));
            const Handle<Node> far = areaNode->FindDescendant(fmt::format("LOC_{:02}", first - 2));
            if (!near || !far) {
                throw std::runtime_error(fmt::format("area {} lacks its plots", area));
            }
            const Handle<Node> added = near->Clone(areaNode);
            added->SetName("LOC_" + name);
            // That is near + (near - far): from 1 and -2 along an axis it goes on to -5.
            added->SetLocalPosition(near->LocalPosition() * 2.0f - far->LocalPosition());
            // The clone brought along its model's hit nodes, which need the new number to match
            // the hit row below.
            for (const Handle<Node>& hit : added->Children()) {
                hit->SetName("HitBuf" + name);
            }
            // The name carries the number across the whole field, the access key the plot within
            // its area, 5 or 6.
            TownBuildPointDB_Param locator{.m_Group = area,
                                           .m_AttachType = static_cast<uint16_t>(eTownOption::Buf),
                                           .m_MakeID = "LOC_" + name,
                                           .m_AccessKey = plot,
                                           .m_Layer = 3};
            TownBuildPointDB_Param hit = locator;
            hit.m_AttachType = static_cast<uint16_t>(eTownOption::HitBuf);
            hit.m_MakeID = "HitBuf" + name;
            hit.m_Layer = 0;
            // Growing the table can invalidate `row`, which is why each area searches anew and
            // nothing below reads it.
            table->m_Params.push_back(locator);
            table->m_Params.push_back(hit);
        }
    }
}

WiderField::~WiderField() {
    CorvelResourceManager::Discard(m_Points);
    CorvelResourceManager::Discard(m_Field);
}

// Returns once the handler is done, which does not yet mean that the asset is there. The
// constructor checks that.
Ref<CorvelResource::Handler> WiderField::Load(const std::string& path, const Wait& wait) {
    auto handler = CorvelResourceManager::LoadHandler(path + CorvelResourceManager::AB_EXTENSION,
                                                      {CorvelResource::Option::ResourceKeep});
    wait(path, [&] { return handler->IsDone(); });
    return handler;
}
