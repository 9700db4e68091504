#pragma once

#include "entries/import/QivCustomImportDlg.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QMenu;
class TFileNameBox;
class TframeCSVSep;
class TQivOpenTextFileDlg;
class TRadioGroup;
class TValueFormatsBox;

/// Imports a CSV file, a text file, or the clipboard's plain text.
class TQivImportForm : public TQivCustomImportDlg {
    Q_OBJECT

public:
    TQivImportForm(TQivImportDlg& impDlg, QWidget* parent);

    /// Also reads the field names of the stored source, if that can be done without a message.
    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

private:
    QGroupBox* CreateOptions();
    QLayout* CreateButtons();
    QMenu* CreateChangeMenu();
    void ConnectInputs();

    bool IsClipboardSource() const;
    TTableSource Source() const;
    void SourceChanged();
    void ImportTypeChanged();

    // The checks throw what is wrong.
    void CheckFile() const;
    bool CheckSource() const;
    void CheckAssignments() const;

    void ReadSourceQuietly();
    void ReadSourceOnRequest();
    void ReadSource();
    void Import();

    TRadioGroup* FSource;
    TQivOpenTextFileDlg* FOpenDlg;
    TFileNameBox* FFile;
    QComboBox* FImportType;
    QComboBox* FEncoding;
    QCheckBox* FHasFieldNames;
    TframeCSVSep* FSeparators;
    TValueFormatsBox* FFormats;
    /// The rows may no longer fit the source.
    bool FFileChanged = true;
};
