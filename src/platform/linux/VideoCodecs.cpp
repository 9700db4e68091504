#include "platform/VideoCodecs.h"

#include "platform/linux/Mpv.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// That of the video decoders of Windows.
const quint32 VideoCodecType = StringToFourCC("vidc");

/// The codes under which videos of each format are commonly stored, by the media library's name of the format.
QHash<QString, QStringList> CodesByFormat() {
    return {
        {"av1", {"AV01"}},
        {"cinepak", {"CVID"}},
        {"cscd", {"CSCD"}},
        {"dvvideo", {"DVSD", "DVHD", "DVSL", "DV25", "DV50", "CDVC"}},
        {"ffv1", {"FFV1"}},
        {"flv1", {"FLV1"}},
        {"fraps", {"FPS1"}},
        {"h261", {"H261", "M261"}},
        {"h263", {"H263", "M263", "X263"}},
        {"h264", {"H264", "X264", "AVC1", "DAVC", "VSSH"}},
        {"hevc", {"HEVC", "H265", "X265", "HVC1", "HEV1"}},
        {"huffyuv", {"HFYU"}},
        {"indeo2", {"RT21"}},
        {"indeo3", {"IV31", "IV32"}},
        {"indeo4", {"IV41"}},
        {"indeo5", {"IV50"}},
        {"lagarith", {"LAGS"}},
        {"mjpeg", {"MJPG", "JPEG", "AVRN"}},
        {"mpeg1video", {"MPG1", "PIM1"}},
        {"mpeg2video", {"MPG2", "MPEG", "PIM2"}},
        {"mpeg4", {"DIVX", "DX50", "XVID", "FMP4", "MP4V", "MP4S", "M4S2", "3IV2"}},
        {"msmpeg4v1", {"MPG4", "MP41"}},
        {"msmpeg4v2", {"MP42", "DIV2"}},
        {"msmpeg4v3", {"MP43", "DIV3", "DIV4"}},
        {"msrle", {"MRLE"}},
        {"msvideo1", {"MSVC", "CRAM", "WHAM"}},
        {"rawvideo", {"I420", "IYUV", "YV12", "YUY2", "UYVY", "YVYU", "YVU9"}},
        {"svq1", {"SVQ1"}},
        {"svq3", {"SVQ3"}},
        {"theora", {"THEO"}},
        {"tscc", {"TSCC"}},
        {"tscc2", {"TSC2"}},
        {"vc1", {"WVC1", "WMVA"}},
        {"vp3", {"VP30", "VP31"}},
        {"vp6", {"VP60", "VP61", "VP62"}},
        {"vp7", {"VP70"}},
        {"vp8", {"VP80"}},
        {"vp9", {"VP90"}},
        {"wmv1", {"WMV1"}},
        {"wmv2", {"WMV2"}},
        {"wmv3", {"WMV3"}},
    };
}

} // namespace

QList<TVideoCodec> InstalledVideoCodecs() {
    const std::unique_ptr<TMpv> mpv = TMpv::Create();
    if (!mpv)
        return {};

    QList<TVideoCodec> codecs;
    QHash<QString, QStringList> unclaimed = CodesByFormat();
    for (const QJsonValue decoder : QJsonDocument::fromJson(mpv->Text("decoder-list")).array()) {
        const QString format = decoder["codec"].toString();
        for (const QString& code : unclaimed.take(format))
            codecs.append({VideoCodecType, StringToFourCC(code), format, decoder["description"].toString(),
                           decoder["driver"].toString()});
    }
    return codecs;
}
