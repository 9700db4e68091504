#include "components/fields/EditExtMemo.h"
#include "designer/tools/AviMakerDlg.h"
#include "menu/controls/EditExtStr.h"
#include "project/EditorContext.h"
#include "publishing/DialogParts.h"
#include "publishing/options/IntroOrderList.h"
#include "publishing/options/OptionInputs.h"
#include "publishing/options/OptionPages.h"
#include "publishing/options/OptionPreviews.h"
#include "toolkit/ui/MessageDlg.h"

#include <QSpinBox>

namespace {

using O = TProjectOptions;

void RunVideoMaker(const TEditorContext& context, QWidget* parent, const QStringList& pictures = {}) {
    TAviMakerDlg maker(context.Paths, parent);
    if (!pictures.isEmpty())
        maker.AddImgs(pictures);
    maker.exec();
}

/// Nothing when the author cancels, or would rather make a video of several pictures.
std::optional<QString> ChooseIntroPicture(const TEditorContext& context, QWidget* parent, const QString& current) {
    TQivOpenDlg dialog = context.OpenPicDlg;
    dialog.MultiSelect = true;
    bool makeVideo = false;
    dialog.OnFileChosen = [&](QWidget* form, QString& fileName) {
        makeVideo = dialog.SelectedFiles.size() > 1 &&
                    Confirm("Sie haben mehrere Bilddateien ausgewählt. Im Intro kann nur eine Bilddatei angezeigt "
                            "werden. Sollen mehrere Bilder angezeigt werden, müssen diese in einem Video "
                            "zusammengefasst werden.\r\n\r\nMöchten Sie ein Video erstellen? Bei Nein wird nur das "
                            "erste Bild ausgewählt.");
        return makeVideo || context.OpenPicDlg.OnFileChosen(form, fileName);
    };
    std::optional<QString> chosen = context.Choose(dialog, current);
    if (!makeVideo)
        return chosen;
    RunVideoMaker(context, parent, dialog.SelectedFiles);
    return std::nullopt;
}

QWidget* OrderGroup(TOptionInputs& in) {
    auto* order = new TIntroOrderList(in.Stored.IntroPos);
    in.Bind([order](O& options) { options.IntroPos = order->Steps(); });
    return Group(
        "Intro-Reihenfolge",
        {order, Row({new QLabel("Farbe Desktopabdeckung"), in.Color("cpbDeskColor", &O::pDeskColor), Stretch}),
         in.Check("cbCoverTaskbar", &O::cbCoverTaskBar, "Taskleiste verdecken"),
         Row({Button(
                  "btnIntroPreview", "&Vorschau des Intros", [&in] { PreviewIntro(in); }, "media-playback-start"),
              Stretch})});
}

QWidget* TextGroup(TOptionInputs& in) {
    return Group(
        "Intro Text",
        {in.Memo("mIntroMsg", &O::mIntroMsg, "Text"), in.Text("eIntroMsgTitle", &O::eIntroMsgTitle, "Fenstertitel"),
         in.Text("eIntroMsgHeading", &O::eIntroMsgHeading, "Überschrift"), in.File(&O::eIntroMsgFile),
         in.Check("cbIntroMsgOnlyAccept", &O::cbIntroMsgOnlyAccept, "Programm beenden wenn Text nicht akzeptiert")});
}

QWidget* PictureGroup(TOptionInputs& in) {
    TEditExtStr* file = in.File(&O::eIntroImgFile);
    file->OnRequest1Value = [&in, file](QString& value, bool& accept) {
        const std::optional<QString> chosen = ChooseIntroPicture(in.Context, file, value);
        value = chosen.value_or(value);
        accept = chosen.has_value();
    };
    return Group(
        "Intro Bild",
        {file, Row({new QLabel("Anzeigedauer"), in.Number("udIntroImgTime", &O::udIntroImgTime, 1, 25),
                    new QLabel("Sek."), Stretch, in.Check("cbImgTransparent", &O::cbImgTransparent, "Transparent")})});
}

QWidget* VideoGroup(TOptionInputs& in) {
    TEditExtStr* file = in.File(&O::eIntroAviFile);
    const QList<QAbstractButton*> size = in.Choice(
        &O::rgIntroVideoSize, {{"rgIntroVideoSize0", "Originalgröße", 0}, {"rgIntroVideoSize1", "Breite x Höhe:", 1}});
    QSpinBox* width = in.Number("udIntroVideoWidth", &O::udIntroVideoWidth, 10, 4000);
    QSpinBox* height = in.Number("udIntroVideoHeight", &O::udIntroVideoHeight, 10, 4000);
    EnableWith(size[1], {width, height});
    return Group("Intro Video",
                 {file,
                  Row({in.Check("cbIntroAviAbort", &O::cbIntroAviAbort, "Mausklick bricht Video ab"), Stretch,
                       Button("btnAviMaker", "Video erstellen", [&in, file] { RunVideoMaker(in.Context, file); })}),
                  Named("rgIntroVideoSize", new QLabel("Videogröße")),
                  Indented({size[0], Row({size[1], width, new QLabel("x"), height, Stretch})})});
}

} // namespace

QLayout* IntroPage(TOptionInputs& in) {
    return Halves({
        Column({OrderGroup(in), VideoGroup(in), Group("Intro Programm", {in.File(&O::eIntroExeFile)}), Stretch}),
        Column({TextGroup(in), PictureGroup(in)}),
    });
}
