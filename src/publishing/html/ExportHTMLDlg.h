#pragma once

#include "publishing/html/HtmlExport.h"

#include <QDialog>

#include <array>

class QCheckBox;
class TEditorContext;
class THistoryBox;

/// Gathers the options of the HTML export, runs it, and offers to show or upload the pages.
class TExportHTMLDlg : public QDialog {
    Q_OBJECT
public:
    explicit TExportHTMLDlg(TEditorContext& context, QWidget* parent = nullptr);

    void LoadFromStreamIni(const TStreamIni& settings);
    void SaveToStreamIni(TStreamIni& settings) const { Options().Write(settings); }
    bool SettingsChanged() const { return Options() != FLoadedOptions; }

    void done(int result) override;

private:
    enum TField { fiOutDir, fiOutFile, fiTemplCat1, fiTemplCat2, fiTemplEntry, FieldCount };

    QLayout* CreateFields();
    THtmlOptions Options() const;
    void PickTemplate(THistoryBox& field);
    bool CheckInput();
    void SaveHistories() const;
    void Export();
    void ShowTopPage() const;
    void Upload();

    TEditorContext& FContext;
    std::array<THistoryBox*, FieldCount> FFields{};
    QCheckBox* FIgnoreFirstEntry;
    QCheckBox* FAutoOpen;
    QPushButton* FShow = nullptr;
    QPushButton* FUpload = nullptr;
    THtmlOptions FLoadedOptions;
    THtmlSite FSite;
};
