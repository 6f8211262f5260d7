// A configuration that fills itself from a design table (run by the import tool, not the game).
#pragma once

#include "system/Object.h"

namespace Kavo::CSVParsing {

class Table;

class ITableImporter : public virtual sys::Object {
public:
    virtual void Import(const Table& table) = 0;
};

} // namespace Kavo::CSVParsing
