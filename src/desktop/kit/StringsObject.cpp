/*
 * Keeps its own copy of two things the localization service holds, a pointer to the current texts
 * and the language code, and answers QML from them. A notice from the service is carried to this
 * object's thread, where VolgService compares the service's state with the copy and emits a signal
 * only when they differ. Text properties read through Tekst and its cache, while the methods below
 * it ask the current texts anew on every call.
 */
#include "desktop/kit/StringsObject.h"

#include "desktop/kit/QtTekst.h"

#include <QMetaObject>
#include <QPointer>
#include <QQmlEngine>

namespace vdv {
namespace {

std::string S(const QString& s)
{
    return s.toStdString();
}

} // namespace

StringsObject::StringsObject(QObject* parent)
    : StringsObjectLeden(parent), strings_(&LocalizationService::Instance().Strings()),
      taalCode_(LocalizationService::Instance().LanguageCode())
{
    // The service may announce a switch on another thread; the properties change on ours.
    QPointer<StringsObject> zelf(this);
    abonnement_ = LocalizationService::Instance().AbonneerGewijzigd([zelf](std::string_view eigenschap) {
        if (!zelf) return;
        // AutoConnection runs the lambda at once when the notice comes on this object's thread and
        // queues it otherwise. The name is copied into a std::string because a queued call can run
        // after the text behind the view has gone.
        QMetaObject::invokeMethod(
            zelf.data(),
            [zelf, e = std::string(eigenschap)] {
                if (zelf) zelf->VolgService(e);
            },
            Qt::AutoConnection);
    });
}

StringsObject::~StringsObject()
{
    LocalizationService::Instance().ZegGewijzigdOp(abonnement_);
}

StringsObject& StringsObject::Gedeeld()
{
    // Held through a pointer that is never deleted here, so the destructor does not run among the
    // program's statics at exit, when the service it unsubscribes from might already be destroyed.
    static StringsObject* object = new StringsObject(nullptr);
    return *object;
}

StringsObject* StringsObject::create(QQmlEngine*, QJSEngine*)
{
    StringsObject* object = &Gedeeld();
    // Every engine gets the same object, and none of them may delete it.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

void StringsObject::VolgService(std::string eigenschap)
{
    // The state is read when the notice is handled, not when it was sent. After two quick switches
    // away and back, both still queued, the copy equals the service's state again and nothing is
    // emitted.
    const LocalizationService& service = LocalizationService::Instance();
    if (eigenschap == "LanguageCode") {
        std::string code = service.LanguageCode();
        if (code != taalCode_) {
            taalCode_ = std::move(code);
            emit taalCodeGewijzigd();
        }
    } else if (eigenschap == "Strings") {
        const IAppStrings* nieuw = &service.Strings();
        if (nieuw != strings_) {
            strings_ = nieuw;
            emit tekstenGewijzigd();
        }
    }
}

QString StringsObject::LanguageCode() const
{
    return QTekst(taalCode_);
}

QString StringsObject::Tekst(int index) const
{
    // The key is the address of the texts object, so a language switch selects another entry and
    // nothing needs clearing. An entry is filled whole on its first read, in the order of
    // AppTekstLedenLijst, which makes index a position in that list.
    auto& teksten = cache_[strings_];
    if (teksten.empty()) {
        const auto leden = AppTekstLedenLijst();
        teksten.reserve(leden.size());
        for (const auto& lid : leden) teksten.push_back(QTekst((strings_->*lid.Lees)()));
    }
    if (index < 0 || static_cast<std::size_t>(index) >= teksten.size()) return {};
    return teksten[static_cast<std::size_t>(index)];
}

QString StringsObject::NieuweVoor(int chartType) const
{
    return QTekst(strings_->NieuweVoor(static_cast<ChartType>(chartType)));
}

QString StringsObject::RangtelwoordVoluitVoor(int n) const
{
    return QTekst(strings_->RangtelwoordVoluitVoor(n));
}

QString StringsObject::LunaarEerste() const
{
    return QTekst(strings_->LunaarEerste());
}

QString StringsObject::GraadInTekenOpmaak(int graden, const QString& tekenNaam, int minuten, int seconden) const
{
    return QTekst(strings_->GraadInTekenOpmaak(graden, S(tekenNaam), minuten, seconden));
}

QString StringsObject::TooltipWielPunt(const QString& naam, const QString& positie, const QString& markering,
                                       const QString& snelheid) const
{
    return QTekst(strings_->TooltipWielPunt(S(naam), S(positie), S(markering), S(snelheid)));
}

QStringList StringsObject::Windrichtingen() const
{
    QStringList lijst;
    for (const auto& r : strings_->Windrichtingen()) lijst.append(QTekst(r));
    return lijst;
}

QString StringsObject::HeersersAanbevolenHuisSysteemHint(const QString& aanbevolen, const QString& huidig) const
{
    return QTekst(strings_->HeersersAanbevolenHuisSysteemHint(S(aanbevolen), S(huidig)));
}

QString StringsObject::HeersersHuisSysteemGewijzigdMelding(const QString& huisSysteem) const
{
    return QTekst(strings_->HeersersHuisSysteemGewijzigdMelding(S(huisSysteem)));
}

} // namespace vdv
