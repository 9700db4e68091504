#pragma once

#include <QDialogButtonBox>

class QDialog;

/// "OK" and "Abbrechen", which accept and reject the dialog.
QDialogButtonBox* CreateOkCancel(QDialog& dialog);
