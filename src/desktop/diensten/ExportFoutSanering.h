#pragma once

// The message of a failed export as the user sees it: the kind of error and its text,
// with the file's full path shortened to its name (the folders of a user's disk do not
// belong in a status line or a screenshot sent to support).

#include <exception>
#include <string>
#include <string_view>

namespace vdv {

class ExportFoutSanering {
public:
    ExportFoutSanering() = delete;

    // "filesystem_error: ... 'Rapport.pdf' ..." for an error about "/home/x/Rapport.pdf";
    // the path is found whatever its letter case. An empty path changes nothing.
    static std::string SaneerExportFoutBericht(const std::exception_ptr& fout, std::string_view pad);

    // The unqualified type name of the error ("filesystem_error", "runtime_error").
    static std::string TypeNaam(const std::exception_ptr& fout);
};

} // namespace vdv
