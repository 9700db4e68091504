#include "player/actions/Compressors.h"

#include "platform/CodecDialogs.h"
#include "toolkit/text/Text.h"

#include <algorithm>
#include <array>

namespace {

template <typename Test>
int IndexWhere(const QList<TVideoCodec>& codecs, Test test) {
    const auto found = std::find_if(codecs.begin(), codecs.end(), test);
    return found == codecs.end() ? -1 : int(found - codecs.begin());
}

} // namespace

int TCompressors::IndexOf(const QString& description) const {
    return IndexWhere(FInfos, [&](const TVideoCodec& codec) { return SameText(codec.Description, description); });
}

int TCompressors::IndexOf(quint32 fourCC) const {
    return IndexWhere(FInfos, [&](const TVideoCodec& codec) { return codec.FourCC == fourCC; });
}

bool TCompressors::IsDefaultCompressor(quint32 fourCC) {
    static constexpr std::array codes = {"MSVC", "CRAM", "MRLE", "CVID", "cvid", "IV32"};
    return fourCC == 0 || std::ranges::any_of(codes, [&](const char* code) { return StringToFourCC(code) == fourCC; });
}

void TCompressors::HasFeatures(int compressor, bool& hasAbout, bool& hasConfig) const {
    const TCodecDialogs dialogs = IsValid(compressor) ? DialogsOf(FInfos.at(compressor)) : TCodecDialogs();
    hasAbout = dialogs.HasAbout;
    hasConfig = dialogs.HasConfig;
}

void TCompressors::About(int compressor, QWidget* parent) const {
    if (IsValid(compressor))
        ShowCodecAbout(FInfos.at(compressor), parent);
}

void TCompressors::Configure(int compressor, QWidget* parent) const {
    if (IsValid(compressor))
        ConfigureCodec(FInfos.at(compressor), parent);
}
