#pragma once

#include <vector>

/// The objects and materials of one model that may draw otherwise since its last push, by their index in the model's
/// arrays: each is listed once however often it is written, so that a push visits only those and a still model costs
/// nothing. Written blocks list themselves; a mesh whose renderer was switched or whose node (or one above it) moved is
/// listed by its renderer. Shared with the renderers' listeners, which may outlive the model.
class CsbWritten {
public:
    /// Everything listed, as a first push needs.
    void Reset(int objects, int materials) {
        m_Objects.Reset(objects);
        m_Materials.Reset(materials);
        m_Users.assign(materials, {});
    }
    void ListObject(int index) { m_Objects.List(index); }
    void ListMaterial(int index) { m_Materials.List(index); }
    /// The object draws the material, and is pushed when it is written.
    void AddUser(int material, int object) {
        if (material >= 0 && material < int(m_Users.size()))
            m_Users[material].push_back(object);
    }
    const std::vector<int>& UsersOf(int material) const { return m_Users[material]; }

    /// Hands over what was listed and starts a new list, so that whatever is listed while these are visited waits for
    /// the next push; `taken` is given back empty for the next call.
    void TakeObjects(std::vector<int>& taken) { m_Objects.Take(taken); }
    void TakeMaterials(std::vector<int>& taken) { m_Materials.Take(taken); }
    bool IsObjectListed(int index) const { return m_Objects.IsListed(index); }

private:
    struct Listed {
        std::vector<int> order;
        std::vector<char> isListed;

        void Reset(int count) {
            isListed.assign(count, 1);
            order.clear();
            for (int i = 0; i < count; ++i)
                order.push_back(i);
        }
        void List(int index) {
            if (index >= 0 && index < int(isListed.size()) && !isListed[index]) {
                isListed[index] = 1;
                order.push_back(index);
            }
        }
        bool IsListed(int index) const { return index >= 0 && index < int(isListed.size()) && isListed[index]; }
        void Take(std::vector<int>& taken) {
            taken.clear();
            taken.swap(order);
            for (const int index : taken)
                isListed[index] = 0;
        }
    };

    Listed m_Objects;
    Listed m_Materials;
    /// For each material, the objects that draw it.
    std::vector<std::vector<int>> m_Users;
};
