// The wind-rose explanations at the length their panel is written for: every astrologer
// section 1,300 to 3,000 characters in three to five paragraphs, every beginner section 800 to
// 1,000 characters in three or four, in each of the four languages.
#include "desktop/windroos/WindroosEducatieContent.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace vdv {
namespace {

// Characters as the reader counts them: UTF-8 code points, not bytes.
std::size_t Tekens(std::string_view tekst)
{
    std::size_t n = 0;
    for (const char c : tekst)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++n;
    return n;
}

std::size_t Alineas(const std::string& tekst)
{
    std::size_t n = 1;
    for (std::size_t p = 0; (p = tekst.find("\n\n", p)) != std::string::npos; p += 2) ++n;
    return n;
}

struct Niveau {
    const char* Naam;
    EducatieSecties (*Secties)();
    std::size_t Aantal;
    std::size_t MinTekens, MaxTekens, MinAlineas, MaxAlineas;
};

constexpr std::size_t kAstroloog = 7;
constexpr std::size_t kBeginner = 4;

const Niveau kNiveaus[] = {
    {"astrologer nl", &WindroosEducatieContent::AstroloogNl, kAstroloog, 1300, 3000, 3, 5},
    {"astrologer en", &WindroosEducatieContent::AstroloogEn, kAstroloog, 1300, 3000, 3, 5},
    {"astrologer de", &WindroosEducatieContent::AstroloogDe, kAstroloog, 1300, 3000, 3, 5},
    {"astrologer fr", &WindroosEducatieContent::AstroloogFr, kAstroloog, 1300, 3000, 3, 5},
    {"beginner nl", &WindroosEducatieContent::BeginnerNl, kBeginner, 800, 1000, 3, 4},
    {"beginner en", &WindroosEducatieContent::BeginnerEn, kBeginner, 800, 1000, 3, 4},
    {"beginner de", &WindroosEducatieContent::BeginnerDe, kBeginner, 800, 1000, 3, 4},
    {"beginner fr", &WindroosEducatieContent::BeginnerFr, kBeginner, 800, 1000, 3, 4},
};

TEST(WindroosEducatieLengte, EverySectionOfEveryLanguageHasTheLengthAndParagraphsOfItsLevel)
{
    for (const Niveau& niveau : kNiveaus) {
        SCOPED_TRACE(niveau.Naam);
        const EducatieSecties secties = niveau.Secties();
        ASSERT_EQ(secties.size(), niveau.Aantal);
        for (const EducatieSectie& s : secties) {
            SCOPED_TRACE(s.Titel);
            const std::size_t tekens = Tekens(s.Tekst);
            EXPECT_GE(tekens, niveau.MinTekens);
            EXPECT_LE(tekens, niveau.MaxTekens);
            const std::size_t alineas = Alineas(s.Tekst);
            EXPECT_GE(alineas, niveau.MinAlineas);
            EXPECT_LE(alineas, niveau.MaxAlineas);
        }
    }
}

} // namespace
} // namespace vdv
