#pragma once

#include <QSize>
#include <QStringList>

// From pictures to a video, by way of JPEG frames and an outside encoder. Nothing here shows a window.

inline constexpr char DefaultEncoderCmdLine[] =
    "mf://JIXT_FILES -mf w=JIXT_WIDTH:h=JIXT_HEIGHT:fps=JIXT_FPS:type=jpg "
    "-ovc lavc -lavcopts vcodec=mpeg4:mbd=2:trell -oac copy -o JIX_DESTFILE";

QString DefaultEncoderProgram();

/// What the author has set for the video and its encoder.
struct TVideoSettings {
    QSize Size;
    /// As it was typed; what is no number counts as 1.
    QString FrameRate;
    /// A file, or the name of an installed program.
    QString Program;
    /// With placeholders, as in DefaultEncoderCmdLine.
    QString CmdLine;
};

bool EncoderExists(const QString& program);

/// The JPEG files for the encoder, and a line for each picture that gave none.
struct TVideoFrames {
    QStringList Files;
    QStringList Errors;
};

/// A JPEG of the right size serves as it is; any other picture is converted into `tempFolder`.
TVideoFrames MakeVideoFrames(const QStringList& pictures, QSize size, const QString& tempFolder);

/// The command line is split before its placeholders are filled, so no file name can change the arguments.
QStringList EncoderArguments(const TVideoSettings& settings, const QStringList& frames, const QString& target);

/// Runs the encoder to its end. Throws an Exception when that fails; a file that was at `target` is then still there.
void EncodeVideo(const TVideoSettings& settings, const QStringList& frames, const QString& target);
