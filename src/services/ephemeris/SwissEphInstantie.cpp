#include "services/ephemeris/SwissEphInstantie.h"

#include "core/base/Fouten.h"
#include "core/calculation/EfemerideBereikFout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <swephexp.h>
#include <vector>

namespace vdv {

namespace {

// The library state of one thread as the pool left it.
struct DraadToestand {
    std::string pad;        // the path last given to swe_set_ephe_path on this thread
    bool padBekend = false; // false: the next activation sets the path again
    bool bibliotheekGebruikt = false;
    long padWisselingen = 0;
    std::vector<const SwissEphInstantie*> actief; // innermost last

    ~DraadToestand()
    {
        // The thread's open ephemeris files belong to its thread-local library state,
        // which lives until after this destructor has run.
        if (bibliotheekGebruikt) swe_close();
    }
};

std::atomic<long> padWisselingenTotaal{0};
std::atomic<long> geslotenToestanden{0};

DraadToestand& Draad()
{
    thread_local DraadToestand toestand;
    return toestand;
}

// The folders of a library path text, each with one trailing "/".
std::vector<std::string> Mappen(std::string_view pad)
{
    std::vector<std::string> mappen;
    std::size_t begin = 0;
    while (begin <= pad.size()) {
        std::size_t einde = pad.find_first_of(":;", begin);
        if (einde == std::string_view::npos) einde = pad.size();
        std::string map(pad.substr(begin, einde - begin));
        if (!map.empty()) {
            if (map.back() != '/') map += '/';
            mappen.push_back(std::move(map));
        }
        begin = einde + 1;
    }
    return mappen;
}

// The first year of the planet or Moon file `naam` ("sepl_48.se1": 4800, "seplm54.se1":
// -5400) when it is one of `soort` ("sepl", "semo").
std::optional<int> BeginJaar(std::string_view naam, std::string_view soort)
{
    if (!naam.starts_with(soort) || !naam.ends_with(".se1") || naam.size() != soort.size() + 7) return std::nullopt;
    const char teken = naam[soort.size()];
    const std::string_view cijfers = naam.substr(soort.size() + 1, 2);
    if ((teken != '_' && teken != 'm') || !std::isdigit(static_cast<unsigned char>(cijfers[0])) ||
        !std::isdigit(static_cast<unsigned char>(cijfers[1])))
        return std::nullopt;
    const int eeuwen = (cijfers[0] - '0') * 10 + (cijfers[1] - '0');
    return (teken == 'm' ? -100 : 100) * eeuwen;
}

// The years that both the planet and the Moon files in the folders cover.
std::optional<SwissEphInstantie::Bereik> BereikVan(const std::vector<std::string>& mappen)
{
    constexpr int JarenPerBestand = 600;
    std::optional<int> eerste[2], einde[2];
    const std::string_view soorten[2] = {"sepl", "semo"};
    for (const auto& map : mappen) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(map, ec)) {
            const std::string naam = e.path().filename().string();
            for (int i = 0; i < 2; ++i) {
                if (const auto begin = BeginJaar(naam, soorten[i])) {
                    eerste[i] = std::min(eerste[i].value_or(*begin), *begin);
                    einde[i] = std::max(einde[i].value_or(*begin + JarenPerBestand), *begin + JarenPerBestand);
                }
            }
        }
    }
    if (!eerste[0] || !eerste[1]) return std::nullopt;
    const int van = std::max(*eerste[0], *eerste[1]);
    const int tot = std::min(*einde[0], *einde[1]);
    if (tot <= van) return std::nullopt;
    const auto jd = [](int jaar) { return swe_julday(jaar, 1, 1, 0.0, jaar < 1583 ? SE_JUL_CAL : SE_GREG_CAL); };
    return SwissEphInstantie::Bereik{van, tot - 1, jd(van), jd(tot)};
}

// Asteroid files live in a subfolder per thousand numbers ("ast0/se00433s.se1",
// "ast136/s136199s.se1"); the library looks there first.
std::string AsteroideSubmap(std::string_view naam)
{
    std::size_t cijfersBegin = 0;
    std::size_t aantal = 0;
    if (naam.starts_with("se") && naam.size() >= 7) {
        cijfersBegin = 2;
        aantal = 5;
    } else if (naam.starts_with("s") && naam.size() >= 8) {
        cijfersBegin = 1;
        aantal = 6;
    } else {
        return {};
    }
    long nummer = 0;
    for (std::size_t i = cijfersBegin; i < cijfersBegin + aantal; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(naam[i]))) return {};
        nummer = nummer * 10 + (naam[i] - '0');
    }
    const std::string_view rest = naam.substr(cijfersBegin + aantal);
    if (rest != "s.se1" && rest != ".se1") return {};
    return "ast" + std::to_string(nummer / 1000) + "/";
}

} // namespace

