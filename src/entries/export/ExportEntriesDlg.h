#pragma once

#include <QDialog>

class TContentTreeView;
class TEditorContext;
class TFileNameBox;
class TframeCSVSep;
class TRadioGroup;

/// Writes the content tree, or what is selected of it, to a CSV file.
class TExportEntriesDlg : public QDialog {
    Q_OBJECT

public:
    TExportEntriesDlg(const TEditorContext& context, const TContentTreeView& view);

    void accept() override;
    void done(int result) override;

private:
    bool Export();

    const TEditorContext& FContext;
    const TContentTreeView& FView;
    TFileNameBox* FFile;
    TframeCSVSep* FSeparators;
    TRadioGroup* FScope;
};
