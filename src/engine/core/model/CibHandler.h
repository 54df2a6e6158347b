/*
 * Holds plain data: one record for each texture of a model, with its name, its pixel format and
 * whether it repeats along each direction.
 */
#pragma once

// Numbering runs on from Invalid, so R8G8B8A8 is 0 and DXT1 is 8. An entry inserted in the middle
// renumbers those after it.
enum ePixelFormat : int {
    ePixelFormat_Invalid = -1,
    ePixelFormat_R8G8B8A8,
    ePixelFormat_R10G10B10A2,
    ePixelFormat_R4G4B4A4,
    ePixelFormat_R5G5B5A1,
    ePixelFormat_L8,
    ePixelFormat_A8,
    ePixelFormat_P4,
    ePixelFormat_P8,
    ePixelFormat_DXT1,
    ePixelFormat_DXT3,
    ePixelFormat_DXT5,
    ePixelFormat_F32,
    ePixelFormat_S8D24,
    ePixelFormat_D32,
    ePixelFormat_YUV,
    ePixelFormat_R16G16B16A16,
    ePixelFormat_R8G8B8,
    ePixelFormat_D16,
    ePixelFormat_R5G6B5,
    ePixelFormat_R32G32,
    ePixelFormat_R16G16,
    // Comes to 21, the number of formats without Invalid, as long as it stays last.
    ePixelForma_Cnt,
};

struct CibInfo {
    RECORD(CibInfo);

    std::string m_Name;
    ePixelFormat m_PixelFormat = ePixelFormat_R8G8B8A8;
    bool m_bRepeatU = false;
    bool m_bRepeatV = false;
};

/// A model's list of its textures.
class CibHandler : public Component {
    RECORD(CibHandler, Component);

    std::vector<CibInfo> m_CibInfoArray;
};
