#pragma once

// How much memory a piece of work needs at its peak, measured in a process of its own: a
// fork of the benchmark program would inherit the heap of every load before it, whose freed
// memory the work then reuses and does not count. A benchmark registers the work by name
// (RegistreerPiekWerk, at static initialisation) and asks VersePiekMiB, which starts the
// program again as
//   <program> --verse-piek <name> <argument>
// The main of the program hands such a call to VoerVersePiekUit, which runs the work once
// and reports how far the resident memory (VmHWM) rose above what the fresh process held
// when the work began.

#include <functional>
#include <optional>
#include <string>

namespace vdv::bench {

using PiekWerk = std::function<void(const std::string& argument)>;

void RegistreerPiekWerk(const std::string& naam, PiekWerk werk);

// The rise in MiB; -1 when the process could not be started or did not report.
double VersePiekMiB(const std::string& naam, const std::string& argument);

// For main: the exit code when the arguments ask for a measure (it has then run), else none.
std::optional<int> VoerVersePiekUit(int argc, char** argv);

} // namespace vdv::bench
