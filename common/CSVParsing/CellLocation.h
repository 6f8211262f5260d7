// Where in a design table a read failed, carried by the read's own error so that a tool can name
// the place while the error keeps its kind and message.
#pragma once

#include "system/Exceptions.h"

#include <string>
#include <utility>

namespace Kavo::CSVParsing {

// The CSV line (the header is line 1; 0 when no line applies) and the column as the header spells it.
struct CellLocation {
    int Line = 0;
    std::string Column;
};

// The place part of a located error; catch it beside (or after) the error's kind.
class TableErrorLocation {
public:
    explicit TableErrorLocation(CellLocation location) : location_(std::move(location)) {}
    virtual ~TableErrorLocation() = default;
    const CellLocation& Location() const noexcept { return location_; }

private:
    CellLocation location_;
};

// The error of its kind, message unchanged, with the place attached.
template <class Kind> class LocatedTableError final : public Kind, public TableErrorLocation {
public:
    LocatedTableError(const Kind& error, CellLocation location)
        : Kind(error.Message()), TableErrorLocation(std::move(location)) {}
};

// The place of an error thrown by a table read, or null when it has none.
inline const CellLocation* LocationOf(const std::exception& error) {
    const auto* located = dynamic_cast<const TableErrorLocation*>(&error);
    return located ? &located->Location() : nullptr;
}

// Throws `error` as its kind with `location` attached.
template <class Kind> [[noreturn]] void ThrowAt(const Kind& error, CellLocation location) {
    throw LocatedTableError<Kind>(error, std::move(location));
}

// Runs `read`; an error of the kinds table reads throw leaves it located at `location`, unless it
// already names a place (the innermost read knows best). Other errors pass unchanged.
template <class Read> decltype(auto) ReadAt(const CellLocation& location, Read&& read) {
    try {
        return read();
    } catch (const TableErrorLocation&) {
        throw;
    } catch (const sys::OverflowException& e) {
        ThrowAt(e, location);
    } catch (const sys::FormatException& e) {
        ThrowAt(e, location);
    } catch (const sys::KeyNotFoundException& e) {
        ThrowAt(e, location);
    } catch (const sys::IndexOutOfRangeException& e) {
        ThrowAt(e, location);
    } catch (const sys::ArgumentOutOfRangeException& e) {
        ThrowAt(e, location);
    } catch (const sys::ArgumentNullException& e) {
        ThrowAt(e, location);
    } catch (const sys::ArgumentException& e) {
        ThrowAt(e, location);
    } catch (const sys::InvalidOperationException& e) {
        ThrowAt(e, location);
    }
}

} // namespace Kavo::CSVParsing
