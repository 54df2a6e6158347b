#pragma once

#include <bit>
#include <vector>

/// The objects and materials of one model that may draw otherwise since its last push, by their index in the model's
/// arrays: each is listed once however often it is written, so that a push visits only those and a still model costs
/// nothing. Written blocks list themselves; a mesh whose renderer was switched is listed by its renderer. A mesh whose
/// node (or one above it) moved is listed apart, by its renderer too: of a move, only the mesh's scale reaches its
/// materials, so that a push looks at the scale alone, kept here, and visits the mesh only when it changed. Shared
/// with the renderers' listeners, which may outlive the model.
class CsbWritten {
public:
    /// Everything listed, as a first push needs.
    void Reset(int objects, int materials) {
        m_Objects.Reset(objects);
        m_Materials.Reset(materials);
        m_Moved.Reset(0);
        m_Moved.isListed.assign(objects, 0);
        m_Users.assign(materials, {});
        m_Kept.assign(objects, {});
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
    void TakeMoved(std::vector<int>& taken) { m_Moved.Take(taken); }

    /// What a push of the object left: whether its renderer is on, and the mesh's node and scale, the node none where
    /// a move cannot change what its materials hold (a hidden mesh, or one without the model's materials).
    void Keep(int index, bool isShown, Handle<Node> node, float scale) {
        if (index >= 0 && index < int(m_Kept.size()))
            m_Kept[index] = {std::move(node), scale, isShown};
    }
    /// From the object's renderer, switched or moved: a switch that the last push did not make lists the object, a
    /// move lists it to have its scale looked at.
    void RendererChanged(int index, bool isEnabled) {
        if (index < 0 || index >= int(m_Kept.size()))
            return;
        if (isEnabled != m_Kept[index].isShown)
            ListObject(index);
        else if (m_Kept[index].node)
            m_Moved.List(index);
    }
    /// Whether the object's mesh has a scale other than the one that its last push kept.
    bool HasScaleMoved(int index) const {
        if (index < 0 || index >= int(m_Kept.size()) || !m_Kept[index].node)
            return false;
        const Kept& kept = m_Kept[index];
        return std::bit_cast<uint32_t>(kept.node->WorldScale().x) != std::bit_cast<uint32_t>(kept.scale);
    }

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

    struct Kept {
        Handle<Node> node;
        float scale = 0;
        bool isShown = false;
    };

    Listed m_Objects;
    Listed m_Materials;
    Listed m_Moved;
    std::vector<Kept> m_Kept;
    /// For each material, the objects that draw it.
    std::vector<std::vector<int>> m_Users;
};
