#pragma once

class QPrinter;
class QWidget;

/// Asks for paper, orientation and margins. Unlike Qt's dialog it also works when no printer is installed.
void ShowPageSetup(QPrinter& printer, QWidget* parent);
