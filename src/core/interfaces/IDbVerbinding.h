#pragma once

// One open connection to the user database, as the connection factory hands it out.
// The owner disposes it when the operation is done (on success and on failure), which
// returns the handle to the factory's pool. The core library only forwards the SQLite
// handle; it neither includes nor links SQLite.

struct sqlite3;

namespace vdv {

class IDbVerbinding {
public:
    virtual ~IDbVerbinding() = default;

    // The open SQLite handle, valid for the life of this object.
    virtual sqlite3* Handle() const noexcept = 0;
};

} // namespace vdv
