#pragma once

#include "engine/effects/primitives/PrimBuffer.h"

/// `lineNum` lines of `pointNum` points each, which lie line after line in the arrays.
class StrandGroup : public PrimGroup {
public:
    /// Writes one line of a group and marks what it changes. Valid as long as the group.
    class Line {
    public:
        Line(StrandGroup& group, int lineIdx) : parent(group), topPointIdx(lineIdx * group.pointNum) {}

        void SetPosition(Vector3 pos, int pointIdx) const { Write(parent.positions, pointIdx, pos, GEOMETRY); }
        /// It shows with the next change of positions.
        void SetWidth(float width, int pointIdx) const { Write(parent.widths, pointIdx, width, 0); }
        void SetColor(Color color, int pointIdx) const { Write(parent.colors, pointIdx, color, COLOR); }
        void SetUV(Vector2 uv, int pointIdx) const { Write(parent.UVs, pointIdx, uv, TEXTURE); }
        void SetUV(Vector2 uv, float uWidth, int pointIdx) const {
            SetUV(uv, pointIdx);
            Write(parent.UWidths, pointIdx, uWidth, TEXTURE);
        }
        Vector3 GetPosition(int pointIdx) const { return parent.positions[topPointIdx + pointIdx]; }
        float GetWidth(int pointIdx) const { return parent.widths[topPointIdx + pointIdx]; }
        Color GetColor(int pointIdx) const { return parent.colors[topPointIdx + pointIdx]; }
        Vector2 GetUV(int pointIdx) const { return parent.UVs[topPointIdx + pointIdx]; }
        float GetUWidth(int pointIdx) const { return parent.UWidths[topPointIdx + pointIdx]; }

        StrandGroup& parent;
        const int topPointIdx;

    private:
        template <class T>
        void Write(std::vector<T>& channel, int pointIdx, T value, int marks) const {
            channel[topPointIdx + pointIdx] = value;
            parent.Mark(marks);
        }
    };

    StrandGroup(int lines, int points);
    Line GetLine(int lineIdx) { return {*this, lineIdx}; }

    const int lineNum;
    const int pointNum;
    std::vector<Vector3> positions;
    std::vector<float> widths;
    std::vector<Vector2> UVs;
    /// How far the texture reaches across a strip.
    std::vector<float> UWidths;
    std::vector<Color> colors;
};

/// Chains of segments one pixel wide.
class LineBuffer : public StrandGroup {
public:
    using StrandGroup::StrandGroup;

private:
    void WriteIndices(std::vector<int>& indices) const override;
    void Build(MeshBuffer& block, int channels, const Camera* camera) override;
};

/// Strips with a width at every point. Their joints are not mitred.
class PolyLineBuffer : public StrandGroup {
public:
    /// The axis that a strip's face turns towards.
    enum class eOuterElement { Eye, X, Y, Z };

    PolyLineBuffer(int lines, int points) : StrandGroup(lines, points), outerElement(lines) {}

    /// One for each line.
    std::vector<eOuterElement> outerElement;
    /// The texture crosses the strip along U instead of V.
    bool m_UVReverse = false;

private:
    void WriteIndices(std::vector<int>& indices) const override;
    void Build(MeshBuffer& block, int channels, const Camera* camera) override;
    void BuildEdges(MeshBuffer& block, int line, Vector3 outer) const;
};

class PrimLineBuffer : public PrimBuffer {
    COMPONENT(PrimLineBuffer, PrimBuffer);

public:
    /// A line has at least two points.
    Ref<LineBuffer> AddBuffer(int lineNum, int pointNum);

private:
    EffectMeshBuffer::Topology GetTopology() const override { return EffectMeshBuffer::Topology::Lines; }
};

class PrimPolyLineBuffer : public PrimBuffer {
    COMPONENT(PrimPolyLineBuffer, PrimBuffer);

public:
    /// A line has at least two points.
    Ref<PolyLineBuffer> AddBuffer(int lineNum, int pointNum);

private:
    bool FacesCamera() const override { return true; }
};
