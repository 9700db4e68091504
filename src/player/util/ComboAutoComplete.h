#pragma once

class QComboBox;

/// Call it after a key, a Qt::Key, was released in an editable box. It completes the text to the first item that begins
/// with it, and selects what it added, so that typing goes on undisturbed.
void ComboAutoComplete(int key, QComboBox& comboBox);
