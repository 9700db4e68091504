#include "publishing/options/Templates.h"

#include "foundation/files/PathText.h"
#include "foundation/graphics/Bitmaps.h"
#include "foundation/settings/QivIni.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Text.h"

#include <algorithm>

namespace {

constexpr char Section[] = "Template";

/// The first of these files that exists. A damaged picture is none, and costs the template nothing else.
QImage ReadPicture(const QString& basePath, const QStringList& endings) {
    for (const QString& ending : endings) {
        try {
            if (FileExists(basePath + ending))
                return TPicture::FromFile(basePath + ending).Image();
        } catch (const Exception&) {
            break;
        }
    }
    return {};
}

TTemplItem ReadTemplate(const QString& folder, const QString& iniName, const QString& fileExt) {
    const QString name = StripFileExt(iniName);
    const QString basePath = CombinePath(folder, name);
    const TQivIni ini(CombinePath(folder, iniName));
    TTemplItem item{
        .TemplateIni = iniName,
        .TemplateFile = CombinePath(folder, ini.ReadString(Section, "File", name + u'.' + fileExt)),
        .Caption = ini.ReadString(Section, "Caption", name),
        .Desc = ini.ReadString(Section, "Desc", NoTemplateDesc),
        .Icon = ReadPicture(basePath, {" Ico.bmp"}),
        .Preview = ReadPicture(basePath, {".bmp", ".jpg", ".png"}),
    };
    if (!item.Icon.isNull())
        item.Icon = WithTransparentColor(item.Icon, clFuchsia);
    else if (const std::optional<QSize> size = FitSizeToBox(item.Preview.size(), TemplateIconSize, {.Shrink = true}))
        item.Icon = item.Preview.scaled(*size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return item;
}

} // namespace

bool TTemplItem::IsStandard() const {
    return SameText(Caption, u"Standard");
}

QList<TTemplItem> ReadTemplates(const QString& templatesDir, const QString& fileExt) {
    QList<TTemplItem> items;
    for (const QFileInfo& file : ListDirectory(templatesDir, "*.ini")) {
        if (file.isFile())
            items += ReadTemplate(templatesDir, file.fileName(), fileExt);
    }
    std::ranges::stable_sort(items,
                             [](const auto& a, const auto& b) { return AnsiCompareText(a.Caption, b.Caption) < 0; });
    if (const auto standard = std::ranges::find_if(items, &TTemplItem::IsStandard); standard != items.end())
        items.move(standard - items.begin(), 0);
    return items;
}
