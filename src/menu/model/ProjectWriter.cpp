#include "menu/model/ProjectWriter.h"

#include "menu/model/ArchiveLayout.h"
#include "menu/model/ContentTreeStorage.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/xml/XmlDocument.h"
#include "toolkit/zip/ZipWriter.h"

#include <QBuffer>

namespace {

void WriteHeader(TXmlNode part, int version) {
    part.Ensure(VersionPath).SetText(QString::number(version));
    part.Ensure(GeneratorPath).SetText(QString("Vantrelo Lumid ") + BuildSettings::Version);
}

void WriteSettings(TXmlNode part, TStreamIni& settings) {
    settings.DeleteKey("Generator");
    settings.SaveToXML(part.Ensure(SettingsPath));
}

/// Completes the document with the design part, and starts the archive with the members that both kinds have.
TZipWriter WriteDesignPart(const TXmlDocument& xml, TStreamIni& designSettings, const QByteArray& pageObjects) {
    const TXmlNode design = xml.Root().Ensure(DesignPath);
    WriteHeader(design, DesignFileVersion);
    WriteSettings(design, designSettings);

    TZipWriter archive;
    archive.AddBytes(MainMember, xml.SaveInPieces());
    archive.AddBytes(PageObjectsMember, pageObjects);
    return archive;
}

QByteArray BitmapFile(const QImage& image) {
    QBuffer file;
    image.convertToFormat(QImage::Format_RGB32).save(&file, "BMP");
    return file.data();
}

void WriteTreeIcons(TZipWriter& archive, const TImageList& icons) {
    for (int i = 0; i < icons.Count(); ++i) {
        archive.AddBytes(TreeIconMember(i), BitmapFile(icons.Bitmap(i)));
        archive.AddBytes(TreeIconMaskMember(i), BitmapFile(icons.Mask(i)));
    }
}

} // namespace

void SaveProjectFile(const QString& fileName, TMenuProject& project, const TContentTree& tree,
                     const QByteArray& pageObjects, const QString& password) {
    const TXmlDocument xml(RootElement);
    TXmlNode root = xml.Root();
    WriteHeader(root, ProjectFileVersion);
    root.Ensure(IdPath).SetText(project.ProjectID);
    project.Fields.SaveToXML(root.Ensure(FieldsPath));
    WriteSettings(root, project.ProjectSettings);
    project.LngFiles.SaveToXML(root.Ensure(LngFilesPath));
    SaveContentTree(tree, root, ContentTreePath);
    project.Menus.SaveToXML(root.Ensure(MenusPath));

    TZipWriter archive = WriteDesignPart(xml, project.DesignSettings, pageObjects);
    WriteTreeIcons(archive, project.TreeIcons);
    archive.Password = password;
    archive.Write(fileName);
}

void SaveDesignFile(const QString& fileName, TStreamIni& designSettings, const QByteArray& pageObjects) {
    WriteDesignPart(TXmlDocument(RootElement), designSettings, pageObjects).Write(fileName);
}
