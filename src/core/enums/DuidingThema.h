/*
 * Declares the narrative themes as an enum from a single list of name and number pairs, so a theme
 * is added or renamed in that list alone.
 */
#pragma once

// The theme of an interpretation narrative: the whole chart or one area of life.

#include "core/base/Enum.h"

namespace vdv {

// The values 1 to 12 follow the traditional topics of the twelve houses, so GeldBezit is 2 like
// the second house and CarriereRoeping 10 like the tenth. Volledig takes 0, outside that range.
// Inserting a theme halfway and renumbering would break this match.
#define VDV_DUIDINGTHEMA_LEDEN(X)                                                                                      \
    X(Volledig, 0)                                                                                                     \
    X(ZelfVoorkomen, 1)                                                                                                \
    X(GeldBezit, 2)                                                                                                    \
    X(CommunicatieLeren, 3)                                                                                            \
    X(ThuisFamilie, 4)                                                                                                 \
    X(KinderenCreativiteit, 5)                                                                                         \
    X(WerkGezondheid, 6)                                                                                               \
    X(LiefdeRelaties, 7)                                                                                               \
    X(TransformatieIntimiteit, 8)                                                                                      \
    X(ReizenLevensvisie, 9)                                                                                            \
    X(CarriereRoeping, 10)                                                                                             \
    X(VriendschapIdealen, 11)                                                                                          \
    X(SpiritualiteitInnerlijk, 12)
// The list macro is passed by name, without arguments, so it stays unexpanded until it is given an
// X.
VDV_ENUM(DuidingThema, VDV_DUIDINGTHEMA_LEDEN)

} // namespace vdv
