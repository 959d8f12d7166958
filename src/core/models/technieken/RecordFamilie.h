#pragma once

// A record family: an abstract base record with the shared fields and a few concrete
// record kinds derived from it. Equality holds only within one concrete kind (two
// kinds with equal shared fields are never equal, also through base references), the
// hash combines the kind's name with all fields, and the printed form is that of the
// concrete kind, shared fields first.
//
// The base declares the virtual hooks through RecordFamilieBasis; each concrete kind
// derives from RecordFamilieLid<Kind, Base> and lists its fields, the shared ones first,
// with VDV_RECORD_VELDEN (core/base/Record.h):
//   VDV_RECORD_VELDEN(TransitNatalGebeurtenis, Moment, Categorie, Gebeurtenis)
// which gives the RecordNaam, RecordVeldenTekst and Velden() that the family reads. Concrete kinds are final, so "same
// kind" is exactly "same dynamic type".

#include "core/base/Record.h"

#include <cstddef>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>

namespace vdv {

template <class Basis> class RecordFamilieBasis {
public:
    virtual ~RecordFamilieBasis() = default;

    // The concrete kind's name, as in the printed form.
    virtual std::string_view SoortNaam() const noexcept = 0;
    // A member-wise copy of the concrete record.
    virtual std::unique_ptr<Basis> Kopie() const = 0;

    std::string ToString() const
    {
        std::ostringstream os;
        SchrijfNaar(os);
        return os.str();
    }

    // The concrete kind, or nullptr when this record is of another kind.
    template <class Soort> const Soort* Als() const noexcept { return dynamic_cast<const Soort*>(this); }

    friend bool operator==(const Basis& a, const Basis& b) { return typeid(a) == typeid(b) && a.ZelfdeVelden(b); }
    friend std::size_t HashWaarde(const Basis& r) { return r.BerekenHash(); }
    friend std::ostream& operator<<(std::ostream& os, const Basis& r)
    {
        r.SchrijfNaar(os);
        return os;
    }

protected:
    RecordFamilieBasis() = default;
    // Copies only through a concrete kind, so a base is never sliced off.
    RecordFamilieBasis(const RecordFamilieBasis&) = default;
    RecordFamilieBasis& operator=(const RecordFamilieBasis&) = default;

    // Called only with a record of the same dynamic type.
    virtual bool ZelfdeVelden(const Basis& ander) const = 0;
    virtual std::size_t BerekenHash() const = 0;
    virtual void SchrijfNaar(std::ostream& os) const = 0;
};

template <class Soort, class Basis> class RecordFamilieLid : public Basis {
public:
    std::string_view SoortNaam() const noexcept final { return Soort::RecordNaam; }
    std::unique_ptr<Basis> Kopie() const final { return std::make_unique<Soort>(Zelf()); }

protected:
    using Basis::Basis;

    bool ZelfdeVelden(const Basis& ander) const final
    {
        return record::Gelijk(Zelf().Velden(), static_cast<const Soort&>(ander).Velden());
    }
    std::size_t BerekenHash() const final { return record::Hash(Soort::RecordNaam, Zelf().Velden()); }
    void SchrijfNaar(std::ostream& os) const final { record::Schrijf(os, Zelf()); }

private:
    const Soort& Zelf() const noexcept { return static_cast<const Soort&>(*this); }
};

} // namespace vdv
