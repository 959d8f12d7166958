// The empty windows that the start-up measuring program (tests/desktop/proef/OpstartProef.cpp)
// compares the program with, in a process that links Qt Quick and nothing of the program:
//   vdv_leeg_venster leeg      a bare QQuickWindow
//   vdv_leeg_venster leegqml   an empty QML Window from a QQmlApplicationEngine, with the
//                              program's controls style (Universal underneath) selected
//   vdv_leeg_venster leegcontrols  the same style, an ApplicationWindow with a menu bar, a
//                              label, a button and a text field
//   vdv_leeg_venster leegklok  that window with the label showing the time of day, changed
//                              every second (the peer of the idle live chart, vdv_rust_proef)
// Each prints its first frame time and its memory a second after it is exposed, and ends.
#include "desktop/proef/OpstartMeten.h"

#include <QQuickStyle>
#include <string>

int main(int argc, char** argv)
{
    using namespace vdv::opstartmeten;
    const std::string soort = argc > 1 ? argv[1] : "";
    if (soort == "leeg") return LeegVenster(argc, argv);
    if (soort == "leegqml" || soort == "leegcontrols" || soort == "leegklok")
        return LeegQmlVenster(
            argc, argv, [] { QQuickStyle::setStyle(QStringLiteral("Universal")); }, soort);
    std::fprintf(stderr, "usage: vdv_leeg_venster leeg|leegqml|leegcontrols|leegklok\n");
    return 2;
}
