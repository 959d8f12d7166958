#pragma once

// What a record needs to take part in the JSON contract: its kind and its field list.
// Kept apart from the value forms so that the settings headers need no JSON engine.
//
//   static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
//   template <class Zelf, class V>
//   static void BezoekVelden(Zelf& r, V& v)
//   {
//       VDV_JSON_VELD(SettingsVersie);                   // key by the key rule from the member name
//       v.Veld("HuisSystemeem", r.HuisSysteemOudeNaam);  // an explicit key
//   }
//
// Zelf is the record or the const record; the visitor decides what a call does (see
// core/serialization/JsonVorm.h). The list names the stored members in declaration
// order, which is the order they are written in.

#include "core/serialization/JsonSleutel.h"

namespace vdv::json {

enum class RecordSoort {
    LidVoorLid, // mutable class: default construction, then each key present assigned
    InEenStap,  // immutable record: zero values, then each key present; declared defaults do not apply
};

// Field list of a record: the record's own BezoekVelden, or a specialisation of
// JsonVelden for a record that is defined elsewhere.
template <class T> struct JsonVelden {
    static constexpr bool Bestaat = requires { T::JsonSoort; };
    static constexpr RecordSoort Soort = [] {
        if constexpr (Bestaat) return T::JsonSoort;
        return RecordSoort::InEenStap;
    }();
    template <class Zelf, class V> static void Bezoek(Zelf& r, V& v) { T::BezoekVelden(r, v); }
};

template <class T>
concept IsJsonRecord = JsonVelden<T>::Bestaat;

} // namespace vdv::json

// One stored member whose key follows from its name by the key rule.
#define VDV_JSON_VELD(Lid) v.Veld(::vdv::json::SleutelVan<#Lid>(), r.Lid)