SwissEphInstantie::SwissEphInstantie(std::string pad,
                                     std::optional<SwissEphFactory::DiagnostischeBestandsProvider> provider,
                                     std::shared_ptr<OntbrekendeAsteroiden> ontbrekend)
    : pad_(std::move(pad)), provider_(std::move(provider)), ontbrekend_(std::move(ontbrekend)),
      bereik_(BereikVan(Mappen(pad_)))
{
}

namespace {

// Whether the Sun, the Moon and the planets up to Pluto all come from the files at `jd`.
bool UitDeBestanden(double jd)
{
    for (int lichaam = SE_SUN; lichaam <= SE_PLUTO; ++lichaam) {
        double xx[6] = {};
        char fout[AS_MAXCH] = {};
        const int r = swe_calc_ut(jd, lichaam, SEFLG_SWIEPH, xx, fout);
        if (r < 0 || (r & SEFLG_MOSEPH) != 0) return false;
    }
    return true;
}

// The moment between `buiten` (no positions) and `binnen` (positions) where they begin, to
// about a tenth of a second, on the side of `binnen`; none when the two are not so.
std::optional<double> Rand(double buiten, double binnen)
{
    if (UitDeBestanden(buiten) || !UitDeBestanden(binnen)) return std::nullopt;
    while (std::abs(binnen - buiten) > 1e-6) {
        const double midden = (buiten + binnen) / 2;
        (UitDeBestanden(midden) ? binnen : buiten) = midden;
    }
    return binnen;
}

// A moment as the library's calendar gives it (Julian before 15 October 1582), to the
// minute: "5399-12-31 13:33" (astronomical year numbering, -5401 is 5402 BC). `omhoog`
// rounds up to the next minute, else down.
std::string Moment(double jd, bool omhoog)
{
    const double minuten = jd * 1440.0;
    const double afgerond = (omhoog ? std::ceil(minuten - 1e-7) : std::floor(minuten + 1e-7)) / 1440.0;
    int jaar = 0, maand = 0, dag = 0;
    double uur = 0.0;
    swe_revjul(afgerond, afgerond < 2299160.5 ? SE_JUL_CAL : SE_GREG_CAL, &jaar, &maand, &dag, &uur);
    const int minuut = static_cast<int>(std::lround(uur * 60.0));
    char tekst[48];
    std::snprintf(tekst, sizeof tekst, "%d-%02d-%02d %02d:%02d", jaar, maand, dag, minuut / 60, minuut % 60);
    return tekst;
}

} // namespace

std::optional<SwissEphInstantie::Randen> SwissEphInstantie::Bestandsranden() const
{
    if (!randen_) {
        std::optional<Randen> gevonden;
        if (bereik_) {
            // The files' edges lie in terrestrial time: in universal time the first comes up to
            // a few days earlier (Delta T) and a planet's light time adds hours to it; there is
            // no data before a file's first segment, so the library answers the same whatever
            // it read before. After the last edge a file's last segment still answers for some
            // days once the file is open (a library that opens it afresh refuses): the last
            // moment is the edge itself, in universal time.
            const auto eerste = Rand(bereik_->BeginJd - 5.0, bereik_->BeginJd + 1.0);
            char fout[AS_MAXCH] = {};
            double laatste = bereik_->EindJd;
            for (int i = 0; i < 3; ++i) laatste = bereik_->EindJd - swe_deltat_ex(laatste, SEFLG_SWIEPH, fout);
            if (eerste) gevonden = Randen{*eerste, laatste};
        }
        randen_ = gevonden;
    }
    return *randen_;
}

bool SwissEphInstantie::IsBinnenBereik(double jd) const
{
    if (!bereik_ || (jd >= bereik_->BeginJd + 5.0 && jd < bereik_->EindJd - 2.0)) return true;
    const auto randen = Bestandsranden();
    // Without edges the library answers (other files than the usual ones), the years stand.
    const double eerste = randen ? randen->EersteJd : bereik_->BeginJd;
    const double laatste = randen ? randen->LaatsteJd : bereik_->EindJd - 1e-6;
    return jd >= eerste && jd <= laatste;
}

void SwissEphInstantie::WeigerBuitenBereik(double jd) const
{
    if (IsBinnenBereik(jd)) return;
    const auto randen = Bestandsranden();
    const double eerste = randen ? randen->EersteJd : bereik_->BeginJd;
    const double laatste = randen ? randen->LaatsteJd : bereik_->EindJd - 1e-6;
    // Each moment to the minute on its own side of the edge.
    const std::string van = Moment(eerste, true), tot = Moment(laatste, false), gevraagd = Moment(jd, jd > laatste);
    throw EfemerideBereikFout(EfemerideWeigering::BuitenBereik,
                              "Buiten het bereik van de efemeridebestanden: JD " + std::to_string(jd) + " (" +
                                  gevraagd + " UT); de bestanden reiken van " + van + " tot " + tot + " UT",
                              {gevraagd, van, tot});
}

