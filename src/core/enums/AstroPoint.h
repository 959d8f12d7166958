#pragma once

// The points the system computes and shows. The value groups them: 0-9 planets, 10-13 lunar nodes,
// 20-22 centaurs, 30-34 lunar apsides and related points, 40-42 vertex points, 50-53 the four main
// asteroids, 60-62 further asteroids, 70-72 dwarf planets, 100-103 the angles, 200-219 Arabic lots,
// 300-305 midpoints. The values are not contiguous: the gaps are no points.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_ASTROPOINT_LEDEN(X) \
    X(Zon, 0)                    /* Sun */ \
    X(Maan, 1)                   /* Moon */ \
    X(Mercurius, 2)              /* Mercury */ \
    X(Venus, 3)                  /* Venus */ \
    X(Mars, 4)                   /* Mars */ \
    X(Jupiter, 5)                /* Jupiter */ \
    X(Saturnus, 6)               /* Saturn */ \
    X(Uranus, 7)                 /* Uranus */ \
    X(Neptunus, 8)               /* Neptune */ \
    X(Pluto, 9)                  /* Pluto */ \
    X(Knoop, 10)                 /* mean lunar north node */ \
    X(NoordknoopWaar, 11)        /* true lunar north node */ \
    X(Zuidknoop, 12)             /* mean lunar south node (opposite the mean north node) */ \
    X(ZuidknoopWaar, 13)         /* true lunar south node (opposite the true north node) */ \
    X(Chiron, 20)                /* Chiron */ \
    X(Pholus, 21)                /* Pholus */ \
    X(Nessus, 22)                /* Nessus */ \
    X(ZwarteMaanGemiddeld, 30)   /* Black Moon, mean */ \
    X(ZwarteMaanWaar, 31)        /* Black Moon, true */ \
    X(ZwarteMaanGecorrigeerd, 32) /* Black Moon, corrected */ \
    X(Priapus, 33)               /* Priapus point */ \
    X(WitteMaan, 34)             /* White Moon */ \
    X(Vertex, 40)                /* vertex */ \
    X(AntiVertex, 41)            /* antivertex */ \
    X(EastPoint, 42)             /* east point */ \
    X(Ceres, 50)                 /* Ceres */ \
    X(Pallas, 51)                /* Pallas */ \
    X(Juno, 52)                  /* Juno */ \
    X(Vesta, 53)                 /* Vesta */ \
    X(Hygiea, 60)                /* Hygiea */ \
    X(Eros, 61)                  /* Eros */ \
    X(Lilith, 62)                /* the asteroid Lilith */ \
    X(Eris, 70)                  /* Eris */ \
    X(Haumea, 71)                /* Haumea */ \
    X(Makemake, 72)              /* Makemake */ \
    X(Ascendant, 100)            /* ascendant */ \
    X(Descendant, 101)           /* descendant */ \
    X(Midhemel, 102)             /* midheaven (MC) */ \
    X(ImumCoeli, 103)            /* imum coeli (IC) */ \
    X(ParsFortunae, 200)         /* lot of Fortune */ \
    X(NachtPars, 201)            /* lot of Fortune computed with the formula of the other sect */ \
    X(ParsSpiritus, 202)         /* lot of Spirit */ \
    X(ParsHilaritas, 203)        /* lot of Cheerfulness */ \
    X(ParsOccasio, 204)          /* lot of Opportunity */ \
    X(LotLiefde, 210)            /* lot of love */ \
    X(LotFamilie, 211)           /* lot of family */ \
    X(LotCarriere, 212)          /* lot of career */ \
    X(LotGezondheid, 213)        /* lot of health */ \
    X(LotSpiritualiteit, 214)    /* lot of spirituality */ \
    X(LotVriendschap, 215)       /* lot of friendship */ \
    X(ParsVirtutis, 216)         /* lot of Virtue */ \
    X(ParsSpiritusnacht, 219)    /* lot of Spirit, night variant */ \
    X(MidpointZonMaan, 300)      /* Sun/Moon midpoint */ \
    X(MidpointVenusMars, 301)    /* Venus/Mars midpoint */ \
    X(MidpointJupiterSaturnus, 302) /* Jupiter/Saturn midpoint */ \
    X(MidpointMercuriusVenus, 303) /* Mercury/Venus midpoint */ \
    X(MidpointMaanChiron, 304)   /* Moon/Chiron midpoint */ \
    X(Caduceuspunt, 305)         /* caduceus point */
// clang-format on
VDV_ENUM(AstroPoint, VDV_ASTROPOINT_LEDEN)

} // namespace vdv
