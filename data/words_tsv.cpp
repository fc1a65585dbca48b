/*
 * Parses the localisation table text into rows and stops at the first damaged line.
 * parseWordsTable splits the text on LF, drops one trailing empty piece and passes each line to
 * checkLine together with the identifiers accepted so far. checkLine checks the column count and
 * the identifier, then validates and decodes each language cell in column order. An identifier is
 * recorded with its line number only after its whole line passes, so a duplicate is reported
 * against the earlier row.
 */
#include "data/words_tsv.h"
#include "data/text_split.h"

#include <map>

namespace kirra {

namespace {

// The identifier column followed by one column per language.
constexpr std::size_t columnCount = 1 + languageCount;

// The first character must be A-Z and every character an ASCII letter or digit, so "Round2" passes
// while "round2", "2Round" and "" fail.
bool isUpperCamelCase(std::string_view id) {
    if (id.empty() || id[0] < 'A' || id[0] > 'Z') return false;
    for (const char c : id) {
        const bool alphanumeric = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alphanumeric) return false;
    }
    return true;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text) {
    // Lead bytes 0xC0 and 0xC1 can only start overlong two-byte forms, so they are rejected here
    // and a two-byte overlong check is not needed below. A stray continuation byte or a lead of
    // 0xF5 or above also falls to the final else.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the cell is invalid.
        if (i + length > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        // Example: E0 80 80 decodes to 0, below 0x800, so it is overlong. F4 90 80 80 decodes to
        // 0x110000 and fails the upper bound below.
        const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
        if (overlong || surrogate || point > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

// Decodes only \n and \\. On failure it returns nullopt and puts the reason in problem. checkLine
// runs this after the UTF-8 check on the raw cell, and since both escapes are ASCII the decoded
// text stays valid UTF-8.
std::optional<std::string> unescape(std::string_view cell, std::string& problem) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            text += cell[i];
            continue;
        }
        if (i + 1 == cell.size()) {
            problem = "a backslash ends the cell (write \\\\ for a backslash)";
            return std::nullopt;
        }
        const char code = cell[++i];
        if (code == 'n') {
            text += '\n';
        } else if (code == '\\') {
            text += '\\';
        } else {
            problem = std::string("unknown escape \\") + code + " (only \\n and \\\\ are known)";
            return std::nullopt;
        }
    }
    return text;
}

// language is the cell's index, below languageCount. The name is used only in error messages.
const char* columnName(std::size_t language) {
    static constexpr const char* names[languageCount] = {"English", "Russian",  "German",  "French",   "Spanish",
                                                         "Chinese", "Italian", "Czech", "Japanese", "Korean"};
    return names[language];
}

// Returns the fault message, or nullopt when the line is a good row. The checks run in the order
// empty, CR, column count, identifier form, duplicate, cells, English. row may be partly filled
// when a message is returned.
std::optional<std::string> checkLine(std::string_view line, WordsTableRow& row,
                                     const std::map<std::string, int, std::less<>>& seen) {
    if (line.empty()) return "empty line (every line must be a row)";
    // Splitting on LF leaves the CR of a CRLF line as its last byte, so only the last byte is
    // checked.
    if (line.back() == '\r') return "carriage return at the end of the line (the file must have LF line ends)";
    const std::vector<std::string_view> columns = splitText(line, '\t');
    if (columns.size() != columnCount) {
        return std::to_string(columns.size()) + " columns, expected " + std::to_string(columnCount) +
               " (the identifier and ten languages separated by tabs)";
    }
    if (!isUpperCamelCase(columns[0])) {
        return "identifier \"" + std::string(columns[0]) + "\" is not UpperCamelCase (A-Z, then letters and digits)";
    }
    // The transparent std::less<> lets the map be searched with the string_view directly.
    if (const auto first = seen.find(columns[0]); first != seen.end()) {
        return "identifier " + std::string(columns[0]) + " already names the row on line " +
               std::to_string(first->second);
    }
    row.identifier = std::string(columns[0]);
    for (std::size_t language = 0; language < languageCount; ++language) {
        const std::string_view cell = columns[1 + language];
        if (!isValidUtf8(cell)) return std::string(columnName(language)) + " cell is not valid UTF-8";
        std::string problem;
        std::optional<std::string> text = unescape(cell, problem);
        if (!text) return std::string(columnName(language)) + " cell: " + problem;
        row.cells[language] = std::move(*text);
    }
    // Only the English cell must be non-empty after decoding; every other cell may be empty.
    if (row.cells[static_cast<std::size_t>(Language::English)].empty()) {
        return "English cell is empty (it is the fallback of every other language)";
    }
    return std::nullopt;
}

}  // namespace

WordsTableParse parseWordsTable(std::string_view text) {
    WordsTableParse result;
    if (text.empty()) {
        result.error = WordsTableError{0, "the table has no rows"};
        return result;
    }
    std::vector<std::string_view> lines = splitText(text, '\n');
    // Only one trailing empty piece is dropped.
    if (lines.back().empty()) lines.pop_back();  // the newline that ends the last row
    std::map<std::string, int, std::less<>> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        WordsTableRow row;
        row.line = lineNumber;
        if (std::optional<std::string> problem = checkLine(lines[i], row, seen)) {
            result.error = WordsTableError{lineNumber, std::move(*problem)};
            return result;
        }
        // Recorded only after checkLine accepts the line, so the line numbers of rejected lines
        // never enter seen.
        seen.emplace(row.identifier, lineNumber);
        result.rows.push_back(std::move(row));
    }
    return result;
}

}  // namespace kirra
