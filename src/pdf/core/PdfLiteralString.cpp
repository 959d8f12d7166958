/*
 * Builds literal strings from text and writes both literal and hexadecimal strings. The factories
 * settle the bytes once; WriteTo later encrypts them if the writer has an encryptor and hands the
 * result to WriteEscaped or WriteHex. Encryption has to come before escaping, since encrypted
 * bytes can themselves hold parentheses or backslashes.
 */
#include "pdf/core/PdfLiteralString.h"

#include "pdf/core/PdfHexString.h"
#include "pdf/core/Utf8.h"
#include "pdf/io/PdfWriter.h"

namespace vdv::pdf {

std::shared_ptr<PdfLiteralString> PdfLiteralString::FromText(std::string_view utf8)
{
    const std::u16string units = utf8::ToUtf16(utf8);
    PdfBytes bytes;
    // Two bytes for the FE FF mark plus two per code unit; a character above U+FFFF is a surrogate
    // pair and so takes four.
    bytes.reserve(2 + 2 * units.size());
    bytes.push_back(0xFE);
    bytes.push_back(0xFF);
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    }
    return std::make_shared<PdfLiteralString>(std::move(bytes));
}

std::shared_ptr<PdfLiteralString> PdfLiteralString::FromLatin1(std::string_view utf8)
{
    PdfBytes bytes;
    bytes.reserve(utf8.size());
    // Steps by whole characters, not bytes: é, two bytes in UTF-8, becomes the single byte E9, and
    // € becomes one "?".
    for (std::size_t i = 0; i < utf8.size();) {
        const utf8::Step step = utf8::Decode(utf8, i);
        i += step.Length;
        bytes.push_back(step.CodePoint <= 0xFF ? static_cast<std::uint8_t>(step.CodePoint) : '?');
    }
    return std::make_shared<PdfLiteralString>(std::move(bytes));
}

std::shared_ptr<PdfLiteralString> PdfLiteralString::FromAscii(std::string_view text)
{
    return std::make_shared<PdfLiteralString>(BytesOf(text));
}

void PdfLiteralString::WriteEscaped(PdfWriter& writer, PdfByteSpan bytes)
{
    writer.WriteByte('(');
    // Start of the bytes not yet written. For a(b the loop writes a and the escaped parenthesis
    // and moves this to 2; the write after the loop sends b.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        const char* escape = nullptr;
        switch (b) {
        case '\n':
            escape = "\\n";
            break;
        case '\r':
            // A reader takes an unescaped CR inside a literal string as a line feed, which would
            // alter UTF-16 or encrypted bytes.
            escape = "\\r";
            break;
        case '(':
            escape = "\\(";
            break;
        case ')':
            escape = "\\)";
            break;
        case '\\':
            escape = "\\\\";
            break;
        default:
            continue;
        }
        writer.Write(bytes.subspan(runStart, i - runStart));
        writer.WriteAscii(escape);
        runStart = i + 1;
    }
    writer.Write(bytes.subspan(runStart));
    writer.WriteByte(')');
}

void PdfLiteralString::WriteTo(PdfWriter& writer) const
{
    if (auto* encryptor = writer.Encryptor()) {
        const PdfBytes encrypted = encryptor->Encrypt(bytes_);
        WriteEscaped(writer, encrypted);
    } else {
        WriteEscaped(writer, bytes_);
    }
}

void PdfHexString::WriteHex(PdfWriter& writer, PdfByteSpan bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * bytes.size() + 2);
    text.push_back('<');
    for (const std::uint8_t b : bytes) {
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 0x0F]);
    }
    text.push_back('>');
    writer.WriteAscii(text);
}

void PdfHexString::WriteTo(PdfWriter& writer) const
{
    if (auto* encryptor = writer.Encryptor()) {
        WriteHex(writer, encryptor->Encrypt(bytes_));
    } else {
        WriteHex(writer, bytes_);
    }
}

} // namespace vdv::pdf
