#pragma once

// The readable type name of an exception ("vdv::IoFout"), for log lines that name the
// kind of a failure.

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace vdv {

inline std::string FoutTypeNaam(const std::exception& e)
{
    const char* ruw = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> naam(abi::__cxa_demangle(ruw, nullptr, nullptr, &status), std::free);
    return status == 0 && naam ? std::string(naam.get()) : std::string(ruw);
}

} // namespace vdv
