#include "designer/tools/VideoEncoding.h"

#include "components/choosers/Lanczos.h"
#include "foundation/files/Execute.h"
#include "foundation/files/PathText.h"
#include "foundation/files/Saving.h"
#include "foundation/text/Replace.h"
#include "platform/Arguments.h"
#include "platform/Paths.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/ui/Progress.h"

#include <QStandardPaths>

#include <algorithm>

namespace {

const QString TargetPlaceholder = "JIX_DESTFILE";

/// In the encoder's list of frames these separate names or make a pattern of them.
bool DisturbsFrameList(QChar c) {
    return QStringView(u",\"%*?[").contains(c);
}

QString MakeFrame(const QString& fileName, QSize size, const QString& tempFile) {
    const TPicture picture = TPicture::FromFile(fileName);
    if (picture.Kind() == pkJpeg && picture.Size() == size) {
        if (const QString path = ResolvePath(ExpandFileName(fileName)); std::ranges::none_of(path, DisturbsFrameList))
            return path;
        picture.SaveToFile(tempFile);
    } else if (!SaveBitmapAsJpeg(ResampleLanczos3(picture.Image(), size), tempFile)) {
        throw EInOutError(Format("\"%s\" konnte nicht geschrieben werden.", tempFile));
    }
    return ResolvePath(tempFile);
}

/// Takes a comma or a point, whatever the system's decimal separator is.
QString FrameRateArgument(QString text) {
    TFormatSettings point;
    point.DecimalSeparator = u'.';
    return FormatFixed(TryStrToFloat(text.replace(u',', u'.'), point).value_or(1), 1, point);
}

/// Empty after a success.
QString RunEncoder(const TVideoSettings& settings, const QStringList& frames, const QString& target) {
    const TShellRequest request{.FileName = settings.Program, .Arguments = EncoderArguments(settings, frames, target)};
    const int code = ExecuteFileEx(request, {.Wait = true}, false);
    if (code == ExitFailureCode)
        return "Das Video-Encoder-Programm hat einen Fehler gemeldet.";
    if (!ShellSucceeded(code))
        return ShellExecuteErrorText(code, settings.Program);
    if (settings.CmdLine.contains(TargetPlaceholder, Qt::CaseInsensitive) && !FileExists(target))
        return "Das Video-Encoder-Programm hat keine Datei geschrieben.";
    return {};
}

} // namespace

QString DefaultEncoderProgram() {
    return HostPathStyle() == pathWindows ? "C:\\Hier_den_Ordner_angeben\\mencoder.exe" : "mencoder";
}

bool EncoderExists(const QString& program) {
    return FileExists(program) || !QStandardPaths::findExecutable(program).isEmpty();
}

TVideoFrames MakeVideoFrames(const QStringList& pictures, QSize size, const QString& tempFolder) {
    TVideoFrames frames;
    TProgressScope progress;
    for (qsizetype index = 0; index < pictures.size(); ++index) {
        try {
            frames.Files.append(MakeFrame(pictures[index], size, CombinePath(tempFolder, Format("Img%d.jpg", index))));
        } catch (const Exception& error) {
            frames.Errors.append(Format("Datei \"%s\": %s", pictures[index], error.Message()));
        }
        progress.Pump();
    }
    return frames;
}

QStringList EncoderArguments(const TVideoSettings& settings, const QStringList& frames, const QString& target) {
    const QStringList placeholders = {"JIXT_WIDTH", "JIXT_HEIGHT", "JIXT_FILES", "JIXT_FPS", TargetPlaceholder};
    const QStringList values = {QString::number(settings.Size.width()), QString::number(settings.Size.height()),
                                frames.join(u','), FrameRateArgument(settings.FrameRate), target};
    QStringList arguments = SplitArguments(settings.CmdLine);
    for (QString& argument : arguments)
        argument = ReplaceMulti(argument, placeholders, values, false);
    return arguments;
}

void EncodeVideo(const TVideoSettings& settings, const QStringList& frames, const QString& target) {
    const QString path = ResolvePath(ExpandFileName(target));
    const QString aside = FileExists(path) ? FreeFileName(path, "old") : QString();
    if (!aside.isEmpty() && !RenameFile(path, aside))
        throw EInOutError(Format("Die Datei \"%s\" kann nicht ersetzt werden.", target));

    const QString failure = RunEncoder(settings, frames, path);
    if (!failure.isEmpty())
        RemoveFile(path);
    if (!aside.isEmpty()) {
        if (failure.isEmpty() && FileExists(path))
            RemoveFile(aside);
        else
            RenameFile(aside, path);
    }
    if (!failure.isEmpty())
        throw Exception(Format("Das Video \"%s\" konnte nicht erstellt werden.\r\n\r\n%s", target, failure));
}
