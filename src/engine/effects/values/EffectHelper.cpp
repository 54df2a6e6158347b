/*
 * Describes the animated types in one table and answers questions about them from it. Callers with
 * a type code index the table directly, while those with a boxed value have its entry found by the
 * type inside the box. GetHierarchyPath stands apart and names nodes by their place in the tree.
 */
#include "engine/effects/values/EffectHelper.h"

namespace EffectHelper {
namespace {

/// All that is known of the type behind one code.
struct ValueKind {
    std::type_index type;
    // What a std::any really contains. It can differ from the type itself, as ranges are boxed as
    // a Ref.
    std::type_index boxType;
    int componentNum;
    float (*read)(const std::any& box, int tgtIdx, int componentIdx);
    int (*countTargets)(const std::any& box);
};

// Refers into the box without copying, so the box must outlive the result. The cast throws on
// another type, which KindInBox rules out by matching the box first.
template <class T>
const T& Contents(const std::any& box) {
    if constexpr (IS_RANGE<T>) {
        return *std::any_cast<const Ref<T>&>(box);
    } else {
        return std::any_cast<const T&>(box);
    }
}

// Neither lambda captures anything, which is what lets them be stored as plain function pointers.
template <class T>
ValueKind KindOf(int componentNum) {
    const auto read = [](const std::any& box, int tgtIdx, int componentIdx) {
        return Get(Contents<T>(box), tgtIdx, componentIdx);
    };
    const auto countTargets = []([[maybe_unused]] const std::any& box) {
        // Only keyed types have targets to count; the others give 0.
        if constexpr (IS_KEYED<T>)
            return Contents<T>(box).GetLength();
        return 0;
    };
    return {typeid(T), typeid(Held<T>), componentNum, read, countTargets};
}

/// In the order of the codes.
const std::array<ValueKind, ToInt(eEffectAnimTypeCode::Max)>& Kinds() {
    // An entry's position is its code. A wrong number of entries does not compile, because the
    // array would not fit the return type, but a wrong order goes unnoticed.
    static const std::array kinds = {
        KindOf<bool>(1),
        KindOf<int32_t>(1),
        KindOf<int64_t>(1),
        KindOf<float>(1),
        KindOf<Vector2>(2),
        KindOf<Vector3>(3),
        KindOf<Vector4>(4),
        KindOf<Color>(4),
        KindOf<Rect>(4),
        KindOf<s32>(1),
        KindOf<f32>(1),
        KindOf<Float2>(2),
        KindOf<Float3>(3),
        KindOf<Float4>(4),
        KindOf<RGBA>(4),
        KindOf<RangePareFloat>(2),
        KindOf<RangePareInt>(2),
        KindOf<RangePareVector2>(4),
        KindOf<RangePareVector3>(6),
        KindOf<RangePareVector4>(8),
        KindOf<RangePareColor>(8),
        KindOf<RangeValueInt>(1),
        KindOf<RangeValueFloat>(1),
        KindOf<RangeValueVector2>(2),
        KindOf<RangeValueVector3>(3),
        KindOf<RangeValueVector4>(4),
        KindOf<RangeValueColor>(4),
        KindOf<BoxedEnum>(1),
    };
    return kinds;
}

// Null for a type outside the table and for an empty box, whose type is void. Get and GetTargetNum
// then return 0.
const ValueKind* KindInBox(const std::any& box) {
    const int code = FindIndex(Kinds(), [&](const ValueKind& kind) { return kind.boxType == box.type(); });
    return code < 0 ? nullptr : &Kinds()[code];
}

} // namespace

int GetComponentNum(eEffectAnimTypeCode typeCode) {
    // at() throws for a code outside the table.
    return Kinds().at(ToInt(typeCode)).componentNum;
}

std::type_index GetTypeFromTypeCode(eEffectAnimTypeCode typeCode) {
    return Kinds().at(ToInt(typeCode)).type;
}

eEffectAnimTypeCode GetTypeCodeFromType(std::type_index type) {
    // An unknown type gives the code -1, which GetComponentNum and GetTypeFromTypeCode do not
    // accept.
    return eEffectAnimTypeCode{FindIndex(Kinds(), [&](const ValueKind& kind) { return kind.type == type; })};
}

int GetTargetNum(const std::any& target) {
    const ValueKind* kind = KindInBox(target);
    return kind ? kind->countTargets(target) : 0;
}

float Get(const std::any& target, int tgtIdx, int componentIdx) {
    const ValueKind* kind = KindInBox(target);
    return kind ? kind->read(target, tgtIdx, componentIdx) : 0;
}

std::string GetHierarchyPath(const Node* top, const Node& self) {
    std::string path = self.Name();
    // Stops below top, whose name is left out. If top is null or not above self, the path runs
    // from the root and includes its name.
    for (const Node* above = self.ParentOrNull(); above && above != top; above = above->ParentOrNull())
        path.insert(0, above->Name() + "/");
    return path;
}

} // namespace EffectHelper
