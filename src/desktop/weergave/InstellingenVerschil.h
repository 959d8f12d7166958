#pragma once

// The difference between two states of one settings record, as a change that touches
// only what differs. The states are compared as the settings file's JSON: a key whose
// value changed is written with the new value (nested objects key by key, a list or
// dictionary as a whole), a key that disappeared is removed, everything else keeps the
// value the target already has. So a change made meanwhile elsewhere in the same record
// survives.
//
// The baseline is the state the last confirmed change left; Bouw gives the change from
// there to a new state, Bevestig makes that state the baseline once it has been written.

#include "core/serialization/JsonBoom.h"
#include "core/serialization/VededuveziJsonContext.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace vdv {

template <class T> class InstellingenVerschil {
public:
    using Contract = JsonToegang<std::optional<T>>;
    struct Verschil {
        JsonBoom Nieuw;
        // Applied to a target record; throws when the merged JSON is no longer a T.
        std::function<std::optional<T>(const std::optional<T>& doel)> Pas;
    };

    InstellingenVerschil(const std::optional<T>& begin, const Contract& type, std::set<std::string> negeer = {})
        : type_(&type), negeer_(std::move(negeer)), vorige_(NaarJson(begin, type, negeer_))
    {
    }

    Verschil Bouw(const T& huidig) const
    {
        JsonBoom nieuw = NaarJson(huidig, *type_, negeer_);
        return Verschil{nieuw, [type = type_, vorige = vorige_, nieuw](const std::optional<T>& doel) {
                            JsonBoom object = NaarJson(doel, *type, {});
                            VoegVerschilToe(object, vorige, nieuw);
                            std::optional<T> uit = type->UitBoom(object);
                            return uit ? uit : doel;
                        }};
    }

    void Bevestig(const Verschil& verschil) { vorige_ = verschil.Nieuw; }
    const JsonBoom& Basis() const noexcept { return vorige_; }

    // The record as a JSON object without the ignored top-level keys; an absent record,
    // or one that is not an object, is the empty object.
    static JsonBoom NaarJson(const std::optional<T>& waarde, const Contract& type, const std::set<std::string>& negeer)
    {
        JsonBoom boom = waarde ? type.NaarBoom(waarde) : JsonBoom::object();
        if (!boom.is_object()) boom = JsonBoom::object();
        for (const std::string& sleutel : negeer) boom.erase(sleutel);
        return boom;
    }

    static void VoegVerschilToe(JsonBoom& doel, const JsonBoom& vorige, const JsonBoom& huidige)
    {
        for (auto it = huidige.begin(); it != huidige.end(); ++it) {
            const JsonBoom& h = it.value();
            const auto v = vorige.find(it.key());
            const bool vAanwezig = v != vorige.end() && !v->is_null();
            const bool hAanwezig = !h.is_null();
            if (!vAanwezig && !hAanwezig) continue;
            if (vAanwezig && hAanwezig && *v == h) continue;
            const auto d = doel.find(it.key());
            if (h.is_object() && vAanwezig && v->is_object() && d != doel.end() && d->is_object()) {
                VoegVerschilToe(*d, *v, h);
                continue;
            }
            doel[it.key()] = h; // a copy; null stays null
        }
        for (auto it = vorige.begin(); it != vorige.end(); ++it)
            if (!huidige.contains(it.key())) doel.erase(it.key());
    }

private:
    const Contract* type_;
    std::set<std::string> negeer_;
    JsonBoom vorige_;
};

} // namespace vdv
