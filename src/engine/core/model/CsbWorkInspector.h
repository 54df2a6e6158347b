/*
 * Keeps three lists that pair a name with references to a handler and its working block, for
 * objects, materials and cameras. Each Init method sizes its list with empty entries, which are
 * public and filled from outside.
 */
#pragma once

#include "engine/core/model/CsbHandler.h"

/// Holds a model's working blocks where a debugger can show them.
class CsbWorkInspector : public Component {
    RECORD(CsbWorkInspector, Component);

    template <class Handler, class Param>
    struct WorkInfo {
        std::string m_Name;
        Ref<Handler> m_SrcHndl;
        Ref<Param> m_Work;
    };
    using CsbObjectWorkInfo = WorkInfo<CsbObjectHandler, CsbObjectParam>;
    using CsbMaterialWorkInfo = WorkInfo<CsbMaterialHandler, CsbMaterialParam>;
    using CsbCameraWorkInfo = WorkInfo<CsbCameraHandler, CsbCameraParam>;

    // Drops earlier entries too; a negative count gives an empty list.
    void InitObjectWorkInfoArray(int num) { m_ObjWorkInfoArray.assign(std::max(num, 0), {}); }
    void InitMaterialWorkArray(int num) { m_MatWorkInfoArray.assign(std::max(num, 0), {}); }
    void InitCameraWorkArray(int num) { m_CamWorkInfoArray.assign(std::max(num, 0), {}); }

    std::vector<CsbObjectWorkInfo> m_ObjWorkInfoArray;
    std::vector<CsbMaterialWorkInfo> m_MatWorkInfoArray;
    std::vector<CsbCameraWorkInfo> m_CamWorkInfoArray;
};
