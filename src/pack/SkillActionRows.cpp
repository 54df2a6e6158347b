#include "pack/TableStep.h"

#include <map>

namespace {

/// Every list of events of a skill action stands in the order of its frames: the player walks each list once, and an
/// event behind a later one would be passed over.
void CheckFrameOrder(const Value& asset) {
    for (size_t i = 0; i < asset.Keys().size(); ++i) {
        const std::string& name = asset.Keys()[i];
        const Value& events = asset.Items()[i];
        if (!name.starts_with("m_ev") || !events.IsList()) {
            continue;
        }
        const Value* previous = nullptr;
        for (const Value& event : events.Items()) {
            const Value* frame = event.Find("m_Frame");
            if (!frame) {
                continue;
            }
            if (previous && frame->AsInt() < previous->AsInt()) {
                throw ValueError(fmt::format("{} is out of frame order: frame {} comes after frame {}", name,
                                             frame->AsInt(), previous->AsInt()),
                                 event.Line());
            }
            previous = frame;
        }
    }
}

/// Shots, attached effects and trails are each found by their unique id within one play.
void CheckUniqueIDs(const Value& asset) {
    const std::vector<std::vector<std::string_view>> groups{
        {"m_evEffectProjectile_Straight", "m_evEffectProjectile_Parabola", "m_evEffectProjectile_Penetrate"},
        {"m_evEffectAttach"},
        {"m_evTrailAttach"},
    };
    for (const auto& group : groups) {
        std::map<int64_t, std::string> taken;
        for (const std::string_view name : group) {
            const Value* events = asset.Find(name);
            if (!events || !events->IsList()) {
                continue;
            }
            for (const Value& event : events->Items()) {
                const Value* id = event.Find("m_UniqueID");
                const int64_t value = id ? id->AsInt() : 0;
                if (const auto [at, isNew] = taken.emplace(value, name); !isNew) {
                    throw ValueError(fmt::format("the unique id {} of {} is taken by {}", value, name, at->second),
                                     event.Line());
                }
            }
        }
    }
}

void CheckGraphics(const Value& asset) {
    CheckFrameOrder(asset);
    CheckUniqueIDs(asset);
}

[[maybe_unused]] const bool s_IsPlanChecked = AddSourceCheck("SAP_", &CheckFrameOrder);
[[maybe_unused]] const bool s_IsGraphicsChecked = AddSourceCheck("SAG_", &CheckGraphics);

} // namespace
