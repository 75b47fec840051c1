#pragma once

namespace kreidolin {

struct Dokument;
struct Einstellungen;

// The settings' page ratio and document font become the start values of documents: every header
// reset gives the ratio to a new document, and the open start document takes both at once.
void StartwerteUebernehmen(const Einstellungen& e, Dokument& dok);

} // namespace kreidolin
