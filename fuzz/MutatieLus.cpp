// The driver of a fuzz harness where libFuzzer is not available (GCC, which builds the
// whole engine): a seeded, bounded mutation loop over a corpus of seed files. It calls
// the harness's LLVMFuzzerTestOneInput like libFuzzer does and takes the same options,
// so scripts/fuzz runs both the same way:
//
//   vdv_fuzz_<target> [-runs=N] [-seed=S] [-max_len=L] [-dict=FILE] DIR-or-FILE...
//
// First every seed is run as it is, then N mutated inputs: each a seed (or another
// input of this run) changed by one to eight steps (flip a bit, set, insert or remove a
// byte, repeat or remove a stretch, insert a word of the dictionary or a piece of
// another seed, replace a token, cut the end); inputs the harness took (it returned 0,
// not -1) join the seeds now and then. The same seed number gives the same inputs. A failing
// input (a sanitizer report, an escaped exception, a broken property of the harness)
// ends the run; it is written to "crash-<target>-<run>" in the current folder first.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;
using Invoer = std::vector<std::uint8_t>;

const Invoer* huidige = nullptr;
std::string doelNaam = "fuzz";
long huidigeRun = -1;

void BewaarHuidige() noexcept
{
    if (huidige == nullptr) return;
    const std::string naam = "crash-" + doelNaam + "-" + std::to_string(huidigeRun);
    if (std::FILE* f = std::fopen(naam.c_str(), "wb")) {
        std::fwrite(huidige->data(), 1, huidige->size(), f);
        std::fclose(f);
        std::fprintf(stderr, "fuzz: de invoer die faalde staat in %s\n", naam.c_str());
    }
}

