#pragma once

// The lookup tables the filter operations share (number attributes, containment, the
// combination and position-pair tables, the number texts). Each is built once per process on
// first use; the language makes that first use thread-safe, so a caller that meets a table
// still under construction on another thread waits for it instead of building it again.
namespace SharedTables {

// Builds every shared table that is not built yet; any thread, any number of times.
void buildAll();

// True once buildAll() has finished in this process.
bool ready();

} // namespace SharedTables
