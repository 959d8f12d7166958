// The reference screens for their layout tests, as `NaslagFabriek`: the glossary and the
// history screen on the program's own content.
#include "desktop/naslag/AstrologischeBegrippenViewModel.h"
#include "desktop/naslag/GeschiedenisViewModel.h"
#include "desktop/qml/TestFabriek.h"

namespace vdv {

class NaslagFabriek : public QObject {
    Q_OBJECT
public:
    NaslagFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), gedeeld_(gedeeld) {}

    Q_INVOKABLE QObject* begrippen()
    {
        return new AstrologischeBegrippenViewModel([this] { ++terug_; });
    }
    Q_INVOKABLE QObject* geschiedenis()
    {
        return new GeschiedenisViewModel([this] { ++terug_; }, gedeeld_.Uitvoerder());
    }
    Q_INVOKABLE int terugGeroepen() const { return terug_; }

private:
    TestFabriek& gedeeld_;
    int terug_ = 0;
};

namespace {
const TestFabriekRegistratie<NaslagFabriek> registratie("NaslagFabriek");
} // namespace

} // namespace vdv

#include "NaslagFabriek.moc"
