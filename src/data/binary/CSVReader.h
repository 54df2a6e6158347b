#pragma once

#include <string>
#include <vector>

/// A table of texts with no quoting and no escapes. A cell outside the table is empty, and one that is no number is 0.
class TextTable {
public:
    const std::string& get(int row, int col) const;
    int getRowSize() const { return static_cast<int>(m_strings.size()); }
    int getColumnSize(int row) const;
    int getInt(int row, int col) const;
    float getFloat(int row, int col) const;
    double getDouble(int row, int col) const;
    const std::string& Path() const { return m_path; }

protected:
    explicit TextTable(std::string path) : m_path(std::move(path)) {}
    void parse(std::string_view text, char separator);

private:
    std::string m_path;
    std::vector<std::vector<std::string>> m_strings;
};

/// A comma-separated file; a missing one has no rows.
class CSVReader : public TextTable {
public:
    explicit CSVReader(const std::string& path);
};

/// A tab-separated text asset that is built into the app.
class UnicodeCSVReader : public TextTable {
public:
    static constexpr char TAB_SEPARATOR = '\t';

    explicit UnicodeCSVReader(const std::string& name);
    bool IsAvailable() const { return m_IsAvailable; }

private:
    bool m_IsAvailable = false;
};
