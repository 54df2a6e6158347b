#pragma once

/// A room byte table as it is loaded from its bundle: the bytes of one workbook in the binary sheet form.
class RoomBinaryTable : public Asset {
    RECORD(RoomBinaryTable, Asset);

    Bytes m_Bytes;
};
