#pragma once

// The bytes of a database file with those of its write-ahead log: what a test compares to
// show that nothing wrote to the database.

#include <fstream>
#include <iterator>
#include <string>

namespace vdv::test {

inline std::string DatabaseInhoud(const std::string& pad)
{
    std::string uit;
    for (const std::string& deel : {pad, pad + "-wal"}) {
        std::ifstream in(deel, std::ios::binary);
        uit += std::string(std::istreambuf_iterator<char>(in), {}) + "|";
    }
    return uit;
}

} // namespace vdv::test
