#pragma once

#include <Qt>

namespace kreidolin {

// What a key of the main window does beyond the question keys.
enum class Tastenbefehl { Keiner, ZoomRein, ZoomRaus, VorigesDokument, NaechstesDokument };

// Ctrl with "+" or "-", of the keypad or the main keyboard ("=" shares the "+" key on many
// layouts), zooms; Page Up and Page Down, which presenter remotes send, step through the topic
// list.
Tastenbefehl TastenbefehlFuer(int taste, Qt::KeyboardModifiers mod);

// The question key a key stands for: Page Up and Page Down page through the questions of a
// question document as Left and Right do; every other key stands for itself.
int Fragentaste(int taste);

} // namespace kreidolin
