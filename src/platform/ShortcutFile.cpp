#include "platform/ShortcutFile.h"

#include "platform/Paths.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr int MaxNameLength = 60;

} // namespace

QString ShortcutName(QString title) {
    static const QRegularExpression unfit(R"([\\/:*?"<>|\p{Cc}]|^[.\s]+)");
    static const QRegularExpression device(R"(^(CON|PRN|AUX|NUL|(COM|LPT)[0-9¹²³]) ?(\.|$))",
                                           QRegularExpression::CaseInsensitiveOption);
    const QString name = title.replace(unfit, " ").simplified().left(MaxNameLength);
    return name.isEmpty() || name.contains(device) ? "Link" : name;
}

QString WriteShortcutFile(const QString& folder, const QString& name, const QString& extension,
                          const QByteArray& content) {
    const QDir dir(ResolvePath(folder));
    QString path = dir.filePath(name + extension);
    for (int number = 2; QFile::exists(path); ++number)
        path = dir.filePath(name + QString(" (%1)").arg(number) + extension);

    QFile file(path);
    if (!dir.mkpath(".") || !file.open(QIODevice::NewOnly))
        return {};
    if (file.write(content) == content.size() && file.flush())
        return ToNativePath(path);
    file.remove();
    return {};
}
