#pragma once

class QLayout;
class TOptionInputs;

// What the pages of the project options hold.

QLayout* GeneralPage(TOptionInputs& in);
QLayout* IntroPage(TOptionInputs& in);
QLayout* ToolTipsPage(TOptionInputs& in);
QLayout* InstallationPage(TOptionInputs& in);
QLayout* AutorunPage(TOptionInputs& in);
QLayout* WindowsPage(TOptionInputs& in);

QLayout* ReaderPasswordsPage(TOptionInputs& in);
QLayout* EditorPasswordsPage(TOptionInputs& in);
QLayout* FilePasswordsPage(TOptionInputs& in);

// Each of these has one TOptionRecords.
QLayout* ContextMenuPage(TOptionInputs& in);
QLayout* ViewersPage(TOptionInputs& in);
QLayout* CodecsPage(TOptionInputs& in);

inline constexpr char AutoRunFromMainCaption[] =
    "Diese Einstellungen werden durch eine andere Lumid-Projektdatei festgelegt";

// The program options hold the same two lines, for every new project.
inline constexpr char CDInfo1Caption[] = "CD Info 1 (z.B. Ihr Name/Firmenname)";
inline constexpr char CDInfo2Caption[] = "CD Info 2 (z.B. Copyright-Informationen)";
inline constexpr int CDInfoLength = 250;