Invoer LeesBestand(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return Invoer(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A libFuzzer dictionary: one "quoted" word per line, \\, \" and \xHH escaped; the rest
// of a line (a name before =, comments) is ignored.
std::vector<Invoer> LeesWoorden(const fs::path& pad)
{
    std::vector<Invoer> woorden;
    std::ifstream in(pad);
    for (std::string regel; std::getline(in, regel);) {
        const auto begin = regel.find('"');
        const auto eind = regel.rfind('"');
        if (begin == std::string::npos || eind <= begin || regel[0] == '#') continue;
        Invoer woord;
        for (std::size_t i = begin + 1; i < eind; ++i) {
            if (regel[i] == '\\' && i + 1 < eind) {
                if (regel[i + 1] == 'x' && i + 3 < eind) {
                    woord.push_back(static_cast<std::uint8_t>(std::stoi(regel.substr(i + 2, 2), nullptr, 16)));
                    i += 3;
                } else {
                    woord.push_back(static_cast<std::uint8_t>(regel[++i]));
                }
            } else {
                woord.push_back(static_cast<std::uint8_t>(regel[i]));
            }
        }
        if (!woord.empty()) woorden.push_back(std::move(woord));
    }
    return woorden;
}

class Muteerder {
public:
    Muteerder(std::uint64_t zaad, std::size_t maxLengte, std::vector<Invoer> woorden)
        : kans_(zaad), maxLengte_(maxLengte), woorden_(std::move(woorden))
    {
    }

    Invoer Muteer(Invoer x, const std::vector<Invoer>& poel)
    {
        // Mostly one step, sometimes up to eight: an input far from every seed seldom
        // gets past the first check of a parser.
        int stappen = 1;
        while (stappen < 8 && Getal(0, 1) == 1) ++stappen;
        for (int s = 0; s < stappen; ++s) Stap(x, poel);
        if (x.size() > maxLengte_) x.resize(maxLengte_);
        return x;
    }

    std::size_t Kies(std::size_t n) { return static_cast<std::size_t>(Getal(0, static_cast<int>(n) - 1)); }

private:
    int Getal(int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(kans_); }
    std::size_t Plek(const Invoer& x) { return x.empty() ? 0 : Kies(x.size() + 1); }

    void Stap(Invoer& x, const std::vector<Invoer>& poel)
    {
        switch (Getal(0, 10)) {
        case 0: // flip one bit
            if (!x.empty()) x[Kies(x.size())] ^= static_cast<std::uint8_t>(1u << Getal(0, 7));
            break;
        case 1: // set one byte, often to a character that matters in texts
            if (!x.empty()) {
                static constexpr char Bijzonder[] = "\"\\{}[],:-+.eE0019 \n\x7f";
                x[Kies(x.size())] = Getal(0, 1) ? static_cast<std::uint8_t>(Bijzonder[Kies(sizeof Bijzonder - 1)])
                                                : static_cast<std::uint8_t>(Getal(0, 255));
            }
            break;
        case 2: // insert a byte, mostly a printable one
            x.insert(x.begin() + static_cast<std::ptrdiff_t>(Plek(x)),
                     static_cast<std::uint8_t>(Getal(0, 3) ? Getal(0x20, 0x7e) : Getal(0, 255)));
            break;
        case 3: // remove a stretch
            if (!x.empty()) {
                const auto van = Kies(x.size());
                const auto lengte = std::min<std::size_t>(x.size() - van, 1 + Kies(16));
                x.erase(x.begin() + static_cast<std::ptrdiff_t>(van),
                        x.begin() + static_cast<std::ptrdiff_t>(van + lengte));
            }
            break;
        case 4: // repeat a stretch
            if (!x.empty() && x.size() < maxLengte_) {
                const auto van = Kies(x.size());
                const auto lengte = std::min<std::size_t>(x.size() - van, 1 + Kies(64));
                const Invoer stuk(x.begin() + static_cast<std::ptrdiff_t>(van),
                                  x.begin() + static_cast<std::ptrdiff_t>(van + lengte));
                x.insert(x.begin() + static_cast<std::ptrdiff_t>(Plek(x)), stuk.begin(), stuk.end());
            }
            break;
        case 5: // a word of the dictionary
        case 6:
            if (!woorden_.empty()) {
                const auto& w = woorden_[Kies(woorden_.size())];
                x.insert(x.begin() + static_cast<std::ptrdiff_t>(Plek(x)), w.begin(), w.end());
            }
            break;
        case 7: // a piece of another input
            if (!poel.empty()) {
                const auto& ander = poel[Kies(poel.size())];
                if (!ander.empty()) {
                    const auto van = Kies(ander.size());
                    const auto lengte = std::min<std::size_t>(ander.size() - van, 1 + Kies(256));
                    x.insert(x.begin() + static_cast<std::ptrdiff_t>(Plek(x)),
                             ander.begin() + static_cast<std::ptrdiff_t>(van),
                             ander.begin() + static_cast<std::ptrdiff_t>(van + lengte));
                }
            }
            break;
        case 8: // replace a whole token (a number, a name, a word between the signs of the
        case 9: // syntax) by a word of the dictionary or another number
            if (!x.empty()) {
                const auto grens = [&](std::size_t k) {
                    const char c = static_cast<char>(x[k]);
                    return std::strchr(",:{}[]\n =<>", c) != nullptr;
                };
                std::size_t van = Kies(x.size());
                std::size_t tot = van;
                while (van > 0 && !grens(van - 1)) --van;
                while (tot < x.size() && !grens(tot)) ++tot;
                Invoer nieuw;
                if (!woorden_.empty() && Getal(0, 1)) {
                    nieuw = woorden_[Kies(woorden_.size())];
                } else {
                    static constexpr const char* Getallen[] = {"0", "-1", "1e308", "-0", "4294967296", "1.5", "99"};
                    const std::string g = Getallen[Kies(std::size(Getallen))];
                    nieuw.assign(g.begin(), g.end());
                }
                x.erase(x.begin() + static_cast<std::ptrdiff_t>(van), x.begin() + static_cast<std::ptrdiff_t>(tot));
                x.insert(x.begin() + static_cast<std::ptrdiff_t>(van), nieuw.begin(), nieuw.end());
            }
            break;
        default: // cut the end
            if (!x.empty()) x.resize(Kies(x.size()));
            break;
        }
    }

    std::mt19937_64 kans_;
    std::size_t maxLengte_;
    std::vector<Invoer> woorden_;
};

// As in libFuzzer, a harness returns -1 for an input it refused at once (a text that does
// not parse): such inputs are not built on.
bool Draai(const Invoer& x)
{
    huidige = &x;
    const int uit = LLVMFuzzerTestOneInput(x.data(), x.size());
    huidige = nullptr;
    return uit == 0;
}

} // namespace

int main(int argc, char** argv)
{
    long runs = 10000;
    std::uint64_t zaad = 1;
    std::size_t maxLengte = 4096;
    std::vector<Invoer> woorden;
    std::vector<Invoer> zaden;
    doelNaam = fs::path(argv[0]).filename().string();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto waarde = [&](const char* naam) { return a.substr(std::strlen(naam)); };
        if (a.starts_with("-runs=")) {
            runs = std::stol(waarde("-runs="));
        } else if (a.starts_with("-seed=")) {
            zaad = std::stoull(waarde("-seed="));
        } else if (a.starts_with("-max_len=")) {
            maxLengte = std::stoul(waarde("-max_len="));
        } else if (a.starts_with("-dict=")) {
            woorden = LeesWoorden(waarde("-dict="));
        } else if (a.starts_with("-")) {
            std::cerr << "fuzz: onbekende optie " << a << '\n';
            return 2;
        } else if (fs::is_directory(a)) {
            std::vector<fs::path> paden;
            for (const auto& e : fs::directory_iterator(a)) {
                if (e.is_regular_file()) paden.push_back(e.path());
            }
            std::sort(paden.begin(), paden.end());
            for (const auto& p : paden) zaden.push_back(LeesBestand(p));
        } else {
            zaden.push_back(LeesBestand(a));
        }
    }
    if (zaden.empty()) zaden.emplace_back();

#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(BewaarHuidige);
#endif
    std::set_terminate([] {
        BewaarHuidige();
        std::abort();
    });
    // A broken property of the harness aborts.
    std::signal(SIGABRT, [](int signaal) {
        BewaarHuidige();
        std::signal(signaal, SIG_DFL);
        std::raise(signaal);
    });

    for (const auto& z : zaden) Draai(z);
    Muteerder m(zaad, maxLengte, std::move(woorden));
    // Taken inputs of this run join the pool now and then, so that mutations build on
    // mutations.
    std::vector<Invoer> poel = zaden;
    for (huidigeRun = 0; huidigeRun < runs; ++huidigeRun) {
        Invoer x = m.Muteer(poel[m.Kies(poel.size())], poel);
        if (Draai(x) && huidigeRun % 4 == 0) {
            if (poel.size() < 4096) {
                poel.push_back(std::move(x));
            } else {
                poel[zaden.size() + m.Kies(poel.size() - zaden.size())] = std::move(x);
            }
        }
    }
    std::cout << "fuzz: " << doelNaam << ": " << zaden.size() << " zaden en " << runs << " mutaties (zaad " << zaad
              << ") zonder fout\n";
    return 0;
}
