#pragma once

namespace kreidolin {

struct Dokument;
struct Einstellungen;

// The settings' page ratio and document font become the start values of documents: every header
// reset gives the ratio to a new document, and the open start document takes both at once.
void StartwerteUebernehmen(const Einstellungen& e, Dokument& dok);

// At the end the open document's font is the one the settings keep for the next start.
void StartschriftMerken(const Dokument& dok, Einstellungen& e);

} // namespace kreidolin
