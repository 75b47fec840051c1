/*
 * Checks, case by case in one table, which command a key press in the main window leads to.
 * HauptfensterTaste receives the document, the view mode, the key and its modifiers, and returns a
 * command that may carry a question number. The same key can page questions, step through the
 * topic list or do nothing, depending on document type and mode. Each case gets a new document, so
 * no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include "app/Tastenbefehl.h"
#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"

using namespace kreidolin;

// An empty command in the table means that the key is left alone, so the refusals are tested as
// firmly as the hits.
TEST(Tastenbefehl, EachKeyOfTheMainWindowDoesItsOneThing) {
    using Art = Tastenbefehl::Art;
    // Qt reports the same key code for plus on both keyboards and marks the keypad by a modifier,
    // so the combination has to be spelled out.
    const Qt::KeyboardModifiers strgBlock = Qt::ControlModifier | Qt::KeypadModifier;
    const Qt::KeyboardModifiers umschaltAlt = Qt::ShiftModifier | Qt::AltModifier;
    // One row of the table: the situation, the key press and the command expected from it. The
    // name is there for the failure message.
    struct Fall {
        const char* name;
        int dokTyp, modus, taste;
        Qt::KeyboardModifiers mod;
        Tastenbefehl befehl;
    };
    // Rows often come in pairs that differ in one input, such as Page Down in the learning view
    // and in a run, or Ctrl with and without Alt. When a rule changes, look for its counterpart
    // too.
    const Fall faelle[] = {
        {"end pages",
         dok::Einzelfragen,
         ansicht::Lernansicht,
         Qt::Key_End,
         Qt::NoModifier,
         {Art::Frage, 5}},
        {"no paging in a run",
         dok::Einzelfragen,
         ansicht::UebungLaeuft,
         Qt::Key_End,
         Qt::NoModifier,
         {}},
        {"no paging in the puzzle",
         dok::MultipleChoice,
         ansicht::Schiebepuzzle,
         Qt::Key_Left,
         Qt::NoModifier,
         {}},
        {"no paging without questions",
         dok::Zuordnung,
         ansicht::Lernansicht,
         Qt::Key_Home,
         Qt::NoModifier,
         {}},
        {"keypad plus",
         dok::Zuordnung,
         ansicht::Lernansicht,
         Qt::Key_Plus,
         strgBlock,
         {Art::ZoomRein}},
        {"keypad minus rests in a run",
         dok::Zuordnung,
         ansicht::UebungLaeuft,
         Qt::Key_Minus,
         strgBlock,
         {}},
        {"plus of the main keyboard, as laptops have no keypad",
         dok::Zuordnung,
         ansicht::Lernansicht,
         Qt::Key_Plus,
         Qt::ControlModifier,
         {Art::ZoomRein}},
        {"plus typed with shift",
         dok::Zuordnung,
         ansicht::Lernansicht,
         Qt::Key_Plus,
         Qt::ControlModifier | Qt::ShiftModifier,
         {Art::ZoomRein}},
        {"= shares the plus key",
         dok::Zuordnung,
         ansicht::Lernansicht,
         Qt::Key_Equal,
         Qt::ControlModifier,
         {Art::ZoomRein}},
        {"minus of the main keyboard",
         dok::Zuordnung,
         ansicht::Lernansicht,
         Qt::Key_Minus,
         Qt::ControlModifier,
         {Art::ZoomRaus}},
        {"plus alone types", dok::Zuordnung, ansicht::Lernansicht, Qt::Key_Plus, {}, {}},
        {"ctrl alt minus is not ours",
         dok::Zuordnung,
         ansicht::Lernansicht,
         Qt::Key_Minus,
         Qt::ControlModifier | Qt::AltModifier,
         {}},
        {"page down steps through the topic list",
         dok::Zuordnung,
         ansicht::Lernansicht,
         Qt::Key_PageDown,
         Qt::NoModifier,
         {Art::NaechstesDokument}},
        {"page up on the keypad",
         dok::Zuordnung,
         ansicht::Lernansicht,
         Qt::Key_PageUp,
         Qt::KeypadModifier,
         {Art::VorigesDokument}},
        {"page down leaves a run alone",
         dok::Zuordnung,
         ansicht::UebungLaeuft,
         Qt::Key_PageDown,
         Qt::NoModifier,
         {}},
        {"ctrl page down is not ours",
         dok::Zuordnung,
         ansicht::Lernansicht,
         Qt::Key_PageDown,
         Qt::ControlModifier,
         {}},
        {"page down pages the questions",
         dok::Einzelfragen,
         ansicht::Lernansicht,
         Qt::Key_PageDown,
         Qt::NoModifier,
         {Art::Frage, 3}},
        {"page up pages the questions",
         dok::MultipleChoice,
         ansicht::Lernansicht,
         Qt::Key_PageUp,
         Qt::NoModifier,
         {Art::Frage, 1}},
        {"shift alt g",
         dok::Einzelfragen,
         ansicht::Lernansicht,
         Qt::Key_G,
         umschaltAlt,
         {Art::Grundstellung}},
        {"alt g", dok::Zuordnung, ansicht::Lernansicht, Qt::Key_G, Qt::AltModifier, {}},
    };
    // All rows share the same question position, so the numbers in the table follow from it: from
    // question 2 of 5, End gives 5, Page Down gives 3 and Page Up gives 1.
    for (const Fall& f : faelle) {
        Dokument dok;
        dok.Header.DokTyp = f.dokTyp;
        // Set for all document types, also for dok::Zuordnung. That its rows do not page therefore
        // depends on the type and not on a count of zero.
        dok.Header.AnzFrageNummern = 5;
        dok.AktFrageNummer = 2;
        // The row's name is appended because the comparison by itself would not tell which case
        // failed.
        EXPECT_TRUE(HauptfensterTaste(dok, f.modus, f.taste, f.mod) == f.befehl) << f.name;
    }
}
