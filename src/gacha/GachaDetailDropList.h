#pragma once

enum class eGachaDetailDropListItemDataType { Error, Character, Empty, Title, Message };

/// One row of the list of what a gacha can give.
class GachaDetailDropListItemDataController {
public:
    virtual ~GachaDetailDropListItemDataController() = default;
    virtual eGachaDetailDropListItemDataType GetGachaDetailDropListItemDataType() const = 0;
};

class GachaDetailDropListItemDataControllers {
public:
    int HowManyMembers() const { return Count(m_Members); }

    std::vector<Ref<GachaDetailDropListItemDataController>> m_Members;
};
