#include "platform/Clipboard.h"
#include "platform/linux/Xcb.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QUrl>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// Key symbols of the X protocol.
constexpr xcb_keysym_t PrintSymbol = 0xff61;
constexpr xcb_keysym_t NumLockSymbol = 0xff7f;
constexpr xcb_keysym_t AltLeftSymbol = 0xffe9;
constexpr xcb_keysym_t AltRightSymbol = 0xffea;

constexpr uint8_t KindOfEvent = 0x7f;

/// Which keys and modifiers give which symbols, as the server has them when it is made.
class TKeyboardMap {
public:
    explicit TKeyboardMap(xcb_connection_t* connection) {
        const xcb_setup_t* setup = xcb_get_setup(connection);
        FFirstKey = setup->min_keycode;
        const auto keys = Owned(xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, FFirstKey, setup->max_keycode - FFirstKey + 1), nullptr));
        if (keys && keys->keysyms_per_keycode > 0) {
            FSymbolsPerKey = keys->keysyms_per_keycode;
            const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(keys.get());
            FSymbols.assign(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(keys.get()));
        }
        const auto modifiers =
            Owned(xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
        if (modifiers && modifiers->keycodes_per_modifier > 0) {
            FKeysPerModifier = modifiers->keycodes_per_modifier;
            const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(modifiers.get());
            FModifierKeys.assign(keys, keys + xcb_get_modifier_mapping_keycodes_length(modifiers.get()));
        }
    }

    QList<xcb_keycode_t> KeysOf(xcb_keysym_t symbol) const {
        QList<xcb_keycode_t> keys;
        for (size_t i = 0; i < FSymbols.size(); ++i) {
            const auto key = xcb_keycode_t(FFirstKey + i / FSymbolsPerKey);
            if (FSymbols[i] == symbol && !keys.contains(key))
                keys << key;
        }
        return keys;
    }

    /// The first modifier that one of the symbols sets, or `otherwise`.
    uint16_t ModifierOf(std::initializer_list<xcb_keysym_t> symbols, uint16_t otherwise) const {
        for (size_t i = 0; i < FModifierKeys.size(); ++i) {
            for (const xcb_keysym_t symbol : symbols) {
                if (FModifierKeys[i] != 0 && KeysOf(symbol).contains(FModifierKeys[i]))
                    return uint16_t(1 << (i / FKeysPerModifier));
            }
        }
        return otherwise;
    }

private:
    xcb_keycode_t FFirstKey = 0;
    size_t FSymbolsPerKey = 1;
    std::vector<xcb_keysym_t> FSymbols;
    size_t FKeysPerModifier = 1;
    std::vector<xcb_keycode_t> FModifierKeys;
};

} // namespace

QMimeData* CopiedFiles(const QStringList& paths) {
    QList<QUrl> files;
    QByteArray copied = "copy";
    for (const QString& path : paths) {
        files << QUrl::fromLocalFile(path);
        copied += '\n' + files.last().toEncoded();
    }
    auto* data = new QMimeData;
    data->setUrls(files);
    // The file managers of the GNOME family paste files only from this.
    data->setData("x-special/gnome-copied-files", copied);
    return data;
}

/// Print and Alt+Print, taken on the root window from every other program, with whatever lock keys are on.
class TScreenshotKeys::TGrab : public QObject, public QAbstractNativeEventFilter {
public:
    /// Nothing without X11, or when another program holds one of the keys.
    static std::unique_ptr<TGrab> Take() {
        xcb_connection_t* connection = X11Connection();
        if (!connection)
            return nullptr;
        std::unique_ptr<TGrab> grab(new TGrab(connection));
        return grab->Grab() ? std::move(grab) : nullptr;
    }

    ~TGrab() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        Ungrab();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const uint8_t kind = static_cast<const xcb_generic_event_t*>(message)->response_type & KindOfEvent;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        if (key->event != FRoot || !FKeys.contains(key->detail))
            return false;
        // Later, so that whatever the picture sets off does not run inside the event reader.
        if (kind == XCB_KEY_PRESS)
            QMetaObject::invokeMethod(
                this, [this, window = (key->state & FAlt) != 0] { Shoot(window); }, Qt::QueuedConnection);
        return true;
    }

