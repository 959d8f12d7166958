/*
 * Tokenises a content stream just far enough to learn which painting stands outside marked content
 * and which MCIDs are used. Scan collects operands until an operator arrives, acts on the few
 * operators that matter and then clears the operands. Strings, comments and inline image data are
 * stepped over whole, so text in them that looks like an operator is not taken for one.
 */
#include "pdf/document/PdfContentMarks.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace vdv::pdf {

namespace {

bool IsWhite(std::uint8_t c) noexcept
{
    return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool IsDelimiter(std::uint8_t c) noexcept
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' ||
           c == '%';
}

// BI counts as painting because it opens an inline image.
bool IsPainting(std::string_view op) noexcept
{
    static constexpr std::string_view painting[] = {"S",  "s",  "f",  "F",  "f*", "B",  "B*", "b",
                                                    "b*", "sh", "Do", "BI", "Tj", "TJ", "'",  "\""};
    return std::find(std::begin(painting), std::end(painting), op) != std::end(painting);
}

// Separates operands from operators by the first character. The token must not be empty; Scan
// ensures this by coming here only on a character that is neither white space nor a delimiter.
bool IsOperand(std::string_view token) noexcept
{
    if (token == "true" || token == "false" || token == "null") return true;
    const char c = token.front();
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

} // namespace

PdfContentMarks PdfContentMarks::Scan(PdfByteSpan content)
{
    PdfContentMarks marks;
    const std::size_t n = content.size();
    std::size_t i = 0;
    // The number of marked-content sequences open at the current point.
    int depth = 0;
    // The names and numbers given since the last operator (strings and brackets leave a
    // placeholder), enough to find "/MCID n" in a BDC's property list.
    std::vector<std::string> operands;
    const auto text = [&](std::size_t from, std::size_t to) {
        return std::string(reinterpret_cast<const char*>(content.data()) + from, to - from);
    };
    while (i < n) {
        const std::uint8_t c = content[i];
        if (IsWhite(c)) {
            ++i;
        } else if (c == '%') {
            while (i < n && content[i] != '\n' && content[i] != '\r') ++i;
        } else if (c == '(') {
            // Balanced parentheses belong to the string: (a(b)c) counts 1, 2, 1, 0 and ends at the
            // last one. A backslash skips the next byte, so \) does not close it.
            int nesting = 0;
            for (; i < n; ++i) {
                if (content[i] == '\\') {
                    ++i;
                } else if (content[i] == '(') {
                    ++nesting;
                } else if (content[i] == ')' && --nesting == 0) {
                    ++i;
                    break;
                }
            }
            operands.emplace_back("()");
        } else if (c == '<' && i + 1 < n && content[i + 1] == '<') {
            // The double brackets are tested before the single one; otherwise a dictionary would
            // be skipped as a hex string and its /MCID lost.
            i += 2;
            operands.emplace_back("<<");
        } else if (c == '>' && i + 1 < n && content[i + 1] == '>') {
            i += 2;
            operands.emplace_back(">>");
        } else if (c == '<') {
            while (i < n && content[i] != '>') ++i;
            if (i < n) ++i;
            operands.emplace_back("<>");
        } else if (c == '[' || c == ']' || c == '{' || c == '}' || c == ')' || c == '>') {
            operands.emplace_back(1, static_cast<char>(c));
            ++i;
        } else if (c == '/') {
            const std::size_t begin = i++;
            while (i < n && !IsWhite(content[i]) && !IsDelimiter(content[i])) ++i;
            operands.push_back(text(begin, i));
        } else {
            const std::size_t begin = i;
            while (i < n && !IsWhite(content[i]) && !IsDelimiter(content[i])) ++i;
            const std::string token = text(begin, i);
            if (IsOperand(token)) {
                operands.push_back(token);
                // Keeps the operands; the clear at the end of the loop is for operators.
                continue;
            }
            if (depth == 0 && !marks.Unmarked && IsPainting(token)) marks.Unmarked = token;
            if (token == "BDC" || token == "BMC") {
                ++depth;
                if (token == "BDC") {
                    // "/P <</MCID 3>> BDC" arrives as /P, <<, /MCID, 3, >> and records 3. A
                    // property list given by name has no /MCID here and records nothing.
                    for (std::size_t k = 0; k + 1 < operands.size(); ++k) {
                        if (operands[k] != "/MCID") continue;
                        const std::string& number = operands[k + 1];
                        int mcid = 0;
                        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), mcid);
                        // The whole token must be an integer, so "3.5" is not recorded as 3.
                        if (error == std::errc() && end == number.data() + number.size()) marks.Mcids.push_back(mcid);
                        break;
                    }
                }
            } else if (token == "EMC") {
                // A surplus EMC stays at zero; a negative depth would hide later unmarked painting
                // from the depth test above.
                if (depth > 0) --depth;
            } else if (token == "ID") {
                // Inline image data: binary up to an "EI" that stands between white space.
                i = std::min(i + 1, n);
                // The white space on both sides keeps most chance "EI" pairs in the binary data
                // from ending it. Without a closing EI the rest of the content is skipped.
                while (i < n) {
                    if (IsWhite(content[i]) && i + 2 < n && content[i + 1] == 'E' && content[i + 2] == 'I' &&
                        (i + 3 == n || IsWhite(content[i + 3]))) {
                        i += 3;
                        break;
                    }
                    ++i;
                }
            }
            operands.clear();
        }
    }
    return marks;
}

} // namespace vdv::pdf