SwissEphInstantie::~SwissEphInstantie() = default;

void SwissEphInstantie::PasToeOpDraad() const
{
    DraadToestand& d = Draad();
    if (!d.padBekend || d.pad != pad_) {
        swe_set_ephe_path(const_cast<char*>(pad_.c_str()));
        d.pad = pad_;
        d.padBekend = true;
        d.bibliotheekGebruikt = true;
        ++d.padWisselingen;
        padWisselingenTotaal.fetch_add(1, std::memory_order_relaxed);
    }
    if (siderischeModus_ >= 0) swe_set_sid_mode(siderischeModus_, 0, 0);
}

void SwissEphInstantie::Activeer()
{
    std::thread::id geen{};
    if (!draad_.compare_exchange_strong(geen, std::this_thread::get_id()))
        throw OngeldigeBewerkingFout("Deze Swiss Ephemeris-instantie is al in gebruik.");
    Draad().actief.push_back(this);
    PasToeOpDraad();
}

void SwissEphInstantie::Deactiveer()
{
    if (draad_.load() != std::this_thread::get_id())
        throw OngeldigeBewerkingFout("Een Swiss Ephemeris-instantie moet terug op de draad die haar leende.");
    DraadToestand& d = Draad();
    d.actief.erase(std::remove(d.actief.begin(), d.actief.end(), this), d.actief.end());
    draad_.store(std::thread::id{});
    // The computation that was interrupted on this thread gets its state back.
    if (!d.actief.empty()) d.actief.back()->PasToeOpDraad();
}

void SwissEphInstantie::ZetSiderischeModus(int modus)
{
    if (draad_.load() != std::this_thread::get_id())
        throw OngeldigeBewerkingFout("De Swiss Ephemeris-instantie is op deze draad niet actief.");
    siderischeModus_ = modus;
    swe_set_sid_mode(modus, 0, 0);
}

void SwissEphInstantie::MeldOntbrekendeBestanden(std::string_view foutTekst) const
{
    if (!provider_) return;
    // "SwissEph file 'sepl_18.se1' not found in PATH '/a/:/b/'"
    constexpr std::string_view kop = "file '";
    constexpr std::string_view padKop = "' not found in PATH '";
    std::size_t pos = 0;
    while ((pos = foutTekst.find(kop, pos)) != std::string_view::npos) {
        const std::size_t naamBegin = pos + kop.size();
        const std::size_t naamEinde = foutTekst.find('\'', naamBegin);
        if (naamEinde == std::string_view::npos) return;
        pos = naamEinde + 1;
        if (foutTekst.substr(naamEinde, padKop.size()) != padKop) continue;
        const std::size_t padBegin = naamEinde + padKop.size();
        const std::size_t padEinde = foutTekst.find('\'', padBegin);
        if (padEinde == std::string_view::npos) return;
        const std::string_view naam = foutTekst.substr(naamBegin, naamEinde - naamBegin);
        pos = padEinde + 1;
        if (naam.empty()) continue; // no file to name; the folder itself is no missing file
        const std::string sub = AsteroideSubmap(naam);
        for (const std::string& map : Mappen(foutTekst.substr(padBegin, padEinde - padBegin)))
            provider_->Open(map + sub + std::string(naam));
    }
}

void SwissEphInstantie::MeldDeltaTBestanden() const
{
    if (!provider_) return;
    for (const std::string& map : Mappen(SwissEphFactory::EffectiefPad(pad_))) {
        provider_->Open(map + "swe_deltat.txt");
        provider_->Open(map + "sedeltat.txt");
    }
}

void SwissEphInstantie::VergeetDraadToestand() noexcept
{
    Draad().padBekend = false;
}

bool SwissEphInstantie::SluitVrijeDraadToestand() noexcept
{
    DraadToestand& d = Draad();
    if (!d.actief.empty() || !d.bibliotheekGebruikt) return false;
    swe_close();
    d.bibliotheekGebruikt = false;
    d.padBekend = false;
    geslotenToestanden.fetch_add(1, std::memory_order_relaxed);
    return true;
}

long SwissEphInstantie::PadWisselingenOpDezeDraad() noexcept
{
    return Draad().padWisselingen;
}

long SwissEphInstantie::PadWisselingenTotaal() noexcept
{
    return padWisselingenTotaal.load(std::memory_order_relaxed);
}

long SwissEphInstantie::GeslotenDraadToestanden() noexcept
{
    return geslotenToestanden.load(std::memory_order_relaxed);
}

} // namespace vdv
