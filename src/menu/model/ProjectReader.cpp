#include "menu/model/ProjectReader.h"

#include "foundation/text/Identifiers.h"
#include "foundation/text/Params.h"
#include "menu/model/ArchiveLayout.h"
#include "menu/model/ContentTreeStorage.h"
#include "menu/model/PassDlg.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/text/Text.h"
#include "toolkit/xml/XmlDocument.h"
#include "toolkit/zip/ZipReader.h"

#include <QBuffer>
#include <QImageReader>

namespace {

int VersionOf(TXmlNode part) {
    return StrToIntDef(part.Find(VersionPath).Text(), -1);
}

/// One run of LoadProjectFile.
class TProjectReader {
public:
    TProjectReader(const QString& fileName, TMenuProject& project, const TProjectLoadOptions& options)
        : FFileName(fileName), FArchive(fileName), FProject(project), FOptions(options), FTree(options.Tree) {}

    TProjectLoadResult Run() {
        FResult.PasswordChecked = !FOptions.DesignOnly;
        ReadMainMember();
        const TXmlNode root = FXml.Root();
        if (!SameText(root.Name(), QString(RootElement)))
            return FResult;

        FResult.Version = VersionOf(root);
        FResult.Recognised = FOptions.DesignOnly || FResult.Version == ProjectFileVersion;
        if (FOptions.DesignOnly) {
            ReadDesignPart(root.Find(DesignPath));
            Progress(90);
        } else if (FResult.Recognised) {
            ReadProjectPart(root);
        }
        return FResult;
    }

private:
    void ReadMainMember() {
        const TZipMember* member = FArchive.Find(MainMember);
        const bool needsPassword = member && member->Encrypted && !FOptions.DesignOnly;
        QByteArray text = needsPassword ? UnlockMainMember() : QByteArray();
        Progress(5);
        if (!member)
            return;
        Progress(10);
        FXml.Load(needsPassword ? std::move(text) : FArchive.Read(MainMember));
        Progress(30);
        if (!FOptions.DesignOnly)
            ReadTreeIcons();
        Progress(40);
    }

    /// Only reading a member to its end proves a password.
    QByteArray UnlockMainMember() {
        FResult.Password = GetParamValue("Pass");
        for (bool askedBefore = false;; askedBefore = true) {
            try {
                FArchive.SetPassword(FResult.Password);
                return FArchive.Read(MainMember);
            } catch (const EZipPassword&) {
                FResult.Password = AskForPassword(askedBefore);
            }
        }
    }

    QString AskForPassword(bool askedBefore) const {
        TPassDlg prompt{.Info = FOptions.PassInfo,
                        .ShowPassIsWrong = askedBefore,
                        .ShowIfEmpty = true,
                        .Check = false,
                        .UseAppTitle = true};
        if (prompt.Info.isEmpty())
            prompt.Info = "Diese Datei kann nur mit einem Passwort geöffnet werden.";
        if (!prompt.Execute())
            throw EInvalidPassword("Das Öffnen-Passwort ist ungültig.");
        return prompt.PasswordTyped;
    }

    void ReadTreeIcons() {
        FProject.TreeIcons.Clear();
        for (int i = 0; FArchive.Find(TreeIconMember(i)); ++i) {
            const QImage image = ReadBitmap(TreeIconMember(i));
            const QImage mask = ReadBitmap(TreeIconMaskMember(i));
            if (!image.isNull() && !mask.isNull())
                FProject.TreeIcons.Add(image, mask);
        }
    }

    /// Null for a broken one: an icon is not worth refusing the project.
    QImage ReadBitmap(const QString& member) {
        try {
            const QByteArray file = FArchive.Read(member);
            QBuffer device;
            device.setData(file);
            // Without this Qt loads every picture plug-in to ask it about the format first.
            QImageReader reader(&device, "bmp");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            return image.isNull() ? QImage::fromData(file, "BMP") : image;
        } catch (const EZipError&) {
            return {};
        }
    }

    void ReadProjectPart(TXmlNode root) {
        if (FOptions.OnBeforeLoad)
            FOptions.OnBeforeLoad(FFileName);
        FProject.ProjectID = root.Find(IdPath).Text();
        if (FProject.ProjectID.isEmpty())
            FProject.ProjectID = NewGUIDString(false);
        Progress(50);
        FProject.Fields.LoadFromXML(root.Find(FieldsPath));
        Progress(55);
        ReadSettings(root.Find(SettingsPath));
        FProject.LngFiles.LoadFromXML(root.Find(LngFilesPath));
        Progress(60);
        FProject.Menus.LoadFromXML(root.Find(MenusPath));
        Progress(62);
        ReadDesignPart(root.Find(DesignPath));
        Progress(EntriesStartPercent);
        if (FTree)
            LoadContentTree(root.Find(ContentTreePath), *FTree, TNodeSchema(FProject.Fields, FResult.DefaultImages));
        Progress(EntriesEndPercent);
    }

    void ReadSettings(TXmlNode node) {
        TStreamIni& settings = FProject.ProjectSettings;
        settings.LoadFromXML(node);
        TDefaultNodeImages& images = FResult.DefaultImages;
        images.Category = settings.ReadInteger(DefNodeImgIdxCatKey, images.Category);
        images.Entry = settings.ReadInteger(DefNodeImgIdxEntryKey, images.Entry);
    }

    void ReadDesignPart(TXmlNode design) {
        FResult.DesVersion = VersionOf(design);
        if (FResult.DesVersion != DesignFileVersion)
            return;
        // Unpacked first, so that a file without its page objects does not cost the caller the design that it has.
        const QByteArray pageObjects = FArchive.Read(PageObjectsMember);
        if (FOptions.OnBeforeLoadDesign)
            FOptions.OnBeforeLoadDesign();
        FProject.DesignSettings.LoadFromXML(design.Find(SettingsPath));
        ReadComponentsFromStream(pageObjects, FOptions.ComponentOwner, FOptions.ComponentParent,
                                 FOptions.ComponentHooks);
        if (FOptions.OnDesignLoaded)
            FOptions.OnDesignLoaded(FTree);
    }

    void Progress(int percent) const {
        if (FOptions.OnProgress)
            FOptions.OnProgress(percent);
    }

    QString FFileName;
    TZipReader FArchive;
    TXmlDocument FXml;
    TMenuProject& FProject;
    const TProjectLoadOptions& FOptions;
    TContentTree* FTree;
    TProjectLoadResult FResult;
};

} // namespace

TProjectLoadResult LoadProjectFile(const QString& fileName, TMenuProject& project, const TProjectLoadOptions& options) {
    return TProjectReader(fileName, project, options).Run();
}
