#include "components/choosers/ShippedPage.h"

#include "components/choosers/QivOpenDlg.h"
#include "menu/controls/QivLabel.h"
#include "toolkit/BuildSettings.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr int GroupBoxWidth = 220;

/// Its keys are file masks, so that pictures and sounds each remember a group of their own.
QString GroupSection(const TQivOpenDlg& settings) {
    return settings.RegSection() + "\\ShippedGroupIdx";
}

int StartGroup(const TQivOpenDlg& settings, const TCustomIniFile& ini) {
    int index = settings.ShippedDirIndexInit;
    if (settings.SaveShippedDir)
        index = ini.ReadInteger(GroupSection(settings), settings.ShippedFilterMask, index);
    if (!settings.ShippedDirs.HasIndex(index))
        index = 0;

    QList<int> preferred;
    for (const QString& name : settings.ShippedDirNamesDef)
        preferred.append(settings.ShippedDirs.IndexOf(name));
    preferred.removeAll(-1);
    return preferred.contains(index) ? index : preferred.value(0, index);
}

QWidget* CreateMoreLink() {
    auto* link = new TQivLabel("Mehr im Internet...");
    link->SetCommand(BuildSettings::MaterialUrl);
    link->SetCommandEnabled(true);
    return link;
}

} // namespace

TShippedPage::TShippedPage(const TQivOpenDlg& settings, const TCustomIniFile& ini)
    : TFilePage("Shipped", false), FGroups(new QComboBox) {
    FGroups->setObjectName("cbShippedGroup");
    FGroups->setMinimumWidth(GroupBoxWidth);
    auto* label = new QLabel("&Gruppe");
    label->setBuddy(FGroups);

    auto* header = new QHBoxLayout;
    header->addWidget(label);
    header->addWidget(FGroups);
    header->addWidget(ViewButton());
    header->addStretch();
    if (*BuildSettings::MaterialUrl)
        header->addWidget(CreateMoreLink());
    SetHeader(header);
    Options().addStretch();

    LoadView(ini, settings);
    List().SetMask(settings.ShippedFilterMask);
    for (const TStrStr& group : settings.ShippedDirs)
        FGroups->addItem(group.Key, group.Value);
    FGroups->setCurrentIndex(StartGroup(settings, ini));
    const auto showGroup = [this] { List().SetPath(FGroups->currentData().toString()); };
    connect(FGroups, &QComboBox::currentIndexChanged, this, showGroup);
    showGroup();
}

void TShippedPage::SaveToIni(TCustomIniFile& ini, const TQivOpenDlg& settings) const {
    ini.WriteInteger(GroupSection(settings), settings.ShippedFilterMask, FGroups->currentIndex());
    SaveView(ini, settings.RegSection());
}
