// The Swiss Ephemeris is loaded the first time one of its functions is called, not with the
// program. A library the program links is given its thread-local data in every thread the
// process makes, and this library's is 35 KB: with the graphics driver's threads and the
// worker pool's that is one and a half megabytes, for the few threads that compute
// positions. Loaded later, a thread is given that data only when it calls the library.
//
// Each function of the library the program calls has its definition here, under its own
// name, and hands the call on to the library's. When the library cannot be loaded nothing
// can be computed, as a program whose linked library is missing cannot start: the process
// ends with the loader's message.

#include "SweBibliotheekNaam.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <swephexp.h>

namespace {

void* Bibliotheek()
{
    static void* const bibliotheek = [] {
        void* h = ::dlopen(VDV_SWE_BIBLIOTHEEK, RTLD_NOW | RTLD_LOCAL);
        if (h == nullptr) {
            const char* fout = ::dlerror();
            std::fprintf(stderr, "De efemeridebibliotheek %s is niet te laden: %s\n", VDV_SWE_BIBLIOTHEEK,
                         fout != nullptr ? fout : "");
            std::_Exit(127);
        }
        return h;
    }();
    return bibliotheek;
}

// The library's function of the same name and type as `eigen`, looked up once.
template <auto eigen> auto Functie(const char* naam)
{
    using Type = decltype(eigen);
    static const Type functie = [naam] {
        void* adres = ::dlsym(Bibliotheek(), naam);
        if (adres == nullptr) {
            std::fprintf(stderr, "De efemeridebibliotheek %s heeft geen %s\n", VDV_SWE_BIBLIOTHEEK, naam);
            std::_Exit(127);
        }
        return std::bit_cast<Type>(adres);
    }();
    return functie;
}

} // namespace

