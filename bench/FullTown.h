#pragma once

#include "assets/bundles/CorvelResource.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A building of the town as the server keeps it: its managed id, what it is and where it stands.
struct Placed {
    int64_t id;
    int objID;
    int point;
};

/// The town as a player far enough in the story to have all three areas has it: thirty buildings, the inn, the six
/// menus, the three areas with the two works' buildings, and a facility on every plot of the wider field: each of the
/// five training facilities twice, four bookmark gardens and four exchanges. The third area's works point stays free,
/// as the game has only two works. The inn comes first.
std::vector<Placed> FullTown();

/// The town's level from which its third area shows.
inline constexpr int THIRD_AREA_LEVEL = 3;
/// The works' buildings of the full town, at which its two effects play.
inline constexpr int64_t WORKS_BUILDINGS[] = {301, 302};

/// The field's model and its table of points, loaded before the town and held while it stands, so that the town takes
/// them as given. The shipped field has four plots an area, the full town six: each area gets two plots more, below its
/// last two, as the next in the field's numbering.
class WiderField {
public:
    /// Runs frames until the condition holds, naming what it waits for if it never does.
    using Wait = std::function<void(std::string_view what, const std::function<bool()>& isDone)>;

    explicit WiderField(const Wait& wait);
    ~WiderField();
    WiderField(const WiderField&) = delete;
    WiderField& operator=(const WiderField&) = delete;

private:
    static Ref<CorvelResource::Handler> Load(const std::string& path, const Wait& wait);

    Ref<CorvelResource::Handler> m_Points;
    Ref<CorvelResource::Handler> m_Field;
};
