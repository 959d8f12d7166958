#include "desktop/shell/Program.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

int main(int argc, char* argv[])
{
    return vdv::Program::Main(argc, argv);
}