extern "C" {

void swe_azalt(double tjd_ut, int32 calc_flag, double* geopos, double atpress, double attemp, double* xin, double* xaz)
{
    Functie<&::swe_azalt>("swe_azalt")(tjd_ut, calc_flag, geopos, atpress, attemp, xin, xaz);
}

int32 swe_calc_ut(double tjd_ut, int32 ipl, int32 iflag, double* xx, char* serr)
{
    return Functie<&::swe_calc_ut>("swe_calc_ut")(tjd_ut, ipl, iflag, xx, serr);
}

void swe_close(void)
{
    Functie<&::swe_close>("swe_close")();
}

double swe_deltat_ex(double tjd, int32 iflag, char* serr)
{
    return Functie<&::swe_deltat_ex>("swe_deltat_ex")(tjd, iflag, serr);
}

void swe_cotrans(double* xpo, double* xpn, double eps)
{
    Functie<&::swe_cotrans>("swe_cotrans")(xpo, xpn, eps);
}

int32 swe_fixstar(char* star, double tjd, int32 iflag, double* xx, char* serr)
{
    return Functie<&::swe_fixstar>("swe_fixstar")(star, tjd, iflag, xx, serr);
}

int32 swe_fixstar2_ut(char* star, double tjd_ut, int32 iflag, double* xx, char* serr)
{
    return Functie<&::swe_fixstar2_ut>("swe_fixstar2_ut")(star, tjd_ut, iflag, xx, serr);
}

int32 swe_get_ayanamsa_ex_ut(double tjd_ut, int32 iflag, double* daya, char* serr)
{
    return Functie<&::swe_get_ayanamsa_ex_ut>("swe_get_ayanamsa_ex_ut")(tjd_ut, iflag, daya, serr);
}

double swe_get_ayanamsa_ut(double tjd_ut)
{
    return Functie<&::swe_get_ayanamsa_ut>("swe_get_ayanamsa_ut")(tjd_ut);
}

int swe_houses(double tjd_ut, double geolat, double geolon, int hsys, double* cusps, double* ascmc)
{
    return Functie<&::swe_houses>("swe_houses")(tjd_ut, geolat, geolon, hsys, cusps, ascmc);
}

int swe_houses_armc_ex2(double armc, double geolat, double eps, int hsys, double* cusps, double* ascmc,
                        double* cusp_speed, double* ascmc_speed, char* serr)
{
    return Functie<&::swe_houses_armc_ex2>("swe_houses_armc_ex2")(armc, geolat, eps, hsys, cusps, ascmc, cusp_speed,
                                                                  ascmc_speed, serr);
}

int swe_houses_ex2(double tjd_ut, int32 iflag, double geolat, double geolon, int hsys, double* cusps, double* ascmc,
                   double* cusp_speed, double* ascmc_speed, char* serr)
{
    return Functie<&::swe_houses_ex2>("swe_houses_ex2")(tjd_ut, iflag, geolat, geolon, hsys, cusps, ascmc, cusp_speed,
                                                        ascmc_speed, serr);
}

double swe_julday(int year, int month, int day, double hour, int gregflag)
{
    return Functie<&::swe_julday>("swe_julday")(year, month, day, hour, gregflag);
}

int32 swe_lun_eclipse_how(double tjd_ut, int32 ifl, double* geopos, double* attr, char* serr)
{
    return Functie<&::swe_lun_eclipse_how>("swe_lun_eclipse_how")(tjd_ut, ifl, geopos, attr, serr);
}

int32 swe_lun_eclipse_when(double tjd_start, int32 ifl, int32 ifltype, double* tret, int32 backward, char* serr)
{
    return Functie<&::swe_lun_eclipse_when>("swe_lun_eclipse_when")(tjd_start, ifl, ifltype, tret, backward, serr);
}

double swe_mooncross_ut(double x2cross, double jd_ut, int32 flag, char* serr)
{
    return Functie<&::swe_mooncross_ut>("swe_mooncross_ut")(x2cross, jd_ut, flag, serr);
}

int32 swe_nod_aps_ut(double tjd_ut, int32 ipl, int32 iflag, int32 method, double* xnasc, double* xndsc, double* xperi,
                     double* xaphe, char* serr)
{
    return Functie<&::swe_nod_aps_ut>("swe_nod_aps_ut")(tjd_ut, ipl, iflag, method, xnasc, xndsc, xperi, xaphe, serr);
}

int32 swe_pheno_ut(double tjd_ut, int32 ipl, int32 iflag, double* attr, char* serr)
{
    return Functie<&::swe_pheno_ut>("swe_pheno_ut")(tjd_ut, ipl, iflag, attr, serr);
}

void swe_revjul(double jd, int gregflag, int* jyear, int* jmon, int* jday, double* jut)
{
    Functie<&::swe_revjul>("swe_revjul")(jd, gregflag, jyear, jmon, jday, jut);
}

int32 swe_rise_trans(double tjd_ut, int32 ipl, char* starname, int32 epheflag, int32 rsmi, double* geopos,
                     double atpress, double attemp, double* tret, char* serr)
{
    return Functie<&::swe_rise_trans>("swe_rise_trans")(tjd_ut, ipl, starname, epheflag, rsmi, geopos, atpress, attemp,
                                                        tret, serr);
}

void swe_set_ephe_path(const char* path)
{
    Functie<&::swe_set_ephe_path>("swe_set_ephe_path")(path);
}

void swe_set_sid_mode(int32 sid_mode, double t0, double ayan_t0)
{
    Functie<&::swe_set_sid_mode>("swe_set_sid_mode")(sid_mode, t0, ayan_t0);
}

double swe_sidtime(double tjd_ut)
{
    return Functie<&::swe_sidtime>("swe_sidtime")(tjd_ut);
}

int32 swe_sol_eclipse_how(double tjd, int32 ifl, double* geopos, double* attr, char* serr)
{
    return Functie<&::swe_sol_eclipse_how>("swe_sol_eclipse_how")(tjd, ifl, geopos, attr, serr);
}

int32 swe_sol_eclipse_when_glob(double tjd_start, int32 ifl, int32 ifltype, double* tret, int32 backward, char* serr)
{
    return Functie<&::swe_sol_eclipse_when_glob>("swe_sol_eclipse_when_glob")(tjd_start, ifl, ifltype, tret, backward,
                                                                              serr);
}

int32 swe_sol_eclipse_where(double tjd, int32 ifl, double* geopos, double* attr, char* serr)
{
    return Functie<&::swe_sol_eclipse_where>("swe_sol_eclipse_where")(tjd, ifl, geopos, attr, serr);
}

double swe_solcross_ut(double x2cross, double jd_ut, int32 flag, char* serr)
{
    return Functie<&::swe_solcross_ut>("swe_solcross_ut")(x2cross, jd_ut, flag, serr);
}

} // extern "C"
