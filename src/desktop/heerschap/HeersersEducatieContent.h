#pragma once

// The explanations of the four rulership screens, in Dutch, English, German and French, at
// two reading levels. The entries of a level are numbered the same in every language (the
// astrologer level 0 to 47, the beginner level 0 to 27) and each screen shows the numbers of
// its own topic list; the entries on antiscia (astrologer 28, beginner 15) belong to no
// screen. The tables hold the entries written so far, in number order; a screen asks for its
// list, which keeps the numbers in it that the table holds.

#include "desktop/weergave/EducatieInhoud.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

struct HeersersEducatieItem {
    int Positie = 0;
    std::string Titel;
    std::string Tekst;
};

class HeersersEducatieContent {
public:
    HeersersEducatieContent() = delete;

    // "en", "de" and "fr" give their language; every other code (also "EN") Dutch.
    static std::vector<HeersersEducatieItem> Astroloog(std::string_view taalCode);
    static std::vector<HeersersEducatieItem> Beginner(std::string_view taalCode);

    // The entries whose number is in the list, in table order.
    static EducatieSecties Filter(const std::vector<HeersersEducatieItem>& items, std::span<const int> posities);

    static std::span<const int> AstroloogHeerschapPosities();
    static std::span<const int> AstroloogDigniteitenPosities();
    static std::span<const int> AstroloogTijdsherenPosities();
    static std::span<const int> AstroloogArchetypenPosities();
    static std::span<const int> BeginnerHeerschapPosities();
    static std::span<const int> BeginnerDigniteitenPosities();
    static std::span<const int> BeginnerTijdsherenPosities();
    static std::span<const int> BeginnerArchetypenPosities();

    static EducatieSecties AstroloogHeerschap(std::string_view taalCode);
    static EducatieSecties BeginnerHeerschap(std::string_view taalCode);
    static EducatieSecties AstroloogDigniteiten(std::string_view taalCode);
    static EducatieSecties BeginnerDigniteiten(std::string_view taalCode);
    static EducatieSecties AstroloogArchetypen(std::string_view taalCode);
    static EducatieSecties BeginnerArchetypen(std::string_view taalCode);

    // The tables of one language.
    static std::vector<HeersersEducatieItem> AstroloogNl();
    static std::vector<HeersersEducatieItem> AstroloogEn();
    static std::vector<HeersersEducatieItem> AstroloogDe();
    static std::vector<HeersersEducatieItem> AstroloogFr();
    static std::vector<HeersersEducatieItem> BeginnerNl();
    static std::vector<HeersersEducatieItem> BeginnerEn();
    static std::vector<HeersersEducatieItem> BeginnerDe();
    static std::vector<HeersersEducatieItem> BeginnerFr();
    // The dignities screen's entries of one language, which Astroloog and Beginner merge in
    // by number.
    static std::vector<HeersersEducatieItem> DigniteitenAstroloogNl();
    static std::vector<HeersersEducatieItem> DigniteitenAstroloogEn();
    static std::vector<HeersersEducatieItem> DigniteitenAstroloogDe();
    static std::vector<HeersersEducatieItem> DigniteitenAstroloogFr();
    static std::vector<HeersersEducatieItem> DigniteitenBeginnerNl();
    static std::vector<HeersersEducatieItem> DigniteitenBeginnerEn();
    static std::vector<HeersersEducatieItem> DigniteitenBeginnerDe();
    static std::vector<HeersersEducatieItem> DigniteitenBeginnerFr();
    // The archetypes screen's entries of one language, merged in the same way.
    static std::vector<HeersersEducatieItem> ArchetypenAstroloogNl();
    static std::vector<HeersersEducatieItem> ArchetypenAstroloogEn();
    static std::vector<HeersersEducatieItem> ArchetypenAstroloogDe();
    static std::vector<HeersersEducatieItem> ArchetypenAstroloogFr();
    static std::vector<HeersersEducatieItem> ArchetypenBeginnerNl();
    static std::vector<HeersersEducatieItem> ArchetypenBeginnerEn();
    static std::vector<HeersersEducatieItem> ArchetypenBeginnerDe();
    static std::vector<HeersersEducatieItem> ArchetypenBeginnerFr();
};

} // namespace vdv
