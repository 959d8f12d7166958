/*
 * Compares the frame stored with a composite chart against the current one and returns the first
 * reason that applies.
 */
#include "core/calculation/ComposietVertrouwen.h"

namespace vdv {

ComposietVertrouwenReden ComposietVertrouwen::BepaalReden(const Radix& radix, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                          double offset)
{
    // All four values must be present, even for a tropical chart, which makes the dereferences
    // below valid.
    if (!radix.ComposietHarmonischeFactor || !radix.ComposietZodiacSysteem || !radix.ComposietAyanamsa ||
        !radix.ComposietZodiacOffset)
        return ComposietVertrouwenReden::GeenContext;
    if (*radix.ComposietHarmonischeFactor != 1) return ComposietVertrouwenReden::FactorAfwijkend;
    if (*radix.ComposietZodiacSysteem != zodiac) return ComposietVertrouwenReden::KaderAfwijkend;
    // A tropical zodiac skips this, so a differing ayanamsa or offset does not matter there.
    if (zodiac == ZodiacSystem::Siderisch &&
        (*radix.ComposietAyanamsa != ayanamsa || *radix.ComposietZodiacOffset != offset))
        return ComposietVertrouwenReden::KaderAfwijkend;
    return ComposietVertrouwenReden::Vertrouwd;
}

} // namespace vdv
