#pragma once

/// Writes a workbook in the game's binary sheet form (the form IXlsBinForm reads): the file's header, one header a
/// sheet with its name, the rows one after another, and the texts, each given by an offset from its own field.
class XlsBinWriter {
public:
    struct Cell {
        enum class Kind { Int, Short, Float, Text };
        Kind kind = Kind::Int;
        int32_t number = 0;
        float real = 0;
        std::string text;

        static Cell Int(int32_t value) { return {Kind::Int, value}; }
        static Cell Short(int16_t value) { return {Kind::Short, value}; }
        static Cell Float(float value) { return {Kind::Float, 0, value}; }
        static Cell Text(std::string value) { return {Kind::Text, 0, 0, std::move(value)}; }
    };
    using Row = std::vector<Cell>;

    void AddSheet(std::string name, std::vector<Row> rows);
    Bytes Write() const;

private:
    struct Sheet {
        std::string name;
        std::vector<Row> rows;
    };
    std::vector<Sheet> m_Sheets;
};
