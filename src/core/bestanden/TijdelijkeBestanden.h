#pragma once

// The temporary files the program writes beside a file the user chose (an export, a
// report: "<file>.tmp", renamed over the file once it is whole). While one is being
// written its path stands in a list in the user's data folder; a process killed midway
// leaves it listed, and the next start removes it (RuimOp). Only what stands in the list
// is ever removed, and only a regular file whose name ends in ".tmp", with the "-journal",
// "-wal" and "-shm" a database written there may have beside it: nothing of the user's is
// taken on a guess.
//
// The list is one path a line, replaced atomically at every change. Without a list (none
// set, as in most tests) the registration does nothing.

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace vdv {

class TijdelijkeBestanden {
public:
    TijdelijkeBestanden() = delete;

    // The list file of this process; an empty path switches the list off.
    static void ZetLijst(const std::filesystem::path& lijst);

    // Stands for one temporary file while it is written: listed when made, taken off the
    // list when it goes (whether the write succeeded or failed; the writer removes a
    // failed file itself).
    class Aanmelding {
    public:
        explicit Aanmelding(std::filesystem::path tmp);
        ~Aanmelding();
        Aanmelding(const Aanmelding&) = delete;
        Aanmelding& operator=(const Aanmelding&) = delete;

    private:
        std::string pad_;
    };

    // At start, before anything writes: removes every listed file that is still there and
    // empties the list. Returns the files removed.
    static std::vector<std::filesystem::path> RuimOp();

private:
    static void Schrijf(std::unique_lock<std::mutex>& slot);
};

} // namespace vdv
