#pragma once

// Helpers of the PDF writer tests: objects and documents as bytes, temporary files, and the
// independent command-line checkers (qpdf, poppler's tools) run on what the writer produced.

#include "pdf/core/PdfObject.h"
#include "pdf/document/PdfDocument.h"
#include "pdf/io/MemoryOutputStream.h"
#include "pdf/io/PdfWriter.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace vdv::pdf::test {

inline std::string Text(const PdfBytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

inline std::string Written(const PdfObject& object)
{
    MemoryOutputStream out;
    PdfWriter writer(out);
    object.WriteTo(writer);
    return Text(out.Bytes());
}

inline PdfBytes SaveToBytes(PdfDocument& document)
{
    MemoryOutputStream out;
    document.Save(out);
    return out.TakeBytes();
}

// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder()
    {
        static std::atomic<int> counter{0};
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("vdv-pdf-" + std::to_string(::getpid()) + "-" +
                                                          std::to_string(counter++) + "-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path Write(const std::string& name, const PdfBytes& bytes) const
    {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    const std::filesystem::path& Path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

struct ToolResult {
    int ExitCode = -1;
    std::string Output; // standard output and standard error together
};

inline ToolResult Run(const std::string& command)
{
    ToolResult result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.Output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::string Quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

// qpdf --check: 0 when the file is sound, 3 for warnings, 2 for errors.
inline ToolResult QpdfCheck(const std::filesystem::path& file, const std::string& options = "")
{
    return Run("qpdf " + options + " --check " + Quoted(file));
}

inline std::string PdfToText(const std::filesystem::path& file, const std::string& options = "")
{
    return Run("pdftotext " + options + " " + Quoted(file) + " -").Output;
}

} // namespace vdv::pdf::test
