#pragma once

// The StrandBuffers family: PrimLineBuffer and PrimPolyLineBuffer.

#include "engine/effects/primitives/PrimBuffer.h"

/// `lineNum` lines of `pointNum` points each, which lie line after line in the arrays.
class StrandGroup : public PrimGroup {
public:
    /// Writes one line of a group and marks what it changes. Valid as long as the group.
    class Line {
    public:
        Line(StrandGroup& group, int lineIdx) : parent(&group), topPointIdx(lineIdx * group.pointNum) {}
        // A copy would take the marks away from the group.
        Line(const Line&) = delete;
        Line(Line&&) = default;
        Line& operator=(const Line&) = delete;

        void SetPosition(Vector3 pos, int pointIdx) { Write(parent->positions, pointIdx, pos, isDirtyPositions); }
        /// It shows with the next change of positions.
        void SetWidth(float width, int pointIdx) { Write(parent->widths, pointIdx, width, isDirtyWidths); }
        void SetColor(Color color, int pointIdx) { Write(parent->colors, pointIdx, color, isDirtyColors); }
        void SetUV(Vector2 uv, int pointIdx) { Write(parent->UVs, pointIdx, uv, isDirtyUVs); }
        /// Also how far the texture reaches across a strip.
        void SetUV(Vector2 uv, float uWidth, int pointIdx) {
            SetUV(uv, pointIdx);
            parent->UWidths[topPointIdx + pointIdx] = uWidth;
        }
        Vector3 GetPosition(int pointIdx) const { return parent->positions[topPointIdx + pointIdx]; }
        float GetWidth(int pointIdx) const { return parent->widths[topPointIdx + pointIdx]; }
        Color GetColor(int pointIdx) const { return parent->colors[topPointIdx + pointIdx]; }
        Vector2 GetUV(int pointIdx) const { return parent->UVs[topPointIdx + pointIdx]; }
        float GetUWidth(int pointIdx) const { return parent->UWidths[topPointIdx + pointIdx]; }

        StrandGroup* parent;
        int topPointIdx;
        bool isDirtyPositions = true;
        bool isDirtyWidths = true;
        bool isDirtyUVs = true;
        bool isDirtyColors = true;

    private:
        template <class T>
        void Write(std::vector<T>& channel, int pointIdx, T value, bool& dirty) {
            channel[topPointIdx + pointIdx] = value;
            dirty = true;
        }
    };

    StrandGroup(int lines, int points);
    Line& GetLine(int lineIdx) { return lines[lineIdx]; }

    // Mark that channel of every line.
    void UpdatePositions();
    void UpdateWidths();
    void UpdateUVs();
    void UpdateColors();

    const int lineNum;
    const int pointNum;
    std::vector<Line> lines;
    std::vector<Vector3> positions;
    std::vector<float> widths;
    std::vector<Vector2> UVs;
    /// How far the texture reaches across a strip.
    std::vector<float> UWidths;
    std::vector<Color> colors;

protected:
    void MarkAll() override;
    void MarkShape() override;
    /// The block is copied once for all the lines that marked a channel.
    template <class Write>
    static void RebuildChannel(std::vector<Line>& lines, bool Line::*dirty, Write write, MeshBuffer& block,
                               void (MeshBuffer::*copy)()) {
        bool isAny = false;
        for (Line& line : lines) {
            if (std::exchange(line.*dirty, false)) {
                write(line);
                isAny = true;
            }
        }
        if (isAny)
            (block.*copy)();
    }
};

/// Chains of segments one pixel wide. A width is kept and not drawn.
class LineBuffer : public StrandGroup {
public:
    using StrandGroup::StrandGroup;

private:
    void WriteIndices(std::vector<int>& indices) const override;
    void Rebuild(MeshBuffer& block, const Camera* camera) override;
};

/// Strips with a width at every point, turned towards an outer axis. Their joints are not mitred.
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
    void MarkFacing() override { UpdatePositions(); }
    void Rebuild(MeshBuffer& block, const Camera* camera) override;
    void BuildEdges(MeshBuffer& block, const Line& line, Vector3 outer) const;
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
