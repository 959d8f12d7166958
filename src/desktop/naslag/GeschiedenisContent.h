#pragma once

// The history of astrology, part of the program itself: a reading text in Dutch, English,
// German and French at two levels, for the astrologer and for the beginner, each an ordered
// list of sections (a title and a text in the raw form of the education panels). Section i
// treats the same topic in every language of a level. The sections fall into seven eras,
// which begin at the sections the boundary tables name by their Dutch titles. The texts are
// written in data/naslag/geschiedenis and compiled into the program.
//
// "en", "de" and "fr" (exactly) choose their language; every other code Dutch. Every call
// builds the lists anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv {

class GeschiedenisContent {
public:
    GeschiedenisContent() = delete;

    static constexpr std::size_t AantalTijdperken = 7;
    // The Dutch title of the first section of an era, and the era (0..6), in era order.
    using Grenzen = std::vector<std::pair<std::string, int>>;

    static EducatieSecties Astroloog(std::string_view taal);
    static EducatieSecties Beginner(std::string_view taal);
    static std::array<std::string, AantalTijdperken> TijdperkNamenVoor(std::string_view taal);

    static const Grenzen& AstroloogGrenzen();
    static const Grenzen& BeginnerGrenzen();
    // Section index to era, for the boundaries found among the sections' titles (the first
    // match of each); a boundary title that is not there is skipped.
    static std::map<std::size_t, int> GrensIndices(const Grenzen& grenzen, const EducatieSecties& secties);
};

} // namespace vdv