private:
    explicit TGrab(xcb_connection_t* connection) : FConnection(connection), FRoot(RootWindow(connection)) {
        const TKeyboardMap keyboard(connection);
        FKeys = keyboard.KeysOf(PrintSymbol);
        FAlt = keyboard.ModifierOf({AltLeftSymbol, AltRightSymbol}, XCB_MOD_MASK_1);
        const uint16_t numLock = keyboard.ModifierOf({NumLockSymbol}, XCB_MOD_MASK_2);
        const uint16_t capsLock = XCB_MOD_MASK_LOCK;
        for (const uint16_t alt : {uint16_t(0), FAlt}) {
            for (const uint16_t locks : {uint16_t(0), capsLock, numLock, uint16_t(capsLock | numLock)})
                FModifiers << uint16_t(alt | locks);
        }
    }

    bool Grab() {
        if (FKeys.isEmpty())
            return false;
        QList<xcb_void_cookie_t> requests;
        for (const xcb_keycode_t key : std::as_const(FKeys)) {
            for (const uint16_t modifiers : std::as_const(FModifiers))
                requests << xcb_grab_key_checked(FConnection, false, FRoot, modifiers, key, XCB_GRAB_MODE_ASYNC,
                                                 XCB_GRAB_MODE_ASYNC);
        }
        bool taken = true;
        for (const xcb_void_cookie_t request : std::as_const(requests))
            taken = !Owned(xcb_request_check(FConnection, request)) && taken;
        if (!taken) {
            Ungrab();
            return false;
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
        return true;
    }

    /// Lets go only of what this program holds.
    void Ungrab() const {
        for (const xcb_keycode_t key : FKeys) {
            for (const uint16_t modifiers : FModifiers)
                xcb_ungrab_key(FConnection, key, FRoot, modifiers);
        }
        xcb_flush(FConnection);
    }

    void Shoot(bool activeWindow) const {
        QScreen* screen = QGuiApplication::primaryScreen();
        QImage picture = screen ? screen->grabWindow(FRoot).toImage() : QImage();
        if (picture.isNull())
            return;
        if (const QRect frame = activeWindow ? ActiveFrame() & picture.rect() : QRect(); !frame.isEmpty())
            picture = picture.copy(frame);
        picture.setDevicePixelRatio(1);
        QGuiApplication::clipboard()->setImage(picture);
    }

    /// In the server's pixels; empty without an active window.
    QRect ActiveFrame() const {
        xcb_window_t window = ActiveWindow();
        // The window manager puts a window into a frame of its own, which may lie in further ones.
        while (window != XCB_WINDOW_NONE) {
            const auto tree = Owned(xcb_query_tree_reply(FConnection, xcb_query_tree(FConnection, window), nullptr));
            if (!tree)
                return {};
            if (tree->parent == FRoot)
                break;
            window = tree->parent;
        }
        if (window == XCB_WINDOW_NONE)
            return {};
        const auto geometry =
            Owned(xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, window), nullptr));
        if (!geometry)
            return {};
        const int border = geometry->border_width;
        return {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
    }

    xcb_window_t ActiveWindow() const {
        return PropertyValues(FConnection, FRoot, "_NET_ACTIVE_WINDOW").value(0, XCB_WINDOW_NONE);
    }

    xcb_connection_t* FConnection;
    xcb_window_t FRoot;
    QList<xcb_keycode_t> FKeys;
    uint16_t FAlt = 0;
    QList<uint16_t> FModifiers;
};

TScreenshotKeys::TScreenshotKeys() : FGrab(TGrab::Take()) {}

TScreenshotKeys::~TScreenshotKeys() = default;

bool TScreenshotKeys::Work() const {
    return FGrab != nullptr;
}
