#pragma once

// A transaction on one connection. Immediate mode takes the database's write lock at
// BEGIN, so a writer never fails half-way for a lock it could not upgrade; deferred
// mode takes it at the first write. A transaction that is neither committed nor rolled
// back when the object goes is rolled back.

#include "core/interfaces/IDbVerbinding.h"

namespace vdv {

class SqliteTransactie {
public:
    enum class Soort { Uitgesteld, Direct };

    SqliteTransactie(const IDbVerbinding& verbinding, Soort soort);
    ~SqliteTransactie();
    SqliteTransactie(const SqliteTransactie&) = delete;
    SqliteTransactie& operator=(const SqliteTransactie&) = delete;

    void Commit();
    // Rolls back; a second call, or one after Commit, does nothing.
    void Rollback();
    bool IsActief() const noexcept { return actief_; }

private:
    const IDbVerbinding& verbinding_;
    bool actief_ = false;
};

} // namespace vdv
