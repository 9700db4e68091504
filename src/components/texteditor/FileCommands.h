#pragma once

#include "components/choosers/FavOpenDialog.h"
#include "components/texteditor/CommandGroup.h"
#include "toolkit/ui/MessageDlg.h"

#include <memory>

class QPrinter;
class TCustomIniFile;

/// New, open, save and print.
class TFileCommands : public TCommandGroup {
    Q_OBJECT
public:
    explicit TFileCommands(const TCommandContext& context);
    ~TFileCommands() override;

    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

    /// The file's name without its folder, or what a new text is called.
    QString DocumentName() const;
    /// False when the user cancels, or has been told of a failure.
    bool Save();
    /// mrYes, mrNo or mrCancel.
    static TModalResult AskToSave();

signals:
    /// The text is a new one, or was opened or saved.
    void OnFileChange();

private:
    bool MayDiscard();
    void New();
    void Open();
    bool SaveAs();
    bool SaveTo(const QString& fileName);
    void SetFileName(const QString& fileName);
    TRichContent Read(const QString& fileName) const;
    void InsertFile();

    QPrinter& Printer();
    void PrintOn(QPrinter* printer);
    void Print();
    void QuickPrint();
    void Preview();

    TFavOpenDialog FOpenDialog;
    QString FFileName;
    std::unique_ptr<QPrinter> FPrinter;
};
